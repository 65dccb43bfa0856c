/*
 * Maps the search's 1-based frame numbers onto a fixed vector; k must lie in 1..capacity.
 */
#include "StackA.h"

namespace grafida {

TStackFrame TStackA::Get(int k) const {
    return frames_[static_cast<std::size_t>(k - 1)];
}

void TStackA::Put(int k, const TStackFrame& frame) {
    frames_[static_cast<std::size_t>(k - 1)] = frame;
}

} // namespace grafida
