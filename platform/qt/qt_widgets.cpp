// Building a form's widgets and writing model properties into them.
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace platform::qt {

QString ToWidgetText(const std::string& text) {
    QString q = Q(text);
    q.remove(QChar('\r'));
    return q;
}

std::string FromWidgetText(const QString& text) {
    std::string plain = S(text), out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

QString LabelText(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return Q(out);
}

namespace {

/// An option button or a check box that a click anywhere on it takes, as
/// the toolkit's do, not only a click on its mark or its caption.
template <class Button> class WholeAreaButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

/// Shows a picture box's backing image.
class PictureWidget : public QWidget {
  public:
    PictureWidget(QWidget* parent, PictureBox* picture) : QWidget(parent), picture_(picture) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter g(this);
        if (auto* canvas = dynamic_cast<ScreenCanvas*>(&picture_->GetCanvas())) {
            // Copied a rectangle of the region at a time: clipped to a
            // region of several, the raster engine blends the image line by
            // line and hands the lines to other threads, for the same pixels.
            const QImage& image = canvas->Image();
            for (const QRect& part : event->region()) {
                g.setClipRect(part);
                g.drawImage(part.topLeft(), image, part);
            }
            g.setClipping(false);
        }
        const std::string& file = picture_->Picture();
        if (!file.empty()) {
            const QImage image(QString::fromUtf8(file.data(), static_cast<int>(file.size())));
            if (!image.isNull()) g.drawImage(0, 0, image);
        }
    }

  private:
    PictureBox* picture_;
};

Qt::Alignment AlignmentOf(int16_t alignment) {
    switch (alignment) {
    case kAlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kAlignCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool PaintsOwnBackground(ControlKind kind) {
    // A text box fills its square as the toolkit's does, so that a new text
    // in one repaints the box and not the frame it sits in; the other
    // controls show their frame's shading through.
    return kind == ControlKind::Frame || kind == ControlKind::TextBox ||
           kind == ControlKind::HScrollBar || kind == ControlKind::VScrollBar;
}

/// The part of a picture box that its controls leave to show: a new
/// drawing repaints that part, and the frames, boxes and scroll bars over
/// it, which paint all of their own squares, stay as they are.
QRegion UncoveredPart(const QWidget& picture) {
    QRegion part = picture.rect();
    for (const QObject* child : picture.children()) {
        if (!child->isWidgetType()) continue;
        const auto* over = static_cast<const QWidget*>(child);
        if (!over->isWindow() && !over->isHidden() && over->autoFillBackground())
            part -= over->geometry();
    }
    return part;
}

/// The system's palette with every role set, so that nothing of a parent's
/// palette reaches the widget that takes it.
QPalette SystemPalette() {
    // Asked for at every colour change of every control, a redesign's
    // hundreds; it changes only with the application's palette. Kept on
    // the heap and never freed: nothing of Qt's may be torn down after the
    // application at the program's end.
    static auto* kept = new QPalette;
    static qint64 keptFrom = -1;
    const QPalette system = QApplication::palette();
    if (system.cacheKey() == keptFrom) return *kept;
    QPalette palette = system;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole) palette.setBrush(group, r, palette.brush(group, r));
        }
    *kept = palette;
    keptFrom = system.cacheKey();
    return palette;
}

void SetColors(QWidget* w, const Control& c) {
    // A frame hides what lies under it, as the toolkit's frames do (a frame
    // over the drawing area must not let the drawing show through).
    if (PaintsOwnBackground(c.Kind())) w->setAutoFillBackground(true);
    // Every control has colours of its own, the system's unless set: none
    // takes its container's, so a scroll bar or a frame inside the drawing
    // area keeps its grey and black, not the area's black and red.
    const int32_t defaultBack = DefaultBackColor(c.Kind());
    QPalette palette = SystemPalette();
    if (c.ForeColor() != 0) {
        palette.setColor(QPalette::WindowText, ToQColor(c.ForeColor()));
        palette.setColor(QPalette::Text, ToQColor(c.ForeColor()));
        palette.setColor(QPalette::ButtonText, ToQColor(c.ForeColor()));
    }
    if (c.BackColor() != defaultBack) {
        palette.setColor(QPalette::Window, ToQColor(c.BackColor()));
        palette.setColor(QPalette::Base, ToQColor(c.BackColor()));
        palette.setColor(QPalette::Button, ToQColor(c.BackColor()));
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

// The two kinds of list widget, entry by entry.
void InsertEntry(QComboBox* box, int at, const std::string& item) {
    box->insertItem(at, Q(item));
}
void InsertEntry(QListWidget* box, int at, const std::string& item) {
    box->insertItem(at, Q(item));
}
void RemoveEntry(QComboBox* box, int at) {
    box->removeItem(at);
}
void RemoveEntry(QListWidget* box, int at) {
    delete box->takeItem(at);
}
void ReplaceEntry(QComboBox* box, int at, const std::string& item) {
    box->setItemText(at, Q(item));
}
void ReplaceEntry(QListWidget* box, int at, const std::string& item) {
    box->item(at)->setText(Q(item));
}

/// The widget shows the entries of `list`. Unless `whole`, only the one
/// change the list tells of is made, when the widget holds the entries as
/// they were before it: a list that gains an entry a block must cost that
/// entry, not its whole length again. Anything else shows every entry anew.
template <class Widget> void ShowEntries(Widget* box, const ListControl& list, bool whole) {
    const ListChange& change = list.LastChange();
    const int count = list.ListCount(), shown = box->count();
    const bool inside = change.at >= 0 && change.at < count;
    using Kind = ListChange::Kind;
    if (!whole && change.kind == Kind::Insert && inside && shown == count - 1) {
        InsertEntry(box, change.at, list.Items()[static_cast<std::size_t>(change.at)]);
    } else if (!whole && change.kind == Kind::Remove && change.at >= 0 && change.at <= count &&
               shown == count + 1) {
        RemoveEntry(box, change.at);
    } else if (!whole && change.kind == Kind::Replace && inside && shown == count) {
        ReplaceEntry(box, change.at, list.Items()[static_cast<std::size_t>(change.at)]);
    } else {
        box->clear();
        for (const std::string& item : list.Items())
            box->addItem(Q(item));
    }
}

void SelectRow(QListWidget* box, int32_t row) {
    if (row < 0) {
        box->setCurrentRow(-1);
        box->clearSelection();
    } else {
        box->setCurrentRow(row);
    }
}

void ApplyScrollRange(QScrollBar* bar, const ScrollBar& model) {
    // A bar may run backwards (Min above Max); Qt's runs one way, shown inverted.
    const bool inverted = model.Min() > model.Max();
    bar->setInvertedAppearance(inverted);
    bar->setRange(std::min(model.Min(), model.Max()), std::max(model.Min(), model.Max()));
    bar->setSingleStep(model.SmallChange());
    bar->setPageStep(model.LargeChange());
}

} // namespace

QWidget* Host::ParentFor(View& view, Control& control) {
    Control* container = control.Container();
    if (!container || container->Kind() == ControlKind::Form) return view.client;
    if (!view.widgets.count(container)) Build(view, *container);
    auto it = view.widgets.find(container);
    if (it == view.widgets.end()) return view.client;
    if (auto* tabs = qobject_cast<QTabWidget*>(it->second)) {
        if (tabs->count() == 0) return view.client;
        const int page = std::clamp<int>(control.TabPage(), 0, tabs->count() - 1);
        return tabs->widget(page);
    }
    return it->second;
}

void Host::Build(View& view, Control& control) {
    if (control.Kind() == ControlKind::Form || view.widgets.count(&control)) return;
    if (control.Kind() == ControlKind::Menu) {
        BuildMenu(view, static_cast<Menu&>(control));
        return;
    }
    QWidget* parent = ParentFor(view, control);
    QWidget* w = nullptr;
    switch (control.Kind()) {
    case ControlKind::Frame:
        w = new QGroupBox(parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        w = label;
        break;
    }
    case ControlKind::TextBox:
        if (static_cast<TextBox&>(control).MultiLine())
            w = new QPlainTextEdit(parent);
        else
            w = new QLineEdit(parent);
        break;
    case ControlKind::ComboBox:
    case ControlKind::DriveList: {
        auto* box = new QComboBox(parent);
        box->setInsertPolicy(QComboBox::NoInsert);
        w = box;
        break;
    }
    case ControlKind::ListBox:
    case ControlKind::DirList:
    case ControlKind::FileList:
        w = new QListWidget(parent);
        break;
    case ControlKind::CheckBox:
        w = new WholeAreaButton<QCheckBox>(parent);
        break;
    case ControlKind::OptionButton: {
        auto* option = new WholeAreaButton<QRadioButton>(parent);
        option->setAutoExclusive(false); // the model keeps the groups
        w = option;
        break;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case ControlKind::PictureBox: {
        auto& picture = static_cast<PictureBox&>(control);
        w = new PictureWidget(parent, &picture);
        auto canvas =
            std::make_unique<ScreenCanvas>(picture.DeviceWidthTwips(), picture.DeviceHeightTwips());
        canvas->Clear(picture.BackColor());
        // What was drawn before the window existed is drawn again.
        if (auto* recorded = dynamic_cast<RecordingCanvas*>(&picture.GetCanvas()))
            for (const Primitive& p : recorded->Primitives())
                canvas->Draw(p);
        canvas->onChanged = [w] { w->update(UncoveredPart(*w)); };
        picture.SetCanvas(std::move(canvas));
        break;
    }
    case ControlKind::HScrollBar:
        w = new QScrollBar(Qt::Horizontal, parent);
        break;
    case ControlKind::VScrollBar:
        w = new QScrollBar(Qt::Vertical, parent);
        break;
    case ControlKind::TabStrip:
        w = new QTabWidget(parent);
        break;
    default:
        return;
    }
    view.widgets[&control] = w;
    owners_[w] = &control;
    w->installEventFilter(relay_.get());
    // A multi-line box takes the mouse in its viewport.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        owners_[edit->viewport()] = &control;
        edit->viewport()->installEventFilter(relay_.get());
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        box->setEditable(control.Kind() == ControlKind::ComboBox &&
                         static_cast<ComboBox&>(control).Style() != kDropDownList);
        if (box->lineEdit()) {
            owners_[box->lineEdit()] = &control;
            box->lineEdit()->installEventFilter(relay_.get());
        }
    }
    ApplyAll(view, control);
    Connect(view, control, w);
}

void Host::BuildMenu(View& view, Menu& menu) {
    if (!view.main || view.actions.count(&menu)) return;
    Control* container = menu.Container();
    QMenu* parentMenu = nullptr;
    if (container && container->Kind() == ControlKind::Menu) {
        if (!view.menus.count(container)) {
            // An item that has sub-items shows as a sub-menu.
            BuildMenu(view, static_cast<Menu&>(*container));
        }
        auto it = view.menus.find(container);
        if (it == view.menus.end()) return;
        parentMenu = it->second;
    }
    // Keep the creation order among the siblings (run-time elements go in place).
    QAction* before = nullptr;
    const auto& siblings = container ? container->Children() : std::vector<Control*>{};
    auto self = std::find(siblings.begin(), siblings.end(), &menu);
    for (auto next = self == siblings.end() ? self : self + 1; next != siblings.end(); ++next) {
        auto found = view.actions.find(*next);
        if (found != view.actions.end()) {
            before = found->second;
            break;
        }
    }
    QAction* action = nullptr;
    if (!menu.Items().empty()) {
        auto* sub = new QMenu(Q(menu.Caption()), view.window);
        view.menus[&menu] = sub;
        action = sub->menuAction();
        if (parentMenu)
            parentMenu->insertMenu(before, sub);
        else
            view.main->menuBar()->insertMenu(before, sub);
        Menu* target = &menu;
        QObject::connect(sub, &QMenu::aboutToShow, relay_.get(), [target] {
            if (target->Reachable()) target->RaiseClick();
        });
        // What the menu covered is painted again once it closes: the
        // drawing area must not stay blank where the menu lay.
        View* shown = &view;
        QObject::connect(sub, &QMenu::aboutToHide, relay_.get(), [shown] {
            for (const auto& [control, widget] : shown->widgets)
                if (control->Kind() == ControlKind::PictureBox) widget->update();
        });
    } else {
        // A menu-bar entry without items is a command: it runs when it is
        // clicked, not when the pointer passes over it with a menu open.
        action = new QAction(Q(menu.Caption()), view.window);
        if (parentMenu)
            parentMenu->insertAction(before, action);
        else
            view.main->menuBar()->insertAction(before, action);
        Menu* target = &menu;
        View* v = &view;
        QObject::connect(action, &QAction::triggered, relay_.get(), [this, target, v] {
            if (v->syncing) return;
            target->RaiseClick();
            // A checkable action toggles itself; the model says what stands.
            if (ViewOf(target->GetForm()) == v) Apply(*v, *target, Property::Checked);
        });
    }
    view.actions[&menu] = action;
    owners_[action] = &menu;
    for (Menu* item : menu.Items())
        BuildMenu(view, *item);
    ApplyAll(view, menu);
}

void Host::HoldVisibility(View& view, const Control& control) {
    // A redesign hides and shows the same frames again before the screen
    // is painted, and every change repaints the frame whole: the widgets
    // take only where the controls end up.
    view.visibilityHeld.insert(&control);
    if (visibilityPosted_) return;
    visibilityPosted_ = true;
    QMetaObject::invokeMethod(
        relay_.get(), [this] { ShowHeldVisibility(); }, Qt::QueuedConnection);
}

void Host::ShowHeldVisibility() const {
    visibilityPosted_ = false;
    // A widget shown or hidden tells its window, which may load or unload
    // another: the windows are looked up afresh after each.
    const auto nextHolding = [this]() -> View* {
        for (const auto& [form, view] : views_)
            if (!view->visibilityHeld.empty()) return view.get();
        return nullptr;
    };
    while (View* view = nextHolding()) {
        const std::unordered_set<const Control*> held = std::move(view->visibilityHeld);
        view->visibilityHeld.clear();
        Syncing syncing(*view);
        for (const Control* control : held) {
            auto it = view->widgets.find(control);
            if (it == view->widgets.end()) continue;
            QWidget* w = it->second;
            if (w->isHidden() != control->Visible()) continue;
            const QSignalBlocker block(w);
            w->setVisible(control->Visible());
        }
    }
}

void Host::Restack(View& view, Control& container) {
    // Raising a widget repaints it whole, even where it was in front
    // already, and a form restacks all of a container's controls when one
    // of them moves: only the widgets out of place are raised, which leaves
    // every widget where raising them all would.
    std::unordered_map<QWidget*, std::vector<QWidget*>> byParent; // front last
    for (Control* child : container.Children())
        if (auto at = view.widgets.find(child); at != view.widgets.end())
            byParent[at->second->parentWidget()].push_back(at->second);
    for (auto& group : byParent) {
        QWidget* parent = group.first;
        const std::vector<QWidget*>& wanted = group.second;
        std::size_t inPlace = 0;
        if (parent) {
            std::vector<QWidget*> stacked; // every child widget, front last
            for (QObject* child : parent->children())
                if (child->isWidgetType()) stacked.push_back(static_cast<QWidget*>(child));
            // The first k wanted may stay where they are when, with the
            // others taken out, they are the front k in their order.
            const auto keeps = [&](std::size_t k) {
                std::vector<QWidget*> left;
                for (QWidget* w : stacked)
                    if (std::find(wanted.begin() + static_cast<std::ptrdiff_t>(k), wanted.end(),
                                  w) == wanted.end())
                        left.push_back(w);
                return left.size() >= k &&
                       std::equal(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(k),
                                  left.end() - static_cast<std::ptrdiff_t>(k));
            };
            while (inPlace < wanted.size() && keeps(inPlace + 1))
                ++inPlace;
        }
        for (std::size_t i = inPlace; i < wanted.size(); ++i)
            wanted[i]->raise();
    }
}

void Host::ApplyAll(View& view, Control& control) {
    static const Property all[] = {Property::Style,     Property::Range,       Property::Tab,
                                   Property::List,      Property::Caption,     Property::Text,
                                   Property::ListIndex, Property::Value,       Property::Enabled,
                                   Property::Geometry,  Property::ForeColor,   Property::Font,
                                   Property::Checked,   Property::ToolTipText, Property::Visible};
    for (Property p : all) {
        if (p != Property::List) {
            Apply(view, control, p);
            continue;
        }
        // A widget just made, or one shown again, takes every entry.
        auto it = view.widgets.find(&control);
        if (it == view.widgets.end()) continue;
        Syncing syncing(view);
        const QSignalBlocker block(it->second);
        ApplyList(it->second, control, true);
    }
}

bool Host::ListGrowsByARow(View& view, const Control& control) const {
    if (control.Kind() != ControlKind::ListBox) return false;
    auto it = view.widgets.find(&control);
    auto* rows = it == view.widgets.end() ? nullptr : qobject_cast<QListWidget*>(it->second);
    if (!rows) return false;
    const auto& list = static_cast<const ListControl&>(control);
    const ListChange& change = list.LastChange();
    const int count = list.ListCount();
    return count == 0 || (change.kind == ListChange::Kind::Insert && change.at == count - 1 &&
                          rows->count() == count - 1);
}

void Host::ApplyList(QWidget* w, Control& control, bool whole) {
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        const auto& list = static_cast<const ListControl&>(control);
        ShowEntries(box, list, whole);
        if (box->currentIndex() != list.ListIndex()) box->setCurrentIndex(list.ListIndex());
        if (box->lineEdit()) box->lineEdit()->setText(Q(control.Text()));
    } else if (auto* rows = qobject_cast<QListWidget*>(w)) {
        const auto& list = static_cast<const ListControl&>(control);
        ShowEntries(rows, list, whole);
        if (rows->currentRow() != list.ListIndex()) SelectRow(rows, list.ListIndex());
    }
}

void Host::ApplyForm(View& view, Property what) {
    Form& form = *view.form;
    Syncing syncing(view);
    QWidget* window = view.window;
    switch (what) {
    case Property::Caption:
        window->setWindowTitle(Q(form.Caption()));
        break;
    case Property::Enabled:
        window->setEnabled(form.Enabled());
        break;
    case Property::BackColor:
    case Property::ForeColor:
        SetColors(view.client, form);
        break;
    case Property::Font:
        // Every control takes the form's font, the design font on the host
        // unless one was chosen, so the design-time sizes hold their texts;
        // the menu bar keeps the system's menu font.
        window->setFont(ToQFont(form.GetFont(), 96));
        if (view.main) view.main->menuBar()->setFont(QApplication::font(view.main->menuBar()));
        break;
    case Property::Geometry:
    case Property::Style: {
        const int w = ToPixels(form.ScaleWidth());
        int h = ToPixels(form.ScaleHeight());
        if (view.main && view.main->menuBar()->isVisible())
            h += view.main->menuBar()->sizeHint().height();
        // A maximised window keeps the size the window manager gave it.
        if (form.WindowState() == kWindowMaximized && window->isMaximized()) break;
        if (form.Left() != 0 || form.Top() != 0)
            window->move(ToPixels(form.Left()), ToPixels(form.Top()));
        const bool fixed = form.BorderStyle() != kBorderSizable && form.BorderStyle() != 5;
        if (fixed)
            window->setFixedSize(w, h);
        else {
            window->setMinimumSize(0, 0);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window->resize(w, h);
        }
        // Wherever code puts or grows a shown window, it stays on the screen.
        if (window->isVisible()) KeepOnScreen(window);
        break;
    }
    default:
        break;
    }
}

void Host::Apply(View& view, Control& control, Property what) {
    if (control.Kind() == ControlKind::Form) {
        ApplyForm(view, what);
        return;
    }
    Syncing syncing(view);
    if (control.Kind() == ControlKind::Menu) {
        auto it = view.actions.find(&control);
        if (it == view.actions.end()) return;
        QAction* action = it->second;
        auto& menu = static_cast<Menu&>(control);
        switch (what) {
        case Property::Caption:
            // A "-" caption is a separator, and shows no text beside its line.
            action->setSeparator(menu.Caption() == "-");
            action->setText(menu.Caption() == "-" ? QString() : Q(menu.Caption()));
            break;
        case Property::Enabled:
            action->setEnabled(menu.Enabled());
            break;
        case Property::Visible:
            action->setVisible(menu.Visible());
            break;
        case Property::Checked:
            if (menu.Checked()) action->setCheckable(true);
            action->setChecked(menu.Checked());
            break;
        default:
            break;
        }
        return;
    }
    auto it = view.widgets.find(&control);
    if (it == view.widgets.end()) return;
    QWidget* w = it->second;
    const QSignalBlocker block(w);
    switch (what) {
    case Property::Caption:
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(LabelText(control.Caption()));
        if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(Q(control.Caption()));
        if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Q(control.Caption()));
        break;
    case Property::Text:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (line->text() != Q(control.Text())) line->setText(Q(control.Text()));
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            if (edit->toPlainText() != ToWidgetText(control.Text()))
                edit->setPlainText(ToWidgetText(control.Text()));
        } else if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) {
            const QSignalBlocker blockLine(box->lineEdit());
            if (box->lineEdit()->text() != Q(control.Text()))
                box->lineEdit()->setText(Q(control.Text()));
        }
        break;
    case Property::Value:
        if (control.Kind() == ControlKind::CheckBox) {
            const int16_t value = static_cast<CheckBox&>(control).Value();
            qobject_cast<QCheckBox*>(w)->setCheckState(value == kChecked  ? Qt::Checked
                                                       : value == kGrayed ? Qt::PartiallyChecked
                                                                          : Qt::Unchecked);
        } else if (control.Kind() == ControlKind::OptionButton) {
            qobject_cast<QRadioButton*>(w)->setChecked(
                static_cast<OptionButton&>(control).Value() != 0);
        } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            bar->setValue(static_cast<ScrollBar&>(control).Value());
        }
        break;
    case Property::List:
    case Property::Path:
        ApplyList(w, control, what == Property::Path);
        break;
    case Property::ListIndex:
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            box->setCurrentIndex(static_cast<ListControl&>(control).ListIndex());
            if (box->lineEdit()) {
                const QSignalBlocker blockLine(box->lineEdit());
                box->lineEdit()->setText(Q(control.Text()));
            }
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            SelectRow(list, static_cast<ListControl&>(control).ListIndex());
        }
        break;
    case Property::Enabled:
        w->setEnabled(control.Enabled());
        break;
    case Property::Visible:
        HoldVisibility(view, control);
        break;
    case Property::Geometry: {
        QWidget* parent = ParentFor(view, control);
        if (w->parentWidget() != parent) {
            w->setParent(parent);
            w->setVisible(control.Visible());
        }
        // A control on a tab page is placed in the tab control's coordinates,
        // the row of tabs included; the page itself begins below that row.
        int pageTop = 0;
        if (Control* up = control.Container(); up && up->Kind() == ControlKind::TabStrip) {
            auto at = view.widgets.find(up);
            if (at != view.widgets.end())
                if (auto* tabs = qobject_cast<QTabWidget*>(at->second))
                    pageTop = tabs->tabBar()->sizeHint().height();
        }
        w->setGeometry(ToPixels(control.Left()), ToPixels(control.Top()) - pageTop,
                       ToPixels(control.Width()), ToPixels(control.Height()));
        break;
    }
    case Property::ForeColor:
    case Property::BackColor:
        SetColors(w, control);
        break;
    case Property::Font:
        // A label takes its own font even when it is the default one: it is
        // the font its size to the caption was measured in.
        if (!(control.GetFont() == Font{}) || control.Kind() == ControlKind::Label)
            w->setFont(ToQFont(control.GetFont(), 96));
        break;
    case Property::ToolTipText:
        w->setToolTip(Q(control.ToolTipText()));
        break;
    case Property::Style:
        if (control.Kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(control);
            if (auto* line = qobject_cast<QLineEdit*>(w)) {
                line->setReadOnly(box.Locked());
                line->setAlignment(AlignmentOf(box.Alignment()));
            }
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) edit->setReadOnly(box.Locked());
        } else if (control.Kind() == ControlKind::Label) {
            auto& label = static_cast<Label&>(control);
            auto* widget = qobject_cast<QLabel*>(w);
            widget->setAlignment(AlignmentOf(label.Alignment()));
            // A label sized to its caption on one line must not wrap because
            // the screen font rounds a pixel wider than it was measured.
            widget->setWordWrap(!(label.AutoSize() && !label.WordWrap()));
        } else if (control.Kind() == ControlKind::CommandButton) {
            qobject_cast<QPushButton*>(w)->setDefault(
                static_cast<CommandButton&>(control).Default());
        }
        break;
    case Property::Range:
        if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            ApplyScrollRange(bar, static_cast<ScrollBar&>(control));
            bar->setValue(static_cast<ScrollBar&>(control).Value());
        }
        break;
    case Property::Tab:
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            auto& model = static_cast<TabStrip&>(control);
            while (tabs->count() < model.Tabs())
                tabs->addTab(new QWidget, QString());
            while (tabs->count() > model.Tabs()) {
                QWidget* page = tabs->widget(tabs->count() - 1);
                tabs->removeTab(tabs->count() - 1);
                page->deleteLater();
            }
            for (int16_t i = 0; i < model.Tabs(); ++i) {
                tabs->setTabText(i, Q(model.TabCaption(i)));
                tabs->setTabEnabled(i, model.TabEnabled(i));
            }
            tabs->setCurrentIndex(model.Tab());
        }
        break;
    case Property::Selection:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            auto& box = static_cast<TextBox&>(control);
            // The model counts bytes of UTF-8; the widget counts UTF-16 units.
            const std::string& text = box.Text();
            const int start = QString::fromUtf8(text.data(), box.SelStart()).size();
            const int length =
                QString::fromUtf8(text.data() + box.SelStart(), box.SelLength()).size();
            if (line->selectionStart() != start || line->selectedText().size() != length)
                line->setSelection(start, length);
        }
        break;
    case Property::Picture:
        w->update();
        break;
    case Property::ZOrder:
        // Restack the container's widgets in the model's order, front last.
        if (Control* up = control.Container()) Restack(view, *up);
        break;
    default:
        break;
    }
}

} // namespace platform::qt
