// The contract-rule details entered by hand: the month rule, the futures and option forms of a detail, and a
// detail entered twice.
#include "basedata/derivatives/futures/ContractRuleDetailInfoEdit.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include "basedata/derivatives/futures/ContractRuleDetailInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Types a month into the list's editor, as the operator does, without choosing an item.
void typeMonth(TQmSearchCombox* months, const QString& text) {
    // Clears the chosen ID first, so that a month chosen earlier cannot stand in for the typed
    // text.
    months->SetID(QString());
    // Changes the text of the inner combo box alone and adds no item; taking the month into the
    // list is left to cboMonthsExit().
    months->findChild<QComboBox*>()->setEditText(text);
}

struct MonthCase : testsupport::LabelledCase {
    const char* month;
    bool valid;
};

class ContractMonthTest : public testing::TestWithParam<MonthCase> {};

TEST_P(ContractMonthTest, YearAndMonthMustFormADate) {
    EXPECT_EQ(IsContractMonth(QLatin1String(GetParam().month)), GetParam().valid);
}

// The last two digits must be a month from 01 to 12: 202612 passes, while 202413 and 202400 fail
// although they are numbers. Letters and an empty text are answered with false as well.
INSTANTIATE_TEST_SUITE_P(Months, ContractMonthTest,
                         testing::Values(MonthCase{"December", "202612", true}, MonthCase{"January", "202701", true},
                                         MonthCase{"MonthThirteen", "202413", false},
                                         MonthCase{"MonthZero", "202400", false},
                                         MonthCase{"NoNumber", "2024ab", false}, MonthCase{"Empty", "", false}),
                         testsupport::byLabel);

// Enters details through the dialog that the list frame opens and compares the boxes and the
// stored rows afterwards. SetUp initialises the frame after the base fixture's own setup.
class ContractRuleDetailEditTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3317;0;120;"));
    }
    /// Adds a detail of market 8 in the edit dialog; `shown` receives whether price and call/put could be set; a
    /// refused value is entered last.
    void add(const char* type, int kind, const char* month, const char* price, bool* shown = nullptr,
             const FieldRefusalCase* refused = nullptr) {
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TContractRuleDetailInfoEditForm&>(dialog);
            // The order matters: market, type and kind come first, each picker followed by its
            // change handler, so the form has settled on its futures or option shape before the
            // price is entered and its visibility read.
            form.fmMarket->SetValue(QStringLiteral("8"));
            form.fmMarketChange();
            form.cboType->setValueAsString(QLatin1String(type));
            form.fmKind->SetValue(QString::number(kind));
            form.fmKindChange();
            form.cboMonths->SetText(QLatin1String(month));
            // Entered for a futures detail too, where the field is hidden, so that a test can show
            // such a price is not stored.
            form.edtExercisePrice->SetAsString(QLatin1String(price));
            // isHidden() looks at the widget's own state, whereas isVisible() would also depend on
            // its parents being shown. The result is true only if both controls are offered.
            if (shown) {
                *shown = !form.edtExercisePrice->isHidden() && !form.cboWarrantType->isHidden();
            }
            // Replaces one value of an otherwise valid form, so the expected box can be traced to
            // that field.
            if (refused) {
                EnterFieldValue(form, refused->control, refused->value);
            }
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // Gives one text a row with the columns joined by '|', in the order of the select.
    QStringList details() {
        return rows(QStringLiteral("select l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type "
                                   "from tmavucontractruledetail order by l_kind_no"));
    }

    TContractRuleDetailInfoSetFrameForm m_frame;
};

TEST_F(ContractRuleDetailEditTest, AFuturesDetailOfAListedMonthHasPriceZeroAndTypeZero) {
    // Starts at the opposite of the expected value, so the check also proves that the dialog
    // script ran.
    bool shown = true;
    add("1", 1, "202703", "15", &shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The typed price of 15 is gone: a futures detail is stored with 0 for both the price and the
    // call/put type.
    EXPECT_EQ(details(), QStringList{QStringLiteral("1|1|202703|0|0")});
}

TEST_F(ContractRuleDetailEditTest, TheSameDetailTwiceIsRefused) {
    add("1", 1, "202703", "0");
    add("1", 1, "202703", "0");
    // Exactly one box for two entries: the first was saved silently and the second refused.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该条合约规则已存在,请重新录入!")});
    EXPECT_EQ(details().size(), 1);
}

TEST_F(ContractRuleDetailEditTest, AnOptionDetailKeepsItsPriceAndIsACallByDefault) {
    bool shown = false;
    add("2", 3, "202703", "5100", &shown);
    EXPECT_TRUE(shown);
    // The helper leaves the call/put choice alone, so the 1 at the end is the form's own default.
    EXPECT_EQ(details(), QStringList{QStringLiteral("3|2|202703|5100|1")});
}

TEST_F(ContractRuleDetailEditTest, TheMonthListTakesATypedMonthButNotMonthThirteen) {
    TContractRuleDetailInfoEditForm form;
    // No frame opens this form, so the test loads the market picker itself before choosing from
    // it.
    form.fmMarket->Refresh();
    form.fmMarket->SetValue(QStringLiteral("8"));
    form.fmMarketChange();
    EXPECT_EQ(form.cboMonths->Items().size(), 3);
    typeMonth(form.cboMonths, QStringLiteral("202709"));
    EXPECT_TRUE(form.cboMonthsExit());
    // An accepted month becomes the chosen ID and a new item as well, so the list grows from 3 to
    // 4.
    EXPECT_EQ(form.cboMonths->GetID(), QStringLiteral("202709"));
    EXPECT_EQ(form.cboMonths->Items().size(), 4);
    // typeMonth() drops the accepted 202709 first; otherwise the form would still hold a valid
    // choice when the bad month is judged.
    typeMonth(form.cboMonths, QStringLiteral("202413"));
    EXPECT_FALSE(form.cboMonthsExit());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("检查到合约月份[202413]有误,请重新输入！")});
}

class ContractRuleDetailRefusalTest : public ContractRuleDetailEditTest,
                                      public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(ContractRuleDetailRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    // The valid price of 15 is entered first and then overwritten by the case's 1000000, which
    // lies just above the maximum of 999999.999999.
    add("2", 3, "202703", "15", nullptr, &GetParam());
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(details(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fields, ContractRuleDetailRefusalTest,
                         testing::Values(FieldRefusalCase{
                             {"PriceAboveItsMaximum"}, "edtExercisePrice", "1000000", "行权价不能大于999999.999999！"}),
                         testsupport::byLabel);

} // namespace
