#pragma once
// A descriptor family: its columns, described once, and the function that fills one
// row of cells from a molecule's graph. Cells come back in the order of the columns;
// an empty cell carries the reason it is empty (never a stand-in number).

#include "indices/MoleculeGraph.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grafida {

struct DescriptorCell {
    std::optional<double> value;
    std::string emptyReason;

    static DescriptorCell Of(double v) { return {v, {}}; }
    static DescriptorCell Empty(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

struct DescriptorColumn {
    std::string name;                 // the column's name in tables and --indices lists
    std::vector<std::string> aliases; // the names other programs give the same number
    std::string family;               // the family's name
    std::string label;                // a short human name ("Balaban J")
    std::string definition;           // the formula in words
    std::string unit;                 // "" for a pure number
    std::string reference;            // the literature source
};

struct DescriptorFamily {
    std::string name;
    std::vector<DescriptorColumn> columns;
    std::function<std::vector<DescriptorCell>(const MoleculeGraph&)> compute;
};

// The scalar families in the order of their columns in a full table.
const std::vector<DescriptorFamily>& ScalarFamilies();

// Every family, scalar and eigenvalue-based, in the order of their columns in a full table.
const std::vector<DescriptorFamily>& AllDescriptorFamilies();

} // namespace grafida
