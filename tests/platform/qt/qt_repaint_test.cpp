// What the Qt host repaints: a window shows its controls as the model left
// them, and what changed is repainted, not the frames around it nor the
// siblings that stayed where they were.
#include "qt_env.h"

#include "platform/qt/qt_canvas.h"
#include "platform/surface/surface.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSemaphore>
#include <QThreadPool>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace kestrum_test;

namespace {

const auto* const kRepaintEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct FramesForm : Form {
    FramesForm() : Form("Frames") {
        SetCaption("Frames");
        SetInsideSize(7000, 4000);
        Bracing.SetCaption("Bracing");
        Bracing.Move(120, 120, 3000, 2000);
        Special.SetCaption("Special");
        Special.Move(120, 300, 2500, 285);
        Ordinary.SetCaption("Ordinary");
        Ordinary.Move(120, 700, 2500, 285);
        Length.Move(120, 1100, 1500, 285);
        Note.SetCaption("ft");
        Note.Move(1700, 1100, 800, 285);
        Section.SetCaption("Section");
        Section.Move(3300, 120, 3000, 2000);
    }
    Frame Bracing{this, "Bracing"};
    OptionButton Special{&Bracing, "Special"};
    OptionButton Ordinary{&Bracing, "Ordinary"};
    TextBox Length{&Bracing, "Length"};
    Label Note{&Bracing, "Note"};
    Frame Section{this, "Section"};
};

QWidget* WidgetFor(const Control& c) {
    return QtHost().WidgetOf(c);
}

/// Counts the events of one type each watched widget gets.
class EventCount : public QObject {
  public:
    explicit EventCount(QEvent::Type type) : type_(type) {}
    void Watch(const Control& c) {
        QWidget* w = WidgetFor(c);
        names_[w] = c.Name();
        w->installEventFilter(this);
    }
    int Of(const Control& c) const {
        auto it = counts_.find(c.Name());
        return it == counts_.end() ? 0 : it->second;
    }
    void Clear() { counts_.clear(); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) ++counts_[names_[watched]];
        return false;
    }

  private:
    QEvent::Type type_;
    std::map<QObject*, std::string> names_;
    std::map<std::string, int> counts_;
};

/// Lets the toolkit paint what is due, as it does when the program waits.
void LetItPaint() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

/// The widgets of `container`'s children in the order the toolkit stacks
/// them, front last.
std::vector<QWidget*> Stacked(const Control& container) {
    std::vector<QWidget*> order;
    QWidget* parent = WidgetFor(*container.Children().front())->parentWidget();
    for (QObject* child : parent->children())
        for (const Control* c : container.Children())
            if (child == WidgetFor(*c)) order.push_back(WidgetFor(*c));
    return order;
}
std::vector<QWidget*> Wanted(const Control& container) {
    std::vector<QWidget*> order;
    for (const Control* c : container.Children())
        order.push_back(WidgetFor(*c));
    return order;
}

// A redesign hides and shows the same controls again before anything is
// painted: the widgets show where the controls end up, at once to whoever
// asks, and what ends as it began is not repainted.
TEST(QtRepaint, WidgetsShowWhereTheControlsEndUp) {
    FramesForm form;
    form.Show();
    LetItPaint();
    EventCount paints(QEvent::Paint);
    for (const Control* c :
         std::vector<const Control*>{&form.Bracing, &form.Special, &form.Ordinary, &form.Section})
        paints.Watch(*c);

    form.Bracing.SetVisible(false);
    form.Special.SetVisible(false);
    form.Bracing.SetVisible(true);
    form.Special.SetVisible(true);
    form.Ordinary.SetVisible(false);
    form.Section.SetVisible(false);
    form.Section.SetVisible(true);
    form.Section.SetVisible(false);
    // Asked for before the toolkit turns its loop, each widget is as its
    // control is.
    EXPECT_FALSE(WidgetFor(form.Bracing)->isHidden());
    EXPECT_FALSE(WidgetFor(form.Special)->isHidden());
    EXPECT_TRUE(WidgetFor(form.Ordinary)->isHidden());
    EXPECT_TRUE(WidgetFor(form.Section)->isHidden());
    LetItPaint();
    EXPECT_EQ(paints.Of(form.Special), 0);
    EXPECT_EQ(paints.Of(form.Section), 0);

    // Unasked, the widgets follow when the loop turns.
    QWidget* ordinary = WidgetFor(form.Ordinary);
    QWidget* section = WidgetFor(form.Section);
    QWidget* special = WidgetFor(form.Special);
    paints.Clear();
    form.Ordinary.SetVisible(true);
    form.Section.SetVisible(true);
    form.Special.SetVisible(false);
    LetItPaint();
    EXPECT_FALSE(ordinary->isHidden());
    EXPECT_FALSE(section->isHidden());
    EXPECT_TRUE(special->isHidden());
    EXPECT_GE(paints.Of(form.Ordinary), 1);
    EXPECT_GE(paints.Of(form.Section), 1);
    form.Unload();
}

// A new text in a text box inside a frame repaints the box, not the frame.
TEST(QtRepaint, ANewTextInsideAFrameRepaintsOnlyTheBox) {
    FramesForm form;
    form.Show();
    LetItPaint();
    EventCount paints(QEvent::Paint);
    paints.Watch(form.Bracing);
    paints.Watch(form.Length);
    form.Length.SetText("15");
    LetItPaint();
    EXPECT_GE(paints.Of(form.Length), 1);
    EXPECT_EQ(paints.Of(form.Bracing), 0);
    form.Unload();
}

struct DrawingForm : Form {
    DrawingForm() : Form("Drawing") {
        SetInsideSize(4000, 4000);
        Area.Move(0, 0, 3000, 3000);
        Area.SetBackColor(RGB(255, 255, 255));
        Notes.Move(1500, 150, 1200, 900);
        Notes.SetCaption("Notes");
        Across.Move(0, 2745, 2745, 255);
        Label1.Move(150, 1800, 1200, 285);
        Label1.SetCaption("Elevation");
    }
    PictureBox Area{this, "Area"};
    Frame Notes{&Area, "Notes"};
    HScrollBar Across{&Area, "Across"};
    Label Label1{&Area, "Label1"};
};

/// The colour the window shows at `at` of a control, as last painted.
QColor ShownAt(const Control& c, QPoint at) {
    QWidget* window = QtHost().WindowOf(c.GetForm());
    return window->grab().toImage().pixelColor(WidgetFor(c)->mapTo(window, at));
}

// A new drawing repaints the part of the picture box its controls leave
// to show: a frame or a scroll bar over it stays, a label on it, which
// lets the drawing show through, is painted again over the new drawing.
TEST(QtRepaint, ANewDrawingRepaintsWhatItShows) {
    DrawingForm form;
    form.Show();
    LetItPaint();
    EventCount paints(QEvent::Paint);
    for (const Control* c :
         std::vector<const Control*>{&form.Area, &form.Notes, &form.Across, &form.Label1})
        paints.Watch(*c);
    form.Area.Cls();
    form.Area.SetDrawWidth(2);
    form.Area.Line(0, 600, 3000, 600, RGB(0, 0, 255));   // passes under the frame
    form.Area.Line(0, 1900, 3000, 1900, RGB(255, 0, 0)); // under the label
    LetItPaint();
    EXPECT_GE(paints.Of(form.Area), 1);
    EXPECT_EQ(paints.Of(form.Notes), 0);
    EXPECT_EQ(paints.Of(form.Across), 0);
    EXPECT_GE(paints.Of(form.Label1), 1);
    EXPECT_EQ(ShownAt(form.Area, {20, 40}), QColor(0, 0, 255));
    EXPECT_NE(ShownAt(form.Area, {140, 40}), QColor(0, 0, 255)) << "drawn over the frame";
    form.Unload();
}

// The drawing's pixels are the same whichever thread asks for them: the
// program's own, whose paint a thread of Qt's pool does, or one of the
// pool's threads, which paints it itself.
TEST(QtRepaint, ADrawingPaintsTheSamePixelsFromAnyThread) {
    const auto draw = [](Surface& s) {
        auto canvas = std::make_unique<platform::qt::ScreenCanvas>(3000, 3000);
        platform::qt::ScreenCanvas* screen = canvas.get();
        s.SetCanvas(std::move(canvas));
        s.Cls();
        s.SetDrawWidth(2);
        for (int i = 0; i < 20; ++i)
            s.Line(100.0f * i, 0, 3000 - 100.0f * i, 3000, RGB(10 * i, 0, 255 - 10 * i));
        s.SetDrawWidth(1);
        s.Circle(1500, 1500, 600, RGB(0, 128, 0));
        s.SetFontSize(10);
        s.SetCurrentX(200);
        s.SetCurrentY(200);
        s.Print("W14X90");
        return screen;
    };
    Surface mine(3000, 3000), theirs(3000, 3000);
    platform::qt::ScreenCanvas* onMine = draw(mine);
    platform::qt::ScreenCanvas* onTheirs = draw(theirs);
    const QImage fromHere = onMine->Image();
    QImage fromPool;
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        fromPool = onTheirs->Image();
        done.release();
    });
    done.acquire();
    ASSERT_FALSE(fromHere.isNull());
    EXPECT_EQ(fromHere, fromPool);
    EXPECT_NE(fromHere.pixelColor(100, 100), QColor(255, 255, 255)) << "nothing was drawn";
}

// Bringing a control to the front or the back stacks the widgets as the
// model does, and moves only those out of place: one already in front stays.
TEST(QtRepaint, RestackingMovesOnlyWhatIsOutOfPlace) {
    FramesForm form;
    form.Show();
    LetItPaint();
    EventCount moves(QEvent::ZOrderChange);
    for (const Control* c : form.Bracing.Children())
        moves.Watch(*c);
    ASSERT_EQ(Stacked(form.Bracing), Wanted(form.Bracing));

    Control* front = form.Bracing.Children().back();
    front->ZOrder(0);
    EXPECT_EQ(Stacked(form.Bracing), Wanted(form.Bracing));
    for (const Control* c : form.Bracing.Children())
        EXPECT_EQ(moves.Of(*c), 0) << c->Name();

    struct Case {
        Control* moved;
        int16_t position;
    };
    const Case cases[] = {{&form.Special, 0}, {&form.Note, 1}, {&form.Length, 0},
                          {&form.Length, 1},  {&form.Note, 0}, {&form.Ordinary, 1}};
    for (const Case& c : cases) {
        c.moved->ZOrder(c.position);
        EXPECT_EQ(Stacked(form.Bracing), Wanted(form.Bracing))
            << c.moved->Name() << " to " << (c.position == 0 ? "front" : "back");
    }
    // The form's own frames restack among themselves alone.
    moves.Clear();
    moves.Watch(form.Bracing);
    moves.Watch(form.Section);
    form.Bracing.ZOrder(0);
    EXPECT_EQ(Stacked(form), Wanted(form));
    EXPECT_EQ(moves.Of(form.Section), 0);
    form.Unload();
}

} // namespace
