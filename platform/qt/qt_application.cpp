// The windowed program's start: QApplication, the host, prompts, shell hooks
// and the printer.
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_view.h"
#include "platform/shell/shell.h"
#include "platform/surface/surface.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include <vector>

namespace platform::qt {

namespace {

// Web and mail addresses open, and local HTML pages (the manual that ships
// with the program): an address from a file or a setting must not be able
// to start a local program or open any other local file.
bool OpenAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "file") {
        if (!LocalPageOf(address)) return false;
    } else if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool Start(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& a : arguments)
        list << QString::fromStdString(a);
    // Started directly, never through a shell.
    return QProcess::startDetached(QString::fromStdString(program), list);
}

bool CopyPicture(const Surface& picture) {
    const auto* canvas = dynamic_cast<const ScreenCanvas*>(&picture.GetCanvas());
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!canvas || !clipboard) return false;
    clipboard->clear();
    clipboard->setImage(canvas->Image());
    return true;
}

/// The application, which knows which objects Qt is handing an event to.
class DeliveringApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        receivers_.push_back(receiver);
        struct Done {
            std::vector<QObject*>& stack;
            ~Done() { stack.pop_back(); }
        } done{receivers_};
        return QApplication::notify(receiver, event);
    }

    /// The receivers of the events being handled, the innermost last. Only
    /// compared, never followed: one may have gone during its own event.
    const std::vector<QObject*>& Receivers() const { return receivers_; }

  private:
    std::vector<QObject*> receivers_;
};

} // namespace

bool HandlingEventOf(const QObject* root) {
    const auto* app = dynamic_cast<const DeliveringApplication*>(QCoreApplication::instance());
    if (!app) return true; // an application of someone else's: nobody can tell
    if (app->Receivers().empty()) return false;
    const QList<QObject*> inside = root->findChildren<QObject*>();
    for (const QObject* receiver : app->Receivers())
        if (receiver == root || inside.contains(receiver)) return true;
    return false;
}

Application::Application(int& argc, char** argv) {
    if (!QApplication::instance()) app_ = std::make_unique<DeliveringApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the program ends
    host_ = std::make_unique<Host>();
    previousHost_ = InstallFormHost(host_.get());
    prompts_ = std::make_unique<Prompts>();
    previousPrompts_ = InstallPrompts(prompts_.get());
    InstallShellHost({OpenAddress, Start, CopyPicture});
    // Without a printer chosen the pages go to a PDF in the user folder,
    // and the program says so when a document is done.
    UsePrinter({"", JoinPath(UserFolder(), "printout.pdf"), 1, 1, true});
}

Application::~Application() {
    Printer().SetCanvas(nullptr); // ends a document still open
    Printer().UsePageOfCanvas();
    InstallShellHost({});
    InstallPrompts(previousPrompts_);
    InstallFormHost(previousHost_);
    host_.reset();
    // The host's widgets were handed to deleteLater; with no event loop left
    // to run, they would outlive the application (a leak, and a second
    // session in one process would meet them).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Application::Exec() {
    if (LoadedForms().empty()) return 0;
    host_->quitWhenNoForms_ = true;
    const int code = QApplication::exec();
    host_->quitWhenNoForms_ = false;
    return code;
}

} // namespace platform::qt
