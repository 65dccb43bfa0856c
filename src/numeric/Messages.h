#pragma once
// The texts the numeric layer says to the user: the errors its containers and its
// algebra raise (what() of a GrafidaError is shown as it stands) and the lines it
// writes under a matrix. Every layer keeps the texts it says in its own Messages.h,
// in the namespace grafida::<layer>_messages; a text that two layers say lives with
// the lower one. The texts are kept letter for letter, misspellings included,
// because users and their scripts know them in this form.

namespace grafida::numeric_messages {

// Matrix algebra.
inline constexpr const char* kDifferentRanges = "Error objects must be of the same range but are %lld %lld";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kNotASquareMatrix = "Error not a square matrix '%s'";

// The containers; an out-of-range index is a fault of the program, still told in words.
inline constexpr const char* kAllocationFailed = "Object '%s' raised memory allocation error";
inline constexpr const char* kArrayIndexOutOfBounds = "Array index %lld and %lld out of bounds";
inline constexpr const char* kVectorIndexOutOfBounds = "Vector index %lld out of bounds";
inline constexpr const char* kListIndexOutOfBounds = "List index out of bounds (%d)";
inline constexpr const char* kNullParameter = "Error NULL parameter passed to procedure %s";
inline constexpr const char* kCannotAssign = "Cannot assign a %s to a %s";

// Matrix files.
inline constexpr const char* kCannotReadMatrix = "Can't read matrix from %s file";

// The last two lines under a matrix printed with its sums.
inline constexpr const char* kSumLine = "SUM = ";
inline constexpr const char* kHalfSumLine = "1/2SUM = ";

} // namespace grafida::numeric_messages
