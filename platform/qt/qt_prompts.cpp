#include "platform/qt/qt_prompts.h"

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>

namespace platform::qt {

namespace {

// The window a prompt belongs to: the active one while it is on screen. A
// window the host has let go of is hidden and waits for its deletion, which
// may come inside the prompt's own event loop and would take the prompt, one
// of its children, with it. Between a window's closing (by its title bar,
// say) and the window manager's activating the next, no window is active:
// the form the program holds active owns the prompt then, which without an
// owner may open behind the window whose menus it blocks.
QWidget* PromptParent() {
    const auto onScreen = [](QWidget* w) { return w && w->isVisible() ? w : nullptr; };
    if (QWidget* window = onScreen(QApplication::activeWindow())) return window;
    const Host* host = InstalledHost();
    Form* form = ActiveForm();
    return host && form ? onScreen(host->WindowAsItStands(*form)) : nullptr;
}

/// The Qt host, when it shows the forms: a prompt that waits for someone
/// shows the windows as the controls hold them while it is up.
Host* QtHost() {
    return dynamic_cast<Host*>(&CurrentFormHost());
}

QString TitleOr(const std::string& title) {
    return title.empty() ? QApplication::applicationName() : QString::fromStdString(title);
}

QMessageBox::StandardButton ButtonOf(int16_t answer) {
    switch (answer) {
    case kAnswerOK:
        return QMessageBox::Ok;
    case kAnswerCancel:
        return QMessageBox::Cancel;
    case kAnswerAbort:
        return QMessageBox::Abort;
    case kAnswerRetry:
        return QMessageBox::Retry;
    case kAnswerIgnore:
        return QMessageBox::Ignore;
    case kAnswerYes:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

QMessageBox::Icon IconOf(int16_t style) {
    switch (style & 0x70) {
    case kCritical:
        return QMessageBox::Critical;
    case kQuestion:
        return QMessageBox::Question;
    case kExclamation:
        return QMessageBox::Warning;
    case kInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

FileChoice RunFileDialog(const FileDialogOptions& options, bool save) {
    const Host::Waiting waiting(QtHost());
    QFileDialog dialog(PromptParent(), QString::fromStdString(options.title),
                       QString::fromStdString(options.initialFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !options.fileMustExist ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    if (save && !options.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(options.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp<int>(options.filterIndex - 1, 0, filters.size() - 1);
        dialog.selectNameFilter(filters[index]);
    }
    if (!options.defaultExt.empty()) {
        QString ext = QString::fromStdString(options.defaultExt);
        if (ext.startsWith('.')) ext.remove(0, 1);
        dialog.setDefaultSuffix(ext);
    }
    if (NamesAPattern(options.fileName)) {
        // A preset "folder/*.ksm" opens that folder with the filter's list;
        // the pattern itself is no name to offer.
        const size_t slash = options.fileName.find_last_of('/');
        if (slash != std::string::npos)
            dialog.setDirectory(QString::fromStdString(options.fileName.substr(0, slash + 1)));
    } else if (!options.fileName.empty()) {
        dialog.selectFile(QString::fromStdString(options.fileName));
    }
    FileChoice choice;
    choice.filterIndex = options.filterIndex;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return choice;
    choice.cancelled = false;
    choice.path = dialog.selectedFiles().front().toStdString();
    const int chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) choice.filterIndex = static_cast<int16_t>(chosen + 1);
    return choice;
}

} // namespace

int TitleRoom(const QWidget& window) {
    // The title bar holds the title beside the window's icon and its three
    // buttons, each about two lines of the title font square.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height();
}

void KeepTitleRoom(QMessageBox& box) {
    // A message box sizes itself to its text; a short text would leave the
    // window manager too narrow a title bar to show the title whole.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QStringList NameFilters(const std::string& filter) {
    QStringList list;
    for (const auto& [description, patterns] : ParseFilter(filter)) {
        QString qtPatterns = QString::fromStdString(patterns);
        qtPatterns.replace(';', ' ');
        QString text = QString::fromStdString(description);
        // Qt reads the patterns from the last parentheses of the text.
        if (!text.endsWith("(" + qtPatterns + ")")) text += " (" + qtPatterns + ")";
        list << text;
    }
    return list;
}

int16_t Prompts::Message(const std::string& prompt, int16_t style, const std::string& title) {
    const Host::Waiting waiting(QtHost());
    QMessageBox box(IconOf(style), TitleOr(title), QString::fromStdString(prompt),
                    QMessageBox::NoButton, PromptParent());
    for (int16_t answer : MessageButtons(style))
        box.addButton(ButtonOf(answer));
    box.setDefaultButton(ButtonOf(DefaultAnswer(style)));
    box.setEscapeButton(box.button(ButtonOf(EscapeAnswer(style))));
    KeepTitleRoom(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int16_t answer : MessageButtons(style))
        if (clicked && clicked == box.button(ButtonOf(answer))) return answer;
    return EscapeAnswer(style);
}

std::optional<std::string> Prompts::Input(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText) {
    // The prompt shows as ever; a run's window behind it is not painted
    // again for each answer (a brace batch asks every brace's length).
    bool ok = false;
    const QString text =
        QInputDialog::getText(PromptParent(), TitleOr(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

FileChoice Prompts::Open(const FileDialogOptions& options) {
    return RunFileDialog(options, false);
}
FileChoice Prompts::Save(const FileDialogOptions& options) {
    return RunFileDialog(options, true);
}

FontChoice Prompts::ChooseFont(const Font& initial, int32_t color) {
    const Host::Waiting waiting(QtHost());
    bool ok = false;
    QFont start(QString::fromStdString(initial.name));
    start.setPointSizeF(initial.size);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikethrough);
    const QFont chosen = QFontDialog::getFont(&ok, start, PromptParent());
    if (!ok) return {true, initial, color};
    Font font;
    font.name = chosen.family().toStdString();
    font.size = static_cast<float>(chosen.pointSizeF() > 0 ? chosen.pointSizeF()
                                                           : chosen.pixelSize() * 72.0 / 96.0);
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikethrough = chosen.strikeOut();
    return {false, font, color};
}

ColorChoice Prompts::ChooseColor(int32_t initial) {
    const Host::Waiting waiting(QtHost());
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), PromptParent());
    if (!chosen.isValid()) return {true, initial};
    return {false, FromQColor(chosen)};
}

PrinterChoice Prompts::ChoosePrinter(const PrinterChoice& initial) {
    const Host::Waiting waiting(QtHost());
    QPrinter printer(QPrinter::HighResolution);
    if (!initial.printerName.empty())
        printer.setPrinterName(QString::fromStdString(initial.printerName));
    printer.setCopyCount(std::max<int16_t>(1, initial.copies));
    printer.setPageOrientation(initial.orientation == 2 ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, PromptParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    PrinterChoice choice = initial;
    if (dialog.exec() != QDialog::Accepted) {
        choice.cancelled = true;
        return choice;
    }
    choice.cancelled = false;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    choice.printerName = toFile ? std::string() : printer.printerName().toStdString();
    choice.pdfPath = toFile ? printer.outputFileName().toStdString() : std::string();
    const bool unnamed = toFile && choice.pdfPath.empty();
    if (unnamed) choice.pdfPath = JoinPath(UserFolder(), "printout.pdf");
    choice.copies = static_cast<int16_t>(printer.copyCount());
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    choice.fromPage = static_cast<int16_t>(printer.fromPage());
    choice.toPage = static_cast<int16_t>(printer.toPage());
    UsePrinter({choice.printerName, choice.pdfPath, choice.copies, choice.orientation, unnamed});
    return choice;
}

} // namespace platform::qt
