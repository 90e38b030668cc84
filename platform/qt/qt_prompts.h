// Prompts shown with Qt's dialogs: QMessageBox, QInputDialog, QFileDialog,
// QFontDialog, QColorDialog and QPrintDialog. Private to platform/qt.
#pragma once

#include "platform/prompts/prompts.h"

#include <QString>

class QMessageBox;
class QWidget;

namespace platform::qt {

/// The toolkit's filter ("Text (*.txt)|*.txt;*.rpt") as Qt name filters
/// ("Text (*.txt *.rpt)"), in order.
QStringList NameFilters(const std::string& filter);

/// The width in pixels a window's title bar needs to show its title whole.
int TitleRoom(const QWidget& window);
/// Makes a message box at least as wide as its title bar needs.
void KeepTitleRoom(QMessageBox& box);

class Prompts : public PromptBackend {
  public:
    int16_t Message(const std::string& prompt, int16_t style, const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    FileChoice Open(const FileDialogOptions& options) override;
    FileChoice Save(const FileDialogOptions& options) override;
    FontChoice ChooseFont(const Font& initial, int32_t color) override;
    ColorChoice ChooseColor(int32_t initial) override;
    /// An accepted choice also becomes the program's printer.
    PrinterChoice ChoosePrinter(const PrinterChoice& initial) override;
};

} // namespace platform::qt
