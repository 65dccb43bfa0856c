/*
 * Runs numbered tasks on worker threads while the calling thread releases the GIL. Every 50 ms it
 * takes the GIL back to check Python signals and hand onDone the count of ended tasks. Workers
 * claim indices from a shared atomic counter. Each task runs under its own collecting reporter and
 * a progress sink that cancels it when the shared stop flag is set or its own deadline passes. A
 * signal or an exception from onDone sets the stop flag and is rethrown only once every worker has
 * ended. RunOne wraps a single task and turns its failure into Failure.
 */
#include "TaskThreads.h"

#include "Errors.h"
#include "numeric/CollectingReporter.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pybind11/pybind11.h>
#include <thread>

namespace py = pybind11;

namespace grafida::python {

namespace {

using Clock = std::chrono::steady_clock;

// How often the waiting thread looks for Ctrl+C.
constexpr auto kSignalInterval = std::chrono::milliseconds(50);

// Stops its task when all tasks are to stop or its own time is up.
class TaskProgress final : public ProgressSink {
public:
    TaskProgress(const std::atomic<bool>& stop, std::optional<Clock::time_point> deadline)
        : stop_(stop), deadline_(deadline) {}
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
    // The shared stop returns true without marking a timeout. Once the deadline has passed,
    // timedOut_ stays set, so every later check cancels too.
    bool CancelRequested() override {
        if (stop_.load(std::memory_order_relaxed))
            return true;
        if (deadline_ && Clock::now() >= *deadline_)
            timedOut_ = true;
        return timedOut_;
    }
    bool TimedOut() const { return timedOut_; }

private:
    const std::atomic<bool>& stop_;
    std::optional<Clock::time_point> deadline_;
    bool timedOut_ = false;
};

// Every exception is caught here, so none leaves a worker thread. ok stays false in each case.
// Cancellation adds no message and counts as timedOut only when this task's own deadline caused
// it.
TaskOutcome RunGuarded(const std::function<bool(std::size_t)>& task, std::size_t index,
                       const std::atomic<bool>& stop, std::optional<Clock::duration> timeout) {
    TaskOutcome outcome;
    CollectingReporter reporter(outcome.messages);
    ReporterScope reporterScope(reporter);
    // The deadline counts from this task's start, not from the start of the run.
    TaskProgress progress(stop, timeout ? std::optional(Clock::now() + *timeout) : std::nullopt);
    ProgressSinkScope progressScope(progress);
    try {
        outcome.ok = task(index);
    } catch (const ComputationCancelled&) {
        outcome.timedOut = progress.TimedOut();
    } catch (const std::bad_alloc&) {
        outcome.messages.emplace_back("not enough memory");
    } catch (const std::exception& error) {
        outcome.messages.emplace_back(error.what());
    } catch (...) {
        outcome.messages.emplace_back("unexpected failure");
    }
    return outcome;
}

} // namespace

std::vector<TaskOutcome> RunTasks(std::size_t count, int jobs, std::optional<double> timeoutSeconds,
                                  const std::function<bool(std::size_t)>& task, const DoneCounter& onDone) {
    std::vector<TaskOutcome> outcomes(count);
    if (count == 0)
        return outcomes;
    // A limit beyond a clock's range (about 292 years) is no limit: converting it
    // would overflow into a deadline already past.
    constexpr double kLongestLimit = 1e9;
    std::optional<Clock::duration> timeout;
    // For example, 2.5 becomes 2.5 seconds of clock ticks. No value, or 1e9 or more, leaves
    // timeout empty.
    if (timeoutSeconds && *timeoutSeconds < kLongestLimit)
        timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*timeoutSeconds));
    // jobs is clamped to 1..count. A jobs of 0 or less gives one thread, and 8 jobs for 3 tasks
    // gives three threads.
    const auto threads =
        static_cast<std::size_t>(std::clamp<long long>(jobs, 1, static_cast<long long>(count)));

    std::atomic<bool> stop = false;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    std::mutex lock;
    std::condition_variable finished;
    std::size_t running = threads;
    // Ctrl+C, or an exception of onDone: raised once every worker has ended.
    std::optional<py::error_already_set> raised;
    std::size_t told = 0;
    // With the GIL held: signals first, then the count, unless the run is stopping.
    const auto look = [&] {
        if (raised)
            return;
        try {
            if (PyErr_CheckSignals() != 0)
                throw py::error_already_set();
            const std::size_t now = done.load();
            if (onDone && now != told) {
                told = now;
                onDone(now);
            }
        } catch (py::error_already_set& error) {
            raised.emplace(std::move(error));
            stop = true;
        }
    };
    {
        py::gil_scoped_release released;
        std::vector<std::jthread> workers;
        workers.reserve(threads);
        for (std::size_t t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                // next++ hands each index to exactly one worker. After stop, no new index is
                // taken, and untaken outcomes keep their defaults with ok false.
                for (std::size_t i = next++; i < count && !stop; i = next++) {
                    outcomes[i] = RunGuarded(task, i, stop, timeout);
                    ++done;
                }
                // running changes only under the lock, so the waiting predicate and the workers
                // agree on it.
                const std::lock_guard guard(lock);
                --running;
                finished.notify_one();
            });
        }
        std::unique_lock wait(lock);
        while (running > 0) {
            if (finished.wait_for(wait, kSignalInterval, [&] { return running == 0; }))
                break;
            // The mutex is let go while the GIL is held and onDone runs, so workers can still
            // record their end meanwhile.
            wait.unlock();
            {
                py::gil_scoped_acquire acquired;
                look();
            }
            wait.lock();
        }
    }
    // This last look, after the jthreads were joined, gives onDone the final count. It does
    // nothing if an error was already raised.
    look();
    if (raised)
        throw std::move(*raised);
    return outcomes;
}

void RunOne(const std::function<bool()>& task) {
    const auto outcomes = RunTasks(1, 1, std::nullopt, [&](std::size_t) { return task(); });
    const TaskOutcome& outcome = outcomes.front();
    if (!outcome.ok)
        throw Failure(JoinedMessages(outcome.messages));
}

std::string JoinedMessages(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages)
        text += (text.empty() ? "" : "\n") + message;
    return text.empty() ? "failed" : text;
}

} // namespace grafida::python
