#pragma once
// The 3D embedding of a record's molecule, which RDKit cannot interrupt: it runs on
// a thread of its own while the caller waits and checks for a cancel (Ctrl+C in
// Python, a time limit, Cancel in the program). A cancelled embedding is abandoned:
// the caller goes on at once, the thread stops at RDKit's next attempt and its
// result is thrown away. RDKit's types stay in the .cpp files that use RDKit.

namespace RDKit {
class RWMol;
}

namespace grafida {

// Embeds withHs (the molecule with its hydrogens added) in place, as
// EmbedMolecule does with the program's parameters (fixed seed, a limited number
// of attempts, then as many from random coordinates); the conformer's id, or -1
// when no attempt succeeded. Throws ComputationCancelled when the user asks to stop.
int EmbedAbandonably(RDKit::RWMol& withHs);

} // namespace grafida
