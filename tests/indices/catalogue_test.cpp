// The catalogue: how request names become columns, that every name is one column
// whatever its case, and that the README's table is the catalogue's.

#include "indices/IndexCatalogue.h"
#include "numeric/Error.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace grafida {
namespace {

using ::testing::ElementsAreArray;

// Lowercases byte by byte; the cast through unsigned char keeps std::tolower defined for bytes
// above 127.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each request must expand to exactly these columns, in this order: matching ignores case, aliases
// map to their column, "?" patterns and family names expand to all their members, and a full
// column name stays one column.
TEST(IndexCatalogue, RequestNamesBecomeColumns) {
    const struct {
        const char* asked;
        std::vector<std::string> columns;
    } cases[] = {
        {"wiener", {"wiener"}},
        {"WIENER", {"wiener"}},
        {"WPath", {"wiener"}},               // Mordred's name
        {"hyper-Wiener", {"comb_distance"}}, // the name chemists use
        {"first Zagreb", {"Zagreb1"}},
        {"spmax_a", {"SpMax_A"}},
        {"SpMax_D?", {"SpMax_Dt"}},
        {"VR?_Om", {"VR1_Om", "VR2_Om", "VR3_Om"}},
        {"Kier?", {"Kier1", "Kier2", "Kier3"}},
        {"ad_poly",
         {"ad_poly_c1", "ad_poly_c2", "ad_poly_c3", "ad_poly_c4", "ad_poly_c5", "ad_poly_c6", "ad_poly_c7",
          "ad_poly_c8"}},
        {"ad_poly_c12", {"ad_poly_c12"}},
        {"WO_AD_DI_DE", {"WO_AD_DI_DE"}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ExpandIndexNames({c.asked}), ElementsAreArray(c.columns)) << c.asked;
}

TEST(IndexCatalogue, FamiliesAndAllAreWholeAndInTableOrder) {
    // The spectral family runs from SpAbs_A to VR3_Om, 255 columns.
    const auto eigenFamily = ExpandIndexNames({"spectral"});
    EXPECT_EQ(eigenFamily.size(), 255u);
    EXPECT_EQ(eigenFamily.front(), "SpAbs_A");
    EXPECT_EQ(eigenFamily.back(), "VR3_Om");
    EXPECT_EQ(ExpandIndexNames({"SpMax_*"}).size(), 21u);
    const auto chi = ExpandIndexNames({"CHI"});
    EXPECT_EQ(chi.front(), "Chi0p");
    EXPECT_TRUE(std::all_of(chi.begin(), chi.end(),
                            [](const std::string& name) { return name.find("Chi") != std::string::npos; }));
    // all: every computable column once, in catalogue order; a name also asked for
    // separately stays one column.
    const auto all = ExpandIndexNames({"all", "wiener"});
    // Computable columns are the non-pattern entries with no unavailability reason, in catalogue
    // order.
    std::vector<std::string> computable;
    for (const CatalogueEntry& entry : IndexCatalogue())
        if (!entry.pattern && entry.unavailable.empty())
            computable.push_back(entry.column.name);
    // Equality also shows that "wiener", asked twice, appears once.
    EXPECT_EQ(all, computable);
    // The 255 spectral columns sit in one consecutive block of "all" starting at SpAbs_A, in any
    // order within it.
    EXPECT_TRUE(std::is_permutation(eigenFamily.begin(), eigenFamily.end(),
                                    std::find(all.begin(), all.end(), "SpAbs_A"),
                                    std::find(all.begin(), all.end(), "SpAbs_A") + 255));
}

TEST(IndexCatalogue, NamesItCannotTakeRaise) {
    // A pattern, an unknown name and a third name must each make CatalogueIndices throw
    // GrafidaError.
    for (const char* name : {"SpMax_X*", "nonsense", "lovi"})
        EXPECT_THROW(CatalogueIndices(IndexRequest{{name}}), GrafidaError) << name;
}

TEST(IndexCatalogue, EveryNameIsOneColumnWhateverItsCase) {
    std::set<std::string> names;
    for (const CatalogueEntry& entry : IndexCatalogue()) {
        // insert's .second is false on a repeat, so two columns differing only in case fail here.
        EXPECT_TRUE(names.insert(Lower(entry.column.name)).second) << entry.column.name;
        EXPECT_FALSE(entry.column.family.empty()) << entry.column.name;
        EXPECT_FALSE(entry.column.description.empty()) << entry.column.name;
    }
    // An alias never names another column.
    for (const CatalogueEntry& entry : IndexCatalogue())
        for (const std::string& alias : entry.column.aliases)
            if (Lower(alias) != Lower(entry.column.name))
                EXPECT_EQ(names.count(Lower(alias)), 0u) << alias << " of " << entry.column.name;
}

TEST(IndexCatalogue, TheReadmeTableIsTheCatalogues) {
    // The README is found two directories above the test data directory.
    std::ifstream file(std::string(GRAFIDA_TEST_DATA_DIR) + "/../../README.md");
    ASSERT_TRUE(file) << "README.md not found";
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::string begin = "<!-- index catalogue: begin -->\n", end = "<!-- index catalogue: end -->";
    const size_t first = readme.find(begin);
    const size_t last = readme.find(end);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    // The begin marker includes its newline, so the comparison covers the text from the next line
    // up to the end marker exactly.
    EXPECT_EQ(readme.substr(first + begin.size(), last - first - begin.size()), CatalogueMarkdown())
        << "regenerate the README's table with grafida-cli indices --list --markdown";
}

} // namespace
} // namespace grafida
