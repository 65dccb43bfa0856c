#pragma once
// Reading molecule files on a worker thread. Embedding a SMILES molecule in 3D can
// take minutes and cannot be interrupted, so the window must not wait for it: the
// worker's progress and messages come over to the user-interface thread, the
// molecules are handed over there one by one, and Cancel stops the wait at once.
// A cancelled worker runs on by itself until its next check and everything it
// still delivers is dropped.

#include "workspace/files/FileOpening.h"

namespace grafida::app {

class StatusProgress;

// What the worker runs: ReadMoleculeFiles unless a test puts something else.
using MoleculeReadWork =
    std::function<void(const std::vector<std::string>& paths, MoleculeList listed,
                       const std::function<void(TMolecula&&)>& onMolecule, const ShowDetails& onDetails)>;

// The reading for LoadFiles and OpenFiles. Throws ComputationCancelled when the user
// cancelled; nothing delivered after that reaches onMolecule.
MoleculeReading ReadInBackground(StatusProgress& progress, MoleculeReadWork work = ReadMoleculeFiles);

} // namespace grafida::app
