/*
 * Checks the order rules of TIntList: Assign stores its values reversed, AddFrom appends them in
 * order, Remove deletes only the first match and ignores absent values, and RemoveAllOf drops
 * every listed value, even when the list is passed as its own argument.
 */
#include "numeric/IntLists.h"

#include <gtest/gtest.h>

namespace grafida {
namespace {

TEST(IntLists, OrderRulesOfAssignAddFromAndRemove) {
    TIntList reversed;
    reversed.Assign({1, 2, 3});
    EXPECT_EQ(reversed, (TIntList{3, 2, 1}));
    TIntList appended{0};
    appended.AddFrom({1, 2, 3});
    EXPECT_EQ(appended, (TIntList{0, 1, 2, 3}));
    // An empty list's First gives the largest 32-bit int instead of failing.
    EXPECT_EQ(TIntList().First(), 2147483647);
    EXPECT_EQ(reversed.First(), 3);

    TIntList twice{5, 1, 5};
    twice.Remove(5);
    EXPECT_EQ(twice, (TIntList{1, 5}));
    twice.Remove(9);
    EXPECT_EQ(twice, (TIntList{1, 5}));
}

TEST(IntLists, RemoveAllOf) {
    TIntList list{1, 2, 3, 4};
    list.RemoveAllOf({});
    EXPECT_EQ(list, (TIntList{1, 2, 3, 4}));
    list.RemoveAllOf({4, 2, 7});
    EXPECT_EQ(list, (TIntList{1, 3}));
    list.RemoveAllOf(list);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
} // namespace grafida
