// The foreign futures dialog: the contract with its extension row, the history back-fill of an overseas contract in
// the same block, the date and code checks, the security refresh, the notices and the valuation push.
#include "basedata/derivatives/contracts/FuturesInfoEdit.h"

#include <functional>

#include <QToolButton>
#include <gtest/gtest.h>

#include "basedata/derivatives/contracts/FuturesInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using Script = std::function<void(TFuturesInfoEditForm&)>;

// Works through the list frame as an operator would: a script for the dialog is queued, a frame
// button opens the dialog, and the tables, message boxes and notices are read afterwards. The
// script must be queued before the button is pressed.
class FuturesInfoEditTest : public ForeignContractsFixture {
protected:
    void SetUp() override {
        ForeignContractsFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3303;0;19;"));
        // Loads the list, in which the modification test looks up its contract.
        m_frame.RefreshQuery();
    }
    /// Adds a contract through the frame's add button: the dialog chosen, `then` run, OK pressed.
    void add(const char* market, const char* kind, const char* code, const Script& then = {}) {
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
            // Comes before `then`, because leaving the kind and contract pickers fills in the
            // month, dates, currencies and multiplier. Values a test sets itself have to come
            // after that.
            chooseFutures(form, market, kind, code);
            // An empty std::function would throw when called, so a test without extra steps skips
            // it.
            if (then) {
                then(form);
            }
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // One string per row with the fields in select order, or an empty list if the contract was not
    // saved. Tests use the empty list as proof that nothing was written.
    QStringList contract(const char* code) {
        return rows(QStringLiteral("select l_date, vc_month, l_multiple, l_kind_no, l_last_trade_date, "
                                   "l_last_settlement_date from tfuturesinfo where vc_inter_code = '%1'")
                        .arg(QLatin1String(code)));
    }
    QStringList extension(const char* code) {
        return rows(QStringLiteral("select vc_trade_currency_no, vc_margin_currency_no, vc_fee_currency_no, "
                                   "l_contract_value, en_price_interval from tmavufuturesinfo where vc_inter_code = "
                                   "'%1'")
                        .arg(QLatin1String(code)));
    }

    TFuturesInfoSetFrameForm m_frame;
};

TEST_F(FuturesInfoEditTest, AnOverseasContractIsCopiedForEachTradingDayUpToTheMarketsDate) {
    add("8", "11", "GEH7");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // GEH7 reads as product GE, month letter H for March and year digit 7, hence 202703. The
    // contract itself carries the market's date 20261230; its history copies carry the days
    // before.
    EXPECT_EQ(contract("80000011"), QStringList{QStringLiteral("20261230|202703|25|11|20270325|20270325")});
    EXPECT_EQ(extension("80000011"), QStringList{QStringLiteral("USD|USD|USD|2|0")});
    // From the trading day before the business date to the day before the market's date; the holiday and the
    // weekend get no copy.
    EXPECT_EQ(historyDates("thisfuturesinfo", "80000011"),
              QStringList({"20261223", "20261224", "20261228", "20261229"}));
    // Shows that the copies carry the contract's own month and kind, not just the right dates.
    EXPECT_EQ(rows("select count(1) from thisfuturesinfo where vc_month = '202703' and l_kind_no = 11"),
              QStringList{QStringLiteral("4")});
    // The stored procedure gave the security the contract's currency.
    EXPECT_EQ(rows("select vc_currency_no, vc_trade_currency_no from tstockinfo where vc_inter_code = '80000011'"),
              QStringList{QStringLiteral("USD|USD")});
    // The number after the colon is 1 for an added contract; the modification test expects 3.
    EXPECT_TRUE(notices().contains(QStringLiteral("TFuturesInfo|80000011:1"))) << notices().join(u' ').toStdString();
    EXPECT_TRUE(notices().contains(QStringLiteral("TFUNDINFO:0"))) << notices().join(u' ').toStdString();
}

TEST_F(FuturesInfoEditTest, DaysThatAlreadyHaveACopyKeepIt) {
    // The month 209912 marks this row, as a copy of GEH7 would carry 202703. If the back-fill
    // overwrote the day, the mark would be gone.
    execute(QStringLiteral("insert into thisfuturesinfo (vc_inter_code, l_date, vc_month) values ('80000011', "
                           "20261228, '209912')"));
    add("8", "11", "GEH7");
    EXPECT_EQ(rows("select l_date, vc_month from thisfuturesinfo where vc_inter_code = '80000011' order by l_date"),
              QStringList({"20261223|202703", "20261224|202703", "20261228|209912", "20261229|202703"}));
}

TEST_F(FuturesInfoEditTest, AFailingCopyTakesTheContractAndItsExtensionBackWithIt) {
    // A copy that stands for the market's date already: the block's first copy collides with it.
    execute(QStringLiteral("insert into thisfuturesinfo (vc_inter_code, l_date, vc_month) values ('80000011', "
                           "20261230, '209912')"));
    // A copy is inserted with the contract's own date and then moved to its trading day by an
    // update. That is why a row for 20261230 gets in the way although that day needs no copy.
    add("8", "11", "GEH7");
    EXPECT_EQ(contract("80000011"), QStringList());
    EXPECT_EQ(extension("80000011"), QStringList());
    // Only the row inserted above is left, so no copy for an earlier day survived either.
    EXPECT_EQ(historyDates("thisfuturesinfo", "80000011"), QStringList{QStringLiteral("20261230")});
}

TEST_F(FuturesInfoEditTest, ADomesticContractGetsNoHistory) {
    add("n", "13", "IF2703");
    EXPECT_EQ(contract("80000015").size(), 1);
    EXPECT_EQ(historyDates("thisfuturesinfo", "80000015"), QStringList());
}

TEST_F(FuturesInfoEditTest, ALastTradeDateOnAClosedDayIsMovedOnRequestAndSavedOnlyByTheNextPress) {
    QStringList afterFirstPress;
    add("8", "11", "GEH7", [&](TFuturesInfoEditForm& form) {
        // 2 January 2027 is a Saturday and the next trading day is Monday the 4th. The delivery
        // date of the 5th is open and still later than the moved date, so it raises no question of
        // its own.
        form.dtpLastTradeDate->SetDateInt(20270102);
        form.dtpDeliveryDate->SetDateInt(20270105);
        // Must be queued before the click, since the question is asked while the click is being
        // handled.
        m_ui.pushAnswer(mavu::host::MbResult::Yes);
        form.btnOk->click();
        // Read while the dialog is still open. The list then holds the contract's rows, if there
        // are any, plus the moved date, so a single entry means that the first press saved
        // nothing.
        afterFirstPress = contract("80000011");
        afterFirstPress.append(QString::number(form.dtpLastTradeDate->DateInt()));
    });
    EXPECT_EQ(afterFirstPress, QStringList{QStringLiteral("20270104")});
    // Guards front(), which must not be called on an empty list.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().front().caption, QStringLiteral("提示"));
    // Exactly one box in all: the second press, made by add(), finds both dates open and saves
    // without asking.
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("设置最后交易日非交易日,当前日期的下一个交易日为：2027-01-04\n\r"
                                         "是否切换至该日期")});
    EXPECT_EQ(contract("80000011"), QStringList{QStringLiteral("20261230|202703|25|11|20270104|20270105")});
}

TEST_F(FuturesInfoEditTest, ADeliveryDateOnAClosedDayIsAskedAboutAndNotSaved) {
    m_ui.pushAnswer(mavu::host::MbResult::No);
    add("8", "11", "GEH7", [&](TFuturesInfoEditForm& form) {
        form.dtpLastTradeDate->SetDateInt(20270104);
        // 9 January 2027 is a Saturday, so Monday the 11th is offered. The last trade date is an
        // open day and comes earlier, which leaves the delivery date as the sole cause of the
        // question.
        form.dtpDeliveryDate->SetDateInt(20270109);
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("设置交割日非交易日,当前日期的下一个交易日为：2027-01-11\n\r"
                                                          "是否切换至该日期")});
    EXPECT_EQ(contract("80000011"), QStringList());
}

TEST_F(FuturesInfoEditTest, ADeliveryDateBeforeTheLastTradeDateIsRefused) {
    add("8", "11", "GEH7", [](TFuturesInfoEditForm& form) {
        // Both dates are trading days, so no closed-day question comes first and only their order
        // is at fault. Equal dates pass, as the modification test shows.
        form.dtpLastTradeDate->SetDateInt(20270105);
        form.dtpDeliveryDate->SetDateInt(20270104);
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("最后交易日不能晚于交割日!")});
    EXPECT_EQ(contract("80000011"), QStringList());
}

TEST_F(FuturesInfoEditTest, KindOneSeventyNineDeliversOnTheTradingDayBeforeTheNextMonth) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        chooseFutures(form, "8", "179", "CLH7");
        EXPECT_EQ(form.edtMonth->GetAsString(), QStringLiteral("202703"));
        EXPECT_EQ(form.dtpLastTradeDate->DateInt(), 20270325);
        // 31 March 2027 is the last trading day before April. For kind 11 the delivery date equals
        // the last trade date, 20270325, so the kind makes the difference here.
        EXPECT_EQ(form.dtpDeliveryDate->DateInt(), 20270331);
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("80000013"));
    });
    m_frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

TEST_F(FuturesInfoEditTest, TheKindGivesCurrenciesMultiplierAndContractUnit) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        chooseFutures(form, "8", "11", "GEH7");
        EXPECT_EQ(form.fmTradeCurrency->GetValue(), QStringLiteral("USD"));
        EXPECT_EQ(form.fmFeeCurrency->GetValue(), QStringLiteral("USD"));
        // The margin currency cannot be edited, yet a saved contract has USD there like the other
        // two currencies.
        EXPECT_TRUE(form.fmMarginCurrency->ReadOnly());
        EXPECT_EQ(form.edtMultiple->GetAsString(), QStringLiteral("25"));
        EXPECT_EQ(form.edtContractValue->GetAsString(), QStringLiteral("2"));
        // Market 8 closes at three in the afternoon; the record date is the market's latest security date.
        EXPECT_EQ(form.dtpLastTradeTime->TimeInt(), 150000);
        EXPECT_EQ(form.dtpDate->DateInt(), 20261230);
    });
    m_frame.btnAddClick();
}

// A code typed for a kind, and the message that must refuse it.
struct CodeCase : testsupport::LabelledCase {
    const char* kind;
    const char* code;
    const char* message;
};

class ContractCodeTest : public FuturesInfoEditTest, public testing::WithParamInterface<CodeCase> {};

// A code that breaks the kind's rule is refused with the rule's message and leaves the month as it was.
TEST_P(ContractCodeTest, IsRefusedWithItsMessage) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        // Enters a valid code first so that the month holds 202703. Without it the check that a
        // refused code leaves the month alone would prove nothing.
        chooseFutures(form, "8", GetParam().kind, "GEH7");
        form.fmContract->setValueAsString(QLatin1String(GetParam().code));
        EXPECT_FALSE(form.fmContractExit());
        EXPECT_EQ(form.edtMonth->GetAsString(), QStringLiteral("202703"));
    });
    m_frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().message)});
}

// Measured against GEH7: GEH27 is one character too long, CLH7 starts with another product, A is
// not one of the futures month letters, and GEHX has a letter in place of the year digit. The
// first and last cases share one message.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContractCodeTest,
    testing::Values(CodeCase{{"LengthDiffers"}, "11", "GEH27", "合约代码输入有误，请重新输入！"},
                    CodeCase{{"OtherKindCode"}, "11", "CLH7", "类型代码有误，请检查品种是否正确维护！"},
                    CodeCase{{"NoMonthLetter"}, "11", "GEA7", "代码月份有误，请检查品种是否正确维护！"},
                    CodeCase{{"YearNoNumber"}, "11", "GEHX", "合约代码输入有误，请重新输入！"}));

TEST_F(FuturesInfoEditTest, AMonthThatFormsNoDateIsRefused) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        // Month 13 forms no date, so leaving the field fails with a message; 202712 then passes
        // and adds no second box.
        form.edtMonth->SetAsString(QStringLiteral("202713"));
        EXPECT_FALSE(form.edtMonthExit());
        form.edtMonth->SetAsString(QStringLiteral("202712"));
        EXPECT_TRUE(form.edtMonthExit());
    });
    m_frame.btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("合约月份不合法")});
}

TEST_F(FuturesInfoEditTest, AContractWithAnExtensionRowButNoContractRowIsRefused) {
    // 80000011 is the code that the next GEH7 gets, so the new contract meets this leftover
    // extension row.
    execute(QStringLiteral("insert into tmavufuturesinfo (vc_inter_code) values ('80000011')"));
    add("8", "11", "GEH7");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条境外期货扩展信息已存在,请重新录入!")});
    EXPECT_EQ(contract("80000011"), QStringList());
}

TEST_F(FuturesInfoEditTest, AModificationUpdatesTheExtensionInTheSameBlock) {
    // The modify button works on the list's current row, so the contract has to be located first.
    m_frame.LocateKey(QStringLiteral("VC_INTER_CODE|80000001"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        EXPECT_EQ(form.fmContract->valueAsString(), QStringLiteral("ESH7"));
        EXPECT_EQ(form.fmKind->GetValue(), QStringLiteral("1"));
        form.dtpLastTradeDate->SetDateInt(20270104);
        form.dtpDeliveryDate->SetDateInt(20270104);
        form.edtPriceInterval->SetAsString(QStringLiteral("0.25"));
        form.btnOk->click();
    });
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows("select l_last_trade_date from tfuturesinfo where vc_inter_code = '80000001'"),
              QStringList{QStringLiteral("20270104")});
    // 0.25 reads back as .25 because the database's number text drops the leading zero. The
    // currencies and the contract unit were not touched and keep their values.
    EXPECT_EQ(extension("80000001"), QStringList{QStringLiteral("USD|USD|USD|1|.25")});
    EXPECT_TRUE(notices().contains(QStringLiteral("TFuturesInfo|80000001:3"))) << notices().join(u' ').toStdString();
}

// Each case enters one value into an otherwise valid dialog, so a refusal can only come from that
// field.
class FuturesFieldRefusalTest : public FuturesInfoEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(FuturesFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    add("8", "11", "GEH7",
        [](TFuturesInfoEditForm& form) { EnterFieldValue(form, GetParam().control, GetParam().value); });
    const QString box = QString::fromUtf8(GetParam().box);
    // An empty box text stands for an accepted value: no message, and both the contract and its
    // extension row exist. Otherwise there is exactly one message and neither row.
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(contract("80000011").size(), box.isEmpty() ? 1 : 0);
    EXPECT_EQ(extension("80000011").size(), box.isEmpty() ? 1 : 0);
}

// Limits are tried on both sides: a price of 99999999.99999999 is saved and 100000000 refused; a
// quantity of 1000000000000 is saved and one more refused; nine characters pass and ten do not.
INSTANTIATE_TEST_SUITE_P(
    Fields, FuturesFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"EmptySettlementGroup"}, "edtSettlementGroup", "", "结算组代码不能为空！"},
        FieldRefusalCase{{"LongProductGroup"}, "edtProductGroup", "ABCDEFGHIJ", "产品组代码长度不能超过9个字节！"},
        FieldRefusalCase{{"ProductOfNineCharacters"}, "edtProduct", "ABCDEFGHI", ""},
        FieldRefusalCase{{"EmptyMultiplier"}, "edtMultiple", "", "合约乘数不能为空！"},
        FieldRefusalCase{{"EmptyContractUnit"}, "edtContractValue", "", "合约单位不能为空！"},
        FieldRefusalCase{{"PriceAboveItsMaximum"}, "edtPrice", "100000000", "结算价不能大于99999999.99999999！"},
        FieldRefusalCase{{"LargestPrice"}, "edtPrice", "99999999.99999999", ""},
        FieldRefusalCase{
            {"StepAboveItsMaximum"}, "edtPriceInterval", "100000000", "最小价差不能大于99999999.99999999！"},
        FieldRefusalCase{
            {"BuyLimitAboveItsMaximum"}, "edtBuyMax", "1000000000001", "限价最大买入数量不能大于1000000000000！"},
        FieldRefusalCase{{"LargestPositionLimit"}, "edtPositionLimit", "1000000000000", ""}),
    testsupport::byLabel);

} // namespace
