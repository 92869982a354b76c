/*
 * Checks how the fields of a refresh message turn into the keys of the rows to reload, given the
 * number of key columns. No result means the whole table, and otherwise each list is one candidate
 * key.
 */
#include <gtest/gtest.h>

#include "platform/memtable/CachedTable.h"
#include "tests/support/LabelledCase.h"

namespace {

/// The fields of a refresh message after the table name and the key lists it names.
struct KeysCase : testsupport::LabelledCase {
    QStringList fields;
    int arity;
    bool whole;
    std::vector<QStringList> keys;
};

class RefreshKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(RefreshKeysTest, NamesTheRowsToReload) {
    const KeysCase& c = GetParam();
    const std::optional<std::vector<QStringList>> keys = mavu::memtable::refreshKeys(c.fields, c.arity);
    ASSERT_EQ(!keys.has_value(), c.whole);
    if (keys) {
        EXPECT_EQ(*keys, c.keys);
    }
}

// With one key column, 3 and USD can mean a change type followed by the key or a key followed by
// extras, so both USD and 3 are named, the typed reading first. A lone 3 is just a key. When a key
// part is missing or empty, as in 3, 1 and an empty field for two columns, the whole table is
// reloaded.
INSTANTIATE_TEST_SUITE_P(
    Messages, RefreshKeysTest,
    testing::Values(KeysCase{{"NoFields"}, {}, 1, true, {}}, KeysCase{{"EmptyField"}, {""}, 1, true, {}},
                    KeysCase{{"WholeTableType"}, {"0", ""}, 1, true, {}},
                    KeysCase{{"WholeTableTypeWithKeys"}, {"0", "12"}, 1, true, {}},
                    KeysCase{{"TypeWithMissingKey"}, {"3", ""}, 1, true, {}},
                    KeysCase{{"TypeWithHalfAKey"}, {"3", "1", ""}, 2, true, {}},
                    KeysCase{{"ModifiedRow"}, {"3", "USD"}, 1, false, {{"USD"}, {"3"}}},
                    KeysCase{{"DeletedRowTwoKeys"}, {"2", "1", "A"}, 2, false, {{"1", "A"}, {"2", "1"}}},
                    KeysCase{{"KeyPacket"}, {"600000SH"}, 1, false, {{"600000SH"}}},
                    KeysCase{{"KeyPacketWithExtraKeys"}, {"600000SH", "1", "600000"}, 1, false, {{"600000SH"}}},
                    KeysCase{{"KeyPacketTwoKeys"}, {"01", "20261208"}, 2, false, {{"01", "20261208"}}},
                    KeysCase{{"KeyPacketLikeAType"}, {"3"}, 1, false, {{"3"}}},
                    KeysCase{{"KeyPacketIncomplete"}, {"01"}, 2, true, {}}),
    testsupport::byLabel);

} // namespace
