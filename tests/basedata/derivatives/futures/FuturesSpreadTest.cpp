// The spread combinations: two different, current contracts of a kind, one combination per ordered pair of legs.
#include "basedata/derivatives/futures/FuturesSpread.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "basedata/derivatives/futures/FuturesSpreadEdit.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Adds spread combinations through the list frame and its edit dialog, then checks both the
// message boxes and the stored rows. add() first hands a handler to m_ui and then presses the add
// button, so the handler is waiting when the dialog opens; it fills the form and presses OK.
// spreads() reads the table back as one joined string per row, so a refused add shows as a list
// without its row.
class FuturesSpreadTest : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3322;0;242;"));
    }
    /// Adds a combination of kind 1 in the edit dialog; an empty leg is left unpicked.
    void add(const char* code, const char* first, const char* second) {
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TFuturesSpreadEditForm&>(dialog);
            form.edtSpreadCode->SetAsString(QLatin1String(code));
            form.edtSpreadName->SetAsString(QStringLiteral("跨期"));
            form.fmKind->SetValue(QStringLiteral("1"));
            // The kind's change handler fills both leg pickers, so it has to run before the legs
            // are set; a leg that the chosen kind does not list stays empty.
            form.fmKindChange();
            form.fmFirstLeg->SetValue(QLatin1String(first));
            form.fmSecondLeg->SetValue(QLatin1String(second));
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    QStringList spreads() {
        return rows(QStringLiteral("select vc_spread_code, l_kind_no, vc_firstleg_code, vc_secondleg_code, "
                                   "en_combi_ratio, en_firstleg_ratio, en_secondleg_ratio from tkrelfuturesspread "
                                   "order by vc_spread_code"));
    }

    TFuturesSpreadForm m_frame;
};

TEST_F(FuturesSpreadTest, ACombinationOfTwoCurrentLegsIsSavedWithUnitRatios) {
    add("ES-H7M7", "80000001", "80000002");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(spreads(), QStringList{QStringLiteral("ES-H7M7|1|80000001|80000002|1|1|1")});
    // The test does not show the frame, and isVisible() is false for a child of an unshown parent;
    // isVisibleTo() tells whether the button itself is hidden.
    EXPECT_FALSE(m_frame.btnModify->isVisibleTo(&m_frame));
}

TEST_F(FuturesSpreadTest, TheSameLegsUnderAnotherCodeAreRefusedButTheReversedOrderIsAccepted) {
    add("ES-H7M7", "80000001", "80000002");
    // The pair 80000001, 80000002 is already taken, so the new code ES-OTHER does not help; the
    // next add swaps the legs and counts as another pair, which leaves two rows and one box.
    add("ES-OTHER", "80000001", "80000002");
    add("ES-M7H7", "80000002", "80000001");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("已存在第一腿合约代码、第二腿合约代码相同的价差组")});
    EXPECT_EQ(spreads().size(), 2);
}

struct RefusedCase : testsupport::LabelledCase {
    const char* first;
    const char* second;
    const char* message;
};

class RefusedSpreadTest : public FuturesSpreadTest, public testing::WithParamInterface<RefusedCase> {};

// An expired leg, equal legs and a leg never picked are refused, and nothing reaches the table.
TEST_P(RefusedSpreadTest, NothingIsWritten) {
    add("ES-BAD", GetParam().first, GetParam().second);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(spreads(), QStringList());
}

// 80000004 is a contract of kind 2 while add() picks kind 1, so the picker does not take it and
// the last case ends in the same message as a leg left empty.
INSTANTIATE_TEST_SUITE_P(
    Legs, RefusedSpreadTest,
    testing::Values(RefusedCase{"ExpiredFirstLeg", "80000003", "80000001", "该代码已过期"},
                    RefusedCase{"ExpiredSecondLeg", "80000001", "80000003", "该代码已过期"},
                    RefusedCase{"EqualLegs", "80000001", "80000001", "第一腿合约代码和第二腿合约代码不允许一样"},
                    RefusedCase{"SecondLegNotPicked", "80000001", "", "第二腿合约代码不能为空!"},
                    RefusedCase{"LegOfAnotherKind", "80000001", "80000004", "第二腿合约代码不能为空!"}),
    testsupport::byLabel);

TEST_F(FuturesSpreadTest, TheLegPickersListTheContractsOfTheChosenKind) {
    TFuturesSpreadEditForm form;
    form.fmKind->Refresh();
    form.fmKind->SetValue(QStringLiteral("2"));
    form.fmKindChange();
    EXPECT_EQ(form.fmFirstLeg->Items(), QStringList{QStringLiteral("80000004|NQH7 纳指2703")});
    EXPECT_EQ(form.fmSecondLeg->Items(), form.fmFirstLeg->Items());
}

} // namespace
