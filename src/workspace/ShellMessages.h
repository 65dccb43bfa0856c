#pragma once
// The texts with which the program's frame and its text windows speak to the user.

#include "numeric/Messages.h"

namespace grafida {

inline constexpr const char* kUnreadRecordsSummary =
    "%d of %d records could not be read from %s; first: %s\n\nEvery message is in the window %s.";
// What the progress bar says while a command runs.
inline constexpr const char* kReadingFile = "Reading %s, %d of %d files";
inline constexpr const char* kBuildingMatrix = "%s matrix of %s, %d of %d molecules";
inline constexpr const char* kExitQuestion = "Exit program ?";
// Asked once at exit, for every window whose text was changed or never saved.
inline constexpr const char* kUnsavedAtExitQuestion = "Exit program ?\n\nThese windows are not saved:\n%s\n"
                                                      "Yes: save them all, No: discard them, Cancel: stay.";
inline constexpr const char* kModifiedQuestion = "File '%s' was modified.Save ?";
inline constexpr const char* kMatricesLoaded = "%d matrices loaded";
inline constexpr const char* kMixedFiles = "Molecule or Matrices list not omogen !";
inline constexpr const char* kNotAFloatingPointValue = "Data %s is not valid floating point value";
inline constexpr const char* kCannotWriteFile = "Can't write file %s";
inline constexpr const char* kComputationCancelled = "Cancelled: nothing was kept";
inline constexpr const char* kNoMemory = messages::kNotEnoughMemory;

} // namespace grafida
