// The contract rules: one rule a kind, the months joined by ',', the exercise prices of an option kind and the
// zero prices of a futures kind.
#include "basedata/derivatives/futures/ContractRuleInfoEdit.h"

#include <gtest/gtest.h>

#include "basedata/derivatives/futures/ContractRuleInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Enters contract rules through the edit dialog and compares the message boxes and the stored
// rows. add() queues a script that fills the form and presses OK, then clicks Add on the list
// frame, which opens the dialog and runs the script. The pointers passed to add() are used inside
// that script, so what they point to must outlive the click. The parameterised suites derive from
// the fixture and vary only the prices.
class ContractRuleTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3317;0;120;"));
    }
    /// Adds a rule of market 8 in the edit dialog; `enabled` receives whether the prices could be typed; a refused
    /// value is entered last.
    void add(const char* type, int kind, const char* min, const char* max, bool* enabled = nullptr,
             const FieldRefusalCase* refused = nullptr) {
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TContractRuleInfoEditForm&>(dialog);
            form.fmMarket->SetValue(QStringLiteral("8"));
            form.fmMarketChange();
            form.cboType->setValueAsString(QLatin1String(type));
            form.fmKind->SetValue(QString::number(kind));
            // Runs after type and kind are set and before the prices, so the price fields are
            // already open or locked when their state is read below.
            form.fmKindChange();
            form.cboContractYear->setValueAsString(QStringLiteral("2"));
            // The months are one value with commas, and it is stored in that same form.
            form.fmMonths->SetValue(QStringLiteral("01,03,12"));
            // Both limits are entered even when the fields are locked, so that a futures rule can
            // show they are not stored.
            form.edtPriceMin->SetAsString(QLatin1String(min));
            form.edtPriceMax->SetAsString(QLatin1String(max));
            // True only if both fields can be typed in; a single locked one gives false.
            if (enabled) {
                *enabled = form.edtPriceMin->isEnabled() && form.edtPriceMax->isEnabled();
            }
            // Overwrites a valid entry, so the rest of the form gives no reason for a refusal.
            if (refused) {
                EnterFieldValue(form, refused->control, refused->value);
            }
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    QStringList rules() {
        return rows(QStringLiteral("select l_kind_no, vc_contract_year, vc_contract_months, en_exercise_price_min, "
                                   "en_exercise_price_max from tmavucontractrule order by l_kind_no"));
    }

    TContractRuleInfoSetFrameForm m_frame;
};

TEST_F(ContractRuleTest, AFuturesRuleStoresItsMonthsJoinedAndZeroPrices) {
    // Starts as true so that a script that did not run could not pass for locked fields.
    bool enabled = true;
    add("1", 1, "5", "10", &enabled);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The typed limits 5 and 10 are stored as 0 and 0.
    EXPECT_EQ(rules(), QStringList{QStringLiteral("1|2|01,03,12|0|0")});
}

TEST_F(ContractRuleTest, ASecondRuleForTheKindIsRefused) {
    add("1", 1, "0", "0");
    add("1", 1, "0", "0");
    // One box for two entries means that the first was saved without a message; the row count
    // confirms that the second added nothing.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条合约规则已存在,请重新录入!")});
    EXPECT_EQ(rules().size(), 1);
}

struct PriceCase : testsupport::LabelledCase {
    const char* min;
    const char* max;
    bool accepted;
};

class OptionPriceTest : public ContractRuleTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(OptionPriceTest, TheLowestPriceMayNotExceedTheHighest) {
    bool enabled = false;
    // Type 2 with kind 3 gives the option form, where the limits can be typed and are compared
    // with each other.
    add("2", 3, GetParam().min, GetParam().max, &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(rules().size(), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(m_ui.boxTexts(),
              GetParam().accepted ? QStringList() : QStringList{QStringLiteral("行权价下限不能超过上限!")});
}

// Equal limits are allowed: 10 to 10 is stored, and only a lower limit above the upper one, 11 to
// 10, is refused.
INSTANTIATE_TEST_SUITE_P(Prices, OptionPriceTest,
                         testing::Values(PriceCase{"Below", "5", "10", true}, PriceCase{"Equal", "10", "10", true},
                                         PriceCase{"Above", "11", "10", false}),
                         testsupport::byLabel);

class ContractRuleRefusalTest : public ContractRuleTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(ContractRuleRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    // The case replaces the upper limit of 10 with 1000000. The lower limit of 5 stays below it,
    // so the order of the limits holds and the maximum is the rule that refuses.
    add("2", 3, "5", "10", nullptr, &GetParam());
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(rules(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fields, ContractRuleRefusalTest,
                         testing::Values(FieldRefusalCase{{"HighestPriceAboveItsMaximum"},
                                                          "edtPriceMax",
                                                          "1000000",
                                                          "行权价上限不能大于999999.999999！"}),
                         testsupport::byLabel);

} // namespace
