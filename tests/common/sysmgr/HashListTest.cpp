/*
 * Checks a string-keyed hash table that stores untyped pointers: its hash function, lookup within
 * a chain, and the handing over of values on removal. New items go to the front of their bucket's
 * chain, which explains both why a later value hides an earlier one and the order in which
 * clearing reports them. Lists with a single bucket force keys to share a chain.
 */
#include "common/sysmgr/HashList.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/support/LabelledCase.h"

namespace {

/// Exposes the hash to the tests.
class InspectedHashList : public THashList {
public:
    using THashList::HashOf;
    using THashList::THashList;
};

struct HashCase : testsupport::LabelledCase {
    QString key;
    std::uint32_t hash;
};

class HashOfTest : public testing::TestWithParam<HashCase> {};

// The full 32-bit hash is returned, not a bucket number. For AB, 0x41 rotated by two is 0x104, and
// XOR with 0x42 gives 0x146. For the GBK bytes, 0xD6 becomes 0x358, and XOR with 0xD0 gives 0x388.
TEST_P(HashOfTest, RotatesLeftByTwoAndCombinesEachByte) {
    EXPECT_EQ(InspectedHashList(7).HashOf(GetParam().key), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(Keys, HashOfTest,
                         testing::Values(HashCase{"Empty", QString(), 0}, HashCase{"A", QStringLiteral("A"), 0x41},
                                         HashCase{"AB", QStringLiteral("AB"), 0x146},
                                         // Past 16 characters the high bits rotate round into the low ones.
                                         HashCase{"Wraps", QStringLiteral("ABCDEFGHIJKLMNOPQ"), 0xf18e5b35},
                                         // A Chinese character counts as its two GBK bytes (D6 D0).
                                         HashCase{"Gbk", QStringLiteral("中"), 0x388}),
                         [](const auto& info) { return std::string(info.param.label); });

// Keys are case-sensitive, and an unknown key gives a null pointer.
TEST(HashListTest, ALaterAddHidesTheEarlierValueOfTheKey) {
    THashList list(200);
    int first = 1;
    int second = 2;
    list.Add(QStringLiteral("key"), &first);
    list.Add(QStringLiteral("key"), &second);
    EXPECT_EQ(list.ValueOf(QStringLiteral("key")), &second);
    EXPECT_EQ(list.ValueOf(QStringLiteral("KEY")), nullptr);
    EXPECT_EQ(list.ValueOf(QStringLiteral("other")), nullptr);
}

TEST(HashListTest, KeysSharingABucketStayApart) {
    THashList list(1);
    int a = 1;
    int b = 2;
    list.Add(QStringLiteral("a"), &a);
    list.Add(QStringLiteral("b"), &b);
    EXPECT_EQ(list.ValueOf(QStringLiteral("a")), &a);
    EXPECT_EQ(list.ValueOf(QStringLiteral("b")), &b);
    // Find returns the address of the link that points to the item, so a missing key shows as a
    // null link and not as a null result.
    THashItem** link = list.Find(QStringLiteral("a"));
    ASSERT_NE(*link, nullptr);
    EXPECT_EQ((*link)->Key, QStringLiteral("a"));
    EXPECT_EQ(*list.Find(QStringLiteral("c")), nullptr); // the chain's final empty link
}

TEST(HashListTest, ClearHandsEveryValueToTheHandlerInChainOrder) {
    QStringList dropped;
    // The strings and the result list are declared outside the block because the list's destructor
    // still calls the handler, which reads them.
    QString x = QStringLiteral("x");
    QString y = QStringLiteral("y");
    {
        THashList list(1);
        list.SetOnRemoveValue([&](void*& value) { dropped.append(*static_cast<QString*>(value)); });
        list.Add(QStringLiteral("1"), &x);
        list.Add(QStringLiteral("2"), &y);
        list.Clear();
        EXPECT_EQ(dropped, (QStringList{QStringLiteral("y"), QStringLiteral("x")}));
        EXPECT_EQ(list.ValueOf(QStringLiteral("1")), nullptr);
        // The list remains usable after Clear; this third value is reported when the block ends.
        list.Add(QStringLiteral("3"), &x);
    }
    // Destruction clears what is left.
    EXPECT_EQ(dropped.size(), 3);
}

} // namespace
