/*
 * These tests check the rules that translate between a configuration packet of named text items
 * and the state of the parameter dialog's controls. Reading turns a packet into a
 * TParamConfigState and writing puts a state back into a packet; both depend on a mode from "1" to
 * "5", which decides the keys used and the controls shown. Modes "1" and "2" share eight keys,
 * mode "3" has its own display keys, and modes "4" and "5" use one key apiece. Neither a dialog
 * nor a database is needed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QString>
#include <QStringList>

#include "holdings/dialogs/ParamConfigRules.h"
#include "platform/middleware/QmPackage.h"

namespace {

// Adds the items in the order given, which matters where a test compares the whole packet text.
TqmPackage Packet(const QList<QPair<QString, QString>>& items) {
    TqmPackage package;
    for (const auto& [name, value] : items) {
        package.Add(name, value);
    }
    return package;
}

// The marker is set beforehand so that a missing key can be told from one with an empty value.
QString Value(const TqmPackage& package, const QString& name) {
    QString value = QStringLiteral("<absent>");
    package.GetItem(name, value);
    return value;
}

TEST(ParamConfigRules, EmptyCashPacketTicksOnlyTheDefaultQueryAndTheCrossFundTransfer) {
    const TParamConfigState state = ReadParamConfig(TqmPackage(), QStringLiteral("1"));
    // The whole state is compared with a default one in which three flags are set, so a further
    // flag ticked by an empty packet would fail here.
    TParamConfigState expected;
    expected.autoQuery = true;
    expected.changeFund = true;
    // The security-side box stays ticked while hidden; it is written "0" because it is hidden.
    expected.zy = true;
    EXPECT_EQ(state, expected);
}

// Visibility is more than looks: a control hidden in a mode is written as "0" there, so a change
// to these answers also changes the packets that are saved.
TEST(ParamConfigRules, ShownControlsByMode) {
    EXPECT_TRUE(ParamControlShown(TParamControl::ChangeFund, QStringLiteral("1")));
    EXPECT_FALSE(ParamControlShown(TParamControl::ChangeFund, QStringLiteral("2")));
    EXPECT_TRUE(ParamControlShown(TParamControl::Zy, QStringLiteral("2")));
    EXPECT_FALSE(ParamControlShown(TParamControl::Zy, QStringLiteral("1")));
    EXPECT_TRUE(ParamControlShown(TParamControl::Asset, QStringLiteral("3")));
    EXPECT_FALSE(ParamControlShown(TParamControl::Asset, QStringLiteral("2")));
    EXPECT_FALSE(ParamControlShown(TParamControl::AutoQuery, QStringLiteral("3")));
    EXPECT_TRUE(ParamControlShown(TParamControl::AutoQuery, QStringLiteral("5")));
    EXPECT_TRUE(ParamControlShown(TParamControl::ShowCancelFund, QStringLiteral("2")));
    EXPECT_FALSE(ParamControlShown(TParamControl::ShowCancelFund, QStringLiteral("4")));
}

// The pointer to member lets one test body check whichever flag a case names; the rest of the
// state is not compared.
struct FlagCase {
    const char* mode;
    const char* key;
    const char* value;
    bool TParamConfigState::*flag;
    bool ticked;
};

// The value is printed in quotes so that an empty one stays visible in the case name.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ' ' << c.key << "=\"" << c.value << '"';
}

class ParamConfigFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(ParamConfigFlags, ReadsTheKeysValue) {
    const FlagCase& c = GetParam();
    const TParamConfigState state = ReadParamConfig(
        Packet({{QString::fromLatin1(c.key), QString::fromLatin1(c.value)}}), QString::fromLatin1(c.mode));
    EXPECT_EQ(state.*c.flag, c.ticked) << c.mode << " " << c.key << "=" << c.value;
}

// The cases fix how values are read. An empty defaultquery ticks its box, while an empty
// showCancelFund does not. showZeroAmount is inverted, so "0" ticks and "1" clears. ChangeFund "1"
// has no effect in mode "2", where its control is hidden, and stockzop counts in mode "5" but not
// in mode "4".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParamConfigFlags,
    testing::Values(FlagCase{"1", "defaultquery", "", &TParamConfigState::autoQuery, true},
                    FlagCase{"1", "defaultquery", "1", &TParamConfigState::autoQuery, true},
                    FlagCase{"1", "defaultquery", "0", &TParamConfigState::autoQuery, false},
                    FlagCase{"2", "defaultquery", "2", &TParamConfigState::autoQuery, false},
                    FlagCase{"1", "showCancelFund", "", &TParamConfigState::showCancelFund, false},
                    FlagCase{"1", "showCancelFund", "0", &TParamConfigState::showCancelFund, false},
                    FlagCase{"2", "showCancelFund", "1", &TParamConfigState::showCancelFund, true},
                    FlagCase{"1", "ChangeFund", "1", &TParamConfigState::changeFund, true},
                    FlagCase{"1", "ChangeFund", "0", &TParamConfigState::changeFund, false},
                    FlagCase{"2", "ChangeFund", "1", &TParamConfigState::changeFund, false},
                    FlagCase{"1", "InsEnableCashShow", "1", &TParamConfigState::insShow, true},
                    FlagCase{"1", "InsEnableCashShow", "0", &TParamConfigState::insShow, false},
                    FlagCase{"1", "bankEnableCashShow", "1", &TParamConfigState::bankTrade, true},
                    FlagCase{"2", "showZeroAmount", "0", &TParamConfigState::zeroAmount, true},
                    FlagCase{"2", "showZeroAmount", "1", &TParamConfigState::zeroAmount, false},
                    FlagCase{"2", "showZeroAmount", "", &TParamConfigState::zeroAmount, false},
                    FlagCase{"2", "stockzyEnable", "", &TParamConfigState::zy, false},
                    FlagCase{"2", "stockzyEnable", "0", &TParamConfigState::zy, false},
                    FlagCase{"2", "stockzyEnable", "1", &TParamConfigState::zy, true},
                    FlagCase{"3", "NeedExchange", "1", &TParamConfigState::exchangeCurrency, true},
                    FlagCase{"3", "NeedExchange", "0", &TParamConfigState::exchangeCurrency, false},
                    FlagCase{"4", "cashop", "1", &TParamConfigState::autoQuery, true},
                    FlagCase{"4", "cashop", "", &TParamConfigState::autoQuery, false},
                    FlagCase{"4", "stockzop", "1", &TParamConfigState::autoQuery, false},
                    FlagCase{"5", "stockzop", "1", &TParamConfigState::autoQuery, true}));

TEST(ParamConfigRules, FieldListsTickTheAssetBox) {
    // The key carries a list of field numbers instead of a flag: "2,3" ticks the box and is kept
    // as it stands, while "0" means no fields and gives an unticked box with an empty list.
    const TParamConfigState cash =
        ReadParamConfig(Packet({{QStringLiteral("showFiled"), QStringLiteral("2,3")}}), QStringLiteral("1"));
    EXPECT_TRUE(cash.asset);
    EXPECT_EQ(cash.assetFields, QStringLiteral("2,3"));
    const TParamConfigState none =
        ReadParamConfig(Packet({{QStringLiteral("showFiled"), QStringLiteral("0")}}), QStringLiteral("1"));
    EXPECT_FALSE(none.asset);
    EXPECT_TRUE(none.assetFields.isEmpty());
    // Mode "3" takes its list from enableFiled; both keys are present with different values to
    // show that showFiled is ignored.
    const TParamConfigState display = ReadParamConfig(Packet({{QStringLiteral("showFiled"), QStringLiteral("1")},
                                                              {QStringLiteral("enableFiled"), QStringLiteral("2")}}),
                                                      QStringLiteral("3"));
    EXPECT_EQ(display.assetFields, QStringLiteral("2"));
}

TEST(ParamConfigRules, FundCodeSelectsTheItemOfItsNumber) {
    // The leading blank in " 2" must not disturb the number, and a missing key gives -1, for no
    // item selected.
    EXPECT_EQ(
        ReadParamConfig(Packet({{QStringLiteral("ShowFundCode"), QStringLiteral(" 2")}}), QStringLiteral("3")).fundCode,
        2);
    EXPECT_EQ(ReadParamConfig(TqmPackage(), QStringLiteral("3")).fundCode, -1);
    TParamConfigState state;
    TqmPackage package;
    WriteParamConfig(state, QStringLiteral("3"), package);
    EXPECT_EQ(Value(package, QStringLiteral("ShowFundCode")), QStringLiteral("0"));
    state.fundCode = 1;
    // The same packet is written again, so the "0" from the first write has to be replaced by "1".
    WriteParamConfig(state, QStringLiteral("3"), package);
    EXPECT_EQ(Value(package, QStringLiteral("ShowFundCode")), QStringLiteral("1"));
    EXPECT_EQ(Value(package, QStringLiteral("enableFiled")), QStringLiteral("0"));
    EXPECT_EQ(Value(package, QStringLiteral("NeedExchange")), QStringLiteral("0"));
}

TEST(ParamConfigRules, ManagementModesWriteAllEightKeys) {
    TParamConfigState state;
    state.autoQuery = true;
    state.asset = true;
    state.assetFields = QStringLiteral("1,4");
    state.changeFund = true;
    state.insShow = true;
    state.bankTrade = true;
    state.zeroAmount = true;
    // Ticked on purpose although mode "1" hides this control: the cash packet must still say
    // stockzyEnable 0, while mode "2" writes 1 from the same state.
    state.zy = true;
    TqmPackage cash;
    WriteParamConfig(state, QStringLiteral("1"), cash);
    // The full text pins the order of the keys too. showZeroAmount is 0 because the box is ticked
    // and the key is inverted, whereas showCancelFund is 0 because its flag was never set.
    EXPECT_EQ(cash.GetText(), QStringLiteral("<defaultquery>1</defaultquery><showFiled>1,4</showFiled>"
                                             "<showCancelFund>0</showCancelFund><ChangeFund>1</ChangeFund>"
                                             "<InsEnableCashShow>1</InsEnableCashShow>"
                                             "<bankEnableCashShow>1</bankEnableCashShow>"
                                             "<showZeroAmount>0</showZeroAmount><stockzyEnable>0</stockzyEnable>"));
    // The packet starts with ChangeFund at "1", so the "0" expected below shows that a hidden
    // control overwrites an older value instead of leaving it.
    TqmPackage security = Packet({{QStringLiteral("ChangeFund"), QStringLiteral("1")}});
    WriteParamConfig(state, QStringLiteral("2"), security);
    EXPECT_EQ(Value(security, QStringLiteral("ChangeFund")), QStringLiteral("0"));
    EXPECT_EQ(Value(security, QStringLiteral("InsEnableCashShow")), QStringLiteral("0"));
    EXPECT_EQ(Value(security, QStringLiteral("bankEnableCashShow")), QStringLiteral("0"));
    EXPECT_EQ(Value(security, QStringLiteral("stockzyEnable")), QStringLiteral("1"));
    // Eight and not nine: the ChangeFund item that was already there is reused, not added a second
    // time.
    EXPECT_EQ(security.Count(), 8);
}

TEST(ParamConfigRules, WritingReplacesKeysInPlaceAndKeepsTheOthers) {
    // The key to be written stands between two unrelated ones, so the text comparison shows that
    // it keeps its place and that its neighbours survive.
    TqmPackage package = Packet({{QStringLiteral("layout"), QStringLiteral("x")},
                                 {QStringLiteral("cashop"), QStringLiteral("0")},
                                 {QStringLiteral("other"), QStringLiteral("y")}});
    TParamConfigState state;
    state.autoQuery = true;
    WriteParamConfig(state, QStringLiteral("4"), package);
    EXPECT_EQ(package.GetText(), QStringLiteral("<layout>x</layout><cashop>1</cashop><other>y</other>"));
    WriteParamConfig(state, QStringLiteral("5"), package);
    EXPECT_EQ(Value(package, QStringLiteral("stockzop")), QStringLiteral("1"));
    // Mode "5" adds its own key and leaves cashop from the previous write in the packet: three
    // items plus one make four.
    EXPECT_EQ(package.Count(), 4);
}

// Reading and writing back must cancel out, including the inverted showZeroAmount, where "0" is
// read as ticked and written as "0" again. stockzyEnable has to be "0" in this packet, since mode
// "1" writes that value whatever was read.
TEST(ParamConfigRules, ReadThenWriteKeepsAManagementPacket) {
    const TqmPackage original = Packet({{QStringLiteral("defaultquery"), QStringLiteral("0")},
                                        {QStringLiteral("showFiled"), QStringLiteral("3")},
                                        {QStringLiteral("showCancelFund"), QStringLiteral("1")},
                                        {QStringLiteral("ChangeFund"), QStringLiteral("0")},
                                        {QStringLiteral("InsEnableCashShow"), QStringLiteral("1")},
                                        {QStringLiteral("bankEnableCashShow"), QStringLiteral("0")},
                                        {QStringLiteral("showZeroAmount"), QStringLiteral("0")},
                                        {QStringLiteral("stockzyEnable"), QStringLiteral("0")}});
    // A copy is used because the packet is both the source and the target; the state is read
    // completely before the write begins.
    TqmPackage package = original;
    WriteParamConfig(ReadParamConfig(package, QStringLiteral("1")), QStringLiteral("1"), package);
    EXPECT_EQ(package.GetText(), original.GetText());
}

} // namespace
