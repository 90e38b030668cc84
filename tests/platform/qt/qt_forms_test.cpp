// The Qt host under the offscreen platform: a form with one control of each
// kind becomes widgets, what a person does reaches the model and its handlers
// once, model changes reach the widgets, modal shows and waits run loops.
#include "qt_env.h"

#include "platform/prompts/prompts.h"
#include "platform/qt/qt_canvas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace kestrum_test;

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct SampleForm : Form {
    SampleForm() : Form("Sample") {
        SetCaption("Every control");
        SetInsideSize(9000, 6000);
        FileMenu.SetCaption("&File");
        ExitItem.SetCaption("E&xit");
        Grid.SetCaption("&Show grid");
        Frame1.SetCaption("Connection");
        Frame1.Move(120, 120, 3000, 1500);
        Opt1.SetCaption("Clip angle");
        Opt1.Move(120, 300, 2500, 285);
        Opt2.SetCaption("Single plate");
        Opt2.Move(120, 700, 2500, 285);
        Title.SetCaption("Beam &size");
        Title.Move(3300, 120, 1500, 285);
        Box.Move(4900, 120, 1500, 285);
        Notes.SetMultiLine(true);
        Notes.Move(6500, 120, 2300, 900);
        Material.AddItem("A36");
        Material.AddItem("A992");
        Material.Move(3300, 600, 1500, 315);
        Bolts.SetStyle(kDropDownList);
        Bolts.AddItem("3/4");
        Bolts.AddItem("7/8");
        Bolts.Move(4900, 600, 1500, 315);
        Headings.AddItem("Bolt shear");
        Headings.AddItem("Bearing");
        Headings.Move(120, 1800, 3000, 1200);
        Check.SetCaption("Seismic");
        Check.Move(3300, 1100, 1500, 285);
        Ok.SetCaption("OK");
        Ok.SetDefault(true);
        Ok.Move(7400, 5300, 1400, 420);
        Picture.Move(3300, 1800, 3000, 2000);
        Bar.Move(120, 3200, 3000, 255);
        Tabs.SetTabs(2);
        Tabs.SetTabCaption(0, "Bolts");
        Tabs.SetTabCaption(1, "Welds");
        Tabs.Move(6500, 1200, 2300, 2000);
        OnWelds.SetTabPage(1);
        OnWelds.SetCaption("Fillet");
        OnWelds.Move(100, 100, 1500, 285);
        Files.Move(120, 3600, 3000, 1500);
    }
    Menu FileMenu{this, "FileMenu"};
    Menu ExitItem{&FileMenu, "ExitItem"};
    Menu Grid{&FileMenu, "Grid"};
    Frame Frame1{this, "Frame1"};
    OptionButton Opt1{&Frame1, "Opt1"};
    OptionButton Opt2{&Frame1, "Opt2"};
    Label Title{this, "Title"};
    TextBox Box{this, "Box"};
    TextBox Notes{this, "Notes"};
    ComboBox Material{this, "Material"};
    ComboBox Bolts{this, "Bolts"};
    ListBox Headings{this, "Headings"};
    CheckBox Check{this, "Check"};
    CommandButton Ok{this, "Ok"};
    PictureBox Picture{this, "Picture"};
    HScrollBar Bar{this, "Bar"};
    TabStrip Tabs{this, "Tabs"};
    CheckBox OnWelds{&Tabs, "OnWelds"};
    FileList Files{this, "Files"};
};

template <class W> W* As(const Control& c) {
    return qobject_cast<W*>(QtHost().WidgetOf(c));
}

TEST(QtHost, RendersEveryKindAndWritesAGrab) {
    SampleForm form;
    form.Picture.SetFillStyle(kFillSolid);
    form.Picture.SetFillColor(RGB(0, 128, 255));
    form.Picture.Circle(1500, 1000, 600); // drawn before the window exists
    form.Show();
    auto* window = qobject_cast<QMainWindow*>(QtHost().WindowOf(form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Every control");
    EXPECT_EQ(window->centralWidget()->width(), 600); // 9000 twips
    ASSERT_NE(As<QGroupBox>(form.Frame1), nullptr);
    EXPECT_EQ(As<QLabel>(form.Title)->text(), "Beam size");
    EXPECT_NE(As<QLineEdit>(form.Box), nullptr);
    EXPECT_NE(As<QPlainTextEdit>(form.Notes), nullptr);
    EXPECT_TRUE(As<QComboBox>(form.Material)->isEditable());
    EXPECT_FALSE(As<QComboBox>(form.Bolts)->isEditable());
    EXPECT_EQ(As<QListWidget>(form.Headings)->count(), 2);
    EXPECT_FALSE(As<QRadioButton>(form.Opt1)->autoExclusive());
    EXPECT_NE(As<QScrollBar>(form.Bar), nullptr);
    EXPECT_EQ(As<QTabWidget>(form.Tabs)->tabText(1), "Welds");
    EXPECT_EQ(As<QCheckBox>(form.OnWelds)->parentWidget(), As<QTabWidget>(form.Tabs)->widget(1));
    EXPECT_EQ(As<QLineEdit>(form.Box)->geometry(), QRect(327, 8, 100, 19));
    ASSERT_NE(QtHost().ActionOf(form.ExitItem), nullptr);
    EXPECT_EQ(window->menuBar()->actions().size(), 1);

    QApplication::processEvents();
    const QString path = QDir(KESTRUM_TEST_BINARY_DIR).filePath("sample_form.png");
    const QPixmap grab = window->grab();
    ASSERT_TRUE(grab.save(path));
    const QImage image(path);
    EXPECT_GE(image.width(), 600);
    // The circle drawn before the window existed shows in the picture box.
    const QPoint centre = As<QWidget>(form.Picture)->mapTo(window, QPoint(100, 66));
    EXPECT_EQ(image.pixelColor(centre), QColor(0, 128, 255));
    form.Unload();
    EXPECT_EQ(QtHost().WindowOf(form), nullptr);
}

// A drawing area is a black picture box drawn on in red, and its scroll bars
// and the frames shown over it are its children. Their colours are their own
// (the system's unless set), never the area's: a scroll bar drawn black with
// red arrows, or a frame's caption in red on black, is what this once gave.
struct DrawingAreaForm : Form {
    DrawingAreaForm() : Form("DrawingArea") {
        SetInsideSize(6000, 4000);
        Area.Move(0, 0, 6000, 4000);
        Area.SetBackColor(RGB(0, 0, 0));
        Area.SetForeColor(RGB(255, 0, 0));
        Bar.Move(0, 3745, 5745, 255);
        Note.SetCaption("Getting started");
        Note.Move(600, 600, 3000, 1500);
        Step.SetCaption("1. Choose a configuration.");
        Step.Move(120, 300, 2700, 285);
    }
    PictureBox Area{this, "Area"};
    HScrollBar Bar{&Area, "Bar"};
    Frame Note{&Area, "Note"};
    Label Step{&Note, "Step"};
};

TEST(QtHost, ControlsInsideADrawingAreaKeepTheirOwnColours) {
    DrawingAreaForm form;
    form.Show();
    QApplication::processEvents();
    const QPalette system = QApplication::palette();
    auto* area = As<QWidget>(form.Area);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(0, 0, 0));
    for (const Control* c : std::vector<const Control*>{&form.Bar, &form.Note, &form.Step}) {
        QWidget* w = QtHost().WidgetOf(*c);
        ASSERT_NE(w, nullptr) << c->Name();
        EXPECT_EQ(w->palette().color(QPalette::Window), system.color(QPalette::Window))
            << c->Name();
        EXPECT_EQ(w->palette().color(QPalette::Button), system.color(QPalette::Button))
            << c->Name();
        EXPECT_EQ(w->palette().color(QPalette::WindowText), system.color(QPalette::WindowText))
            << c->Name();
    }
    // Colours set later on the area still stay with the area.
    form.Area.SetBackColor(RGB(0, 0, 128));
    QApplication::processEvents();
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(As<QScrollBar>(form.Bar)->palette().color(QPalette::Window),
              system.color(QPalette::Window));
    form.Unload();
}

// A control coloured after the system's palette changed starts from the
// palette of that moment, not from the one the earlier controls took.
TEST(QtHost, AControlColouredLaterTakesTheSystemColoursOfThen) {
    DrawingAreaForm form;
    form.Show();
    QApplication::processEvents();
    const QPalette before = QApplication::palette();
    QPalette other = before;
    other.setColor(QPalette::Window, QColor(10, 20, 30));
    other.setColor(QPalette::Button, QColor(40, 50, 60));
    QApplication::setPalette(other);
    form.Note.SetForeColor(RGB(0, 0, 255));
    auto* note = As<QWidget>(form.Note);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(note->palette().color(QPalette::Button), QColor(40, 50, 60));
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QApplication::setPalette(before);
    form.Note.SetForeColor(RGB(0, 0, 128));
    EXPECT_EQ(note->palette().color(QPalette::Window), before.color(QPalette::Window));
    EXPECT_EQ(note->palette().color(QPalette::Button), before.color(QPalette::Button));
    form.Unload();
}

TEST(QtHost, PersonsActionsReachTheModelOnce) {
    SampleForm form;
    std::vector<std::string> events;
    form.Box.onKeyPress = [&](int16_t& key) {
        if (key == 'x') key = 0;
        if (key == 'b') key = 'B';
    };
    form.Box.onChange = [&] { events.push_back("Change " + form.Box.Text()); };
    form.Material.onClick = [&] { events.push_back("Material.Click"); };
    form.Check.onClick = [&] { events.push_back("Check.Click"); };
    form.Opt2.onClick = [&] { events.push_back("Opt2.Click"); };
    form.Ok.onClick = [&] { events.push_back("Ok.Click"); };
    form.ExitItem.onClick = [&] { events.push_back("Exit.Click"); };
    form.Title.onClick = [&] { events.push_back("Title.Click"); };
    form.onClick = [&] { events.push_back("Form.Click"); }; // must not see the label's click
    form.SetKeyPreview(true);
    int previewed = 0;
    form.onKeyDown = [&](int16_t&, int16_t) { ++previewed; };
    form.Show();

    TypeKeys(As<QLineEdit>(form.Box), "axb");
    EXPECT_EQ(form.Box.Text(), "aB");
    EXPECT_EQ(As<QLineEdit>(form.Box)->text(), "aB");
    emit As<QComboBox>(form.Material)->activated(1);
    EXPECT_EQ(form.Material.Text(), "A992");
    ClickWidget(As<QCheckBox>(form.Check));
    EXPECT_EQ(form.Check.Value(), kChecked);
    ClickWidget(As<QRadioButton>(form.Opt2));
    ClickWidget(As<QRadioButton>(form.Opt2)); // again: stays selected, no second Click
    EXPECT_EQ(form.Opt2.Value(), -1);
    EXPECT_TRUE(As<QRadioButton>(form.Opt2)->isChecked());
    ClickWidget(As<QPushButton>(form.Ok));
    QtHost().ActionOf(form.ExitItem)->trigger();
    ClickWidget(As<QLabel>(form.Title));
    PressKey(As<QLineEdit>(form.Box), Qt::Key_Return); // the default button
    TypeKeys(As<QPlainTextEdit>(form.Notes), "a");
    PressKey(As<QPlainTextEdit>(form.Notes), Qt::Key_Return);
    TypeKeys(As<QPlainTextEdit>(form.Notes), "b");
    EXPECT_EQ(form.Notes.Text(), "a\r\nb");
    EXPECT_EQ(previewed, 6); // once per key, not again as it bubbles up
    EXPECT_EQ(events, (std::vector<std::string>{"Change a", "Change aB", "Material.Click",
                                                "Check.Click", "Opt2.Click", "Ok.Click",
                                                "Exit.Click", "Title.Click", "Ok.Click"}));
    form.Unload();
}

TEST(QtHost, AMouseClickRaisesClickOnceOnEveryKindThatTakesOne) {
    // A text box with a Click handler (a bolt box that opens the bolt
    // selection) must hear the mouse; a control whose value a click changes
    // raises Click through that change, and only through it.
    SampleForm form;
    form.Opt1.SetValue(true);
    form.Show();
    QApplication::processEvents();
    const auto entry = [&](int row) {
        auto* list = As<QListWidget>(form.Headings);
        return std::make_pair(static_cast<QWidget*>(list->viewport()),
                              list->visualItemRect(list->item(row)).center());
    };
    const auto middle = [](QWidget* w) { return std::make_pair(w, w->rect().center()); };
    struct Case {
        const char* what;
        Control* control;
        std::pair<QWidget*, QPoint> at;
        int clicks;
    } cases[] = {
        {"text box", &form.Box, middle(QtHost().WidgetOf(form.Box)), 1},
        {"multi-line text box", &form.Notes, middle(As<QPlainTextEdit>(form.Notes)->viewport()), 1},
        {"label", &form.Title, middle(QtHost().WidgetOf(form.Title)), 1},
        {"check box", &form.Check, middle(QtHost().WidgetOf(form.Check)), 1},
        {"option not yet selected", &form.Opt2, middle(QtHost().WidgetOf(form.Opt2)), 1},
        {"option selected already", &form.Opt2, middle(QtHost().WidgetOf(form.Opt2)), 0},
        {"list entry", &form.Headings, entry(1), 1},
        {"command button", &form.Ok, middle(QtHost().WidgetOf(form.Ok)), 1},
        {"picture box", &form.Picture, middle(QtHost().WidgetOf(form.Picture)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        c.control->onClick = [&] { ++clicks; };
        ClickWidget(c.at.first, QPointF(c.at.second));
        EXPECT_EQ(clicks, c.clicks);
        c.control->onClick = nullptr;
    }
    form.Unload();
}

TEST(QtHost, ModelChangesReachTheWidgetsWithoutEcho) {
    SampleForm form;
    int changes = 0, clicks = 0;
    form.Box.onChange = [&] { ++changes; };
    form.Headings.onClick = [&] { ++clicks; };
    form.Show();
    form.Box.SetText("W14X90");
    form.Headings.AddItem("Weld");
    form.Headings.SetListIndex(2);
    form.Bolts.SetListIndex(1);
    form.Check.SetValue(kGrayed);
    form.Opt1.SetValue(true);
    form.Ok.SetEnabled(false);
    form.Title.SetVisible(false);
    form.Title.SetCaption("Girder");
    form.Bar.SetMax(100);
    form.Bar.SetValue(40);
    form.Grid.SetChecked(true);
    form.Tabs.SetTab(1);
    form.SetCaption("Renamed");
    EXPECT_EQ(As<QLineEdit>(form.Box)->text(), "W14X90");
    EXPECT_EQ(As<QListWidget>(form.Headings)->count(), 3);
    EXPECT_EQ(As<QListWidget>(form.Headings)->currentRow(), 2);
    EXPECT_EQ(As<QComboBox>(form.Bolts)->currentText(), "7/8");
    EXPECT_EQ(As<QCheckBox>(form.Check)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(As<QRadioButton>(form.Opt1)->isChecked());
    EXPECT_FALSE(As<QPushButton>(form.Ok)->isEnabled());
    EXPECT_TRUE(As<QLabel>(form.Title)->isHidden());
    EXPECT_EQ(As<QLabel>(form.Title)->text(), "Girder");
    EXPECT_EQ(As<QScrollBar>(form.Bar)->value(), 40);
    EXPECT_TRUE(QtHost().ActionOf(form.Grid)->isChecked());
    EXPECT_EQ(As<QTabWidget>(form.Tabs)->currentIndex(), 1);
    EXPECT_EQ(QtHost().WindowOf(form)->windowTitle(), "Renamed");
    EXPECT_EQ(changes, 1); // the widget's own signal did not echo back
    EXPECT_EQ(clicks, 1);
    form.Unload();
}

/// The entries and the selection a list or combo widget shows.
struct Shown {
    std::vector<std::string> entries;
    int selected = -1;
};
Shown ShownBy(QWidget* w) {
    Shown shown;
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < box->count(); ++i)
            shown.entries.push_back(box->itemText(i).toStdString());
        shown.selected = box->currentIndex();
    } else if (auto* rows = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < rows->count(); ++i)
            shown.entries.push_back(rows->item(i)->text().toStdString());
        shown.selected = rows->currentRow();
    }
    return shown;
}
/// Marks every entry a widget shows, so that an entry made again is told
/// from one kept: it comes without the mark.
void MarkEntries(QWidget* w) {
    if (auto* box = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < box->count(); ++i)
            box->setItemData(i, true, Qt::UserRole);
    if (auto* rows = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < rows->count(); ++i)
            rows->item(i)->setData(Qt::UserRole, true);
}
int MarkedEntries(QWidget* w) {
    int marked = 0;
    if (auto* box = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < box->count(); ++i)
            marked += box->itemData(i, Qt::UserRole).toBool();
    if (auto* rows = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < rows->count(); ++i)
            marked += rows->item(i)->data(Qt::UserRole).toBool();
    return marked;
}

// Every kind of change of a list's entries reaches its widget, for list
// boxes as for combos of both styles, sorted or not; the entries the change
// leaves in place are the widget's own from before, not made again, so a
// list that grows by one costs one entry.
TEST(QtHost, AListsWidgetTakesEachChangeAndKeepsTheEntriesItLeaves) {
    struct ListsForm : Form {
        ListsForm() : Form("Lists") {
            SetInsideSize(6000, 3000);
            Rows.Move(120, 120, 1800, 1500);
            Sorted.Move(2000, 120, 1800, 1500);
            Sorted.SetSorted(true);
            Editable.Move(4000, 120, 1800, 315);
            Fixed.SetStyle(kDropDownList);
            Fixed.Move(4000, 600, 1800, 315);
        }
        ListBox Rows{this, "Rows"};
        ListBox Sorted{this, "Sorted"};
        ComboBox Editable{this, "Editable"};
        ComboBox Fixed{this, "Fixed"};
    } form;
    ListControl* const lists[] = {&form.Rows, &form.Sorted, &form.Editable, &form.Fixed};
    for (ListControl* list : lists)
        for (const char* item : {"W8", "W10", "W12"})
            list->AddItem(item);
    form.Show();
    enum class Kept { All, AllButOne, None };
    const struct {
        const char* what;
        std::function<void(ListControl&)> change;
        Kept kept; // how many of the entries before the widget keeps
    } changes[] = {
        {"an entry appended", [](ListControl& l) { l.AddItem("W14"); }, Kept::All},
        {"one inserted first", [](ListControl& l) { l.AddItem("HSS6X6", 0); }, Kept::All},
        {"one inserted in the middle", [](ListControl& l) { l.AddItem("W16", 2); }, Kept::All},
        {"the third selected", [](ListControl& l) { l.SetListIndex(2); }, Kept::All},
        {"one inserted before the selected one", [](ListControl& l) { l.AddItem("C8", 1); },
         Kept::All},
        {"one replaced", [](ListControl& l) { l.SetList(1, "C10"); }, Kept::All},
        {"the selected one replaced", [](ListControl& l) { l.SetList(l.ListIndex(), "WT6"); },
         Kept::All},
        {"one before the selected removed", [](ListControl& l) { l.RemoveItem(0); },
         Kept::AllButOne},
        {"the selected one removed", [](ListControl& l) { l.RemoveItem(l.ListIndex()); },
         Kept::AllButOne},
        {"the last removed", [](ListControl& l) { l.RemoveItem(l.ListCount() - 1); },
         Kept::AllButOne},
        {"all cleared", [](ListControl& l) { l.Clear(); }, Kept::None},
        {"one added to the empty list", [](ListControl& l) { l.AddItem("L4X4"); }, Kept::None},
        {"another appended", [](ListControl& l) { l.AddItem("2L4X4"); }, Kept::All},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        for (ListControl* list : lists) {
            SCOPED_TRACE(list->Name());
            QWidget* w = QtHost().WidgetOf(*list);
            MarkEntries(w);
            const int before = list->ListCount();
            c.change(*list);
            const Shown shown = ShownBy(w);
            EXPECT_EQ(shown.entries, list->Items());
            EXPECT_EQ(shown.selected, list->ListIndex());
            if (list == &form.Editable) {
                EXPECT_EQ(As<QComboBox>(form.Editable)->currentText().toStdString(), list->Text());
            }
            const int kept = MarkedEntries(w);
            EXPECT_EQ(kept, c.kept == Kept::All         ? before
                            : c.kept == Kept::AllButOne ? before - 1
                                                        : 0);
        }
    }
    // The sorted list put each entry in its place.
    EXPECT_EQ(form.Sorted.Items(), (std::vector<std::string>{"2L4X4", "L4X4"}));
    form.Unload();
}

// A window that code unloads outside any event of its own (a batch run
// between its blocks, which does not return to the event loop) goes at once:
// a run that loads and unloads a window a block must not keep them all. One
// that its own button's handler unloads lives until that event is done.
TEST(QtHost, AnUnloadedWindowGoesAtOnceUnlessItsOwnEventIsRunning) {
    SampleForm form;
    for (int round = 0; round < 3; ++round) {
        form.Show();
        const QPointer<QWidget> window = QtHost().WindowOf(form);
        ASSERT_FALSE(window.isNull());
        form.Unload();
        EXPECT_TRUE(window.isNull()) << round;
    }
    form.Show();
    const QPointer<QWidget> window = QtHost().WindowOf(form);
    bool keptInItsEvent = false;
    form.Ok.onClick = [&] {
        form.Unload();
        keptInItsEvent = !window.isNull();
    };
    ClickWidget(QtHost().WidgetOf(form.Ok));
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(keptInItsEvent);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

/// A dialog as the batch puts one back at its design block after block.
struct SettingsDialog : Form {
    explicit SettingsDialog(const char* name) : Form(name) {
        SetBorderStyle(kBorderFixedDialog);
        SetInsideSize(6000, 3000);
        Size.AddItem("3/4");
        Size.AddItem("7/8");
        Size.SetText("7/8");
        Size.Move(120, 120, 1500, 315);
        Grades.AddItem("A325");
        Grades.Move(120, 600, 1500, 900);
        Spacing.SetText("3");
        Spacing.Move(1800, 120, 1500, 285);
        Slotted.SetCaption("Slotted");
        Slotted.Move(1800, 600, 1500, 285);
        Bearing.SetCaption("Bearing");
        Bearing.Move(1800, 1000, 1500, 285);
        Note.SetCaption("Bolt size");
        Note.Move(3500, 120, 1500, 285);
        Ok.SetCaption("OK");
        Ok.Move(3500, 2400, 1400, 420);
    }
    ComboBox Size{this, "Size"};
    ListBox Grades{this, "Grades"};
    TextBox Spacing{this, "Spacing"};
    CheckBox Slotted{this, "Slotted"};
    OptionButton Bearing{this, "Bearing"};
    Label Note{this, "Note"};
    CommandButton Ok{this, "Ok"};
};

/// What the widgets of the dialog show, control by control.
std::vector<std::string> WidgetsOf(const SettingsDialog& d) {
    std::vector<std::string> seen;
    for (const Control* c : d.Controls()) {
        QWidget* w = QtHost().WidgetOf(*c);
        if (!w) {
            seen.push_back(c->Name() + " none");
            continue;
        }
        QString text;
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                text += box->itemText(i) + "|";
            text += QString::number(box->currentIndex()) + "|" + box->currentText();
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                text += list->item(i)->text() + "|";
            text += QString::number(list->currentRow());
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            text = line->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text() + "|" + QString::number(button->isChecked());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        }
        seen.push_back(c->Name() + " " + text.toStdString() + " enabled " +
                       std::to_string(w->isEnabled()) + " hidden " + std::to_string(w->isHidden()) +
                       " geometry " + std::to_string(w->geometry().x()) + "," +
                       std::to_string(w->geometry().y()) + "," + std::to_string(w->width()) +
                       " font " + w->font().toString().toStdString() + " own font " +
                       std::to_string(w->testAttribute(Qt::WA_SetFont)) + " filled " +
                       std::to_string(w->autoFillBackground()) + " back " +
                       w->palette().color(QPalette::Window).name().toStdString());
    }
    return seen;
}

// A dialog off the screen reloaded keeps its window, and every widget shows
// the design again as a window built anew does, whatever the connection
// before changed and however the window was built; its unload and load
// events fire as they do for an unload and a load. One on the screen is
// built anew.
TEST(QtHost, AReloadedDialogShowsItsDesignAsANewWindowDoes) {
    SettingsDialog fresh("FreshSettings");
    fresh.Load();
    SettingsDialog d("Settings");
    std::vector<std::string> events;
    d.onQueryUnload = [&](int16_t&, int16_t) { events.push_back("query"); };
    d.onUnload = [&](int16_t&) { events.push_back("unload"); };
    d.onLoad = [&] { events.push_back("load"); };
    d.Load();
    const QPointer<QWidget> window = QtHost().WindowOf(d);
    d.Size.AddItem("1");
    d.Size.SetListIndex(2);
    d.Grades.AddItem("A490");
    d.Grades.SetListIndex(1);
    d.Spacing.SetText("2 2/3d");
    d.Slotted.SetValue(kChecked);
    d.Bearing.SetValue(true);
    d.Slotted.SetEnabled(false);
    d.Note.SetVisible(false);
    d.Note.SetCaption("Bolt size (mm)");
    d.Ok.SetFontBold(true);
    d.Spacing.SetBackColor(RGB(255, 255, 0));
    d.Bearing.Move(1800, 1400, 1500, 285);
    ASSERT_NE(WidgetsOf(d), WidgetsOf(fresh));
    events.clear();
    ASSERT_TRUE(d.Reload());
    EXPECT_EQ(events, (std::vector<std::string>{"query", "unload", "load"}));
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(QtHost().WindowOf(d), window.data());
    EXPECT_EQ(d.Spacing.Text(), "3");
    EXPECT_EQ(d.Size.ListCount(), 2);
    const std::vector<std::string> designed = WidgetsOf(fresh);
    std::vector<std::string> reloaded = WidgetsOf(d);
    ASSERT_EQ(reloaded.size(), designed.size());
    // The two dialogs differ only in their names.
    for (std::size_t i = 0; i < designed.size(); ++i)
        EXPECT_EQ(reloaded[i], designed[i]);
    EXPECT_FALSE(QtHost().WindowOf(d)->testAttribute(Qt::WA_Moved));
    // Put back again, after a few controls changed, and with none changed.
    d.Spacing.SetText("2 2/3d");
    d.Slotted.SetValue(kChecked);
    d.Ok.SetFontBold(true);
    ASSERT_TRUE(d.Reload());
    EXPECT_EQ(WidgetsOf(d), designed);
    ASSERT_TRUE(d.Reload());
    EXPECT_EQ(WidgetsOf(d), designed);
    EXPECT_EQ(QtHost().WindowOf(d), window.data());
    // A window built while its controls were not at their design.
    d.Unload();
    d.Note.SetCaption("Bolt size (mm)");
    d.Grades.AddItem("A490");
    d.Load();
    ASSERT_NE(WidgetsOf(d), designed);
    ASSERT_TRUE(d.Reload());
    EXPECT_EQ(WidgetsOf(d), designed);

    d.Show();
    const QPointer<QWidget> shown = QtHost().WindowOf(d);
    d.Spacing.SetText("4");
    ASSERT_TRUE(d.Reload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(d.Spacing.Text(), "3");
    EXPECT_EQ(WidgetsOf(d), designed);
    d.Unload();
    fresh.Unload();
}

TEST(QtHost, ModalShowRunsANestedLoopUntilHidden) {
    SampleForm form;
    form.Ok.onClick = [&] { form.Hide(); };
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(QtHost().WindowOf(form)->isModal());
        TypeKeys(As<QLineEdit>(form.Box), "12");
        ClickWidget(As<QPushButton>(form.Ok));
    });
    form.Show(kModal);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(form.Shown());
    EXPECT_EQ(form.Box.Text(), "12");
    EXPECT_FALSE(QtHost().WindowOf(form)->isVisible());
    form.Unload();
}

TEST(QtHost, ClosingTheWindowAsksTheForm) {
    SampleForm form;
    int16_t refuse = -1;
    form.onQueryUnload = [&](int16_t& cancel, int16_t mode) {
        EXPECT_EQ(mode, kFormControlMenu);
        cancel = refuse;
    };
    form.Show();
    QtHost().WindowOf(form)->close();
    EXPECT_TRUE(form.Shown());
    refuse = 0;
    QtHost().WindowOf(form)->close();
    EXPECT_FALSE(form.Loaded());
}

TEST(QtHost, WaitUntilYieldsToEventsWithinItsBound) {
    bool flag = false;
    QTimer::singleShot(30, [&] { flag = true; });
    EXPECT_TRUE(WaitUntil([&] { return flag; }, 5000));
    bool never = false;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(WaitUntil([&] { return never; }, 80));
    EXPECT_GE(clock.elapsed(), 70);
    EXPECT_LT(clock.elapsed(), 2000);
}

// A drawing area alone on its window, white.
struct SketchForm : Form {
    SketchForm() : Form("Sketch") {
        SetInsideSize(3000, 3000);
        Area.Move(0, 0, 3000, 3000);
        Area.SetBackColor(RGB(255, 255, 255));
    }
    PictureBox Area{this, "Area"};
};

/// The colour the screen shows at pixel `at` of the form's area: the
/// window's pixels as the toolkit last painted them.
QColor OnScreen(SketchForm& form, QPoint at) {
    QWidget* window = QtHost().WindowOf(form);
    const QPoint inWindow = QtHost().WidgetOf(form.Area)->mapTo(window, at);
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    return shown.pixelColor(inWindow);
}

// The drawing canvas paints when the toolkit asks for a paint, not at every
// line: what a run draws last still reaches the screen once the events are
// served, and so does a drawing made before the run waits for the user (a
// paused block), during the wait.
TEST(QtHost, ADrawingReachesTheScreenWhenTheToolkitPaints) {
    SketchForm form;
    form.Show();
    QApplication::processEvents();
    form.Area.Cls();
    form.Area.SetDrawWidth(3);
    form.Area.Line(0, 1500, 3000, 1500, RGB(255, 0, 0));
    form.Area.Line(0, 1500, 3000, 1500, RGB(0, 128, 0)); // drawn over, in order
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(form, {50, 100}), QColor(0, 128, 0));

    form.Area.Cls();
    form.Area.Line(1500, 0, 1500, 3000, RGB(0, 0, 255));
    bool looked = false;
    QColor line, cleared;
    QTimer::singleShot(20, [&] {
        line = OnScreen(form, {100, 50});
        cleared = OnScreen(form, {50, 100});
        looked = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return looked; }, 5000));
    EXPECT_EQ(line, QColor(0, 0, 255));
    EXPECT_EQ(cleared, QColor(255, 255, 255)) << "the cleared line stayed";
    form.Unload();
}

// A drawing area under a menu bar: the File menu with a separator between
// its items, and "Calculate", a menu-bar entry with no items of its own.
struct MenuBarForm : Form {
    MenuBarForm() : Form("MenuBar") {
        SetInsideSize(6000, 4000);
        FileMenu.SetCaption("&File");
        NewItem.SetCaption("&New");
        Separator.SetCaption("-");
        ExitItem.SetCaption("E&xit");
        Calculate.SetCaption("&Calculate");
        Area.Move(0, 0, 6000, 4000);
        Area.SetBackColor(RGB(0, 0, 0));
    }
    Menu FileMenu{this, "FileMenu"};
    Menu NewItem{&FileMenu, "NewItem"};
    Menu Separator{&FileMenu, "Separator"};
    Menu ExitItem{&FileMenu, "ExitItem"};
    Menu Calculate{this, "Calculate"};
    PictureBox Area{this, "Area"};
};

TEST(QtHost, MenuSeparatorsShowOnlyTheirLine) {
    MenuBarForm form;
    form.Show();
    QAction* separator = QtHost().ActionOf(form.Separator);
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(separator->text(), "") << "a styled separator draws its text beside the line";
    EXPECT_EQ(QtHost().ActionOf(form.NewItem)->text(), "&New");
    form.Unload();
}

// Sliding along the menu bar with the File menu open must not run
// "Calculate": it runs when it is clicked.
TEST(QtHost, AMenuBarCommandRunsOnItsClickAlone) {
    MenuBarForm form;
    int calculated = 0;
    form.Calculate.onClick = [&] { ++calculated; };
    form.Show();
    auto* window = qobject_cast<QMainWindow*>(QtHost().WindowOf(form));
    ASSERT_NE(window, nullptr);
    QMenuBar* bar = window->menuBar();
    QAction* file = QtHost().ActionOf(form.FileMenu);
    QAction* calculate = QtHost().ActionOf(form.Calculate);
    ASSERT_NE(calculate, nullptr);
    EXPECT_TRUE(bar->actions().contains(calculate));
    bar->setActiveAction(file);
    QApplication::processEvents();
    bar->setActiveAction(calculate);
    QApplication::processEvents();
    EXPECT_EQ(calculated, 0) << "run by passing over it";
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    calculate->trigger();
    EXPECT_EQ(calculated, 1);
    form.Unload();
}

// The drawing under an open menu is painted again when the menu closes, so
// the area never stays blank where the menu lay.
TEST(QtHost, ClosingAMenuRepaintsWhatItCovered) {
    MenuBarForm form;
    form.Show();
    QApplication::processEvents();
    QWidget* area = QtHost().WidgetOf(form.Area);
    ASSERT_NE(area, nullptr);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    area->installEventFilter(&counter);
    QMenu* file = QtHost().ActionOf(form.FileMenu)->menu();
    ASSERT_NE(file, nullptr);
    file->popup(area->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    ASSERT_TRUE(file->isVisible());
    counter.paints = 0;
    file->close();
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    area->removeEventFilter(&counter);
    form.Unload();
}

// The forms are laid out for the toolkit's 8-point dialog font, whose 52
// letters run 286 pixels; the host's stand-in must draw them no wider, and
// not so much narrower that the texts turn small.
TEST(QtHost, TheDesignFontKeepsTheDesignWidths) {
    for (const bool bold : {false, true}) {
        Font design;
        design.bold = bold;
        const QFontMetricsF metrics(platform::qt::ToQFont(design, 96));
        const double alphabet =
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        EXPECT_LE(alphabet, 286.0 * (bold ? 1.12 : 1.0)) << "bold " << bold;
        EXPECT_GE(alphabet, 0.85 * 286.0) << "bold " << bold;
        EXPECT_FLOAT_EQ(platform::qt::ScreenTextWidthTwips("Support Side", design),
                        static_cast<float>(metrics.horizontalAdvance("Support Side") * 15.0));
    }
}

// A window opens on the screen: in its middle when no code placed it, and
// pulled back inside when code places it, or grows it, past an edge.
TEST(QtHost, WindowsOpenInsideTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        int16_t border;
        float left, top; // pixels; 0, 0: not placed
        int growBy;      // pixels added while shown
    };
    for (const Case c :
         {Case{"dialog, not placed", kBorderFixedDialog, 0, 0, 0},
          Case{"window, not placed", kBorderSizable, 0, 0, 0},
          Case{"dialog past the bottom right", kBorderFixedDialog,
               static_cast<float>(area.right() - 100), static_cast<float>(area.bottom() - 50), 0},
          Case{"window past the bottom right", kBorderSizable,
               static_cast<float>(area.right() - 100), static_cast<float>(area.bottom() - 50), 0},
          Case{"window grown past the right", kBorderSizable, 0, 0, area.width()}}) {
        SampleForm form;
        form.SetBorderStyle(c.border);
        form.SetInsideSize(4000, 3000);
        if (c.left != 0 || c.top != 0)
            form.Move(c.left * 15, c.top * 15, form.Width(), form.Height());
        form.Show();
        QApplication::processEvents();
        QWidget* window = QtHost().WindowOf(form);
        ASSERT_NE(window, nullptr) << c.what;
        if (c.left == 0 && c.top == 0 && c.growBy == 0) {
            EXPECT_NEAR(window->frameGeometry().center().x(), area.center().x(), 2) << c.what;
            EXPECT_NEAR(window->frameGeometry().center().y(), area.center().y(), 2) << c.what;
        }
        if (c.growBy > 0) {
            form.SetWidth(form.Width() + c.growBy * 15.0f / 2);
            QApplication::processEvents();
        }
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << c.what << ": " << window->frameGeometry().x() << ", " << window->frameGeometry().y();
        form.Unload();
    }
}

TEST(QtPrompts, MessageBoxAnswersWithTheButtonPressed) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save File Before Exiting ?");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox("Save File Before Exiting ?", kYesNoCancel | kQuestion), kAnswerNo);
}

// A window let go of waits hidden for its deletion, which comes inside the
// next prompt's loop: the prompt must not be its child, or it goes with it.
TEST(QtPrompts, AMessageRightAfterAWindowUnloadsIsNotTakenWithIt) {
    {
        // Shown modally, it is the active window when it goes.
        SampleForm form;
        QTimer::singleShot(0, [&] { form.Hide(); });
        form.Show(kModal);
        form.Unload();
    }
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox("Save File ?", kYesNo | kQuestion), kAnswerYes);
}

// A window closed by its title bar leaves no window active until the window
// manager activates the next, and a prompt asked for then had no owner: a
// window manager may put such a box behind the program's window, whose
// menus it blocks. The window the program holds active owns it, and the box
// opens in front of it.
TEST(QtPrompts, APromptAfterAWindowClosesBelongsToTheWindowLeftActive) {
    SampleForm owner;
    owner.Show();
    {
        SampleForm report;
        report.Show();
        QtHost().WindowOf(report)->close();
        ASSERT_FALSE(report.Loaded());
    }
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBox("Select a font", kOKOnly), kAnswerOK);
    EXPECT_EQ(parent, QtHost().WindowOf(owner));
    owner.Unload();
}

// A short message still gets a box wide enough for the window manager to
// show its whole title beside the title bar's buttons ("Kest... Win" once).
TEST(QtPrompts, MessageBoxLeavesItsTitleWhole) {
    int width = 0, title = 0, line = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        width = box->width();
        title = metrics.horizontalAdvance(box->windowTitle());
        line = metrics.height();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBox("OK", kOKOnly, "KestrumWin"), kAnswerOK);
    EXPECT_GE(width, title + 6 * line);
}

} // namespace
