// The person at the screen of a whole batch run, for the benchmarks that
// time a program as a user starts it: a Qt plugin the benchmark has the
// program's Qt load (QT_QPA_GENERIC_PLUGINS=kestrumbatchdriver, its folder
// on QT_PLUGIN_PATH), which the shipped program never loads of itself. It
// answers each unbraced-length prompt, notes the time each connection is
// listed, and once the last one is listed and the program waits for the
// user, ends the program through File > Exit (answering "No" to saving);
// any other box is noted and dismissed. Set by the environment:
//   KESTRUM_BATCH_DRIVER_BLOCKS   how many connections the run lists, their
//                                 ids B1, B2, ... (as make_batch_input names them)
//   KESTRUM_BATCH_DRIVER_LOG      the file of the notes, one a line:
//                                 "listed <n> <ns> <cpu ns>", "box <text>",
//                                 "exit <ns>"; <cpu ns> is the process's CPU
//                                 time so far, all its threads
//   KESTRUM_BATCH_DRIVER_ANSWER   the unbraced length typed (15 unless set)
#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

QString Plain(QString text) {
    return text.remove('&').trimmed();
}

class BatchRunDriver : public QObject {
  public:
    BatchRunDriver()
        : start_(Clock::now()), blocks_(std::atoi(Env("KESTRUM_BATCH_DRIVER_BLOCKS", "0"))),
          answer_(QString::fromUtf8(Env("KESTRUM_BATCH_DRIVER_ANSWER", "15"))) {
        if (const char* path = std::getenv("KESTRUM_BATCH_DRIVER_LOG"))
            log_ = std::fopen(path, "w");
        qApp->installEventFilter(this);
        // The program waits for the user only when the event loop is about
        // to block; the run's own turns of the loop between blocks do not.
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, this, [this] { Idle(); });
    }
    ~BatchRunDriver() override {
        if (log_) std::fclose(log_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A list may fill before its window shows (a run started by the
        // window's Load): it is watched from the first event it gets, until
        // the list of the ids is found.
        if (listed_ == 0 && watched->isWidgetType())
            if (auto* list = qobject_cast<QAbstractItemView*>(watched)) Watch(list);
        if (event->type() != QEvent::Show) return QObject::eventFilter(watched, event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && w->isModal()) {
            QPointer<QWidget> shown(w);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown && shown->isVisible()) Answer(shown);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static const char* Env(const char* name, const char* otherwise) {
        const char* value = std::getenv(name);
        return value && *value ? value : otherwise;
    }

    long long Ns() const {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
    }

    /// The process's CPU time: on a machine that others share, a block's
    /// wall time says as much of their load as of the block's own work.
    static long long CpuNs() {
        timespec t{};
        if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    }

    void Note(const std::string& line) {
        if (!log_) return;
        std::fputs((line + "\n").c_str(), log_);
        std::fflush(log_);
    }

    /// Notes each connection the first time a list of the connections'
    /// ids (B1, B2, ... in order) holds it.
    void Watch(QAbstractItemView* view) {
        QAbstractItemModel* model = view->model();
        if (!model || watched_.contains(model)) return;
        watched_.insert(model);
        const auto take = [this, model](int first, int last) {
            for (int row = first; row <= last && row == listed_; ++row) {
                if (model->data(model->index(row, 0)).toString() !=
                    QStringLiteral("B%1").arg(row + 1))
                    return;
                ++listed_;
                Note("listed " + std::to_string(listed_) + " " + std::to_string(Ns()) + " " +
                     std::to_string(CpuNs()));
            }
        };
        take(0, model->rowCount() - 1);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, this,
                         [take](const QModelIndex&, int first, int last) { take(first, last); });
    }

    void Answer(QWidget* w) {
        if (auto* input = qobject_cast<QInputDialog*>(w)) {
            if (input->labelText().startsWith(QStringLiteral("Enter unbraced length of "))) {
                input->setTextValue(answer_);
                input->accept();
                return;
            }
            Note("box " + input->labelText().toStdString());
            input->reject();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (exiting_ && box->text().contains(QStringLiteral("Save File Before Exiting"))) {
                for (QAbstractButton* b : box->buttons())
                    if (Plain(b->text()) == QStringLiteral("No")) {
                        b->click();
                        return;
                    }
            }
            Note("box " + box->text().toStdString());
            QAbstractButton* b = box->escapeButton();
            if (!b) b = box->defaultButton();
            if (b)
                b->click();
            else
                box->reject();
            return;
        }
        Note("box " + w->windowTitle().toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    }

    void Idle() {
        if (exiting_ || blocks_ <= 0 || listed_ < blocks_ || QApplication::activeModalWidget())
            return;
        exiting_ = true;
        QTimer::singleShot(0, this, [this] {
            Note("exit " + std::to_string(Ns()));
            if (QAction* exit = ExitAction()) {
                exit->trigger();
                return;
            }
            Note("box no File > Exit");
            QCoreApplication::exit(3);
        });
    }

    static QAction* ExitAction() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(top);
            if (!window || !window->isVisible()) continue;
            for (QAction* menu : window->menuBar()->actions()) {
                if (Plain(menu->text()) != QStringLiteral("File") || !menu->menu()) continue;
                for (QAction* item : menu->menu()->actions())
                    if (Plain(item->text()) == QStringLiteral("Exit")) return item;
            }
        }
        return nullptr;
    }

    Clock::time_point start_;
    int blocks_;
    QString answer_;
    std::FILE* log_ = nullptr;
    QSet<QAbstractItemModel*> watched_;
    int listed_ = 0;
    bool exiting_ = false;
};

class BatchRunDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "batch_run_driver.json")

  public:
    QObject* create(const QString& name, const QString&) override {
        if (name.compare(QStringLiteral("kestrumbatchdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new BatchRunDriver;
    }
};

} // namespace

#include "batch_run_driver.moc"
