#pragma once
// Progress of long computations. The GUI shows a bar on the status bar and lets
// pending window events run after each step; the command-line tool draws a bar on
// a terminal; tests see nothing.

#include "numeric/Error.h"

#include <cstdint>
#include <exception>
#include <string>

namespace grafida {

// Thrown out of a computation when its user asked it to stop. Nothing catches it
// on the way up: containers free themselves, and commands add their results to
// the stores only once complete, so a cancelled command leaves them as they were.
class ComputationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "computation cancelled"; }
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Start(std::int64_t maximum) = 0;
    virtual void Step() = 0;
    // count steps at once: the path searches count pairs of vertices, thousands a row.
    virtual void Advance(std::int64_t count) {
        for (std::int64_t k = 0; k < count; ++k)
            Step();
    }
    virtual void Done() = 0;
    // Lets the user interface handle what is pending (no-op without one).
    virtual void ProcessEvents() {}
    // True once the user asked the running computation to stop.
    virtual bool CancelRequested() { return false; }
    // What the command is doing now, in words ("Detour matrix of coronene, 12 of 30
    // molecules"); shown with the bar where there is one.
    virtual void Describe(const std::string& /*what*/) {}
    // What a command did, said in passing where the user looks anyway (the status
    // bar), for results that need no box to be clicked away.
    virtual void Note(const std::string& /*what*/) {}
};

// The sink installed by ProgressSinkScope on the calling thread, else one that shows nothing.
ProgressSink& CurrentProgress();

class ProgressSinkScope {
public:
    explicit ProgressSinkScope(ProgressSink& sink);
    ~ProgressSinkScope();
    ProgressSinkScope(const ProgressSinkScope&) = delete;
    ProgressSinkScope& operator=(const ProgressSinkScope&) = delete;

private:
    ProgressSink* previous_;
};

// One long computation: starts the bar, steps it (letting events run after each
// step) and ends it on every exit path, exceptions included.
class ProgressGuard {
public:
    explicit ProgressGuard(std::int64_t maximum);
    ~ProgressGuard();
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;
    // Advances the bar, lets events run, and throws ComputationCancelled when asked to stop.
    void Step();
    // The same for count steps at once (nothing moves for 0, but events run).
    void Advance(std::int64_t count);

private:
    ProgressSink& sink_;
};

// Tells the current sink what the command is doing now.
void DescribeProgress(const std::string& what);

// Tells the current sink what the command did, printf-style.
template <class... Args> void ShowNote(const char* format, const Args&... args) {
    CurrentProgress().Note(FormatMessage(format, args...));
}

// Gives the user interface a chance to run pending events.
void ProcessPendingEvents();

// For long loops between two steps (one pair of a path search can take seconds):
// lets events run and throws ComputationCancelled when the user asked to stop.
// Cheap enough for every few thousand iterations; sinks limit how often they
// really process events.
void CheckCancelled();

} // namespace grafida
