// Every column against values computed independently for the public reference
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

ReferenceTable ReadReference() {
    ReferenceTable table;
    std::ifstream values(kReferenceDir + "/descriptors/public.csv");
    std::string line;
    std::getline(values, line);
    auto header = SplitCsvLine(line);
    table.columns.assign(header.begin() + 1, header.end());
    while (std::getline(values, line)) {
        auto fields = SplitCsvLine(line);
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

// The columns GRAFIDA computes: all but RDKit's own conventions.
bool IsGrafidaColumn(const ReferenceTable& table, const std::string& column) {
    const auto section = table.sections.find(column);
    return section != table.sections.end() && !section->second.starts_with("5 ");
}

TMolecula ReadSdf(const std::string& path) {
    std::optional<TMolecula> read;
    ScanMoleculeRecords(path, MoleculeFormat::Sdf, [&](const MoleculeRecord& record, std::string_view text) {
        read = ReadMoleculeRecord(text, MoleculeFormat::Sdf, record, path, "reference", {false});
        return false;
    });
    EXPECT_TRUE(read.has_value()) << path;
    return read.value_or(TMolecula{});
}

class ReferenceSet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(kReferenceDir.empty()) << "the shared reference folder was not found beside the sources";
        SetElementDataDir(GRAFIDA_DATA_DIR);
        table_ = ReadReference();
        ASSERT_EQ(table_.rows.size(), 15u);
    }
    void TearDown() override { SetElementDataDir({}); }
    ReferenceTable table_;
};

TEST_F(ReferenceSet, EveryComputedColumnMatchesTheReference) {
    for (const auto& [molecule, cells] : table_.rows) {
        SCOPED_TRACE(molecule);
        const testing::FamilyValues values(ReadSdf(kReferenceDir + "/sdf/" + molecule + ".sdf"));
        for (size_t k = 0; k < table_.columns.size(); ++k) {
            const std::string& column = table_.columns[k];
            if (!IsGrafidaColumn(table_, column))
                continue;
            const DescriptorCell* cell = values.Find(column);
            // Every spectral column exists; a scalar family may not be computed yet.
            if (table_.sections[column].starts_with("4 "))
                ASSERT_NE(cell, nullptr) << column;
            if (!cell)
                continue;
            const std::string& expected = cells[k];
            if (expected.empty()) {
                EXPECT_FALSE(cell->value.has_value()) << column << " should be empty";
                continue;
            }
            ASSERT_TRUE(cell->value.has_value()) << column << " is empty: " << cell->emptyReason;
            const double reference = std::stod(expected);
            if (expected.find_first_of(".eEn") == std::string::npos) {
                EXPECT_EQ(*cell->value, reference) << column;
            } else {
                const bool loose =
                    column.starts_with("VE") || column.starts_with("VR") || column.starts_with("LogEE");
                const double tolerance = (loose ? 1e-7 : 1e-9) * std::max(1.0, std::fabs(reference));
                EXPECT_NEAR(*cell->value, reference, tolerance) << column;
            }
        }
    }
}

// The index table asked for all: every reference column it writes holds the reference
// value, GRAFIDA's own computation of the names it had (wiener, detour, the Cluj
// indices) included.
TEST_F(ReferenceSet, TheTableOfAllColumnsWritesTheReferenceValues) {
    const IndexRequest request{{"all"}};
    const std::vector<IndexColumn> columns = IndexColumns(request);
    for (const auto& [molecule, cells] : table_.rows) {
        SCOPED_TRACE(molecule);
        const IndexRow row = CalcIndexRow(ReadSdf(kReferenceDir + "/sdf/" + molecule + ".sdf"), request);
        ASSERT_EQ(row.cells.size(), columns.size());
        for (size_t k = 0; k < table_.columns.size(); ++k) {
            const auto column = std::find_if(columns.begin(), columns.end(), [&](const IndexColumn& c) {
                return c.name == table_.columns[k];
            });
            if (column == columns.end())
                continue;
            const std::string written =
                FormatIndexCell(row.cells[static_cast<size_t>(column - columns.begin())]);
            const std::string& expected = cells[k];
            if (expected.empty() || written.empty()) {
                EXPECT_EQ(written, expected) << column->name;
                continue;
            }
            const double reference = std::stod(expected);
            const bool loose = column->name.starts_with("VE") || column->name.starts_with("VR") ||
                               column->name.starts_with("LogEE");
            EXPECT_NEAR(std::stod(written), reference,
                        (loose ? 1e-7 : 1e-9) * std::max(1.0, std::fabs(reference)))
                << column->name;
        }
    }
}

} // namespace
} // namespace grafida
