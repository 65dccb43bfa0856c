#pragma once
// What a record must be before RDKit reads it. RDKit's parsers trust a record's
// counts and atom numbers: a bond to a missing atom comes back as "idx", a short
// property line as "basic_string::substr", a MOL2 bond to atom -1 crashes, and a
// MOL2 counts line that disagrees with its sections silently drops bonds. These
// checks find such faults first and say what is wrong and on which line of the file.
// A MOL2 bond of a type RDKit does not know was dropped without a word too.

#include "molecule/MoleculeFiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grafida {

// What is wrong with a record, as "line N: ..." (N a line of the file: the record
// begins on firstLine); nothing when RDKit may read it.
std::optional<std::string> RecordFault(std::string_view text, MoleculeFormat format, std::int64_t firstLine);

// The record as RDKit is given it: every line ended by LF (RDKit reads a record of
// CR line ends as one line).
std::string WithLfLineEnds(std::string_view text);

// A file that starts as UTF-16 text does (a byte-order mark, or ASCII letters each
// followed or preceded by a NUL byte) holds no record a reader of ASCII and UTF-8
// could read.
bool LooksLikeUtf16(std::string_view start);

// The 1-based number of the first line of text that holds a NUL byte, or 0. Lines
// end at LF, CR LF or CR.
std::int64_t LineWithNul(std::string_view text);

} // namespace grafida
