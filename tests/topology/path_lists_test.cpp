/*
 * Checks that AddCopies appends a reversed copy of each list from another list of lists, and that
 * MaxCount follows the longest list held.
 */
#include "literal/PathLists.h"

#include <gtest/gtest.h>

namespace grafida {
namespace {

TEST(IntLists, ListOfListsCopiesReversed) {
    TListIntList paths;
    EXPECT_EQ(paths.MaxCount(), 0);
    paths.Add({1, 2});
    paths.Add({1, 2, 3});
    TListIntList copies;
    copies.AddCopies(paths);
    EXPECT_EQ(copies.Count(), 2);
    EXPECT_EQ(copies[0], (TIntList{2, 1}));
    EXPECT_EQ(copies[1], (TIntList{3, 2, 1}));
    EXPECT_EQ(copies.MaxCount(), 3);
    // Copying a list of lists into itself doubles it from 2 to 4 lists.
    paths.AddCopies(paths);
    EXPECT_EQ(paths.Count(), 4);
}

} // namespace
} // namespace grafida
