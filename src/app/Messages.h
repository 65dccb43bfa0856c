#pragma once
// The texts the program's windows say to the user: the frame's and the text windows'
// questions, and the captions, labels and items of the dialogs through which the
// commands ask for their choices, so that the windows that run them hold no text of
// their own. Kept letter for letter, misspellings included; see numeric/Messages.h
// for how the layers share their texts.

namespace grafida::app_messages {

// The frame and its text windows.
inline constexpr const char* kExitQuestion = "Exit program ?";
inline constexpr const char* kModifiedQuestion = "File '%s' was modified.Save ?";
inline constexpr const char* kNotAFloatingPointValue = "Data %s is not valid floating point value";
inline constexpr const char* kComputationCancelled = "Cancelled: nothing was kept";
// The last entry of a Window menu too long for the screen, and the list it opens.
inline constexpr const char* kMoreWindows = "More windows…";
inline constexpr const char* kWindowChoiceCaption = "Windows";
inline constexpr const char* kWindowChoiceLabel = "Activate window";

// The dialogs of the commands.
inline constexpr const char* kBasicMatricesCaption = "Calculate basic matrices";
// The last item of the Basic matrices list, after BasicMatrixItems(): ticks or unticks all.
inline constexpr const char* kCalculateAll = "Calculate all";
inline constexpr const char* kKeepMatrices = "Keep matrices";
inline constexpr const char* kKeepMatrix = "Keep matrix";

inline constexpr const char* kWMatrixCaption = "W matrix calculation";
inline constexpr const char* kWalkOperatorCaption = "Calculate matrix by Walk operator";
inline constexpr const char* kSourceMatrixLabel = "Source matrix";
inline constexpr const char* kSelectedMatrixLabel = "Selected matrix";

inline constexpr const char* kLayerMatrixCaption = "Calculate layer matrix";
inline constexpr const char* kShellMatrixCaption = "Calculate shell matrix";
inline constexpr const char* kCombinatorialCaption = "Calculate combinatorial";

inline constexpr const char* kEigenvaluesCaption = "Calculate eigen values and vectors";
inline constexpr const char* kKeepEigenvectors = "Keep eigen vectors";

inline constexpr const char* kSumCaption = "Select matrix to perform sum";
inline constexpr const char* kDifferenceCaption =
    " Select matrix to perform diference"; // the blank is the program's
inline constexpr const char* kCramerCaption = "Select matrix to perform Cramer product";
inline constexpr const char* kHadamardCaption = "Select matrix to perform Hadamard product";
inline constexpr const char* kReciprocalCaption = "Calculate reciprocal";

inline constexpr const char* kMatrixManagerCaption = "List all matrices stored in memory";

// grafida --help, written before any window exists, so it works without a display.
inline constexpr const char* kCommandLineUsage = R"(Usage: grafida [FILE...]

GRAFIDA, the desktop program: topological matrices and indices of molecular
graphs. Files named here open as if dropped on the window: molecule files
(.hin, .sdf, .mol, .mol2, .smi, .smiles) or matrix files (.M), not both kinds
at once.

Options:
  --help         this text
  --version      the program's version
Qt's own options (-platform NAME, -style NAME, ...) are taken as well.

grafida-cli runs the same computations without a display.
)";

} // namespace grafida::app_messages
