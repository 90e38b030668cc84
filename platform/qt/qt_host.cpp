// The Qt host's life cycle of windows, a person's keys, mouse, focus and
// window actions, modal loops and waits.
#include "platform/qt/qt_host.h"

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform::qt {

int ToPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
float ToTwips(int pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

namespace {

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void KeepOnScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty() || window->isMaximized() || window->isMinimized()) return;
    const QRect frame = window->frameGeometry();
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) window->move(x, y);
}

void CentreOnScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return;
    const QRect frame = window->frameGeometry();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

namespace {

template <class Base> class FormWindow : public Base {
  public:
    FormWindow(Host* host, Form* form) : host_(host), form_(form) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (host_->WindowClosing(*form_))
            event->accept();
        else
            event->ignore();
    }
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        host_->WindowResized(*form_);
    }
    void moveEvent(QMoveEvent* event) override {
        Base::moveEvent(event);
        host_->WindowResized(*form_);
    }

    Host* host_;
    Form* form_;
};

class MainWindow : public FormWindow<QMainWindow> {
  public:
    using FormWindow::FormWindow;
};

class DialogWindow : public FormWindow<QDialog> {
  public:
    using FormWindow::FormWindow;

  protected:
    // Escape belongs to the form (its cancel button), not to QDialog.
    void reject() override {}
};

int16_t KeyCodeOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<int16_t>(kKeyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return kKeyBack;
    case Qt::Key_Tab:
        return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyReturn;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Space:
        return kKeySpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return kKeyDelete;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return 0;
    }
}

int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= kAltMask;
    return shift;
}

int16_t ButtonsOf(Qt::MouseButtons buttons) {
    int16_t b = 0;
    if (buttons & Qt::LeftButton) b |= kLeftButton;
    if (buttons & Qt::RightButton) b |= kRightButton;
    if (buttons & Qt::MiddleButton) b |= kMiddleButton;
    return b;
}

/// The kinds that raise Click for the click of the mouse itself. Check and
/// option boxes, lists and buttons raise theirs from their own change (a
/// value taken, an entry chosen, a press), once per click, so they are not
/// among them.
bool ClickedByMouse(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Form:
    case ControlKind::TextBox:
        return true;
    default:
        return false;
    }
}

} // namespace

Host::Host() : relay_(std::make_unique<Relay>(this)) {
    QObject::connect(qApp, &QApplication::focusChanged, relay_.get(),
                     [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

Host::~Host() {
    std::vector<Form*> forms;
    for (auto& [form, view] : views_)
        forms.push_back(view->form);
    for (Form* form : forms) {
        Destroy(*form);
        // The controls outlive this host; their pictures go back to recording.
        for (Control* c : form->Controls())
            if (c->Kind() == ControlKind::PictureBox)
                static_cast<PictureBox*>(c)->SetCanvas(nullptr);
    }
}

View* Host::ViewOf(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.get();
}

Control* Host::ControlOf(QObject* object) const {
    auto it = owners_.find(object);
    return it == owners_.end() ? nullptr : it->second;
}

const Host* InstalledHost() {
    return dynamic_cast<const Host*>(&CurrentFormHost());
}

QWidget* Host::WindowOf(const Form& form) const {
    if (Holding()) const_cast<Host*>(this)->TakeHeldChanges();
    return WindowAsItStands(form);
}

QWidget* Host::WindowAsItStands(const Form& form) const {
    View* view = ViewOf(form);
    return view ? view->window : nullptr;
}

QWidget* Host::WidgetOf(const Control& control) const {
    if (Holding()) const_cast<Host*>(this)->TakeHeldChanges();
    ShowHeldVisibility();
    View* view = ViewOf(control.GetForm());
    if (!view) return nullptr;
    auto it = view->widgets.find(&control);
    return it == view->widgets.end() ? nullptr : it->second;
}

QAction* Host::ActionOf(const Menu& menu) const {
    if (Holding()) const_cast<Host*>(this)->TakeHeldChanges();
    View* view = ViewOf(menu.GetForm());
    if (!view) return nullptr;
    auto it = view->actions.find(&menu);
    return it == view->actions.end() ? nullptr : it->second;
}

void Host::FormLoaded(Form& form) {
    if (ViewOf(form)) return;
    auto view = std::make_unique<View>();
    View& v = *view;
    v.form = &form;
    views_[&form] = std::move(view);
    Syncing syncing(v);
    const bool main = !form.Menus().empty() || form.BorderStyle() == kBorderSizable;
    if (main) {
        auto* window = new MainWindow(this, &form);
        v.main = window;
        v.window = window;
        v.client = new QWidget(window);
        window->setCentralWidget(v.client);
        window->menuBar()->setVisible(!form.Menus().empty());
    } else {
        auto* window = new DialogWindow(this, &form);
        v.window = window;
        v.client = window;
    }
    owners_[v.window] = &form;
    owners_[v.client] = &form;
    v.window->installEventFilter(relay_.get());
    if (v.client != v.window) v.client->installEventFilter(relay_.get());
    form.hostData = &v;
    // A window loaded while nobody watches, as a batch loads and unloads
    // its dialogs for every joint, is built when its widgets are next
    // wanted, from the controls as they then stand.
    if (Holding()) {
        v.built = false;
        v.window->setUpdatesEnabled(false);
        return;
    }
    BuildWidgets(v);
}

void Host::BuildWidgets(View& v) {
    Syncing syncing(v);
    v.built = true;
    for (Control* c : v.form->Controls())
        Build(v, *c);
    ApplyStackingAndWindow(v);
}

void Host::ApplyStackingAndWindow(View& v) {
    Form& form = *v.form;
    // Widgets are made in declaration order; a control the window's layout
    // moved in front of or behind its siblings keeps that place.
    std::vector<Control*> containers = {&form};
    for (Control* c : form.Controls())
        containers.push_back(c);
    for (Control* container : containers)
        Restack(v, *container);
    for (Property p : {Property::Caption, Property::Font, Property::BackColor, Property::Enabled,
                       Property::Geometry})
        ApplyForm(v, p);
}

void Host::FormShown(Form& form) {
    if (!ViewOf(form)) FormLoaded(form);
    ShowHeldVisibility(); // a window opens showing what its controls show
    View& v = *ViewOf(form);
    // A person may change a window on the screen in ways no control tells.
    v.showsDesign = false;
    {
        Syncing syncing(v);
        v.window->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
        ApplyForm(v, Property::Geometry);
        // A window no code has placed opens in the middle of the screen, not
        // wherever the window manager would drop it.
        if (!v.window->testAttribute(Qt::WA_Moved)) CentreOnScreen(v.window);
        if (form.WindowState() == kWindowMaximized)
            v.window->showMaximized();
        else if (form.WindowState() == kWindowMinimized)
            v.window->showMinimized();
        else
            v.window->show();
        KeepOnScreen(v.window);
    }
    v.window->raise();
    v.window->activateWindow();
}

void Host::RunModal(Form& form) {
    View* v = ViewOf(form);
    if (!v || !form.Shown()) return;
    const Waiting waiting(this);
    v = ViewOf(form);
    if (!v) return;
    ShowHeldVisibility();
    if (v->window->windowModality() != Qt::ApplicationModal) {
        // Shown modeless first: Qt takes a new modality only while hidden.
        Syncing syncing(*v);
        v->window->hide();
        v->window->setWindowModality(Qt::ApplicationModal);
        v->window->show();
    }
    QEventLoop loop;
    v->modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (View* again = ViewOf(form); again && again->modalLoop == &loop) again->modalLoop = nullptr;
}

void Host::FormHidden(Form& form) {
    View* v = ViewOf(form);
    if (!v) return;
    {
        Syncing syncing(*v);
        v->window->hide();
        v->window->setWindowModality(Qt::NonModal);
    }
    if (v->modalLoop) {
        v->modalLoop->quit();
        v->modalLoop = nullptr;
    }
}

void Host::FormUnloaded(Form& form) {
    Destroy(form);
    for (Control* c : form.Controls())
        if (c->Kind() == ControlKind::PictureBox) static_cast<PictureBox*>(c)->SetCanvas(nullptr);
    if (quitWhenNoForms_ && LoadedForms().empty()) QCoreApplication::quit();
}

void Host::FormReset(Form& form) {
    View* v = ViewOf(form);
    // A main window's menus and a picture's drawing are built with the
    // window; only a plain dialog's widgets all take their design again.
    const auto builtWithWindow = [](const Control* c) {
        return c->Kind() == ControlKind::Menu || c->Kind() == ControlKind::PictureBox;
    };
    if (!v || v->main || v->modalLoop || v->window->isVisible() ||
        std::any_of(form.Controls().begin(), form.Controls().end(), builtWithWindow)) {
        FormUnloaded(form);
        return;
    }
    // Widgets not built yet are built from the controls as they then stand.
    if (!v->built) return;
    if (Holding()) {
        // The widgets take the design when they are next wanted; what the
        // controls change from here on is told as after a put-back.
        if (!v->showsDesign || !v->changedSinceDesign.empty() || !v->held.empty())
            v->resetHeld = true;
    } else {
        PutBackAtDesign(*v, !v->showsDesign);
    }
    v->showsDesign = true;
    v->changedSinceDesign.clear();
}

void Host::PutBackAtDesign(View& view, bool all) {
    View* v = &view;
    Form& form = *v->form;
    Syncing syncing(*v);
    if (QWidget* focus = v->window->focusWidget()) focus->clearFocus();
    // A window built, or shown since, shows the controls as they were then,
    // not always their design; once put back at it and kept off the screen,
    // only what changed since differs.
    if (!all && v->changedSinceDesign.empty()) return;
    for (Control* c : form.Controls()) {
        if (!all && !v->changedSinceDesign.count(c)) continue;
        auto it = v->widgets.find(c);
        if (it == v->widgets.end()) continue;
        QWidget* w = it->second;
        // What a new widget has and ApplyAll sets only one way: no font of
        // its own (a label always takes its own), no background filled.
        if (c->Kind() != ControlKind::Label && c->GetFont() == Font{} &&
            w->testAttribute(Qt::WA_SetFont))
            w->setFont(QFont());
        w->setAutoFillBackground(false);
        ApplyAll(*v, *c);
    }
    // A window built anew opens where no code has placed it.
    v->window->setAttribute(Qt::WA_Moved, false);
    ApplyStackingAndWindow(*v);
}

void Host::FormDestroyed(Form& form) {
    // The controls are gone already, or stay only until the process ends:
    // only the widgets are left to drop.
    Destroy(form);
}

void Host::Destroy(Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    std::unique_ptr<View> view = std::move(it->second);
    views_.erase(it);
    if (view->modalLoop) view->modalLoop->quit();
    form.hostData = nullptr;
    if (focusHeld_ && &focusHeld_->GetForm() == &form) focusHeld_ = nullptr;
    for (auto i = owners_.begin(); i != owners_.end();) {
        Control* owner = i->second;
        const bool mine =
            owner == &form || view->widgets.count(owner) || view->actions.count(owner);
        if (mine) {
            QObject* object = const_cast<QObject*>(i->first);
            object->removeEventFilter(relay_.get());
            QObject::disconnect(object, nullptr, relay_.get(), nullptr);
            i = owners_.erase(i);
        } else {
            ++i;
        }
    }
    for (auto& [control, menu] : view->menus)
        QObject::disconnect(menu, nullptr, relay_.get(), nullptr);
    ++view->syncing;
    view->window->hide();
    // This may run inside one of the window's own event handlers.
    DeleteWhenIdle(view->window, view->window);
}

void DeleteWhenIdle(QObject* object, const QObject* window) {
    if (HandlingEventOf(window))
        object->deleteLater();
    else
        delete object;
}

void Host::Forget(View& view, Control& control) {
    view.held.erase(&control);
    if (focusHeld_ == &control) focusHeld_ = nullptr;
    auto it = view.widgets.find(&control);
    if (it != view.widgets.end()) {
        QWidget* w = it->second;
        for (auto i = owners_.begin(); i != owners_.end();) {
            if (i->second == &control) {
                const_cast<QObject*>(i->first)->removeEventFilter(relay_.get());
                QObject::disconnect(i->first, nullptr, relay_.get(), nullptr);
                i = owners_.erase(i);
            } else {
                ++i;
            }
        }
        view.widgets.erase(it);
        view.visibilityHeld.erase(&control);
        w->hide();
        DeleteWhenIdle(w, view.window);
    }
    auto action = view.actions.find(&control);
    if (action != view.actions.end()) {
        owners_.erase(action->second);
        QObject::disconnect(action->second, nullptr, relay_.get(), nullptr);
        auto menu = view.menus.find(&control);
        if (menu != view.menus.end()) {
            DeleteWhenIdle(menu->second, view.window);
            view.menus.erase(menu);
        } else {
            DeleteWhenIdle(action->second, view.window);
        }
        view.actions.erase(action);
    }
}

void Host::PropertyChanged(Control& control, Property what) {
    View* v = ViewOf(control.GetForm());
    if (!v) return;
    if (v->showsDesign) v->changedSinceDesign.insert(&control);
    if (!v->built) return;
    // A list that is emptied, or grows by a row at its end, as a run's list
    // of designed joints does a joint at a time, takes it at once even while
    // the screen is held: it costs the toolkit a row, and whatever watches
    // the list's rows (a screen reader, a driver of the program) sees the
    // run go on.
    if (Holding() && !(what == Property::List && ListGrowsByARow(*v, control))) {
        v->held[&control] |= 1u << static_cast<unsigned>(what);
        return;
    }
    Apply(*v, control, what);
}

void Host::ControlAdded(Control& control) {
    View* v = ViewOf(control.GetForm());
    if (!v || !v->built) return;
    if (Holding()) {
        v->held[&control] = ~0u; // built when next wanted
        return;
    }
    Build(*v, control);
}

void Host::ControlRemoved(Control& control) {
    if (View* v = ViewOf(control.GetForm())) Forget(*v, control);
    if (control.Kind() == ControlKind::PictureBox)
        static_cast<PictureBox&>(control).SetCanvas(nullptr);
}

void Host::FocusMoved(Control& control) {
    if (ViewOf(control.GetForm()) && Holding()) {
        focusHeld_ = &control;
        return;
    }
    MoveFocus(control);
}

void Host::MoveFocus(Control& control) {
    View* v = ViewOf(control.GetForm());
    QWidget* w = WidgetOf(control);
    if (!v || !w || w->hasFocus()) return;
    if (auto* box = qobject_cast<QComboBox*>(w);
        box && box->lineEdit() && box->lineEdit()->hasFocus())
        return;
    Syncing syncing(*v);
    w->setFocus(Qt::OtherFocusReason);
}

void Host::FocusChanged(QWidget* now) {
    QWidget* w = now;
    while (w && !owners_.count(w))
        w = w->parentWidget();
    if (!w) return;
    Control* c = ControlOf(w);
    if (!c || c->Kind() == ControlKind::Form || c->Kind() == ControlKind::Menu) return;
    View* v = ViewOf(c->GetForm());
    if (!v || v->syncing) return;
    c->SetFocus();
}

bool Host::WindowClosing(Form& form) {
    View* v = ViewOf(form);
    if (!v || v->syncing) return true;
    return Close(form);
}

void Host::WindowResized(Form& form) {
    View* v = ViewOf(form);
    if (!v || v->syncing || !v->window->isVisible()) return;
    const float left = ToTwips(v->window->x()), top = ToTwips(v->window->y());
    const float insideWidth = ToTwips(v->client->width());
    const float insideHeight = ToTwips(v->client->height());
    const float frameWidth = form.Width() - form.ScaleWidth();
    const float frameHeight = form.Height() - form.ScaleHeight();
    Syncing syncing(*v);
    form.Move(left, top, insideWidth + frameWidth, insideHeight + frameHeight);
}

Control* Host::OwnerAbove(QWidget* w) const {
    while (w && !owners_.count(w))
        w = w->parentWidget();
    return w ? ControlOf(w) : nullptr;
}

bool Host::HandleEvent(QObject* watched, QEvent* event) {
    Control* c = ControlOf(watched);
    if (!c) return false;
    View* v = ViewOf(c->GetForm());
    if (!v || v->syncing) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // Qt hands a key a widget left alone on to its parents; the control
        // that had the focus has seen it already.
        if (auto* box = qobject_cast<QComboBox*>(watched); box && box->lineEdit()) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != widget && widget && widget->isAncestorOf(focus) &&
            OwnerAbove(focus) != c)
            return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
        // Likewise a click on a child control that it did not take.
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* under = widget ? widget->childAt(mouse->position().toPoint()) : nullptr;
        if (under && OwnerAbove(under) != c) return false;
    }
    switch (type) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        int16_t code = KeyCodeOf(key->key());
        if (code == 0) return false;
        const int16_t shift = ShiftOf(key->modifiers());
        if ((code == kKeyReturn || code == kKeyEscape) && PressDialogButton(*c, code)) return true;
        DeliverKeyDown(*c, code, shift);
        const QString text = key->text();
        if (text.size() != 1 || text[0].unicode() >= 128) return false;
        const auto typed = static_cast<int16_t>(text[0].unicode());
        int16_t ascii = typed;
        DeliverKeyPress(*c, ascii);
        if (ascii == 0) return true; // cancelled by a handler
        if (ascii == typed) return false;
        // A handler changed the key: the box gets the new character instead.
        if (ascii < 32 || ascii >= 128) return true;
        const QString replaced(QChar(static_cast<char16_t>(ascii)));
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            if (!line->isReadOnly()) {
                line->insert(replaced);
                emit line->textEdited(line->text());
            }
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(watched)) {
            if (!edit->isReadOnly()) edit->insertPlainText(replaced);
        }
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return false;
        int16_t code = KeyCodeOf(key->key());
        if (code != 0) DeliverKeyUp(*c, code, ShiftOf(key->modifiers()));
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (watched == v->window && v->window != v->client) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        float x = static_cast<float>(mouse->position().x() * kTwipsPerPixel);
        float y = static_cast<float>(mouse->position().y() * kTwipsPerPixel);
        if (c->Kind() == ControlKind::PictureBox) {
            auto* picture = static_cast<PictureBox*>(c);
            x = picture->FromDeviceX(x);
            y = picture->FromDeviceY(y);
        }
        const int16_t shift = ShiftOf(mouse->modifiers());
        if (event->type() == QEvent::MouseMove) {
            c->RaiseMouseMove(ButtonsOf(mouse->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonPress) {
            c->RaiseMouseDown(ButtonsOf(mouse->button()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            c->RaiseMouseUp(ButtonsOf(mouse->button()), shift, x, y);
            auto* w = qobject_cast<QWidget*>(watched);
            if (ClickedByMouse(c->Kind()) && w && w->rect().contains(mouse->position().toPoint()))
                c->RaiseClick();
        } else if (ClickedByMouse(c->Kind())) {
            c->RaiseDblClick();
        }
        return false;
    }
    default:
        return false;
    }
}

void Host::DoEvents() {
    QCoreApplication::processEvents();
}

void Host::DeliverPostedEvents() {
    // Only what was posted: a person's input and a window's new size or place,
    // which the forms would take in mid-run, wait for the event loop.
    QCoreApplication::sendPostedEvents();
}

float Host::TextWidthTwips(std::string_view line, const Font& font) const {
    // Whole pixels: a label sized to its caption must not come out a
    // fraction of a pixel short of it on the screen.
    return static_cast<float>(std::ceil(ScreenTextWidthTwips(line, font) / kTwipsPerPixel) *
                              kTwipsPerPixel);
}

float Host::LineHeightTwips(const Font& font) const {
    return ScreenLineHeightTwips(font);
}

namespace {

Qt::CursorShape CursorOf(int16_t pointer) {
    switch (pointer) {
    case kCrossPointer:
        return Qt::CrossCursor;
    case kSizeAllPointer:
        return Qt::SizeAllCursor;
    case kSizeNSPointer:
        return Qt::SizeVerCursor;
    case kSizeWEPointer:
        return Qt::SizeHorCursor;
    case kUpArrowPointer:
        return Qt::UpArrowCursor;
    case kHourglassPointer:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void Host::MousePointerChanged(int16_t pointer) {
    // One override at a time: the program's pointer replaces the last one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (pointer != kDefaultPointer) QApplication::setOverrideCursor(QCursor(CursorOf(pointer)));
}

std::pair<float, float> Host::ScreenSizeTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return FormHost::ScreenSizeTwips();
    const QRect area = screen->availableGeometry();
    return {ToTwips(area.width()), ToTwips(area.height())};
}

std::vector<std::string> Host::ScreenFontNames() const {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(S(family));
    return names;
}

bool Host::WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds) {
    if (done()) return true;
    const Waiting waiting(this);
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= maxMilliseconds) loop.quit();
    });
    clock.start();
    tick.start();
    loop.exec();
    return done();
}

void Host::ScreenHeld(bool held) {
    if (held == screenHeld_) return;
    if (held) {
        screenHeld_ = true;
        if (waiting_ == 0) SetPainting(false);
        return;
    }
    TakeHeldChanges();
    screenHeld_ = false;
    SetPainting(true);
}

Host::Waiting::Waiting(Host* host) : host_(host && host->screenHeld_ ? host : nullptr) {
    if (!host_ || host_->waiting_++ != 0) return;
    host_->TakeHeldChanges();
    host_->SetPainting(true);
}

Host::Waiting::~Waiting() {
    if (host_ && --host_->waiting_ == 0 && host_->screenHeld_) host_->SetPainting(false);
}

void Host::SetPainting(bool on) {
    for (auto& [form, view] : views_)
        view->window->setUpdatesEnabled(on);
}

void Host::TakeHeldChanges() {
    if (takingHeld_) return;
    takingHeld_ = true;
    std::vector<const Form*> forms;
    for (const auto& [form, view] : views_)
        forms.push_back(form);
    for (const Form* form : forms)
        if (View* view = ViewOf(*form)) TakeHeldChanges(*view);
    takingHeld_ = false;
    if (const Control* focus = std::exchange(focusHeld_, nullptr))
        MoveFocus(const_cast<Control&>(*focus));
}

namespace {

constexpr uint32_t Bit(Property p) {
    return 1u << static_cast<unsigned>(p);
}

} // namespace

void Host::TakeHeldChanges(View& v) {
    if (!v.built) {
        v.held.clear();
        v.resetHeld = false;
        BuildWidgets(v);
        return;
    }
    if (v.resetHeld) {
        v.held.clear();
        v.resetHeld = false;
        PutBackAtDesign(v, true);
        return;
    }
    if (v.held.empty()) return;
    const std::unordered_map<const Control*, uint32_t> held = std::move(v.held);
    v.held.clear();
    Syncing syncing(v);
    // What ApplyAll takes, in its order, and what it leaves to the changes.
    static const Property order[] = {
        Property::Style,     Property::Range,     Property::Tab,      Property::List,
        Property::Path,      Property::Caption,   Property::Text,     Property::ListIndex,
        Property::Value,     Property::Enabled,   Property::Geometry, Property::ForeColor,
        Property::BackColor, Property::Font,      Property::Checked,  Property::ToolTipText,
        Property::Visible,   Property::Selection, Property::Picture};
    if (auto it = held.find(v.form); it != held.end())
        for (Property p :
             {Property::Caption, Property::Font, Property::BackColor, Property::ForeColor,
              Property::Enabled, Property::Style, Property::Geometry})
            if (it->second & Bit(p)) ApplyForm(v, p);
    std::vector<Control*> restack;
    // In the form's order, which builds a container before what it holds.
    for (Control* c : v.form->Controls()) {
        auto it = held.find(c);
        if (it == held.end()) continue;
        const uint32_t bits = it->second;
        if (!v.widgets.count(c) && !v.actions.count(c)) {
            Build(v, *c);
            continue;
        }
        for (Property p : order) {
            if (!(bits & Bit(p))) continue;
            if (p == Property::BackColor && (bits & Bit(Property::ForeColor))) continue;
            if (p == Property::List || p == Property::Path) {
                // Every entry: the one change the list last told of is not
                // the only one since.
                auto at = v.widgets.find(c);
                if (at == v.widgets.end()) continue;
                const QSignalBlocker block(at->second);
                ApplyList(at->second, *c, true);
                continue;
            }
            Apply(v, *c, p);
        }
        if ((bits & Bit(Property::ZOrder)) && c->Container()) restack.push_back(c->Container());
    }
    for (Control* container : restack)
        Restack(v, *container);
}

} // namespace platform::qt
