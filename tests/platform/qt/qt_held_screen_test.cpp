// A run nobody watches holds the screen: the Qt host keeps what the
// controls change from the widgets and the windows from painting, and ends
// the hold, or lets someone waited for meanwhile see, the windows showing
// just what they show had nothing been held.
#include "qt_env.h"

#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;
using namespace kestrum_test;

namespace {

const auto* const kHeldEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct JobForm : Form {
    explicit JobForm(const std::string& name) : Form(name) {
        SetCaption("Job");
        SetInsideSize(8000, 5000);
        Members.SetCaption("Members");
        Members.Move(120, 120, 4000, 3000);
        Beam.Move(120, 300, 2000, 285);
        Shear.Move(120, 700, 1500, 285);
        Units.SetCaption("kips");
        Units.Move(1700, 700, 800, 285);
        Welded.SetCaption("Welded");
        Welded.Move(120, 1100, 1500, 285);
        Bolted.SetCaption("Bolted");
        Bolted.Move(120, 1500, 1500, 285);
        Braced.SetCaption("Braced");
        Braced.Move(120, 1900, 1500, 285);
        Status.Move(4300, 120, 3000, 3000);
        Status.AddItem("start");
    }
    Frame Members{this, "Members"};
    ComboBox Beam{&Members, "Beam"};
    TextBox Shear{&Members, "Shear"};
    Label Units{&Members, "Units"};
    OptionButton Welded{&Members, "Welded"};
    OptionButton Bolted{&Members, "Bolted"};
    CheckBox Braced{&Members, "Braced"};
    ListBox Status{this, "Status"};
};

/// A dialog a run fills, puts back at its design and fills again.
struct OptionsDialog : Form {
    OptionsDialog() : Form("HeldOptions") {
        SetCaption("Options");
        SetInsideSize(4000, 2000);
        Grade.Move(120, 120, 2000, 285);
        Grade.SetText("A36");
    }
    TextBox Grade{this, "Grade"};
};

/// What a batch does to its windows for each of many joints.
void RunJobs(JobForm& form, OptionsDialog& dialog) {
    form.Beam.Clear();
    for (const char* s : {"W18X50", "W21X62", "W24X68"})
        form.Beam.AddItem(s);
    for (int job = 0; job < 12; ++job) {
        form.Beam.SetListIndex(static_cast<int16_t>(job % 3));
        form.Shear.SetText(std::to_string(10 * job));
        form.Units.SetCaption(job % 2 ? "kips" : "kN");
        form.Members.SetVisible(false);
        form.Members.SetVisible(true);
        (job % 2 ? form.Welded : form.Bolted).SetValue(true);
        form.Braced.SetValue(job % 3 == 0 ? kChecked : kUnchecked);
        form.Units.Move(1700.0f + 15.0f * static_cast<float>(job), 700, 800, 285);
        form.Shear.SetEnabled(job % 4 != 0);
        form.Status.AddItem("J" + std::to_string(job));
        if (job % 5 == 4) form.Status.RemoveItem(1);
        form.Status.SetListIndex(form.Status.ListCount() - 1);
        if (job % 3 == 1) form.Welded.ZOrder(0);
        if (job % 3 == 2) form.Units.ZOrder(1);
        dialog.Grade.SetText("A" + std::to_string(500 + job));
        dialog.Reload();
        if (job % 2) dialog.Grade.SetText("A572-50");
    }
    form.Shear.SetFocus();
}

/// What a person sees of a control: its widget's state, read from Qt.
std::string Shown(const Control& c) {
    QWidget* w = QtHost().WidgetOf(c);
    if (!w) return "no widget";
    std::string seen = std::to_string(w->isVisibleTo(w->window())) + " " +
                       std::to_string(w->isEnabled()) + " " + std::to_string(w->x()) + "," +
                       std::to_string(w->y()) + " " + std::to_string(w->width()) + "x" +
                       std::to_string(w->height()) + " ";
    if (auto* line = qobject_cast<QLineEdit*>(w)) seen += line->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) seen += label->text().toStdString();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) seen += frame->title().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        seen += button->text().toStdString() + " " + std::to_string(button->isChecked());
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < box->count(); ++i)
            seen += box->itemText(i).toStdString() + ";";
        seen += " at " + std::to_string(box->currentIndex());
    }
    if (auto* rows = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < rows->count(); ++i)
            seen += rows->item(i)->text().toStdString() + ";";
        seen += " at " + std::to_string(rows->currentRow());
    }
    // Where it is stacked among its siblings, front last.
    if (QWidget* parent = w->parentWidget())
        seen += " #" + std::to_string(parent->children().indexOf(w));
    seen += w->hasFocus() ? " focus" : "";
    return seen;
}

std::map<std::string, std::string> Screen(const Form& form) {
    std::map<std::string, std::string> seen;
    for (const Control* c : form.Controls())
        seen[c->Name()] = Shown(*c);
    return seen;
}

/// Counts the paints of every widget of a window.
class PaintCount : public QObject {
  public:
    void Watch(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

/// Lets the toolkit turn its loop for a while, long enough for the paints
/// it schedules by the screen's refresh to come.
void TurnTheLoop() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 80)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// Runs `check` once the modal prompt that `ask` opens is up, then closes
/// it as a person would (Enter, OK).
void WhileAsked(const std::function<void()>& ask, const std::function<void()>& check) {
    QTimer::singleShot(0, [check] {
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        check();
        if (auto* box = qobject_cast<QMessageBox*>(prompt))
            box->button(QMessageBox::Ok)->click();
        else if (auto* input = qobject_cast<QInputDialog*>(prompt))
            input->accept();
    });
    ask();
}

// The jobs run held end with the windows showing what the same jobs run
// unheld show, and nothing of them is painted until the hold ends.
TEST(QtHeldScreen, ARunEndsShowingWhatItShowsUnheld) {
    std::map<std::string, std::string> unheld, dialogUnheld;
    {
        JobForm form("HeldJobsA");
        OptionsDialog dialog;
        form.Show();
        dialog.Load();
        TurnTheLoop();
        RunJobs(form, dialog);
        TurnTheLoop();
        unheld = Screen(form);
        dialogUnheld = Screen(dialog);
        dialog.Unload();
    }
    JobForm form("HeldJobsB");
    OptionsDialog dialog;
    form.Show();
    dialog.Load();
    TurnTheLoop();
    PaintCount paints;
    paints.Watch(QtHost().WindowOf(form));
    {
        ScreenHold hold;
        RunJobs(form, dialog);
        TurnTheLoop();
        EXPECT_EQ(paints.count, 0);
    }
    TurnTheLoop();
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(Screen(form), unheld);
    EXPECT_EQ(Screen(dialog), dialogUnheld);
    dialog.Unload();
}

// A window loaded while held is built when it is first wanted, from the
// controls as they then stand; one asked for meanwhile is brought up to
// date for whoever asks.
TEST(QtHeldScreen, AWindowIsBuiltWhenItIsWanted) {
    JobForm form("HeldJobsC");
    form.Show();
    TurnTheLoop();
    ScreenHold hold;
    OptionsDialog dialog;
    dialog.Load();
    dialog.Grade.SetText("A992");
    form.Shear.SetText("75");
    auto* grade = qobject_cast<QLineEdit*>(QtHost().WidgetOf(dialog.Grade));
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->text(), "A992");
    EXPECT_EQ(qobject_cast<QLineEdit*>(QtHost().WidgetOf(form.Shear))->text(), "75");
    dialog.Unload();
}

// Someone waited for in a held run (a message) sees the windows as the
// controls hold them, painted; the held run goes on held after it. A
// question of the run's (a brace's length) leaves the window behind it
// as it stood.
TEST(QtHeldScreen, AMessageShowsTheWindowsAsTheyStandAQuestionDoesNot) {
    JobForm form("HeldJobsD");
    form.Shear.SetText("0");
    form.Show();
    TurnTheLoop();
    auto* shear = qobject_cast<QLineEdit*>(QtHost().WidgetOf(form.Shear));
    PaintCount paints;
    paints.Watch(QtHost().WindowOf(form));
    ScreenHold hold;

    form.Shear.SetText("40");
    // What the window shows while the prompt is up, painted at once.
    const auto painted = [&] {
        paints.count = 0;
        shear->window()->repaint();
        return paints.count;
    };
    WhileAsked([] { InputBox("Enter unbraced length of the upper right brace", "Length", "15"); },
               [&] {
                   EXPECT_EQ(shear->text(), "0");
                   EXPECT_EQ(painted(), 0);
               });

    WhileAsked([] { MsgBox("Scan Report for NG's."); },
               [&] {
                   EXPECT_EQ(shear->text(), "40");
                   EXPECT_GT(painted(), 0);
               });

    form.Shear.SetText("55");
    EXPECT_EQ(shear->text(), "40");
    EXPECT_EQ(painted(), 0);
}

} // namespace
