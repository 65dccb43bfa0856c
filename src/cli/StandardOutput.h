#pragma once
// Standard output written whole and checked: every piece (a CSV row, a molecule's
// matrices) goes out in one unbuffered write, so that a run stopped between two
// pieces leaves whole rows behind, and a write that fails (a full disk, /dev/full)
// is a failure of the run, never silence.

#include <stdexcept>
#include <string>
#include <string_view>

namespace grafida::cli {

// Standard output could not take what was written; what() says why.
class OutputFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes text to standard output completely; raises OutputFailed when it cannot.
void WriteOutput(std::string_view text);

// What standard output is called in that failure: "standard output", or the file
// it was sent to.
void NameOutput(const std::string& name);

} // namespace grafida::cli
