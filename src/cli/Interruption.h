#pragma once
// SIGINT (Ctrl+C) and SIGTERM end a run between two molecules rather than in the
// middle of an output row or file: the handler only notes the signal and asks the
// atomic file write in progress to give up (it removes its temporary file); the run
// stops at its next turn, says so on stderr and ends by the same signal, so that a
// shell sees the process as interrupted. A second signal ends the process at once.

#include <string>

namespace grafida::cli {

// Installs the handlers while it lives.
class InterruptionScope {
public:
    InterruptionScope();
    ~InterruptionScope();
    InterruptionScope(const InterruptionScope&) = delete;
    InterruptionScope& operator=(const InterruptionScope&) = delete;
};

// The signal that asked the run to stop, or 0.
int PendingInterruption();

// "SIGINT", "SIGTERM".
const char* InterruptionName(int signal);

// A temporary file that EndByInterruption removes (the output being written).
void RemoveWhenInterrupted(const std::string& path);

// Ends the process by signal, with the signal's default action.
[[noreturn]] void EndByInterruption(int signal);

// A worker process leaves the stopping to its parent: Ctrl+C reaches the whole
// process group, and the parent decides what happens to the work in flight.
void LeaveInterruptionToParent();

} // namespace grafida::cli
