/*
 * Writes text straight to file descriptor 1, looping over partial writes and retrying after EINTR,
 * and turns any other failure into OutputFailed, which names the output as last set by NameOutput.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace grafida::cli {

namespace {

// A function-local static holds "standard output" until NameOutput replaces it.
std::string& OutputName() {
    static std::string name = "standard output";
    return name;
}

} // namespace

void NameOutput(const std::string& name) {
    OutputName() = name;
}

void WriteOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing also fails, so the loop cannot spin forever.
        if (written <= 0)
            throw OutputFailed("cannot write to " + OutputName() + ": " +
                               (written < 0 ? std::strerror(errno) : "nothing was taken"));
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace grafida::cli
