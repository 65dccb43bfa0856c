/*
 * Keeps the process-wide state of signal handling: the signal the handler noted, the temporary
 * path to remove, and the actions that were in place before. InterruptionScope installs
 * NoteInterruption for SIGINT and SIGTERM with SA_RESETHAND, so a second signal gets the default
 * action. EndByInterruption removes the output file and re-raises the signal.
 */
#include "cli/Interruption.h"

#include "numeric/TextFile.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace grafida::cli {

namespace {

// Volatile sig_atomic_t is the type a handler may write that the main flow can read.
volatile std::sig_atomic_t pending = 0;

extern "C" void NoteInterruption(int signal) {
    pending = signal;
    AbandonFileWrites();
}

std::string& TemporaryToRemove() {
    static std::string path;
    return path;
}

struct sigaction previousInt {};
struct sigaction previousTerm {};

} // namespace

InterruptionScope::InterruptionScope() {
    struct sigaction action {};
    action.sa_handler = NoteInterruption;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in progress returns so that the run sees the request.
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

InterruptionScope::~InterruptionScope() {
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
}

int PendingInterruption() {
    return pending;
}

const char* InterruptionName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

void RemoveWhenInterrupted(const std::string& path) {
    TemporaryToRemove() = path;
}

// The signal is unblocked before raise, so the default action takes effect. _exit with 128 plus
// the signal number covers the case where raise returns.
void EndByInterruption(int signal) {
    if (!TemporaryToRemove().empty())
        ::unlink(TemporaryToRemove().c_str());
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

// Ctrl+C is ignored in a worker, while SIGTERM keeps its default so the parent can still end the
// worker.
void LeaveInterruptionToParent() {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace grafida::cli
