#pragma once
// The texts the Python module says itself; the rest it passes on from the layers
// below. Kept letter for letter; see numeric/Messages.h for how the layers share
// their texts.

namespace grafida::python_messages {

// A matrix code the module does not know.
inline constexpr const char* kUnknownMatrixCode = "Unknown matrix code %s";

} // namespace grafida::python_messages
