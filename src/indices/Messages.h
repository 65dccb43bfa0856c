#pragma once
// The texts the index catalogue says to the user: the names an index request cannot
// take, why a cell of the index table is left empty, why the selection dialog offers
// an index it cannot compute, and what the matrix table cannot build. Kept letter for
// letter; see numeric/Messages.h for how the layers share their texts.

namespace grafida::indices_messages {

// Names that --indices or a request cannot take.
inline constexpr const char* kUnknownIndex = "Unknown index %s";
inline constexpr const char* kUnknownWalkOperator =
    "Unknown index %s: the walk operator takes three of AD, CON, DI, D3D, DE, CjDi, CjDe, CFDi, CFDe";
inline constexpr const char* kIndexUnavailable = "Index %s can not be computed: %s";

// Why a cell is empty.
inline constexpr const char* kIndexNotConnected = "%s: %s left empty: the graph is not connected";
inline constexpr const char* kIndexNoCoordinates = "%s: %s left empty: the molecule has no 3D coordinates";
inline constexpr const char* kIndexNo3D = "%s: %s left empty: 3D distances were not asked for";
inline constexpr const char* kIndexNotComputed = "%s: %s left empty: %s could not be computed";
inline constexpr const char* kIndexUndefined = "%s: %s left empty: %s";
inline constexpr const char* kIndexNotFinite =
    "%s: %s left empty: the value overflows a floating-point number";

// A matrix whose values are no longer finite numbers: none is made up.
inline constexpr const char* kMatrixNotFinite =
    "Matrix %s can not be computed: its values overflow a floating-point number";
inline constexpr const char* kWalkCountsNotFinite =
    "Matrix %s can not be computed: the walk counts overflow a floating-point number at step %d";

// Hints of the indices the selection dialog offers but the program can not compute.
inline constexpr const char* kNoRazingerDefinition =
    "Not available: the elongation index has no single published formula to compute it from";
inline constexpr const char* kNoDsiDefinition = "Not available: DSI has no single published definition";
inline constexpr const char* kNoExtendedDefinition =
    "Not available: several published matrix families are called extended matrices";
inline constexpr const char* kNoLoviDefinition =
    "Not available: LOVI names a family of local vertex invariants, not one index";

// The matrix table: a code it does not know, and a matrix it could not build.
inline constexpr const char* kUnknownMatrixCode = "Unknown matrix code %s";
inline constexpr const char* kMatrixNotBuilt = "%s not built: %s";

} // namespace grafida::indices_messages
