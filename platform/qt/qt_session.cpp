#include "platform/qt/qt_session.h"

#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <map>

namespace platform::qt {

namespace {

/// Counts each watched widget's paints.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
    std::map<const QObject*, int> paints;
};

} // namespace

struct Session::Impl {
    int argc = 1;
    char name[8] = "kestrum";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<Application> app;
    PaintCounter counter;
};

Session::Session() : impl_(std::make_unique<Impl>()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    impl_->app = std::make_unique<Application>(impl_->argc, impl_->argv);
}

Session::~Session() = default;

void Session::Post(std::function<void()> work) {
    QTimer::singleShot(0, qApp, [work = std::move(work)] { work(); });
}

void Session::ProcessEvents() {
    QApplication::processEvents();
}

namespace {

QWidget* WidgetFor(Application& app, const Control& control) {
    return app.FormsHost().WidgetOf(control);
}

void SendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

} // namespace

bool Session::TypeKeys(const Control& control, const std::string& text) {
    QWidget* w = WidgetFor(*impl_->app, control);
    if (!w) return false;
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
    for (QChar ch : QString::fromStdString(text)) {
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        SendKey(w, key, QString(ch));
    }
    QApplication::processEvents();
    return true;
}

bool Session::PressReturn(const Control& control) {
    QWidget* w = WidgetFor(*impl_->app, control);
    if (!w) return false;
    SendKey(w, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    return true;
}

bool Session::CountPaints(const Control& control) {
    QWidget* w = WidgetFor(*impl_->app, control);
    if (!w) return false;
    impl_->counter.paints[w] = 0;
    w->installEventFilter(&impl_->counter);
    return true;
}

int Session::Paints(const Control& control) const {
    const auto it = impl_->counter.paints.find(WidgetFor(*impl_->app, control));
    return it == impl_->counter.paints.end() ? 0 : it->second;
}

bool Session::SaveWindow(const Form& form, const std::string& path, int width, int height) {
    QWidget* window = impl_->app->FormsHost().WindowOf(form);
    if (!window) return false;
    if (window->isMaximized()) window->showNormal();
    window->resize(width, height);
    QApplication::processEvents();
    return window->grab().save(QString::fromStdString(path), "PNG");
}

} // namespace platform::qt
