#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace grafida::cli {

void WriteOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw OutputFailed(std::string("cannot write to standard output: ") +
                               (written < 0 ? std::strerror(errno) : "nothing was taken"));
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace grafida::cli
