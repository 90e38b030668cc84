// Drawing surfaces as the drawing code sees a picture box or the printer: a user
// coordinate system, lines, boxes, circles and arcs, text at a current point,
// and the device state (styles, colours, font) that the primitives read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Colours are 0x00BBGGRR, as the toolkit stores them.
constexpr int32_t RGB(int r, int g, int b) {
    return static_cast<int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
/// The sixteen classic palette colours, 0..15 (other values give black).
int32_t QBColor(int16_t index);
/// Passed as a colour argument: use the surface's ForeColor.
constexpr int32_t kForeColor = -1;

/// A font description shared by controls and surfaces.
struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font&) const = default;
};

/// Draw styles (DrawStyle).
inline constexpr int16_t kSolid = 0;
inline constexpr int16_t kDash = 1;
inline constexpr int16_t kDot = 2;
inline constexpr int16_t kDashDot = 3;
inline constexpr int16_t kDashDotDot = 4;
inline constexpr int16_t kInvisible = 5;
inline constexpr int16_t kInsideSolid = 6;
/// Raster modes (DrawMode) the backends honour; other values draw as kCopyPen.
inline constexpr int16_t kBlackness = 1;
inline constexpr int16_t kInvert = 6;
inline constexpr int16_t kXorPen = 7;
inline constexpr int16_t kCopyPen = 13;
inline constexpr int16_t kWhiteness = 16;
/// Fill styles (FillStyle): 0 solid, 1 transparent, 2..7 hatches.
inline constexpr int16_t kFillSolid = 0;
inline constexpr int16_t kFillTransparent = 1;
/// Scale modes (ScaleMode).
inline constexpr int16_t kScaleUser = 0;
inline constexpr int16_t kScaleTwips = 1;
inline constexpr int16_t kScalePoints = 2;
inline constexpr int16_t kScalePixels = 3;
inline constexpr int16_t kScaleInches = 5;
inline constexpr int16_t kScaleMillimeters = 6;
inline constexpr int16_t kScaleCentimeters = 7;

/// The device state every primitive is drawn with.
struct DrawState {
    int32_t foreColor = 0;
    int32_t fillColor = 0;
    int16_t fillStyle = kFillTransparent;
    int16_t drawStyle = kSolid;
    int16_t drawWidth = 1; // pixels
    int16_t drawMode = kCopyPen;
    bool fontTransparent = true;
    Font font;
};

enum class PrimitiveKind { Line, Box, FilledBox, Circle, Point, Text };

/// One drawn element, in user units (x1..y2, radius) and in device twips from
/// the top-left of the drawable area (dx1..dy2, dRadiusX/Y). For a circle x1/y1
/// is the centre; start/end are the arc angles in radians counter-clockwise as
/// seen on the device (a negative angle also draws its radius line); aspect is
/// height over width. For text x1/y1 is the top-left corner.
struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float radius = 0;
    std::optional<float> start, end;
    float aspect = 1;
    std::string text;
    int32_t color = 0; // line, outline, point or text colour
    DrawState state;
    float dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
    float dRadiusX = 0, dRadiusY = 0;
    int16_t page = 1; // printer page, 1-based
};

/// Paper and printable area of a page, in twips.
struct PageMetrics {
    float paperWidth = 12240;  // 8.5 in
    float paperHeight = 15840; // 11 in
    float printableLeft = 360;
    float printableTop = 360;
    float printableWidth = 11520;
    float printableHeight = 15120;
};

/// Fixed text metrics in twips (half an em wide per character, 1.2 em per
/// line): what headless runs measure with, so that tests do not depend on fonts.
float FixedTextWidthTwips(std::string_view line, const Font& font);
float FixedLineHeightTwips(const Font& font);

/// Where a surface's primitives go: recorded, painted into a pixmap, printed.
class Canvas {
  public:
    virtual ~Canvas() = default;
    /// Draws one primitive (device fields filled in).
    virtual void Draw(const Primitive& primitive) = 0;
    /// Clears the drawable area to the colour.
    virtual void Clear(int32_t backColor) = 0;
    /// Text extents in twips. The defaults are fixed metrics (half an em wide
    /// per character, 1.2 em per line) so that tests do not depend on fonts.
    virtual float TextWidthTwips(std::string_view line, const Font& font) const;
    virtual float LineHeightTwips(const Font& font) const;
    /// Twips per device pixel (15 on a 96 dpi screen).
    virtual float TwipsPerPixel() const { return 15.0f; }
    /// Printer pages; screens ignore these.
    virtual void NewPage() {}
    virtual void EndDoc() {}
    virtual void KillDoc() {}
    /// The paper of a printer canvas; screens keep the defaults.
    virtual PageMetrics Paper() const { return {}; }
    /// 1 portrait, 2 landscape: the paper of the next document.
    virtual void SetOrientation(int16_t orientation) {}
    /// Asks a screen canvas to show what was drawn.
    virtual void Refresh() {}
    /// The drawable area changed size (twips); a screen canvas keeps what it
    /// holds where it still fits.
    virtual void Resize(float widthTwips, float heightTwips) {}
};

/// Records every primitive (tests and headless runs).
class RecordingCanvas : public Canvas {
  public:
    void Draw(const Primitive& primitive) override;
    void Clear(int32_t backColor) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    PageMetrics Paper() const override;
    void SetOrientation(int16_t orientation) override { orientation_ = orientation; }

    /// What was drawn since the last Clear (or KillDoc), in order.
    const std::vector<Primitive>& Primitives() const { return primitives_; }
    /// Pages of the current document, and documents ended with EndDoc.
    int16_t Page() const { return page_; }
    int16_t DocumentsEnded() const { return documents_; }
    int16_t DocumentsKilled() const { return killed_; }
    void Reset();

  private:
    std::vector<Primitive> primitives_;
    int16_t page_ = 1;
    int16_t documents_ = 0;
    int16_t killed_ = 0;
    int16_t orientation_ = 1;
};

/// The drawing state and coordinate system of one device; the output goes to
/// its Canvas. Coordinates are user units (ScaleLeft/Top/Width/Height; a
/// negative ScaleHeight makes y point up). Every primitive leaves CurrentX/Y
/// where the toolkit does: the end point of a line or box, the centre of a
/// circle, after the text (or at the next line) after Print.
class Surface {
  public:
    /// A surface of the given device size in twips, recording by default.
    explicit Surface(float deviceWidthTwips = 4800, float deviceHeightTwips = 3600);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// Replaces the output device (the surface keeps its state).
    void SetCanvas(std::unique_ptr<Canvas> canvas);
    Canvas& GetCanvas() const { return *canvas_; }

    // Coordinate system.
    /// Sets a user scale with (x1, y1) the top-left and (x2, y2) the bottom-right.
    void Scale(float x1, float y1, float x2, float y2);
    /// Back to twips with the origin at the top-left.
    void ScaleReset();
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    /// A zero width or height is refused (it would make every division fail).
    void SetScaleWidth(float v);
    void SetScaleHeight(float v);
    int16_t ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int16_t mode);
    /// Converts a length between units of two scale modes (kScaleUser is this surface's scale).
    float ScaleX(float width, int16_t fromMode, int16_t toMode) const;
    float ScaleY(float height, int16_t fromMode, int16_t toMode) const;
    float DeviceWidthTwips() const { return deviceWidth_; }
    float DeviceHeightTwips() const { return deviceHeight_; }
    /// The device changed size; fixed scale modes follow it, a user scale stays.
    void SetDeviceSize(float widthTwips, float heightTwips);

    // Current point.
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    // Device state.
    int32_t ForeColor() const { return state_.foreColor; }
    void SetForeColor(int32_t c) { state_.foreColor = c; }
    int32_t BackColor() const { return backColor_; }
    /// Setting the back colour clears the surface, as the toolkit does.
    void SetBackColor(int32_t c);
    int32_t FillColor() const { return state_.fillColor; }
    void SetFillColor(int32_t c) { state_.fillColor = c; }
    int16_t FillStyle() const { return state_.fillStyle; }
    void SetFillStyle(int16_t s) { state_.fillStyle = s; }
    int16_t DrawStyle() const { return state_.drawStyle; }
    void SetDrawStyle(int16_t s) { state_.drawStyle = s; }
    int16_t DrawWidth() const { return state_.drawWidth; }
    /// Widths below 1 become 1.
    void SetDrawWidth(int16_t w);
    int16_t DrawMode() const { return state_.drawMode; }
    void SetDrawMode(int16_t m) { state_.drawMode = m; }
    bool FontTransparent() const { return state_.fontTransparent; }
    void SetFontTransparent(bool t) { state_.fontTransparent = t; }
    const Font& GetFont() const { return state_.font; }
    void SetFont(const Font& f) { state_.font = f; }
    const std::string& FontName() const { return state_.font.name; }
    void SetFontName(const std::string& n) { state_.font.name = n; }
    float FontSize() const { return state_.font.size; }
    /// Sizes at or below 0 are refused.
    void SetFontSize(float s);
    bool FontBold() const { return state_.font.bold; }
    void SetFontBold(bool b) { state_.font.bold = b; }
    bool FontItalic() const { return state_.font.italic; }
    void SetFontItalic(bool b) { state_.font.italic = b; }
    bool FontUnderline() const { return state_.font.underline; }
    void SetFontUnderline(bool b) { state_.font.underline = b; }
    const DrawState& State() const { return state_; }

    // Primitives (color kForeColor = ForeColor).
    /// A line from (x1, y1) to (x2, y2); CurrentX/Y become (x2, y2).
    void Line(float x1, float y1, float x2, float y2, int32_t color = kForeColor);
    /// A line from the current point to (x2, y2).
    void LineTo(float x2, float y2, int32_t color = kForeColor);
    /// A rectangle outline, its inside filled by FillStyle/FillColor.
    void Box(float x1, float y1, float x2, float y2, int32_t color = kForeColor);
    /// A rectangle filled with the line colour.
    void FilledBox(float x1, float y1, float x2, float y2, int32_t color = kForeColor);
    /// A circle, an arc (start and end in radians) or an ellipse (aspect =
    /// height / width; the radius is the larger semi-axis). CurrentX/Y become the centre.
    void Circle(float x, float y, float radius, int32_t color = kForeColor,
                std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt,
                float aspect = 1.0f);
    /// One point; CurrentX/Y become (x, y).
    void PSet(float x, float y, int32_t color = kForeColor);
    /// Text at the current point. With newline, CurrentX returns to ScaleLeft and
    /// CurrentY moves one line down the device; without, CurrentX moves past the
    /// text. Line breaks inside the text ("\r\n" or "\n") start new lines.
    void Print(std::string_view text, bool newline = true);
    /// Clears to BackColor; CurrentX/Y become 0.
    void Cls();
    /// Shows the drawing now (screen canvases).
    void Refresh();

    /// Extents of a text in user units, with the sign of the scale (a y-up
    /// scale gives a negative height). Several lines: widest line, all lines.
    float TextWidth(std::string_view text) const;
    float TextHeight(std::string_view text) const;

    /// User <-> device twips.
    float ToDeviceX(float x) const;
    float ToDeviceY(float y) const;
    float FromDeviceX(float twips) const;
    float FromDeviceY(float twips) const;

    /// Puts scale, current point and device state back to their start values.
    void ResetState();

  protected:
    Primitive Make(PrimitiveKind kind, int32_t color) const;
    void Emit(Primitive& p);
    int16_t currentPage_ = 1;

  private:
    /// A primitive spanning (x1, y1)-(x2, y2) (line or box), after which the
    /// current point is its end.
    void Span(PrimitiveKind kind, float x1, float y1, float x2, float y2, int32_t color);
    float UnitTwips(int16_t mode, bool horizontal) const;
    void ApplyScaleMode();

    std::unique_ptr<Canvas> canvas_;
    float deviceWidth_, deviceHeight_;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_, scaleHeight_;
    int16_t scaleMode_ = kScaleTwips;
    float currentX_ = 0, currentY_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    DrawState state_;
};

/// The printer: a surface over the printable area of the page, with pages.
/// The first primitive after EndDoc or KillDoc starts a new document.
class PrinterSurface : public Surface {
  public:
    PrinterSurface();
    /// Ends the page and starts the next; CurrentX/Y become 0.
    void NewPage();
    /// Ends the document and sends it to the device.
    void EndDoc();
    /// Abandons the document.
    void KillDoc();
    /// 1-based number of the page being drawn.
    int16_t Page() const { return currentPage_; }
    /// Paper width and height in twips.
    float Width() const { return GetCanvas().Paper().paperWidth; }
    float Height() const { return GetCanvas().Paper().paperHeight; }
    /// Takes the canvas's page metrics as the device size (after SetCanvas).
    void UsePageOfCanvas();
    /// 1 portrait, 2 landscape; kept for the canvas to read.
    int16_t Orientation() const { return orientation_; }
    /// Also changes the page size the canvas reports (and so ScaleWidth/Height).
    void SetOrientation(int16_t o);
    int16_t Copies() const { return copies_; }
    void SetCopies(int16_t c) { copies_ = c < 1 ? 1 : c; }
    const std::string& DeviceName() const { return deviceName_; }
    void SetDeviceName(const std::string& n) { deviceName_ = n; }

  private:
    int16_t orientation_ = 1;
    int16_t copies_ = 1;
    std::string deviceName_;
};

/// The program's printer (recording until a host installs a real canvas).
PrinterSurface& Printer();

} // namespace platform
