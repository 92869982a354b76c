// The foreign option dialog: strike and contract type from the code, the time and date checks, the duplicate
// check, the history back-fill and the security refresh; the option list with its dictionary names.
#include "basedata/derivatives/contracts/OptionInfoEdit.h"

#include <functional>

#include <gtest/gtest.h>

#include "basedata/derivatives/contracts/OptionInfoSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Multiple and strike are kept as text, as the function takes and returns them; an empty strike
// stands for nothing derived.
struct StrikeCase : testsupport::LabelledCase {
    const char* code;
    const char* multiple;
    const char* strike;
};

class StrikeOfCodeTest : public testing::TestWithParam<StrikeCase> {};

// For OGE05000C7 the digit run is 05000, and with multiple 100 the strike is 5000 / 100 = 50.
TEST_P(StrikeOfCodeTest, IsTheDigitRunDividedByTheMultiple) {
    // The comparison is textual: 00050 with multiple 100 must give .5, and 0.5 would fail.
    EXPECT_EQ(StrikeOfCode(QLatin1String(GetParam().code), QLatin1String(GetParam().multiple)),
              QLatin1String(GetParam().strike));
}

// The digits run from the code's first digit to its last two characters; a multiple of 0 or none derives nothing.
INSTANTIATE_TEST_SUITE_P(Codes, StrikeOfCodeTest,
                         testing::Values(StrikeCase{{"KindDigitsMonthYear"}, "OGE05000C7", "100", "50"},
                                         StrikeCase{{"LeadingZerosGo"}, "OGE00500C7", "1", "500"},
                                         StrikeCase{{"AFractionKeepsNoLeadingZero"}, "OGE00050C7", "100", ".5"},
                                         StrikeCase{{"ZeroMultiple"}, "OGE05000C7", "0", ""},
                                         StrikeCase{{"MissingMultiple"}, "OGE05000C7", "", ""},
                                         StrikeCase{{"NoDigits"}, "OGEABCC7", "100", ""},
                                         StrikeCase{{"DigitsOnlyInTheLastTwo"}, "OGEC7", "100", ""},
                                         StrikeCase{{"LettersAmongTheDigits"}, "OGE05X00C7", "100", ""}));

// The expected type is 1 for a call and 2 for a put.
struct TypeCase : testsupport::LabelledCase {
    const char* code;
    const char* type;
};

class WarrantTypeOfCodeTest : public testing::TestWithParam<TypeCase> {};

// Letters A to L in the second to last place give 1 and everything else gives 2. That includes a
// lower-case c and a code too short to have such a letter, so 2 is the fallback and not proof of a
// put code.
TEST_P(WarrantTypeOfCodeTest, FollowsTheSecondToLastLetter) {
    EXPECT_EQ(WarrantTypeOfCode(QLatin1String(GetParam().code)), QLatin1String(GetParam().type));
}

// No name generator is passed here, so gtest numbers these cases and does not use their labels.
INSTANTIATE_TEST_SUITE_P(Codes, WarrantTypeOfCodeTest,
                         testing::Values(TypeCase{{"FirstCallLetter"}, "OGE05000A7", "1"},
                                         TypeCase{{"LastCallLetter"}, "OGE05000L7", "1"},
                                         TypeCase{{"FirstPutLetter"}, "OGE05000M7", "2"},
                                         TypeCase{{"LowerCase"}, "OGE05000c7", "2"}, TypeCase{{"TooShort"}, "C", "2"}));

using Script = std::function<void(TOptionInfoEditForm&)>;

// Opens the option list and enters options through its add dialog, then reads the stored rows
// back. The list frame is initialised and queried after the base SetUp, as the add and modify
// buttons work on it.
class OptionInfoEditTest : public ForeignContractsFixture {
protected:
    void SetUp() override {
        ForeignContractsFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3316;0;119;"));
        m_frame.RefreshQuery();
    }
    /// Adds option `code` of kind `kind` on market 8 with trading hours 09:30 to 16:00; `then` runs before OK.
    void add(const char* kind, const char* code, const Script& then = {}) {
        // The script is queued first and runs inside btnAddClick below. It captures by value, so
        // it keeps its own copy of `then`; the two text pointers are only copied as pointers and
        // must stay valid until the dialog has run.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TOptionInfoEditForm&>(dialog);
            form.fmMarket->SetValue(QStringLiteral("8"));
            // The handlers are called by hand in the order market, kind, contract. The contract's
            // exit handler has to come last, because the strike it derives depends on the multiple
            // of the chosen kind.
            form.fmMarketChange();
            form.fmMarketExit();
            form.fmKind->SetValue(QLatin1String(kind));
            form.fmKindChange();
            form.fmKindExit();
            form.fmContract->setValueAsString(QLatin1String(code));
            form.fmContractExit();
            form.cboOptionType->setValueAsString(QStringLiteral("1"));
            form.dtpBeginTradeTime->SetTimeInt(93000);
            form.dtpEndTradeTime->SetTimeInt(160000);
            // Running here, `then` sees the values derived from the code and can override the
            // default times above. An empty std::function would throw when called, hence the
            // check.
            if (then) {
                then(form);
            }
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // Gives one text per stored row with the columns joined by bars, and an empty list when the
    // option was not saved.
    QStringList option(const char* code) {
        return rows(QStringLiteral("select l_date, l_kind_no, vc_month, c_warrant_type, l_multiplier_unit, "
                                   "en_exercise_price, l_end_date, l_exercise_date, l_expire_date, vc_currency_no "
                                   "from tmavuoptionproperty where vc_inter_code = '%1'")
                        .arg(QLatin1String(code)));
    }

    TOptionInfoSetFrameForm m_frame;
};

TEST_F(OptionInfoEditTest, TheCodeGivesStrikeTypeMonthAndDatesAndTheHistoryIsFilledIn) {
    add("12", "OGE05000C7");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // Only market, kind, code, option type and times were entered. From OGE05000C7 the C gives a
    // call (1) and, with the 7, month 202703; digits 05000 give strike 50. The three end dates are
    // all 20270325, and the currency is USD.
    EXPECT_EQ(option("80000014"),
              QStringList{QStringLiteral("20261230|12|202703|1|25|50|20270325|20270325|20270325|USD")});
    // The filled-in days all lie before the row's own date 20261230, and 20261225 to 20261227 are
    // left out.
    EXPECT_EQ(historyDates("thismavuoptionproperty", "80000014"),
              QStringList({"20261223", "20261224", "20261228", "20261229"}));
    // The saved currency must also reach the security's row in tstockinfo, not just the option
    // property row.
    EXPECT_EQ(rows("select vc_currency_no from tstockinfo where vc_inter_code = '80000014'"),
              QStringList{QStringLiteral("USD")});
    // The option window announces nothing.
    EXPECT_FALSE(notices().join(u' ').contains(QStringLiteral("TMAVUOPTIONPROPERTY"), Qt::CaseInsensitive));
}

TEST_F(OptionInfoEditTest, AKindWithoutAMultipleLeavesTheStrikeAndDerivesTheRest) {
    add("14", "OZ12345M7", [](TOptionInfoEditForm& form) {
        // The code holds the digits 12345, but without a multiple for kind 14 no strike is derived
        // and the edit keeps 0.
        EXPECT_EQ(form.edtExercisePrice->GetAsString(), QStringLiteral("0"));
        // A value other than 0 shows that a second pass through the exit handler leaves the strike
        // alone, and does not reset it.
        form.edtExercisePrice->SetAsString(QStringLiteral("7"));
        form.fmContractExit();
        EXPECT_EQ(form.edtExercisePrice->GetAsString(), QStringLiteral("7"));
        // The M in the code gives type 2 and, together with the 7, month 202701.
        EXPECT_EQ(form.cboWarrantType->GetAsString(), QStringLiteral("2"));
        EXPECT_EQ(form.edtMonth->GetAsString(), QStringLiteral("202701"));
        EXPECT_FALSE(form.edtExercisePrice->isEnabled());
    });
    EXPECT_EQ(option("80000016").size(), 1);
}

// Times are integers in the form HHMMSS and dates in the form YYYYMMDD, so 93000 is 09:30:00.
struct RefusedCase : testsupport::LabelledCase {
    int beginTime;
    int endTime;
    int startDate;
    int endDate;
    const char* message;
};

// WithParamInterface adds only the parameter; the fixture already derives from testing::Test, and
// TestWithParam would bring in a second copy of that base.
class RefusedOptionTest : public OptionInfoEditTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOptionTest, NothingIsWritten) {
    // These values replace the valid times that add() has set, since the script runs after them
    // and just before OK.
    add("12", "OGE05000C7", [](TOptionInfoEditForm& form) {
        form.dtpBeginTradeTime->SetTimeInt(GetParam().beginTime);
        form.dtpEndTradeTime->SetTimeInt(GetParam().endTime);
        form.dtpStartDate->SetDateInt(GetParam().startDate);
        form.dtpEndDate->SetDateInt(GetParam().endDate);
    });
    // Comparing the whole list also proves that one refusal raises one box and no second message
    // follows.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(option("80000014"), QStringList());
}

// Each case breaks a single rule and keeps the other pair valid. Equal times and equal dates are
// refused as well, so both comparisons are strict.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedOptionTest,
    testing::Values(RefusedCase{{"EqualTimes"}, 93000, 93000, 20261224, 20270325, "开始交易时间必须小于结束交易时间!"},
                    RefusedCase{{"LateBegin"}, 170000, 160000, 20261224, 20270325, "开始交易时间必须小于结束交易时间!"},
                    RefusedCase{{"EqualDates"}, 93000, 160000, 20270325, 20270325, "首交易日必须小于最后交易日!"}));

TEST_F(OptionInfoEditTest, ASecondRowForAContractIsRefused) {
    // 80000014 is the security behind code OGE05000C7, so this row collides with the one the
    // dialog is about to add.
    execute(QStringLiteral("insert into tmavuoptionproperty (vc_inter_code, l_kind_no) values ('80000014', 12)"));
    add("12", "OGE05000C7");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条境外期权属性信息已存在,请重新录入!")});
    // A count of 1 means the refused add left the existing row alone and put no second one beside
    // it.
    EXPECT_EQ(rows("select count(1) from tmavuoptionproperty where vc_inter_code = '80000014'"), QStringList{"1"});
}

TEST_F(OptionInfoEditTest, TheListNamesExerciseStyleContractTypeAndKind) {
    add("12", "OGE05000C7");
    m_frame.RefreshQuery();
    const TGridRecords& grid = m_frame.dbgridEhInfo->model();
    // ASSERT stops the test here when the row is missing, before cells of a row that does not
    // exist are read.
    ASSERT_EQ(grid.rowCount(), 1);
    // 行权方式, 合约类别 and 期权品种.
    EXPECT_EQ(grid.index(0, 7).data().toString(), QStringLiteral("欧式"));
    EXPECT_EQ(grid.index(0, 8).data().toString(), QStringLiteral("认购"));
    EXPECT_EQ(grid.index(0, 21).data().toString(), QStringLiteral("欧洲美元期权"));
}

TEST_F(OptionInfoEditTest, AModificationKeepsTheContractAndShowsItsUnderlying) {
    // The row stores HKD although the currency of kind 12 is USD, so USD in the dialog and after
    // saving can only have come from the kind.
    execute(QStringLiteral(
        "insert into tmavuoptionproperty (vc_inter_code, l_date, vc_target_code, vc_target_type, c_option_type, "
        "l_kind_no, vc_month, c_warrant_type, l_multiplier_unit, en_exercise_price, l_start_date, l_end_date, "
        "l_exercise_date, l_expire_date, l_begin_trade_time, l_end_trade_time, vc_currency_no) values ('80000014', "
        "20261224, '80000001', 'R', '1', 12, '202703', '1', 25, 50, 20261224, 20270325, 20270325, 20270325, 93000, "
        "160000, 'HKD')"));
    m_frame.RefreshQuery();
    m_frame.LocateKey(QStringLiteral("VC_INTER_CODE|80000014"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TOptionInfoEditForm&>(dialog);
        EXPECT_EQ(form.fmContract->valueAsString(), QStringLiteral("OGE05000C7"));
        EXPECT_TRUE(form.fmContract->ReadOnly());
        // The row holds the internal code 80000001, while the picker shows the contract code ESH7
        // that belongs to it.
        EXPECT_EQ(form.fmTarget->valueAsString(), QStringLiteral("ESH7"));
        EXPECT_TRUE(form.fmTarget->ReadOnly());
        EXPECT_EQ(form.fmTargetType->GetValue(), QStringLiteral("R"));
        // The currencies follow the kind.
        EXPECT_EQ(form.fmCurrency->GetValue(), QStringLiteral("USD"));
        // The settlement price is the one value the script changes; the currency in the saved row
        // changes without being entered.
        form.edtSettlePrice->SetAsString(QStringLiteral("3.5"));
        form.btnOk->click();
    });
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows("select en_settle_price, vc_currency_no, vc_target_type from tmavuoptionproperty"),
              QStringList{QStringLiteral("3.5|USD|R")});
    // Unlike an add, saving a modification fills in no history rows.
    EXPECT_EQ(historyDates("thismavuoptionproperty", "80000014"), QStringList());
}

// Reuses the add() of the option fixture, so every case starts from an otherwise valid option and
// only the named field decides the result.
class OptionFieldRefusalTest : public OptionInfoEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

// The month, multiplier and strike follow from the code and are disabled by then: the prices and the kind remain.
TEST_P(OptionFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    add("12", "OGE05000C7",
        [](TOptionInfoEditForm& form) { EnterFieldValue(form, GetParam().control, GetParam().value); });
    // An empty box text marks a value that must be accepted: then no message appears and one row
    // is stored. With a text, that message alone appears and no row is stored.
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(option("80000014").size(), box.isEmpty() ? 1 : 0);
}

// The price limit is tested on both sides: 99999999.99999999 is saved, and 100000000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, OptionFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"NoKind"}, "fmKind", "", "期权品种不能为空!"},
        FieldRefusalCase{
            {"SettlementPriceAboveItsMaximum"}, "edtSettlePrice", "100000000", "今结算价不能大于99999999.99999999！"},
        FieldRefusalCase{{"LargestSettlementPrice"}, "edtSettlePrice", "99999999.99999999", ""},
        FieldRefusalCase{
            {"StepAboveItsMaximum"}, "edtPriceInterval", "100000000", "最小价差不能大于99999999.99999999！"}),
    testsupport::byLabel);

} // namespace
