#include "platform/qt/qt_snapshot.h"

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <utility>

namespace platform::qt {

namespace {

const QImage* ImageOf(const PictureBox& picture) {
    const auto* canvas = dynamic_cast<const ScreenCanvas*>(&picture.GetCanvas());
    return canvas ? &canvas->Image() : nullptr;
}

/// The text a button shows: its caption without the access-key marks.
QString ShownText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            out += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            out += caption[++i];
    }
    return out;
}

int Advance(const QWidget& w, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(w.font()).horizontalAdvance(text)));
}

std::string ControlName(const Control& c) {
    return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

/// What a button's frame and indicator take of its width, by the style.
int ButtonChrome(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const int lineHeight = QFontMetrics(button.font()).height();
    QStyle* style = button.style();
    if (qobject_cast<const QPushButton*>(&button)) {
        // Without a text the style adds no minimum width of its own.
        return style
            ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, lineHeight), &button)
            .width();
    }
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    option.text = QStringLiteral(" ");
    return style
        ->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option,
                           QSize(0, lineHeight), &button)
        .width();
}

/// The need and the room of one widget's caption; need 0 when it shows none.
std::pair<int, int> CaptionFit(const QWidget& w, QString& text) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        text = label->text();
        const QRect inside = label->contentsRect();
        if (text.isEmpty() || label->textFormat() == Qt::RichText) return {0, 0};
        if (!label->wordWrap()) return {Advance(w, text), inside.width()};
        // A wrapped caption fits when its lines stay inside the label.
        const QRect lines = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                              Qt::TextWordWrap | label->alignment(), text);
        if (lines.width() > inside.width()) return {lines.width(), inside.width()};
        if (lines.height() > inside.height()) return {Advance(w, text), inside.width()};
        return {0, 0};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&w)) {
        text = frame->title();
        if (text.isEmpty()) return {0, 0};
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text;
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        // A control inside the frame that lies over the title's letters
        // hides them.
        const QRect letters(title.left(), title.top(), Advance(w, text),
                            QFontMetrics(frame->font()).height());
        for (const QObject* child : frame->children()) {
            const auto* inside = qobject_cast<const QWidget*>(child);
            if (inside && !inside->isWindow() && inside->isVisible() &&
                inside->geometry().intersects(letters))
                return {letters.bottom() + 1, inside->y()};
        }
        return {title.left() + Advance(w, text), frame->width()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        text = ShownText(button->text());
        if (text.isEmpty()) return {0, 0};
        return {Advance(w, text), button->width() - ButtonChrome(*button)};
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&w)) {
        text = box->currentText();
        if (text.isEmpty()) return {0, 0};
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // An edit field keeps a margin of a couple of pixels each side.
        return {Advance(w, text), field.width() - 4};
    }
    return {0, 0};
}

} // namespace

std::vector<ClippedCaption> ClippedCaptions(const Form& form) {
    std::vector<ClippedCaption> clipped;
    const Host* host = InstalledHost();
    if (!host || !host->WindowOf(form)) return clipped;
    QApplication::processEvents();
    for (const Control* c : form.Controls()) {
        const QWidget* w = host->WidgetOf(*c);
        if (!w || !w->isVisible()) continue;
        QString text;
        const auto [needed, room] = CaptionFit(*w, text);
        if (needed > room) clipped.push_back({ControlName(*c), text.toStdString(), needed, room});
    }
    return clipped;
}

bool WindowInsideScreen(const Form& form) {
    const Host* host = InstalledHost();
    const QWidget* window = host ? host->WindowOf(form) : nullptr;
    if (!window || !window->screen()) return false;
    QApplication::processEvents();
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

bool ShownWhole(const Control& control) {
    const Host* host = InstalledHost();
    const QWidget* w = host ? host->WidgetOf(control) : nullptr;
    if (!w || !w->isVisible()) return false;
    QApplication::processEvents();
    const QWidget* window = w->window();
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    // What the containers leave of it, up to the window's inside.
    QRect seen = whole;
    for (const QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget())
        seen &= holder == window ? holder->contentsRect()
                                 : QRect(holder->mapTo(window, QPoint(0, 0)), holder->size());
    if (seen != whole) return false;
    // A frame is seen by its edge and title, whatever lies in it; any
    // other control by its middle, where a click on it would land.
    if (control.Kind() == ControlKind::Frame) return true;
    const QWidget* top = window->childAt(whole.center());
    if (!top || top == w || w->isAncestorOf(top)) return true;
    const Form& form = control.GetForm();
    for (const QWidget* at = top; at && at != window; at = at->parentWidget())
        for (const Control* c : form.Controls())
            if (host->WidgetOf(*c) == at) return c == &control;
    return true;
}

std::vector<std::string> ControlsNotShownWhole(const Form& form) {
    std::vector<std::string> names;
    const Host* host = InstalledHost();
    if (!host || !host->WindowOf(form)) return names;
    for (const Control* c : form.Controls()) {
        const QWidget* w = host->WidgetOf(*c);
        if (w && w->isVisible() && !ShownWhole(*c)) names.push_back(ControlName(*c));
    }
    return names;
}

bool SaveWindowPng(const Form& form, const std::string& path) {
    const Host* host = InstalledHost();
    QWidget* window = host ? host->WindowOf(form) : nullptr;
    if (!window) return false;
    QApplication::processEvents();
    return window->grab().save(QString::fromStdString(path), "PNG");
}

bool SavePicturePng(const PictureBox& picture, const std::string& path) {
    const QImage* image = ImageOf(picture);
    return image && image->save(QString::fromStdString(path), "PNG");
}

std::vector<std::string> PictureTexts(const PictureBox& picture) {
    const auto* canvas = dynamic_cast<const ScreenCanvas*>(&picture.GetCanvas());
    return canvas ? canvas->Texts() : std::vector<std::string>{};
}

std::vector<PictureText> PictureTextBoxes(const PictureBox& picture) {
    std::vector<PictureText> shown;
    const auto* canvas = dynamic_cast<const ScreenCanvas*>(&picture.GetCanvas());
    if (!canvas) return shown;
    const std::vector<std::string>& texts = canvas->Texts();
    const std::vector<ScreenCanvas::TextBox>& boxes = canvas->TextBoxes();
    for (std::size_t i = 0; i < texts.size() && i < boxes.size(); ++i)
        shown.push_back({texts[i], boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom});
    return shown;
}

std::vector<int32_t> PicturePixels(const PictureBox& picture, int& width) {
    std::vector<int32_t> pixels;
    width = 0;
    const QImage* image = ImageOf(picture);
    if (!image) return pixels;
    width = image->width();
    pixels.reserve(static_cast<std::size_t>(image->width()) * image->height());
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            pixels.push_back(FromQColor(image->pixelColor(x, y)));
    return pixels;
}

} // namespace platform::qt
