// A picture box: a control that is also a drawing surface (Line, Circle,
// Print ... in its own user scale); the Qt host paints it into a pixmap.
#pragma once

#include "platform/forms/control.h"
#include "platform/surface/surface.h"

#include <string>

namespace platform {

/// A picture box. Its drawable area is its Width x Height in twips; drawing
/// goes to a recording canvas until the host gives it a screen canvas. The
/// colour and font properties are those of the surface (one value each).
/// Mouse coordinates reach the handlers in its user scale.
class PictureBox : public Control, public Surface {
  public:
    PictureBox(Control* container, std::string name, int16_t index = -1);

    int32_t ForeColor() const { return Surface::ForeColor(); }
    void SetForeColor(int32_t c);
    int32_t BackColor() const { return Surface::BackColor(); }
    void SetBackColor(int32_t c);
    const Font& GetFont() const { return Surface::GetFont(); }
    void SetFont(const Font& f);
    const std::string& FontName() const { return Surface::FontName(); }
    void SetFontName(const std::string& n);
    float FontSize() const { return Surface::FontSize(); }
    void SetFontSize(float s);
    bool FontBold() const { return Surface::FontBold(); }
    void SetFontBold(bool b);
    /// Shows the drawing now.
    void Refresh();
    /// Whether drawings persist when the window is covered (the Qt pixmap
    /// always keeps them; kept for code that sets it).
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool a) { autoRedraw_ = a; }

    /// Shows the picture file at `path` (a BMP): the drawing is cleared and
    /// the picture shown behind what is drawn next. A file that is missing
    /// or no BMP shows nothing: false, and Picture() is empty.
    bool LoadPicture(const std::string& path);
    /// The picture file shown, empty when none.
    const std::string& Picture() const { return picture_; }
    /// Unloading the form also clears the drawing and the drawing state.
    void RestoreDesign() override;
    /// The drawing is the program's, drawn anew: nothing is kept of it.
    void KeepState() override {}
    void PutBackState() override {}

  protected:
    void GeometryChanged() override;

  private:
    bool autoRedraw_ = false;
    std::string picture_;
};

} // namespace platform
