/*
 * Keeps a current progress sink for each thread. A ProgressSinkScope installs one and restores the
 * previous one when it ends, and a silent sink stands in when none is installed. ProgressGuard
 * brackets one computation with Start and Done. Its steps, and the free CheckCancelled, run
 * pending events and then throw ComputationCancelled when the sink reports a cancel request.
 */
#include "numeric/Progress.h"

namespace grafida {

namespace {

class SilentProgress final : public ProgressSink {
public:
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
};

// Being thread_local, each thread sees only the sinks that scopes on that thread install.
thread_local ProgressSink* threadSink = nullptr;

} // namespace

ProgressSink& CurrentProgress() {
    if (threadSink)
        return *threadSink;
    // One silent sink, created on first use, serves every thread that has no scope.
    static SilentProgress silent;
    return silent;
}

// Saving the previous sink lets nested scopes restore the outer one. Scopes must therefore end in
// reverse order of creation.
ProgressSinkScope::ProgressSinkScope(ProgressSink& sink) : previous_(threadSink) {
    threadSink = &sink;
}
ProgressSinkScope::~ProgressSinkScope() {
    threadSink = previous_;
}

ProgressGuard::ProgressGuard(std::int64_t maximum) : sink_(CurrentProgress()) {
    sink_.Start(maximum);
}
ProgressGuard::~ProgressGuard() {
    sink_.Done();
}

void ProgressGuard::Step() {
    sink_.Step();
    sink_.ProcessEvents();
    // The check comes after events ran, so a cancel clicked during them is seen in this same step.
    if (sink_.CancelRequested())
        throw ComputationCancelled();
}

void ProgressGuard::Advance(std::int64_t count) {
    // A zero or negative count moves nothing, yet events still run and cancellation is still
    // checked.
    if (count > 0)
        sink_.Advance(count);
    sink_.ProcessEvents();
    if (sink_.CancelRequested())
        throw ComputationCancelled();
}

void DescribeProgress(const std::string& what) {
    CurrentProgress().Describe(what);
}

void ProcessPendingEvents() {
    CurrentProgress().ProcessEvents();
}

void CheckCancelled() {
    ProgressSink& sink = CurrentProgress();
    sink.ProcessEvents();
    if (sink.CancelRequested())
        throw ComputationCancelled();
}

} // namespace grafida
