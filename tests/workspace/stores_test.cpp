/*
 * Tests how molecule names are derived from file paths and compared, and how the two stores
 * behave. MoleculeList accepts a name once, ignoring letter case, and keeps the first spelling.
 * MatrixList owns named matrices, refuses a taken name with exact-case comparison, and supports
 * lookup, reordering and removal. Each test builds its own empty list, so no state carries between
 * them.
 */
#include "molecule/Molecula.h"
#include "numeric/Error.h"
#include "workspace/stores/MatrixList.h"
#include "workspace/stores/MoleculeList.h"

#include <gtest/gtest.h>

namespace grafida {
namespace {

// The name is the last path component up to its first '.'. For "ring.a.hin" that gives "ring", and
// dots in folder names such as "/dots.in.folder/" are ignored. A component that starts with '.'
// leaves nothing before the point, so the name falls back to "molecule".
TEST(MoleculeNames, AreTheFileNameCutBeforeItsFirstPoint) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/data/hin/Ring.hin", "Ring"},
        {"/other/RING.HIN", "RING"},
        {"ring.a.hin", "ring"},
        {"/dots.in.folder/benzene.HIN", "benzene"},
        {"relative/dir/naphthalene", "naphthalene"},
        {"/data/.hin", "molecule"},
        {"/data/noextension", "noextension"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoleculeNameOfFile(c.path), c.name) << c.path;
}

// Case folding reaches past ASCII to Ä and Cyrillic letters. '_' and '-' stay different
// characters. A lone "\xC3" lead byte cannot be folded, so it matches only an identical byte
// string.
TEST(MoleculeNames, IgnoreLetterCaseOfEveryAlphabet) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Benzene", "BENZENE", true}, {"benzene", "benzen", false},
        {"Äthan", "ÄTHAN", true},     {"äthan", "ÄTHAN", true},
        {"Этан", "ЭТАН", true},       {"a_1", "A_1", true},
        {"a_1", "a-1", false},        {"\xC3", "\xC3", true}, // a cut sequence equals only itself
        {"\xC3", "\xC3\xA4", false},  {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameMoleculeName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Append returns the new entry's index, or -1 when a name equal ignoring case is already stored;
// the stored spelling is not replaced.
TEST(MoleculeListStore, SecondFileDifferingOnlyInCaseKeepsTheFirstEntry) {
    MoleculeList list;
    EXPECT_EQ(list.Append(MoleculeNameOfFile("/one/Ring.hin")), 0);
    EXPECT_EQ(list.Append(MoleculeNameOfFile("/two/RING.HIN")), -1);
    EXPECT_EQ(list.Append("benzene"), 1);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Ring", "benzene"}));
    // Lookup ignores case but needs the whole name, so the prefix "Rin" finds nothing.
    EXPECT_EQ(list.IndexOf("rInG"), 0);
    EXPECT_EQ(list.IndexOf("BENZENE"), 1);
    EXPECT_EQ(list.IndexOf("Rin"), -1);

    list.Delete(0);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"benzene"}));
    // After one deletion only index 0 is valid. Both an index past the end and a negative index
    // throw GrafidaError instead of being ignored.
    EXPECT_THROW(list.Delete(1), GrafidaError);
    EXPECT_THROW(list.Name(-1), GrafidaError);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.IndexOf("benzene"), -1);
}

// Builds a rows x cols matrix whose cells are 1-based, filled with one value, so two matrices can
// be compared by content.
std::unique_ptr<TFLOATARRAY> Matrix(const std::string& name, int rows, int cols, double fill = 0) {
    auto matrix = std::make_unique<TFLOATARRAY>(rows, cols);
    matrix->SetName(name);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            matrix->Put(i, j, fill);
    return matrix;
}

TEST(MatrixListStore, KeepingAResultUnderATakenNameChangesNothing) {
    MatrixList list;
    ASSERT_EQ(list.Add(Matrix("benz_AD", 2, 2, 1)), 0);
    ASSERT_EQ(list.Add(Matrix("benz_DI", 2, 2, 2)), 1);
    EXPECT_EQ(list.Add(Matrix("benz_AD", 3, 3, 9)), -1);
    EXPECT_EQ(list.Add(nullptr), -1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(0), *Matrix("benz_AD", 2, 2, 1));
    EXPECT_EQ(list.Item(1).Name(), "benz_DI");
    // Lookup is exact: another letter case is another matrix.
    EXPECT_EQ(list.IndexOfName("BENZ_AD"), -1);
    EXPECT_EQ(list.Add(Matrix("BENZ_AD", 1, 1)), 2);
}

// A 0x0 matrix counts as square, and the 3x4 one is the only name dropped.
TEST(MatrixListStore, SquareMatrixNamesOmitRectangularMatricesInStoreOrder) {
    MatrixList list;
    EXPECT_TRUE(list.SquareMatrixNames().empty());
    list.Add(Matrix("a_DI", 3, 3));
    list.Add(Matrix("a_vec", 3, 4));
    list.Add(Matrix("b_AD", 1, 1));
    list.Add(Matrix("empty", 0, 0));
    EXPECT_EQ(list.SquareMatrixNames(), (std::vector<std::string>{"a_DI", "b_AD", "empty"}));
}

// A stored name matches when it occurs inside the text. "benzene_AD" is longer than "benzene" and
// so cannot occur in it.
TEST(MatrixListStore, IndexOfMatrixInTextFindsStoredNamesInsideTheText) {
    MatrixList list;
    EXPECT_EQ(list.IndexOfMatrixInText("benzene"), -1);
    list.Add(Matrix("benzene_AD", 2, 2));
    EXPECT_EQ(list.IndexOfMatrixInText("benzene"), -1);
    list.Add(Matrix("Benz", 2, 2));
    EXPECT_EQ(list.IndexOfMatrixInText("benzene"), -1) << "letters are compared exactly";
    list.Add(Matrix("benz", 2, 2));
    list.Add(Matrix("ben", 2, 2));
    // Both "benz" (index 2) and "ben" (index 3) occur in "benzene"; the scan returns the lower
    // index.
    EXPECT_EQ(list.IndexOfMatrixInText("benzene"), 2) << "the first match in store order";
    EXPECT_EQ(list.IndexOfMatrixInText("a_benzene_AD_x"), 0);
}

// Move(from, to) takes the item out and reinserts it at position to. From abcd, Move(0,2) removes
// a to leave bcd and inserts it at 2, giving bcad; Move(3,0) then gives dbca. Position 4 is past
// the last index and throws. Removing an absent name does nothing, and Find returns the stored
// object's address or nullptr.
TEST(MatrixListStore, MoveRemoveAndClear) {
    MatrixList list;
    for (const char* name : {"a", "b", "c", "d"})
        list.Add(Matrix(name, 1, 1));
    auto names = [&] {
        std::string text;
        for (int i = 0; i < list.Count(); ++i)
            text += list.Item(i).Name();
        return text;
    };
    list.Move(0, 2);
    EXPECT_EQ(names(), "bcad");
    list.Move(3, 0);
    EXPECT_EQ(names(), "dbca");
    EXPECT_THROW(list.Move(0, 4), GrafidaError);
    list.RemoveByName("c");
    list.RemoveByName("missing");
    EXPECT_EQ(names(), "dba");
    EXPECT_EQ(list.Find("b"), &list.Item(1));
    EXPECT_EQ(list.Find("c"), nullptr);
    list.Clear();
    EXPECT_TRUE(list.Empty());
}

} // namespace
} // namespace grafida
