#pragma once
// The texts the topology layer says to the user when a matrix can not be made. Kept
// letter for letter, misspellings included; see numeric/Messages.h for how the
// layers share their texts. A failed computation is told with
// molecule_messages::kErrorCalculating.

namespace grafida::topology_messages {

inline constexpr const char* kNotEnoughMemory = "NOT ENOUGHT MEMORY, FREE SOME MEMORY AND TRY AGAIN";
// What a matrix needs that is not there: "Distance need Adjacency".
inline constexpr const char* kNeeds = "%s need %s";
// A SMILES whose 3D embedding failed or was not asked for.
inline constexpr const char* kNoCoordinates = "Molecule %s has no 3D coordinates";

} // namespace grafida::topology_messages
