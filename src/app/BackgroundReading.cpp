#include "app/BackgroundReading.h"

#include "app/StatusProgress.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace grafida::app {

namespace {

// How often the waiting window looks for Cancel.
constexpr int kCancelPollMs = 50;

// Shared by the window and its worker; the worker may outlive the wait.
struct ReadingState {
    std::atomic<bool> cancel{false};
    // Set on the window's thread when the wait is over: later deliveries are dropped.
    bool over = false;
    bool finished = false;
    int barsOpen = 0;
    bool running = false; // RunTasks is at work on the window's thread
    // What the worker handed over, in its order; the window takes it from the front.
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

// Runs the tasks waiting, in the order they came, unless the wait is over. A task
// may let events run (storing a molecule checks for Cancel), and with them this
// again: the inner call leaves the queue to the outer one, so that no task starts
// before the one ahead of it has ended.
void RunTasks(const std::shared_ptr<ReadingState>& state) {
    if (state->running)
        return;
    state->running = true;
    struct Leave {
        ReadingState& state;
        ~Leave() { state.running = false; }
    } leave{*state};
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(state->mutex);
            if (state->tasks.empty())
                return;
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        if (!state->over)
            task();
    }
}

// Runs fn on the window's thread after everything handed over before it, unless
// the wait is over by then.
void OnWindowThread(const std::shared_ptr<ReadingState>& state, std::function<void()> fn) {
    {
        std::lock_guard lock(state->mutex);
        state->tasks.push_back(std::move(fn));
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [state] { RunTasks(state); }, Qt::QueuedConnection);
}

// The worker's progress: shown by the window's bar; Cancel read from the shared flag.
class RelayedProgress final : public ProgressSink {
public:
    RelayedProgress(std::shared_ptr<ReadingState> state, QPointer<StatusProgress> bar)
        : state_(std::move(state)), bar_(std::move(bar)) {}
    void Start(std::int64_t maximum) override {
        OnWindowThread(state_, [state = state_, bar = bar_, maximum] {
            if (bar) {
                ++state->barsOpen;
                bar->Start(maximum);
            }
        });
    }
    void Step() override {
        OnWindowThread(state_, [bar = bar_] {
            if (bar)
                bar->Step();
        });
    }
    void Done() override {
        OnWindowThread(state_, [state = state_, bar = bar_] {
            if (bar && state->barsOpen > 0) {
                --state->barsOpen;
                bar->Done();
            }
        });
    }
    bool CancelRequested() override { return state_->cancel; }
    void Describe(const std::string& what) override {
        OnWindowThread(state_, [bar = bar_, what] {
            if (bar)
                bar->Describe(what);
        });
    }

private:
    std::shared_ptr<ReadingState> state_;
    QPointer<StatusProgress> bar_;
};

// The worker's messages go to the reporter the window had when the reading started.
class RelayedReporter final : public Reporter {
public:
    RelayedReporter(std::shared_ptr<ReadingState> state, Reporter& target)
        : state_(std::move(state)), target_(target) {}
    void Error(const std::string& text) override {
        OnWindowThread(state_, [&target = target_, text] { target.Error(text); });
    }
    void Inform(const std::string& text) override {
        OnWindowThread(state_, [&target = target_, text] { target.Inform(text); });
    }
    // The readers ask nothing; a question could not wait for an answer anyway.
    Answer Ask(const std::string&, Question kind) override {
        return kind == Question::YesNo ? Answer::No : Answer::Cancel;
    }

private:
    std::shared_ptr<ReadingState> state_;
    Reporter& target_;
};

} // namespace

MoleculeReading ReadInBackground(StatusProgress& progress, MoleculeReadWork work) {
    return [bar = QPointer<StatusProgress>(&progress), work = std::move(work)](
               const std::vector<std::string>& paths, const MoleculeList& listed,
               const std::function<void(TMolecula &&)>& onMolecule, const ShowDetails& onDetails) {
        auto state = std::make_shared<ReadingState>();
        Reporter& reporter = CurrentReporter();
        // onMolecule lives on this stack: it is called only until the wait is over.
        const auto deliver = [state, &onMolecule](TMolecula&& molecule) {
            auto held = std::make_shared<TMolecula>(std::move(molecule));
            OnWindowThread(state, [&onMolecule, held] { onMolecule(std::move(*held)); });
        };
        const ShowDetails details = [state, &onDetails](const std::string& caption,
                                                        const std::vector<std::string>& lines) {
            OnWindowThread(state, [&onDetails, caption, lines] { onDetails(caption, lines); });
        };
        std::thread worker([state, bar, work, paths, listed, deliver, details, &reporter] {
            RelayedReporter relayedReporter(state, reporter);
            ReporterScope reporterScope(relayedReporter);
            RelayedProgress relayedProgress(state, bar);
            ProgressSinkScope progressScope(relayedProgress);
            try {
                work(paths, listed, deliver, details);
            } catch (const ComputationCancelled&) {
            } catch (const std::exception& error) {
                relayedReporter.Error(error.what());
            }
            OnWindowThread(state, [state] { state->finished = true; });
        });
        worker.detach();

        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (state->finished || (bar && bar->CancelRequested()))
                loop.quit();
        });
        poll.start(kCancelPollMs);
        loop.exec();

        state->cancel = !state->finished;
        state->over = true;
        for (; state->barsOpen > 0; --state->barsOpen)
            if (bar)
                bar->Done();
        if (state->cancel)
            throw ComputationCancelled();
    };
}

} // namespace grafida::app
