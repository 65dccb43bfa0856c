// Every scalar column against values computed independently for the public reference
// molecules (read from their SDF files as the program reads them): integers exactly,
// other numbers to 1e-9 relative, and an empty reference cell must stay empty.

#include "IndicesTesting.h"
#include "indices/IndexTable.h"
#include "molecule/ElementData.h"
#include "molecule/MoleculeFiles.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace grafida {
namespace {

const std::string kReferenceDir = GRAFIDA_SHARED_REFERENCE_DIR;

// std::getline drops an empty last field, so a line ending in ',' gets one appended: "a,b," gives
// three fields and "a,,b" gives three. An empty line gives none. Quotes are not handled, so a
// comma inside a cell splits it.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

struct ReferenceTable {
    std::vector<std::string> columns;
    std::map<std::string, std::vector<std::string>> rows; // molecule -> cells after the name
    std::map<std::string, std::string> sections;          // column -> section of the definitions
};

// The first header cell heads the name column and is dropped, so cells[k] lines up with
// columns[k]. Each row is resized to the column count: a short row is padded with empty cells,
// which the checks read as cells that must stay empty, and a long row is cut. In columns.csv the
// header is skipped and rows with fewer than two fields are ignored.
ReferenceTable ReadReference() {
    ReferenceTable table;
    std::ifstream values(kReferenceDir + "/descriptors/public.csv");
    std::string line;
    std::getline(values, line);
    auto header = SplitCsvLine(line);
    table.columns.assign(header.begin() + 1, header.end());
    while (std::getline(values, line)) {
        auto fields = SplitCsvLine(line);
        // A blank line splits into no fields and is skipped rather than becoming a nameless row.
        if (fields.empty())
            continue;
        const std::string name = fields.front();
        fields.erase(fields.begin());
        fields.resize(table.columns.size());
        table.rows[name] = std::move(fields);
    }
    std::ifstream sections(kReferenceDir + "/descriptors/columns.csv");
    std::getline(sections, line);
    while (std::getline(sections, line)) {
        const auto fields = SplitCsvLine(line);
        if (fields.size() >= 2)
            table.sections[fields[0]] = fields[1];
    }
    return table;
}

// The columns computed elsewhere: the matrix eigenvalues and RDKit's own conventions.
bool IsScalarColumn(const ReferenceTable& table, const std::string& column) {
    // A column missing from columns.csv counts as neither scalar nor GRAFIDA's, so CheckRow and
    // the column-list checks skip it. Section-4 columns are GRAFIDA's but not scalar: CheckRow
    // compares them, yet ScalarFamilies need not list them.
    const auto section = table.sections.find(column);
    return section != table.sections.end() && !section->second.starts_with("4 ") &&
           !section->second.starts_with("5 ");
}

// The columns GRAFIDA computes: all but RDKit's own conventions.
bool IsGrafidaColumn(const ReferenceTable& table, const std::string& column) {
    const auto section = table.sections.find(column);
    return section != table.sections.end() && !section->second.starts_with("5 ");
}

TMolecula ReadSdf(const std::string& path) {
    std::optional<TMolecula> read;
    // The callback keeps the record it is handed and returns false. If no record comes, read stays
    // empty, the test fails, and an empty molecule is returned so the caller can go on.
    ScanMoleculeRecords(path, MoleculeFormat::Sdf, [&](const MoleculeRecord& record, std::string_view text) {
        read = ReadMoleculeRecord(text, MoleculeFormat::Sdf, record, path, "reference", {false});
        return false;
    });
    EXPECT_TRUE(read.has_value()) << path;
    return read.value_or(TMolecula{});
}

class ReferenceSet : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body. The element data folder is set before any
    // molecule is read and reset in TearDown. Exactly 15 rows are required, which also catches an
    // unreadable values file, since that leaves no rows.
    void SetUp() override {
        ASSERT_FALSE(kReferenceDir.empty()) << "the shared reference folder was not found beside the sources";
        SetElementDataDir(GRAFIDA_DATA_DIR);
        table_ = ReadReference();
        ASSERT_EQ(table_.rows.size(), 15u);
    }
    void TearDown() override { SetElementDataDir({}); }
    ReferenceTable table_;
};

// Compares every column of one molecule, scalar and eigenvalue-based, with its reference row.
void CheckRow(const ReferenceTable& table, const std::vector<std::string>& cells, const TMolecula& molecule) {
    const testing::FamilyValues values(molecule);
    for (size_t k = 0; k < table.columns.size(); ++k) {
        const std::string& column = table.columns[k];
        if (!IsGrafidaColumn(table, column))
            continue;
        const DescriptorCell* cell = values.Find(column);
        // An ASSERT here returns from CheckRow only, ending the checks of this molecule's
        // remaining columns.
        ASSERT_NE(cell, nullptr) << column;
        const std::string& expected = cells[k];
        // An empty reference cell requires an empty computed cell. A computed cell that is empty
        // against a number fails below and shows its emptyReason.
        if (expected.empty()) {
            EXPECT_FALSE(cell->value.has_value()) << column << " should be empty";
            continue;
        }
        ASSERT_TRUE(cell->value.has_value()) << column << " is empty: " << cell->emptyReason;
        const double reference = std::stod(expected);
        // A cell with none of '.', 'e', 'E', 'n' is taken as an integer and must match exactly.
        // Every other cell is compared with a tolerance.
        if (expected.find_first_of(".eEn") == std::string::npos) {
            EXPECT_EQ(*cell->value, reference) << column;
        } else {
            const bool loose =
                column.starts_with("VE") || column.starts_with("VR") || column.starts_with("LogEE");
            // The tolerance is relative but never below 1e-9 absolute: a reference of 250.0 allows
            // 2.5e-7 and one of 0.003 allows 1e-9. Columns starting VE, VR or LogEE get a bound a
            // hundred times looser.
            const double tolerance = (loose ? 1e-7 : 1e-9) * std::max(1.0, std::fabs(reference));
            EXPECT_NEAR(*cell->value, reference, tolerance) << column;
        }
    }
}

TEST_F(ReferenceSet, EveryColumnMatchesTheReferenceFromTheSdfFiles) {
    // rows is a std::map, so molecules run in name order. Each row's name also names its file
    // sdf/<name>.sdf.
    for (const auto& [molecule, cells] : table_.rows) {
        SCOPED_TRACE(molecule);
        CheckRow(table_, cells, ReadSdf(kReferenceDir + "/sdf/" + molecule + ".sdf"));
    }
}

// The .HIN files the SDF files were made from: same atoms in the same order, aromatic
// bonds written as such, hydrogens as atoms of their own.
TEST_F(ReferenceSet, EveryColumnMatchesTheReferenceFromTheHinFiles) {
    // The same reference rows must come out of the HIN reader, so both readers are held to one
    // table.
    for (const auto& [molecule, cells] : table_.rows) {
        SCOPED_TRACE(molecule);
        TMolecula read;
        ASSERT_TRUE(read.LoadFromHIN(kReferenceDir + "/molecules/" + molecule + ".hin"));
        CheckRow(table_, cells, read);
    }
}

// insert(...).second is false for a name already seen, so the first loop flags duplicates across
// families. The families' names, joined in order, must then equal the reference's scalar columns
// in the same order. Finally none may be missing, and the list in the message is cut to 2000
// characters.
TEST_F(ReferenceSet, EveryScalarColumnIsComputed) {
    std::set<std::string> computed;
    for (const DescriptorFamily& family : ScalarFamilies())
        for (const DescriptorColumn& column : family.columns)
            EXPECT_TRUE(computed.insert(column.name).second) << "two columns named " << column.name;
    std::vector<std::string> scalarColumns;
    for (const std::string& column : table_.columns)
        if (IsScalarColumn(table_, column))
            scalarColumns.push_back(column);
    std::vector<std::string> ordered;
    for (const DescriptorFamily& family : ScalarFamilies())
        for (const DescriptorColumn& column : family.columns)
            ordered.push_back(column.name);
    EXPECT_EQ(ordered, scalarColumns) << "the families list their columns in the reference table's order";
    std::vector<std::string> missing;
    for (const std::string& column : table_.columns)
        if (IsScalarColumn(table_, column) && !computed.contains(column))
            missing.push_back(column);
    std::string list;
    for (const std::string& column : missing)
        list += column + " ";
    EXPECT_TRUE(missing.empty()) << missing.size() << " columns not computed: " << list.substr(0, 2000);
}

// The index table asked for all: every reference column it writes holds the reference
// value, GRAFIDA's own computation of the names it had (wiener, detour, the Cluj
// indices) included.
TEST_F(ReferenceSet, TheTableOfAllColumnsWritesTheReferenceValues) {
    // First every GRAFIDA column must be among the columns of "all". Then each molecule's row is
    // turned into text by FormatIndexCell and compared, so the formatting is tested too.
    const IndexRequest request{{"all"}};
    const std::vector<IndexColumn> columns = IndexColumns(request);
    for (const std::string& column : table_.columns)
        if (IsGrafidaColumn(table_, column))
            EXPECT_TRUE(std::any_of(columns.begin(), columns.end(),
                                    [&](const IndexColumn& c) { return c.name == column; }))
                << "all lacks " << column;
    for (const auto& [molecule, cells] : table_.rows) {
        SCOPED_TRACE(molecule);
        const IndexRow row = CalcIndexRow(ReadSdf(kReferenceDir + "/sdf/" + molecule + ".sdf"), request);
        // Cells are matched to columns by position, so their counts must agree.
        ASSERT_EQ(row.cells.size(), columns.size());
        for (size_t k = 0; k < table_.columns.size(); ++k) {
            // A linear search for each reference column. Reference columns that "all" lacks are
            // skipped here, having been reported by the first loop.
            const auto column = std::find_if(columns.begin(), columns.end(), [&](const IndexColumn& c) {
                return c.name == table_.columns[k];
            });
            if (column == columns.end())
                continue;
            const std::string written =
                FormatIndexCell(row.cells[static_cast<size_t>(column - columns.begin())]);
            const std::string& expected = cells[k];
            // If either side is empty, both must be the same text: an empty expected cell needs an
            // empty written cell and the other way round.
            if (expected.empty() || written.empty()) {
                EXPECT_EQ(written, expected) << column->name;
                continue;
            }
            const double reference = std::stod(expected);
            const bool loose = column->name.starts_with("VE") || column->name.starts_with("VR") ||
                               column->name.starts_with("LogEE");
            // The tolerance is the same as CheckRow's, applied to the written text parsed back, so
            // digits lost in formatting count against it.
            EXPECT_NEAR(std::stod(written), reference,
                        (loose ? 1e-7 : 1e-9) * std::max(1.0, std::fabs(reference)))
                << column->name;
        }
    }
}

} // namespace
} // namespace grafida
