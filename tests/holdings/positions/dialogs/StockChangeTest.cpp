#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockChange.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/window/StockDialogMakers.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

constexpr int kNo = 7;

class StockChangeTest : public StockDialogsFixture {
protected:
    /// The dialog of a new operation on combi 11's position in `interCode`, shown so that its presets ran.
    std::unique_ptr<TfrStockChange> open(const QString& interCode = QStringLiteral("600000SH"),
                                         const QString& positionFlag = QStringLiteral("1")) {
        auto dialog = std::make_unique<TfrStockChange>(nullptr, TStockDialogSetup{.FundId = "1",
                                                                                  .CombiId = "11",
                                                                                  .StockholderId = "A001",
                                                                                  .Seat = "S01",
                                                                                  .InvestType = "1",
                                                                                  .InterCode = interCode,
                                                                                  .PositionFlag = positionFlag});
        dialog->show();
        return dialog;
    }
    static void enter(TfrStockChange& dialog, const char* code, const char* amount) {
        ComboLocateValue(dialog.cboOperType, QString::fromLatin1(code));
        dialog.cboOperTypeChange();
        dialog.cboOperTypeValidate();
        dialog.edtAmount->setText(QString::fromLatin1(amount));
    }
};

TEST_F(StockChangeTest, TheOperationTypesFollowTheSettingsAndNeverOffer215Or216) {
    const struct {
        const char* lock;
        const char* quotaSh;
        int count;
    } cases[] = {{"0", "0", 12}, {"1", "0", 14}, {"0", "1", 14}, {"1", "1", 16}};
    for (const auto& c : cases) {
        setParameter(60890, QString::fromLatin1(c.lock));
        setParameter(60519, QString::fromLatin1(c.quotaSh));
        const auto dialog = open();
        const QStringList types = dialog->cboOperType->Items();
        EXPECT_EQ(types.size(), c.count) << c.lock << c.quotaSh;
        EXPECT_EQ(qmGetCol(types.value(0), 0), QStringLiteral("201"));
        for (const QString& type : types) {
            EXPECT_NE(qmGetCol(type, 0), QStringLiteral("215"));
            EXPECT_NE(qmGetCol(type, 0), QStringLiteral("216"));
        }
    }
}

TEST_F(StockChangeTest, ThePresetsFillThePositionAndItsTwelveFigures) {
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 100, l_unfrozen_amount = 30 where l_unit_id = 1"));
    const auto dialog = open();
    EXPECT_EQ(dialog->fmFund->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(dialog->fmCombi->columnValue(2), QStringLiteral("11"));
    EXPECT_EQ(dialog->fmWzSC->GetInterCode(), QStringLiteral("600000SH"));
    EXPECT_EQ(dialog->fmStockHolder->GetValue(), QStringLiteral("A001"));
    EXPECT_EQ(dialog->fmSeat->GetValue(), QStringLiteral("S01"));
    EXPECT_EQ(dialog->fmEnableDate->DateInt(), 20261224);
    EXPECT_TRUE(dialog->pnlInvest->isHidden());
    EXPECT_FALSE(dialog->fmDictHoldType->isEnabled());
    EXPECT_EQ(
        QStringList({dialog->stxtCurAmount->text(), dialog->stxtEnableAmount->text(), dialog->stxtFrozenAmount->text(),
                     dialog->stxtUnCirAmount->text(), dialog->stxtYjUnCirAmount->text()}),
        (QStringList{"1,000.00", "930.00", "100.00", "60.00", "25.00"}));
}

TEST_F(StockChangeTest, ARecordedIncreaseSendsTheTabledFieldsInOrderAndApplies) {
    recordCalls();
    const auto dialog = open();
    enter(*dialog, "201", "100");
    dialog->edtCost->setText(QStringLiteral("0"));
    dialog->btnOkClick();
    ASSERT_EQ(m_calls, QStringList{"svc_mavu_changestock"}) << m_ui.boxTexts().join(u'/').toStdString();
    const TqmPackage sent(m_requests.at(0));
    QStringList names;
    for (int i = 0; i < sent.Count(); ++i) {
        names.append(sent.Name(i));
    }
    EXPECT_EQ(names, (QStringList{"l_busin_no",
                                  "l_batch_no",
                                  "l_date",
                                  "l_fund_id",
                                  "l_basecombi_id",
                                  "l_target_fund",
                                  "l_target_combi",
                                  "l_operate_enable_date",
                                  "l_operate_disable_date",
                                  "l_operator_no",
                                  "l_check_operator",
                                  "l_frozen_no",
                                  "en_occur_amount",
                                  "en_price",
                                  "en_occur_cost",
                                  "en_occur_profit",
                                  "c_invest_type",
                                  "c_target_invest_type",
                                  "c_adjust_invest",
                                  "vc_adjust_profit",
                                  "c_check_flag",
                                  "c_deal_flag",
                                  "vc_stockholder_id",
                                  "vc_bind_seat",
                                  "vc_busin_opflag",
                                  "vc_inter_code",
                                  "vc_memo",
                                  "vc_check_memo",
                                  "vc_computer_name",
                                  "vc_mac",
                                  "vc_volserial_no",
                                  "c_position_flag"}));
    EXPECT_EQ(item(sent, "c_adjust_invest"), QStringLiteral("0"));
    EXPECT_EQ(item(sent, "vc_adjust_profit"), QStringLiteral("0"));
    EXPECT_EQ(item(sent, "vc_memo"), QStringLiteral("证券增加(手工)"));
    EXPECT_TRUE(dialog->Done());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount from tunitstock where l_unit_id = 1")), QStringList{"1100"});
}

TEST_F(StockChangeTest, ACostMakesTheAdjustFlagsOne) {
    recordCalls();
    const auto dialog = open();
    enter(*dialog, "201", "100");
    dialog->edtCost->setText(QStringLiteral("500"));
    dialog->btnOkClick();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "c_adjust_invest"), QStringLiteral("1"));
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "vc_adjust_profit"), QStringLiteral("1"));
}

TEST_F(StockChangeTest, AQueuedIncreaseTellsEveryoneAndLeavesDoneFalse) {
    setParameter(30208, QStringLiteral("1"));
    TMessageClient client(database());
    const auto dialog = open();
    enter(*dialog, "201", "100");
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该操作需要复核,已成功插入复核队列!"});
    const QString businNo = operations(QStringLiteral("l_busin_no")).value(0);
    EXPECT_EQ(
        rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title, l_receiver "
                            "from tmavumessage")),
        QStringList{QStringLiteral("432|1|201|") + businNo + QStringLiteral("|1|11|1||成长基金 证券调整需要复核!|-1")});
    EXPECT_FALSE(dialog->Done());
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount from tunitstock where l_unit_id = 1")), QStringList{"1000"});
}

struct RefusalCase {
    const char* name;
    const char* setup;
    const char* code;
    const char* amount;
    const char* refusal;
};

class StockChangeRefusalTest : public StockChangeTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(StockChangeRefusalTest, AShortQuantityIsRefusedAndNothingSent) {
    const RefusalCase& c = GetParam();
    for (const QString& statement : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts)) {
        execute(statement);
    }
    recordCalls();
    const auto dialog = open();
    enter(*dialog, c.code, c.amount);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(c.refusal)});
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_FALSE(dialog->Done());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StockChangeRefusalTest,
    testing::Values(RefusalCase{"AboveUsable", "", "202", "1100", "证券的可用数量不足,不允许继续减少!"},
                    RefusalCase{"PendingWithoutFrozen",
                                "update tspecstock set l_uncirculated_amount = 1000 where l_unit_id = 1; "
                                "update tunitstock set l_frozen_amount = 500 where l_unit_id = 1",
                                "212", "1000", "证券的冻结数量不足,不允许继续减少!"},
                    RefusalCase{"NoPledge", "", "242", "100", "证券的质押数量不足,不允许继续减少质押!"},
                    RefusalCase{"ZeroQuantity", "", "201", "0", "请输入正确的调整数量!"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(StockChangeTest, TheUnitQuestionAsksOnlyForPartsOfAUnit) {
    const struct {
        const char* amount;
        bool asks;
    } cases[] = {{"150", true}, {"200", false}};
    for (const auto& c : cases) {
        recordCalls();
        const auto dialog = open();
        enter(*dialog, "201", c.amount);
        m_ui.pushAnswer(kNo);
        const size_t before = m_ui.boxes().size();
        dialog->btnOkClick();
        const QStringList asked = m_ui.boxTexts().mid(int(before));
        EXPECT_EQ(asked.contains(QStringLiteral("调整数量不是数量最小单位100的整数倍,是否继续?")), c.asks) << c.amount;
        EXPECT_EQ(dialog->Done(), !c.asks) << c.amount;
    }
}

TEST_F(StockChangeTest, OptionPricesKeepToTheirStepAndTheShortCostTurnsNegative) {
    const auto dialog = open(QStringLiteral("10000001"), QStringLiteral("2"));
    ASSERT_EQ(dialog->fmWzSC->GetInterCode(), QStringLiteral("10000001"));
    EXPECT_TRUE(dialog->fmDictHoldType->isEnabled());
    EXPECT_EQ(dialog->fmDictHoldType->Items().size(), 3);
    dialog->fmDictHoldType->SetValue(QStringLiteral("2"));
    enter(*dialog, "201", "10");
    dialog->edtPrice->setText(QStringLiteral("1.23456"));
    EXPECT_FALSE(dialog->edtPriceValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"成本单价在最小价差[0.0001]范围外!"});
    dialog->edtPrice->setText(QStringLiteral("1.2345"));
    EXPECT_TRUE(dialog->edtPriceValidate());
    dialog->edtPrice->setText(QStringLiteral("0.5"));
    EXPECT_TRUE(dialog->edtPriceValidate());
    EXPECT_EQ(dialog->edtCost->text(), QStringLiteral("-50,000.00"));
    dialog->edtPrice->clear();
    dialog->edtCostChange();
    EXPECT_EQ(FormattedStrToFloat(dialog->edtPrice->text()), 0.5);
}

TEST_F(StockChangeTest, ACoveredShortMayNotExceedTheOpenLock) {
    const struct {
        const char* amount;
        bool refused;
    } cases[] = {{"3", true}, {"2", false}};
    for (const auto& c : cases) {
        recordCalls();
        const auto dialog = open(QStringLiteral("10000001"), QStringLiteral("b"));
        ASSERT_EQ(dialog->fmDictHoldType->GetValue(), QStringLiteral("b"));
        enter(*dialog, "201", c.amount);
        const size_t before = m_ui.boxes().size();
        dialog->btnOkClick();
        EXPECT_EQ(m_ui.boxTexts()
                      .mid(int(before))
                      .contains(QStringLiteral("备兑空仓的增加数量不能大于当前锁定-当前解锁-当前备兑占用！")),
                  c.refused)
            << c.amount;
        EXPECT_EQ(m_calls.isEmpty(), c.refused) << c.amount;
    }
}

TEST_F(StockChangeTest, AShortBeyondTheMarginAsksAndNoRecordsNothing) {
    recordCalls();
    const auto dialog = open(QStringLiteral("10000001"), QStringLiteral("2"));
    enter(*dialog, "201", "1");
    m_ui.pushAnswer(kNo);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"保证金可用不足是否允许调整?"});
    EXPECT_EQ(m_calls, QStringList{"svc_if_balance"});
    execute(QStringLiteral("update tassetday set en_current_cash = 27000 where l_asset_id = 1"));
    dialog->btnOkClick();
    EXPECT_EQ(m_calls, (QStringList{"svc_if_balance", "svc_if_balance", "svc_mavu_changestock"}));
}

TEST_F(StockChangeTest, AReentryWithOtherValuesListsEveryDifferenceAndRecordsNothing) {
    setParameter(40301, QStringLiteral("1"));
    addPending(9001, QStringLiteral("201"), 100, QStringLiteral("证券增加(手工)"));
    auto dialog = std::make_unique<TfrStockChange>(nullptr, TStockDialogSetup{.CheckBusinNo = 9001});
    dialog->show();
    ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
    ComboCheckSelected(dialog->fmFund);
    ComboLocateByField(dialog->fmCombi, QStringLiteral("11"));
    ComboCheckSelected(dialog->fmCombi);
    dialog->fmWzSC->setValueAsString(QStringLiteral("600000"));
    ASSERT_TRUE(dialog->fmWzSCValidate());
    ASSERT_FALSE(dialog->pnlInvest->isHidden());
    dialog->fmInvestType->SetValue(QStringLiteral("c"));
    dialog->fmEnableDate->SetDateInt(20261225);
    dialog->edtAmount->setText(QStringLiteral("200"));
    dialog->edtPrice->setText(QStringLiteral("5"));
    dialog->edtCost->setText(QStringLiteral("500"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"复核失败(\r\n复核确认的操作生效日期不符;\r\n复核确认的投资类型不符;\r\n"
                                           "复核确认的调整数量不符;)"});
    EXPECT_EQ(operations(QStringLiteral("l_busin_no")), QStringList{"9001"});
    EXPECT_FALSE(dialog->Done());
}

TEST_F(StockChangeTest, AModifiedRowReplacesThePendingOneWithTheRemarkAsTyped) {
    setParameter(60167, QStringLiteral("1"));
    addPending(9001, QStringLiteral("201"), 100, QStringLiteral("证券增加(手工):旧备注(不传TDMS)"));
    auto dialog = std::make_unique<TfrStockChange>(nullptr, TStockDialogSetup{.BusinNo = 9001,
                                                                              .OpFlag = "201",
                                                                              .FundId = "1",
                                                                              .CombiId = "11",
                                                                              .StockholderId = "A001",
                                                                              .Seat = "S01",
                                                                              .InvestType = "1",
                                                                              .InterCode = "600000SH",
                                                                              .PositionFlag = "1",
                                                                              .Amount = 100,
                                                                              .Price = 5,
                                                                              .Cost = 500});
    dialog->Memo = QStringLiteral("证券增加(手工):旧备注(不传TDMS)");
    dialog->show();
    EXPECT_EQ(dialog->frmsummary->edtSummary->text(), QStringLiteral("旧备注"));
    EXPECT_TRUE(dialog->chkSender->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->chkSender->isChecked());
    // An account whose id holds a quote, as another source could list it.
    dialog->fmStockHolder->SetItems({QStringLiteral("A001| |1|1"), QStringLiteral("B'01| |0|1")});
    dialog->fmStockHolder->SetValue(QStringLiteral("B'01"));
    dialog->frmsummary->edtSummary->setText(QStringLiteral("改'正"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_TRUE(dialog->Done());
    const QStringList written =
        operations(QStringLiteral("c_check_flag, vc_stockholder_id, vc_memo, en_occur_amount, c_deal_flag"));
    EXPECT_EQ(written, (QStringList{"1|B'01|证券增加(手工):改'正(不传TDMS)|100|0",
                                    "5|A001|证券增加(手工):旧备注(不传TDMS)|100|0"}));
}

TEST_F(StockChangeTest, ATypedCodeWithAQuoteIsSimplyUnknown) {
    const auto dialog = open();
    dialog->fmWzSC->setValueAsString(QStringLiteral("60'0"));
    EXPECT_TRUE(dialog->fmWzSCValidate());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_TRUE(dialog->fmWzSC->GetInterCode().isEmpty());
}

TEST_F(StockChangeTest, ADistributionQuotaOfAMarketWhoseSettingIsOffIsRefused) {
    setParameter(60615, QStringLiteral("1"));
    const auto dialog = open();
    ComboLocateValue(dialog->cboOperType, QStringLiteral("225"));
    dialog->cboOperTypeChange();
    dialog->fmWzSC->setValueAsString(QStringLiteral("019001"));
    EXPECT_FALSE(dialog->fmWzSCValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"不允许对该证券进行分销额度增加(手工)操作!"});
}

TEST_F(StockChangeTest, TheWindowsMakerOpensTheDialogOnThePosition) {
    RegisterStockOperationDialogs();
    const TStockDialogMaker maker = StockDialogMaker(TStockDialogKind::Change);
    ASSERT_TRUE(maker);
    TStockPosition position;
    position.Empty = false;
    position.FundId = QStringLiteral("1");
    position.CombiId = QStringLiteral("11");
    position.StockholderId = QStringLiteral("A001");
    position.BindSeat = QStringLiteral("S01");
    position.InvestType = QStringLiteral("1");
    position.InterCode = QStringLiteral("600000SH");
    position.PositionFlag = QStringLiteral("1");
    const std::unique_ptr<TStockOperationDialog> dialog = maker(nullptr, position);
    m_ui.pushDialog([](QDialog& shown) {
        auto& change = static_cast<TfrStockChange&>(shown);
        change.edtAmount->setText(QStringLiteral("100"));
        change.btnOk->click();
    });
    EXPECT_EQ(dialog->ShowModal(), QDialog::Accepted);
    EXPECT_TRUE(dialog->Done());
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount from tunitstock where l_unit_id = 1")), QStringList{"1100"});
}

} // namespace
