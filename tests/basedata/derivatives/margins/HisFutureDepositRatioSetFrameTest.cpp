// The margin-ratio history: only dates before the business date, the query range rules of the dates, the
// newest date first and a contract's kind from the futures history.
#include "basedata/derivatives/margins/HisFutureDepositRatioSetFrame.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "basedata/derivatives/margins/HisFutureDepositRatioEdit.h"
#include "basedata/derivatives/margins/HisFutureDepositRatioQuery.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/derivatives/DepositRatioFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Tests the history of margin ratios, where a setting may be dated only before the business date,
// 20261224 here. SetUp opens and fills the frame; add() then stores a setting through the dialog,
// differing between tests in its date alone, and stored() reads the result from the history table.
// The range tests use the query form on its own and call its handlers directly. Lists read with
// the flag true put the date in front of contract, broker and unit.
class HisFutureDepositRatioTest : public DepositRatioFixture {
protected:
    void SetUp() override {
        DepositRatioFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3312;0;43;"));
        m_frame.RefreshQuery();
    }
    void add(int date) {
        // Queued before the button is clicked, as the click opens the dialog that runs it.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<THisFutureDepositRatioEditForm&>(dialog);
            choose(form, "1", "F002", "1", "11");
            form.QmDateTimePicker1->SetDateInt(date);
            form.btnOk->click();
        });
        m_frame.btnAdd->click();
    }
    // Filters on F002, the broker add() uses. The history rows present from the start belong to
    // F001, so the result is empty until a test adds something.
    QStringList stored() {
        return rows(QStringLiteral("select l_date from thismavufuturedepositratio where vc_broker_no = 'F002'"));
    }

    THisFutureDepositRatioSetForm m_frame;
};

TEST_F(HisFutureDepositRatioTest, ADateOnTheBusinessDateIsRefused) {
    // The business date itself is the first refused value; the next test stores the day before.
    add(20261224);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("新增境外历史期货保证金的日期大于或等于当前日期，请重新输入！")});
}

TEST_F(HisFutureDepositRatioTest, TheDayBeforeIsStoredAndListedFirst) {
    add(20261223);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("20261223")});
    // No contract was chosen, so -1 is listed. The new date 20261223 is later than 20261221 and
    // therefore leads the list, which must have been re-read after the add.
    EXPECT_EQ(listed(m_frame.queryInfo, true).first(), QStringLiteral("20261223|-1|F002|11"));
}

TEST_F(HisFutureDepositRatioTest, AModifiedSettingKeepsAContractGoneFromTheSecurityTable) {
    m_frame.RunSelection();
    m_frame.queryInfo->First();
    ASSERT_EQ(listed(m_frame.queryInfo, true).first(), QStringLiteral("20261221|ESZ6|F001|11"));
    // The modification applies to the current row of the query, so the cursor is set to the first
    // row again after listed() has read through it.
    m_frame.queryInfo->First();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<THisFutureDepositRatioEditForm&>(dialog);
        // The basic margin is the one field touched; the contract must come through the dialog
        // unchanged.
        form.edtBasicMargin->SetAsString(QStringLiteral("12200"));
        form.btnOk->click();
    });
    m_frame.btnModifyOwnClick();
    // Only the row of 20261221 changes, from its old margin to 12200, and it keeps contract ESZ6;
    // the row of 20261218 stays at 12000. Message box texts are added to a failure, since a
    // refused save would explain itself there.
    EXPECT_EQ(rows(QStringLiteral("select l_date, vc_inter_code, en_basic_margin from thismavufuturedepositratio "
                                  "order by l_date")),
              (QStringList{QStringLiteral("20261218|ESZ6|12000"), QStringLiteral("20261221|ESZ6|12200")}))
        << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(HisFutureDepositRatioTest, TheListShowsTheNewestDateFirst) {
    m_frame.RunSelection();
    EXPECT_EQ(listed(m_frame.queryInfo, true),
              (QStringList{QStringLiteral("20261221|ESZ6|F001|11"), QStringLiteral("20261218|ESZ6|F001|11")}));
}

TEST_F(HisFutureDepositRatioTest, AContractWithoutKindFiltersOnItsKindFromTheFuturesHistory) {
    // The history selection has two more parts than the current one, the begin and end date.
    m_frame.Selection = ParseDepositRatioSelection(QStringLiteral("-1~-1~ESZ6~-1~-1~20261201~20261222"));
    // The selection names no kind, so the '1' was derived from the contract ESZ6. The text is
    // matched with its exact spaces.
    EXPECT_TRUE(m_frame.BuildSelectionSQL().contains(QStringLiteral("  and l_kind_no = '1' ")));
    m_frame.RunSelection();
    // Both stored dates, 20261218 and 20261221, lie between 20261201 and 20261222.
    EXPECT_EQ(listed(m_frame.queryInfo).size(), 2);
}

// Dates are yyyymmdd numbers. `message` is compared only when the range is refused.
struct RangeCase : testsupport::LabelledCase {
    int begin;
    int end;
    bool accepted;
    const char* message;
};

class HistoryRangeTest : public HisFutureDepositRatioTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(HistoryRangeTest, TheEndDateIsCheckedForTheHistoryRules) {
    const RangeCase& c = GetParam();
    // The form is created directly and never shown, so no dialog script is needed.
    THisFutureDepositRatioQueryForm form;
    form.QmDateBegin->SetDateInt(c.begin);
    form.QmDateBegin->SetChecked(true);
    form.QmDateBeginChange();
    // A checked begin date must tick the end date as well, so the range is closed on both sides.
    EXPECT_TRUE(form.QmDateTo->Checked());
    // Set after the begin date's handler has run, so that the handler cannot replace the value
    // under test.
    form.QmDateTo->SetDateInt(c.end);
    EXPECT_EQ(form.QmDateToValidate(), c.accepted);
    EXPECT_EQ(m_ui.boxTexts(), c.accepted ? QStringList() : QStringList{QString::fromUtf8(c.message)});
}

// The business date counts as current data: 20261201 to 20261223 is all history and 20261224 to
// 20261231 all current, but 20261220 to 20261224 mixes the two and is refused. A reversed range,
// 20261220 to 20261219, has its own message although both dates are history.
INSTANTIATE_TEST_SUITE_P(Ranges, HistoryRangeTest,
                         testing::Values(RangeCase{"WhollyBefore", 20261201, 20261223, true, ""},
                                         RangeCase{"WhollyAfter", 20261224, 20261231, true, ""},
                                         RangeCase{"AcrossTheBusinessDate", 20261220, 20261224, false,
                                                   "警告：不能同时查询当前数据和历史数据!"},
                                         RangeCase{"EndBeforeBegin", 20261220, 20261219, false,
                                                   "警告：开始日期不能大于结束日期!"}),
                         testsupport::byLabel);

} // namespace
