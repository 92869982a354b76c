// The swap coefficients: a new row's defaults, lines entered in percent and stored as fractions, the duplicate
// category and the ratio text split on load.
#include "basedata/derivatives/swaps/SwapCoefficientEdit.h"

#include <gtest/gtest.h>

#include <QTest>

#include "basedata/derivatives/swaps/SwapCoefficientSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/MarginsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Each test queues its dialog handler in m_ui first and then clicks the frame's button, because
// the click opens the dialog and the handler has to be waiting for it.
class SwapCoefficientTest : public MarginsFixture {
protected:
    void SetUp() override {
        MarginsFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3311;0;31;"));
    }
    // Inserts the row directly, past the dialog's checks. The values follow the table's column
    // order, as no column names are given. The second fraction, 0.35, is the one edtPercents[1]
    // shows as 35. The refresh brings the row into the list, where btnModifyClick finds it.
    void store(const char* type, const char* ratio) {
        execute(QStringLiteral("insert into tkrelswapratio values ('%1', '普通收益互换', '%2', 0.3, 0.35, 0.2, 0.1, "
                               "0.15)")
                    .arg(QLatin1String(type), QLatin1String(ratio)));
        m_frame.RefreshQuery();
    }
    TSwapCoefficientSetFrameForm m_frame;
};

TEST_F(SwapCoefficientTest, ANewRowStartsOneToOneInCategoryZeroWithNoLines) {
    QStringList seen;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TSwapCoefficientEditForm&>(dialog);
        seen << form.fmSwapType->GetValue() << form.edtSwapName->GetAsString() << form.edtLeverageRatio->GetAsString();
        // The expected list ends in five zeros, so edtLines has to hold exactly five fields.
        for (TQmEdit* line : form.edtLines) {
            seen << line->GetAsString();
        }
        // Typed as the operator does, so that the field's change reaches its hidden fraction.
        form.edtPercents[1]->selectAll();
        // The typed digits replace the selected text; without the selection they would be added to
        // what the field already shows.
        QTest::keyClicks(form.edtPercents[1], QStringLiteral("35"));
        form.btnOk->click();
    });
    m_frame.btnAddClick();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0"), QStringLiteral("普通收益互换"), QStringLiteral("1:1"),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0")}));
    // 35 percent is stored as the fraction .35, while the withdrawal line, left untouched, is
    // stored as 0.
    EXPECT_EQ(rows(QStringLiteral("select vc_swapratio_type, vc_swapratio_name, vc_leverage_ratio, en_safe_line, "
                                  "en_withdraw_line from tkrelswapratio")),
              QStringList{QStringLiteral("0|普通收益互换|1:1|.35|0")});
    // The test calls no refresh after the add, so this also shows that the list reloads itself and
    // turns .35 back into 35.
    EXPECT_EQ(m_frame.dbgridEhInfo->model().displayText(0, 4), QStringLiteral("35"));
}

// The handler changes nothing: the new row's default category 0 already collides with the stored
// one.
TEST_F(SwapCoefficientTest, ASecondRowOfACategoryIsRefused) {
    store("0", "1:1");
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TSwapCoefficientEditForm&>(dialog).btnOk->click(); });
    m_frame.btnAddClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tkrelswapratio")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("已存在该记录")});
}

// The label comes first in the initialiser because the base class is initialised before the
// members. `stored` passes through QLatin1String in store(), so keep it ASCII.
struct RatioCase : testsupport::LabelledCase {
    const char* stored;
    const char* first;
    const char* second;
};

class RatioLoadTest : public SwapCoefficientTest, public testing::WithParamInterface<RatioCase> {};

TEST_P(RatioLoadTest, TheStoredRatioSplitsAtItsFirstColon) {
    store("1", GetParam().stored);
    QStringList seen;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TSwapCoefficientEditForm&>(dialog);
        // Only reads the fields and never clicks OK, so the stored row stays as it was.
        seen << form.edtRatioFirst->text() << form.edtRatioSecond->text() << form.edtPercents[1]->GetAsString();
    });
    m_frame.btnModifyClick();
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8(GetParam().first), QString::fromUtf8(GetParam().second),
                                 QStringLiteral("35")}));
}

// "2:1" gives "2" and "1". Text without a colon goes whole into the second field: "3" leaves the
// first one empty.
INSTANTIATE_TEST_SUITE_P(Ratios, RatioLoadTest,
                         testing::Values(RatioCase{"TwoNumbers", "2:1", "2", "1"},
                                         RatioCase{"WithoutAColon", "3", "", "3"}),
                         testsupport::byLabel);

class SwapFieldRefusalTest : public SwapCoefficientTest, public testing::WithParamInterface<FieldRefusalCase> {};

// The ratio's numbers and the lines in percent are what the operator edits; each is checked as he sees it.
TEST_P(SwapFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    store("1", "2:1");
    // Whole rows are compared before and after, so a change to any column would fail the test, not
    // just one to the edited field.
    const QStringList before = rows(QStringLiteral("select * from tkrelswapratio"));
    m_ui.pushDialog([](QDialog& dialog) {
        EnterFieldValue(dialog, GetParam().control, GetParam().value);
        // Runs the field's change handling before OK, since a percent field passes its value on to
        // the hidden fraction that way.
        qmControl(dialog.findChild<QWidget*>(QString::fromLatin1(GetParam().control)))->change();
        static_cast<TSwapCoefficientEditForm&>(dialog).btnOk->click();
    });
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(rows(QStringLiteral("select * from tkrelswapratio")), before);
}

// The limits are in the units on the screen: 150 is refused against 100, not as 1.5 against 1.
// Both ratio numbers share one caption in their messages.
INSTANTIATE_TEST_SUITE_P(
    Fields, SwapFieldRefusalTest,
    testing::Values(FieldRefusalCase{{"EmptyFirstNumber"}, "edtRatioFirst", "", "互换系数不能为空！"},
                    FieldRefusalCase{{"SecondNumberAboveAHundred"}, "edtRatioSecond", "101", "互换系数不能大于100！"},
                    FieldRefusalCase{
                        {"WithdrawalLineAboveAHundredPercent"}, "edtWithdrawPercent", "150", "提取线不能大于100！"},
                    FieldRefusalCase{{"EmptySafetyLine"}, "edtSafePercent", "", "安全线不能为空！"}),
    testsupport::byLabel);

} // namespace
