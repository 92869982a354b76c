// The margin-ratio edit dialog: what OK stores without a contract, the option kinds' margin copy, the contract
// checks by kind and the funds a broker offers in add and modify mode.
#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"

#include <gtest/gtest.h>

#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DepositRatioFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Tests the edit dialog through the list frame that opens it. A script is queued on m_ui first,
// then a button of m_frame opens the dialog and the script fills it in. What the dialog left
// behind is read afterwards from tmavufuturedepositratio, from the texts of the message boxes or
// from locals the script captured by reference. SetUp has to initialise and fill the frame before
// a button is pressed.
class FutureDepositRatioEditTest : public DepositRatioFixture {
protected:
    void SetUp() override {
        DepositRatioFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3312;0;43;"));
        m_frame.RefreshQuery();
    }
    /// Opens the add dialog on market 8 and `kind`, runs `script` in it and leaves it.
    void inAddDialog(const char* kind, const std::function<void(TFutureDepositRatioEditForm&)>& script) {
        // Queued before the click, because the handler must be waiting when btnAddClick opens the
        // dialog. The capture copies the pointer `kind` and not its characters; callers pass
        // literals or case data, which outlive the call.
        m_ui.pushDialog([=](QDialog& dialog) {
            // An unchecked downcast: the next dialog to open must be the margin-ratio edit form.
            auto& form = static_cast<TFutureDepositRatioEditForm&>(dialog);
            // The kind is chosen before the script runs, so a script that needs no more than a
            // kind can start at once, and one that needs broker, fund and unit calls the longer
            // choose itself.
            choose(form, kind);
            script(form);
        });
        m_frame.btnAddClick();
    }

    TFutureDepositRatioSetFrameForm m_frame;
};

TEST_F(FutureDepositRatioEditTest, SavingWithoutAContractStoresEveryContractOfTheKind) {
    inAddDialog("2", [](TFutureDepositRatioEditForm& form) {
        // The arguments are kind 2, broker F002, fund -1 and unit 11. No contract is entered,
        // which is the point of the test.
        choose(form, "2", "F002", "-1", "11");
        form.edtBasicMargin->SetAsString(QStringLiteral("100"));
        form.btnOk->click();
    });
    // The missing contract is stored as -1, with position 0, company 0 and market 8. The gap
    // between the last two bars is the currency, which stays empty.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, c_position_flag, l_org_id, vc_currency_no, c_market_no from "
                                  "tmavufuturedepositratio where l_kind_no = 2")),
              QStringList{QStringLiteral("-1|0|0||8")});
}

TEST_F(FutureDepositRatioEditTest, WithoutABrokerNothingIsSaved) {
    inAddDialog("2", [](TFutureDepositRatioEditForm& form) {
        // Clears the broker explicitly, so the test does not depend on what the dialog preselects.
        form.fmdicMember->SetValue(QString());
        form.btnOk->click();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("券商编号不能为空!")));
    // Selects a constant, so a single stored row of kind 2 would already make the list non-empty.
    EXPECT_TRUE(rows(QStringLiteral("select 1 from tmavufuturedepositratio where l_kind_no = 2")).isEmpty());
}

// Puts one value into one named control per case. An empty `box` marks a value that must be
// accepted.
class MarginFieldRefusalTest : public FutureDepositRatioEditTest,
                               public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(MarginFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    inAddDialog("2", [](TFutureDepositRatioEditForm& form) {
        // Broker, fund and unit are filled in first, so that a refusal can come from the field
        // under test and not from a missing key.
        choose(form, "2", "F002", "-1", "11");
        EnterFieldValue(form, GetParam().control, GetParam().value);
        form.btnOk->click();
    });
    const QString box = QString::fromUtf8(GetParam().box);
    // The whole list is compared: a refused value must raise its own box and no second one, an
    // accepted value none.
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    // Counting works because no margin of kind 2 exists before the save: 0 rows after a refusal, 1
    // after a success.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavufuturedepositratio where l_kind_no = 2")),
              QStringList({box.isEmpty() ? "1" : "0"}));
}

// The limit is tested from both sides: 99999999999999.99 is saved, while 100000000000000, one cent
// more, is refused. NoMargins shows that an empty basic margin does not block saving.
INSTANTIATE_TEST_SUITE_P(Fields, MarginFieldRefusalTest,
                         testing::Values(FieldRefusalCase{{"BasicMarginAboveItsMaximum"},
                                                          "edtBasicMargin",
                                                          "100000000000000",
                                                          "基本保证金不能大于99999999999999.99！"},
                                         FieldRefusalCase{
                                             {"LargestBasicMargin"}, "edtBasicMargin", "99999999999999.99", ""},
                                         FieldRefusalCase{{"MaintenanceMarginAboveItsMaximum"},
                                                          "edtMaintainMargin",
                                                          "100000000000000",
                                                          "维持保证金不能大于99999999999999.99！"},
                                         FieldRefusalCase{{"NoMargins"}, "edtBasicMargin", "", ""}),
                         testsupport::byLabel);

// `maintenance` is the maintenance margin expected after the basic margin has become 500.
struct MarginCopyCase : testsupport::LabelledCase {
    const char* kind;
    const char* maintenance;
};

class MarginCopyTest : public FutureDepositRatioEditTest, public testing::WithParamInterface<MarginCopyCase> {};

// Both kinds start with maintenance margin 1 and then get basic margin 500. Kind 3 must end with
// 500, since the basic margin is copied, and kind 1 must keep its 1.
TEST_P(MarginCopyTest, AnOptionPositionTakesTheBasicMarginAsMaintenanceMargin) {
    QString maintenance;
    inAddDialog(GetParam().kind, [&](TFutureDepositRatioEditForm& form) {
        // The same position index is set for both kinds, which leaves the kind as the one
        // difference between the cases.
        form.QmcmbPostion->SetItemIndex(0);
        form.edtMaintainMargin->SetAsString(QStringLiteral("1"));
        form.edtBasicMargin->SetAsString(QStringLiteral("500"));
        // The change handler is called directly, so the copy is tested whether or not setting the
        // text from code triggers it.
        form.edtBasicMarginChange();
        // Read while the dialog is still open; after inAddDialog returns the form is no longer at
        // hand.
        maintenance = form.edtMaintainMargin->GetAsString();
    });
    // Compared as numbers, so a formatted text such as 500.00 equals 500.
    EXPECT_EQ(maintenance.toDouble(), QString::fromLatin1(GetParam().maintenance).toDouble());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarginCopyTest,
                         testing::Values(MarginCopyCase{"OptionLong", "3", "500"}, MarginCopyCase{"Futures", "1", "1"}),
                         testsupport::byLabel);

// A code typed into a dialog of the given kind, and the one message that must refuse it.
struct ContractCase : testsupport::LabelledCase {
    const char* kind;
    const char* code;
    const char* message;
};

class ContractCheckTest : public FutureDepositRatioEditTest, public testing::WithParamInterface<ContractCase> {};

TEST_P(ContractCheckTest, ATypedCodeMustBeAContractOfTheKind) {
    // Starts as true so that the test fails if the script never runs.
    bool accepted = true;
    QString inner;
    inAddDialog(GetParam().kind, [&](TFutureDepositRatioEditForm& form) {
        form.fmintercode->setValueAsString(QLatin1String(GetParam().code));
        // The validation is called directly. It reports by its return value, raises the message
        // box itself and fills QmedtInter when it accepts the code.
        accepted = form.fmintercodeValidate();
        inner = form.QmedtInter->GetAsString();
    });
    EXPECT_FALSE(accepted);
    // A refused code must not leave an inner code behind in QmedtInter.
    EXPECT_TRUE(inner.isEmpty());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().message)});
}

// The kind decides the message. Under kinds 1 and 2 a known code of the wrong kind is a mismatch.
// Under kind 3 the answer is that option information must be maintained first, both for the option
// OESM7 and for the future ESH7.
INSTANTIATE_TEST_SUITE_P(
    Codes, ContractCheckTest,
    testing::Values(ContractCase{"OptionForAFuturesKind", "1", "OESH7", "合约代码与品种不匹配，请重新输入！"},
                    ContractCase{"FuturesOfAnotherKind", "2", "ESH7", "合约代码与品种不匹配，请重新输入！"},
                    ContractCase{"OptionWithoutItsOptionRow", "3", "OESM7", "合约代码不存在，请先维护期权信息！"},
                    ContractCase{"FutureForAnOptionKind", "3", "ESH7", "合约代码不存在，请先维护期权信息！"}),
    testsupport::byLabel);

// The counterpart to the refusals: OESH7, refused under kind 1, is accepted under kind 3 and its
// inner code lands in QmedtInter.
TEST_F(FutureDepositRatioEditTest, AnOptionOfTheKindIsTaken) {
    QString inner;
    inAddDialog("3", [&](TFutureDepositRatioEditForm& form) {
        form.fmintercode->setValueAsString(QStringLiteral("OESH7"));
        EXPECT_TRUE(form.fmintercodeValidate());
        inner = form.QmedtInter->GetAsString();
    });
    EXPECT_EQ(inner, QStringLiteral("OESH7"));
}

TEST_F(FutureDepositRatioEditTest, InAddModeABrokerOffersOnlyTheCompanysFundsOfTheOperator) {
    QStringList funds;
    inAddDialog("1", [&](TFutureDepositRatioEditForm& form) {
        // The company is set before the broker's change handler runs, because in add mode that
        // handler limits the funds to the company.
        form.fmDicOrgId->SetValue(QStringLiteral("0"));
        form.fmdicMember->SetValue(QStringLiteral("F001"));
        form.fmdicMemberChange();
        funds = form.fmDicFundID->Items();
    });
    // Items are "number|name", led by -1 for all funds. Fund 1 remains; funds 2 and 3, which the
    // same broker offers in modify mode, are left out.
    EXPECT_EQ(funds, (QStringList{QStringLiteral("-1|所有基金"), QStringLiteral("1|全球精选")}));
}

TEST_F(FutureDepositRatioEditTest, InModifyModeABrokerOffersEveryActiveFundItServes) {
    QStringList funds;
    // Queued here and not through inAddDialog, since the button pressed decides the mode and that
    // helper presses add.
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TFutureDepositRatioEditForm&>(dialog);
        form.fmdicMember->SetValue(QStringLiteral("F001"));
        form.fmdicMemberChange();
        funds = form.fmDicFundID->Items();
    });
    m_frame.btnModifyOwnClick();
    // The same broker F001 as in the add-mode test now also offers funds 2 and 3.
    EXPECT_EQ(funds, (QStringList{QStringLiteral("-1|所有基金"), QStringLiteral("1|全球精选"),
                                  QStringLiteral("2|香港成长"), QStringLiteral("3|他人基金")}));
}

} // namespace
