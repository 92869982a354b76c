// The swap contract window: the investor list following the broker list, the contracts' date and rate checks,
// the delete of a broker-side contract with investor-side contracts, and the investor side's cash check.
#include "basedata/derivatives/swaps/SwapContract.h"

#include <functional>

#include <gtest/gtest.h>

#include <QToolButton>

#include "basedata/derivatives/swaps/SwapContractEdit.h"
#include "basedata/derivatives/swaps/SwapContractSetFrame.h"
#include "basedata/derivatives/swaps/SwapInvestContractEdit.h"
#include "basedata/derivatives/swaps/SwapInvestContractSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/MarginsFixture.h"

// The window is created through its C entry point, declared here by hand. C linkage does not
// encode parameter types, so a change to the definition's signature must be repeated here; the
// linker would not report a mismatch.
extern "C" QWidget* SetSwapContract(QWidget* owner, const char* params);

namespace {

// Stores contracts straight into the tables or enters them through the dialogs, then checks rows,
// list contents and message boxes. Lists do not see a directly stored row until RefreshQuery runs.
class SwapContractTest : public MarginsFixture {
protected:
    // Supplies swap category 0, which the stored contracts name and which a contract entered in
    // the dialog is expected to receive.
    void SetUp() override {
        MarginsFixture::SetUp();
        execute(QStringLiteral("insert into tkrelswapratio values ('0', '普通收益互换', '1:1', 0, 0, 0, 0, 0)"));
    }
    // Bypasses the dialog's checks. Each row belongs to fund 1, and its loan rate is the sum of
    // the other two: 0.03 + 0.01 = 0.04.
    void storeBroker(int id, int asset, const char* currency) {
        execute(QStringLiteral("insert into tkrelbrokercontract (l_contract_id, l_date, l_fund_id, l_asset_id, c_type, "
                               "vc_source_no, vc_currency_no, vc_capital_account, vc_swapratio_type, en_base_rate, "
                               "en_extened_rate, en_loan_rate, l_rate_days, l_begin_date, l_end_date) values (%1, "
                               "20261224, 1, %2, '1', 'B01', '%3', 'QH11', '0', 0.03, 0.01, 0.04, 360, 20261224, "
                               "20271224)")
                    .arg(id)
                    .arg(asset)
                    .arg(QLatin1String(currency)));
    }
    // The currency is HKD whatever the broker contract holds, and the contract id need not exist
    // on the broker side; the empty-list test relies on that.
    void storeInvestor(int contract, int asset) {
        execute(QStringLiteral("insert into tkrelinvestcontract (l_contract_id, l_asset_id, l_date, vc_currency_no, "
                               "vc_swapratio_type, en_base_rate, en_extened_rate, en_loan_rate, l_rate_days, "
                               "l_begin_date, l_end_date) values (%1, %2, 20261224, 'HKD', '0', 0.03, 0.01, 0.04, 360, "
                               "20261224, 20271224)")
                    .arg(contract)
                    .arg(asset));
    }
    // The window has no parent widget, so the returned pointer is its only owner.
    std::unique_ptr<TfrmSwapContract> open() {
        return std::unique_ptr<TfrmSwapContract>(static_cast<TfrmSwapContract*>(SetSwapContract(nullptr, "3323;0;")));
    }
    /// Fills a new broker-side contract of unit 11 in HKD and clicks OK.
    static void fillBroker(TSwapContractEditForm& form, const char* base, const char* extended, int endDate,
                           const std::function<void(TSwapContractEditForm&)>& then = {}) {
        // The fund goes in before the asset unit, and the change handlers are called by hand after
        // the values they work from.
        form.Terms.fmFund->SetValue(QStringLiteral("1"));
        form.Terms.FundChanged();
        form.Terms.fmAsset->SetValue(QStringLiteral("11"));
        form.fmAssetChange();
        form.Terms.fmCurrency->SetValue(QStringLiteral("HKD"));
        form.fmCapitalAccount->SetValue(QStringLiteral("QH11"));
        form.fmType->SetValue(QStringLiteral("1"));
        form.fmTypeChange();
        form.fmSource->SetValue(QStringLiteral("B01"));
        form.Terms.edtBaseRatePct->SetAsString(QLatin1String(base));
        form.Terms.edtExtenedRatePct->SetAsString(QLatin1String(extended));
        // Derives the financing rate from the two rates just entered, so it has to follow both:
        // 3.5 and 1 give 4.5, stored as .045.
        form.Terms.RateChanged();
        // Begins well before the end dates the tests use, so the end date can only fail against
        // the business date, not against the begin date.
        form.Terms.dtpBeginDate->SetDateInt(20261201);
        form.Terms.dtpEndDate->SetDateInt(endDate);
        // Runs last before OK, so a test can overwrite one valid entry and leave the others
        // standing.
        if (then) {
            then(form);
        }
        form.btnOk->click();
    }
    // An empty result gives an empty string, which converts to 0.
    int count(const char* table) {
        return rows(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).value(0).toInt();
    }
};

TEST_F(SwapContractTest, TheInvestorListFollowsTheBrokerList) {
    storeBroker(1, 11, "HKD");
    storeBroker(2, 11, "USD");
    storeInvestor(1, 11);
    storeInvestor(2, 11);
    storeInvestor(2, 12);
    auto window = open();
    TQMQuery* brokers = window->fmSwapContract->queryInfo;
    TQMQuery* investors = window->fmSwapInvestContract->queryInfo;
    window->fmSwapContract->RefreshQuery();
    ASSERT_EQ(brokers->RecordCount(), 2);
    // Contract 2 comes first although it was stored second, so the current row after a refresh is
    // the USD one.
    EXPECT_EQ(brokers->FieldByName(QStringLiteral("L_CONTRACT_ID"))->AsString(), QStringLiteral("2"));
    EXPECT_EQ(investors->RecordCount(), 2);
    // Contract id, fund and currency of the current broker row, handed on to the investor side's
    // dialog.
    EXPECT_EQ(window->fmSwapInvestContract->DialogText, QStringLiteral("2|1|USD"));
    // Moving the broker cursor is enough; the investor list follows without a refresh of its own.
    brokers->Next();
    EXPECT_EQ(investors->RecordCount(), 1);
    EXPECT_EQ(window->fmSwapInvestContract->ListWhere, QStringLiteral(" and (L_CONTRACT_ID = '1')"));
    EXPECT_TRUE(window->fmSwapInvestContract->btnAdd->isEnabled());
}

// The investor row exists in the table from the start but stays out of the list while no broker
// contract is selected. Add is disabled too, as a new row would have no contract to belong to.
TEST_F(SwapContractTest, AnEmptyBrokerListEmptiesTheInvestorListUntilRowsReturn) {
    storeInvestor(1, 11);
    auto window = open();
    window->fmSwapContract->RefreshQuery();
    EXPECT_EQ(window->fmSwapInvestContract->queryInfo->RecordCount(), 0);
    EXPECT_FALSE(window->fmSwapInvestContract->btnAdd->isEnabled());
    storeBroker(1, 11, "HKD");
    window->fmSwapContract->RefreshQuery();
    EXPECT_EQ(window->fmSwapInvestContract->queryInfo->RecordCount(), 1);
    EXPECT_TRUE(window->fmSwapInvestContract->btnAdd->isEnabled());
}

// The end date equals the business date, the earliest one accepted. The loan rate is never
// entered: .035 + .01 gives .045.
TEST_F(SwapContractTest, ABrokerContractIsStoredWithItsRatesAsFractions) {
    auto window = open();
    window->fmSwapContract->RefreshQuery();
    m_ui.pushDialog(
        [](QDialog& dialog) { fillBroker(static_cast<TSwapContractEditForm&>(dialog), "3.5", "1", 20261224); });
    window->fmSwapContract->btnAddClick();
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select en_base_rate, en_extened_rate, en_loan_rate, c_begin_margin_status, "
                                  "c_contract_status, vc_swapratio_type, vc_capital_account from tkrelbrokercontract")),
              QStringList{QStringLiteral(".035|.01|.045|0|1|0|QH11")});
}

// 20261223 is one day below the limit; the test above passes with 20261224.
TEST_F(SwapContractTest, AnEndDateBeforeTheBusinessDateIsRefused) {
    auto window = open();
    window->fmSwapContract->RefreshQuery();
    m_ui.pushDialog(
        [](QDialog& dialog) { fillBroker(static_cast<TSwapContractEditForm&>(dialog), "3", "1", 20261223); });
    window->fmSwapContract->btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("合约终止日期不能小于业务日期!")});
    EXPECT_EQ(count("tkrelbrokercontract"), 0);
}

// Each rate is below 100 by itself, but 60 + 50 = 110. The form is used without being shown, and
// the two checks together raise two differently worded boxes.
TEST_F(SwapContractTest, AFinancingRateAboveAHundredIsRefused) {
    TSwapContractEditForm form;
    form.Terms.edtBaseRatePct->SetAsString(QStringLiteral("60"));
    form.Terms.edtExtenedRatePct->SetAsString(QStringLiteral("50"));
    form.Terms.RateChanged();
    EXPECT_FALSE(form.Terms.RateValidate());
    EXPECT_FALSE(form.Terms.CheckOk());
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{QStringLiteral("融资利率不能超过100!"), QStringLiteral("融资利率不能大于100!")}));
}

TEST_F(SwapContractTest, TheRemarkTakesAtMostTheColumnsWidth) {
    TSwapContractEditForm form;
    EXPECT_EQ(form.Terms.edtRemak->MaxLength(), 256);
}

/// 128 two-byte characters and one byte: one byte more than the remark column holds.
constexpr char kRemarkOf257Bytes[] = "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注"
                                     "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注"
                                     "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注"
                                     "备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注备注"
                                     "x";

class SwapContractFieldRefusalTest : public SwapContractTest, public testing::WithParamInterface<FieldRefusalCase> {};

// All other entries are valid, so the changed field alone decides the outcome. A case with an
// empty box text is one to accept: no message and one stored row.
TEST_P(SwapContractFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    auto window = open();
    window->fmSwapContract->RefreshQuery();
    m_ui.pushDialog([](QDialog& dialog) {
        fillBroker(static_cast<TSwapContractEditForm&>(dialog), "3", "1", 20261224, [](TSwapContractEditForm& form) {
            EnterFieldValue(form, GetParam().control, GetParam().value);
            // The changed field may be one of the rates, so the financing rate is worked out again
            // before OK.
            form.Terms.RateChanged();
        });
    });
    window->fmSwapContract->btnAddClick();
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(count("tkrelbrokercontract"), box.isEmpty() ? 1 : 0);
}

// The credit limit is tested on both sides: 9999999999999.99 is stored, 10000000000000 is refused.
// With a base rate of 100.5 the sum of 101.5 is too high as well, yet only the base rate's message
// is expected, so the field's own check must come first and stop the save.
INSTANTIATE_TEST_SUITE_P(
    Fields, SwapContractFieldRefusalTest,
    testing::Values(
        FieldRefusalCase{{"NoCustody"}, "fmType", "", "托管方式不能为空！"},
        FieldRefusalCase{{"NoInstitution"}, "fmSource", "", "机构编号不能为空！"},
        FieldRefusalCase{
            {"CreditAboveItsMaximum"}, "edtCreditBalance", "10000000000000", "授信额度不能大于9999999999999.99！"},
        FieldRefusalCase{{"LargestCredit"}, "edtCreditBalance", "9999999999999.99", ""},
        FieldRefusalCase{
            {"IntegralAboveItsMaximum"}, "edtIntegral", "10000000000000", "利息积数不能大于9999999999999.99！"},
        FieldRefusalCase{{"BaseRateAboveAHundred"}, "edtBaseRatePct", "100.5", "基准利率不能大于100！"},
        FieldRefusalCase{{"BaseRateNegative"}, "edtBaseRatePct", "-1", "基准利率不能小于0！"},
        FieldRefusalCase{{"ExtendedRateAboveAHundred"}, "edtExtenedRatePct", "101", "扩展利率不能大于100！"},
        FieldRefusalCase{{"LongRemark"}, "edtRemak", kRemarkOf257Bytes, "备注长度不能超过256个字节！"}),
    testsupport::byLabel);

// The broker contract is for unit 11 and the investor one for unit 12, so the refusal has to go by
// contract id alone. It is the only box, so no confirmation question comes before it.
TEST_F(SwapContractTest, ABrokerContractWithInvestorContractsOfAnyAssetUnitIsNotDeleted) {
    storeBroker(1, 11, "HKD");
    storeInvestor(1, 12);
    auto window = open();
    window->fmSwapContract->RefreshQuery();
    window->fmSwapContract->btnDelete->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("不允许删除,该合约已存在投资端SWAP合约信息")});
    EXPECT_EQ(count("tkrelbrokercontract"), 1);
}

// Starts each test with one HKD broker contract selected, which the investor side needs before its
// Add button works.
class InvestContractTest : public SwapContractTest {
protected:
    // The end date is deliberately one day before the begin date, so a unit that passes the cash
    // check still stops at the dates. `seen` is optional; it is filled before the handler sets any
    // field and so records what the dialog was opened with.
    void addInvestor(int asset, QStringList* seen = nullptr) {
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TSwapInvestContractEditForm&>(dialog);
            if (seen) {
                *seen << form.Terms.edtContractId->GetAsString() << form.Terms.fmFund->GetValue()
                      << form.Terms.fmCurrency->GetValue();
            }
            form.Terms.fmAsset->SetValue(QString::number(asset));
            form.Terms.edtBaseRatePct->SetAsString(QStringLiteral("3"));
            form.Terms.edtExtenedRatePct->SetAsString(QStringLiteral("1"));
            form.Terms.RateChanged();
            form.Terms.dtpBeginDate->SetDateInt(20261225);
            form.Terms.dtpEndDate->SetDateInt(20261224);
            form.btnOk->click();
        });
        m_window->fmSwapInvestContract->btnAddClick();
    }
    void SetUp() override {
        SwapContractTest::SetUp();
        storeBroker(1, 11, "HKD");
        m_window = open();
        // Must follow both the insert and open(): it loads the contract and makes it the current
        // row.
        m_window->fmSwapContract->RefreshQuery();
    }
    std::unique_ptr<TfrmSwapContract> m_window;
};

// The dates are wrong as well, but only the cash message is expected, which fixes the order of the
// two checks.
TEST_F(InvestContractTest, AUnitWithoutCashInTheContractCurrencyIsRefusedBeforeTheDates) {
    addInvestor(12);
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral(
                  "不存在该币种的资金信息,请至菜单:基金财务-资金类管理-资金管理中维护该基金资产单元的币种资产信息")});
}

TEST_F(InvestContractTest, TheAddDialogTakesTheSelectedContractLocked) {
    QStringList seen;
    addInvestor(11, &seen);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("HKD")}));
    // Unit 11 gets past the cash check, so the reversed dates are what stops it.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("合约终止日期不能小于合约起始日期!")});
}

TEST_F(InvestContractTest, ASecondContractOfAUnitUnderTheSameContractIsRefused) {
    storeInvestor(1, 11);
    // Reloads the lists, because the investor row was stored after SetUp had filled them.
    m_window->fmSwapContract->RefreshQuery();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSwapInvestContractEditForm&>(dialog);
        form.Terms.fmAsset->SetValue(QStringLiteral("11"));
        form.btnOk->click();
    });
    m_window->fmSwapInvestContract->btnAddClick();
    EXPECT_EQ(count("tkrelinvestcontract"), 1);
    EXPECT_FALSE(m_ui.boxTexts().isEmpty());
}

} // namespace
