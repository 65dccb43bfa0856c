#pragma once
// The texts the Python module says itself; the rest it passes on from the layers
// below. Kept letter for letter; see numeric/Messages.h for how the layers share
// their texts.

namespace grafida::python_messages {

// A matrix code the module does not know.
inline constexpr const char* kUnknownMatrixCode = "Unknown matrix code %s";
// A matrix whose values are no longer finite numbers: none is made up.
inline constexpr const char* kMatrixNotFinite =
    "Matrix %s can not be computed: its values overflow a floating-point number";
inline constexpr const char* kWalkCountsNotFinite =
    "Matrix %s can not be computed: the walk counts overflow a floating-point number at step %d";

} // namespace grafida::python_messages
