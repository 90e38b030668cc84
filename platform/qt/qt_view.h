// What the Qt host keeps per shown form, and small helpers shared by its
// files. Private to platform/qt.
#pragma once

#include "platform/qt/qt_host.h"

#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QString>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform::qt {

/// Hands the events of every watched widget to the host.
class Relay : public QObject {
  public:
    explicit Relay(Host* host) : host_(host) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        return host_->HandleEvent(watched, event) || QObject::eventFilter(watched, event);
    }

  private:
    Host* host_;
};

/// The widgets of one loaded form.
struct View {
    Form* form = nullptr;
    QWidget* window = nullptr;
    QWidget* client = nullptr;   // where the controls sit
    QMainWindow* main = nullptr; // the window when it is a main window
    std::unordered_map<const Control*, QWidget*> widgets;
    std::unordered_map<const Control*, QAction*> actions;
    std::unordered_map<const Control*, QMenu*> menus;
    QEventLoop* modalLoop = nullptr;
    int syncing = 0; // above 0 while the host writes the model into widgets
    /// Whether the widgets showed the design when last put back at it, and
    /// the controls (the form too) told of a change since: the others still
    /// show it.
    bool showsDesign = false;
    std::unordered_set<const Control*> changedSinceDesign;
    /// Controls shown or hidden whose widgets have not yet followed.
    std::unordered_set<const Control*> visibilityHeld;
    /// While the screen is held for a run: whether the controls' widgets
    /// are built (a window loaded then is built when they are next wanted),
    /// the properties each control (the form too) changed since its widget
    /// last took them, a bit a Property, and a put-back at the design that
    /// the widgets have not taken.
    bool built = true;
    std::unordered_map<const Control*, uint32_t> held;
    bool resetHeld = false;
};

/// Marks a stretch in which widget signals come from the host, not a person.
class Syncing {
  public:
    explicit Syncing(View& view) : view_(view) { ++view_.syncing; }
    ~Syncing() { --view_.syncing; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

  private:
    View& view_;
};

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
    return text.toStdString();
}

/// Multi-line boxes keep CR LF line ends in the model, as the files expect;
/// the widget shows plain line feeds.
QString ToWidgetText(const std::string& text);
std::string FromWidgetText(const QString& text);
/// Moves a top-level window into the available area of its screen, where
/// it would reach past an edge (its top left stays in when it is larger).
void KeepOnScreen(QWidget* window);
/// Centres a top-level window of its present size on its screen's
/// available area.
void CentreOnScreen(QWidget* window);

/// Whether Qt is handing an event to `root` or to an object inside it at
/// this moment (true also when that cannot be told). Such an object must
/// outlive its event; any other may be deleted at once.
bool HandlingEventOf(const QObject* root);
/// Deletes `object` of the top-level `window` (or the window itself) now,
/// unless an event of the window or of anything in it is being handled; then
/// once the event loop takes its deferred deletions. A batch that never
/// returns to the event loop would otherwise keep every window it unloads.
void DeleteWhenIdle(QObject* object, const QObject* window);

/// A label's caption marks its access key with '&' ("&&" is one '&').
QString LabelText(const std::string& caption);

} // namespace platform::qt
