// The marginable securities: the ratio stored as a fraction and stamped in the save's block, the duplicate pair, the
// institutions by kind, their names in the list and the security condition of the query.
#include "basedata/derivatives/financing/MarginInfoEdit.h"

#include <optional>

#include <gtest/gtest.h>

#include "basedata/derivatives/financing/MarginInfoQuery.h"
#include "basedata/derivatives/financing/MarginInfoSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/MarginsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

// Works the list of marginable securities through scripted edit and query dialogs, then reads
// tkrelmarginstock, the grid and the message boxes. add() enters a row as an operator would, and
// the parameterised suites build on it. A ratio is typed in percent, stored as a fraction and
// shown in percent again: 60, .6, 60. A save writes the row and then sets d_datetime with a
// further update; the stamp tests refuse one of these statements and expect neither to remain.
class MarginInfoTest : public MarginsFixture {
protected:
    void SetUp() override {
        MarginsFixture::SetUp();
        // m_frame is constructed with the fixture, before SetUp() runs, so its opening waits until
        // the base fixture is set up.
        m_frame.InitFrame(QStringLiteral("3320;0;123;"));
        m_frame.RefreshQuery();
    }
    void add(const char* kind, const char* source, const char* code, const char* ratio) {
        // The script runs only when btnAddClick() opens the dialog, so it is queued first and
        // captures its arguments by value.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TMarginInfoEditForm&>(dialog);
            form.fmStock->setValueAsString(QLatin1String(code));
            form.fmSourceType->SetValue(QLatin1String(kind));
            // The institutions on offer depend on the kind, so the list is filled for that kind
            // before one is chosen.
            FillSources(form.fmSource, QLatin1String(kind));
            form.fmSource->SetValue(QLatin1String(source));
            form.edtMarginRate->SetAsString(QLatin1String(ratio));
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    TMarginInfoSetFrameForm m_frame;
};

TEST_F(MarginInfoTest, TheRatioIsStoredAsAFractionAndTheRowStamped) {
    add("1", "B01", "00700", "60");
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    // The time of the save cannot be foreseen, so the query reduces it to whether a stamp is
    // there.
    EXPECT_EQ(rows(QStringLiteral("select c_source_type, vc_source_no, vc_inter_code, en_margin_rate, l_date, "
                                  "case when d_datetime is null then 'none' else 'stamped' end from tkrelmarginstock")),
              QStringList{QStringLiteral("1|B01|00700H|.6|20261224|stamped")});
    ASSERT_EQ(m_frame.queryInfo->RecordCount(), 1);
    // Column 6 of the grid shows the ratio, in percent again, and column 2 the name belonging to
    // the institution's number.
    EXPECT_EQ(m_frame.dbgridEhInfo->model().displayText(0, 6), QStringLiteral("60"));
    EXPECT_EQ(m_frame.dbgridEhInfo->model().displayText(0, 2), QStringLiteral("香港券商"));
}

TEST_F(MarginInfoTest, ASecondRowOfTheSamePairIsRefusedAndAnotherInstitutionTakesIt) {
    add("1", "B01", "00700", "60");
    // The ratio differs from the first row's: institution and security alone make a duplicate. The
    // same security with bank 7 is accepted below.
    add("1", "B01", "00700", "50");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("已存在该记录")});
    add("2", "7", "00700", "50");
    EXPECT_EQ(rows(QStringLiteral("select vc_source_no, en_margin_rate from tkrelmarginstock order by 1")),
              (QStringList{QStringLiteral("7|.5"), QStringLiteral("B01|.6")}));
    QStringList names = {m_frame.dbgridEhInfo->model().displayText(0, 2),
                         m_frame.dbgridEhInfo->model().displayText(1, 2)};
    // Sorted because the order of the rows in the grid is not what this test fixes.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("汇丰银行"), QStringLiteral("香港券商")}));
}

TEST_F(MarginInfoTest, BrokersOfChinaAreNotOfferedAndBanksAreByNumber) {
    TfmListFrame picker;
    FillSources(&picker, QStringLiteral("1"));
    // The list is compared whole, so a broker offered beyond these two fails the test.
    EXPECT_EQ(picker.Items(), (QStringList{QStringLiteral("B01|香港券商"), QStringLiteral("B03|美国券商")}));
    FillSources(&picker, QStringLiteral("2"));
    EXPECT_EQ(picker.Items(), QStringList{QStringLiteral("7|汇丰银行")});
}

TEST_F(MarginInfoTest, ABankNumberThatIsNoIntegerShowsNoName) {
    // Pasted into a condition as they stand, both texts would match rows and bring back a name.
    // The empty result shows that each is taken as one value that no institution has.
    EXPECT_EQ(m_frame.SourceName(QStringLiteral("2"), QStringLiteral("7 or 1=1")), QString());
    EXPECT_EQ(m_frame.SourceName(QStringLiteral("1"), QStringLiteral("B01' or '1'='1")), QString());
}

TEST_F(MarginInfoTest, ASecurityChosenInTheQueryFiltersTheList) {
    add("1", "B01", "00700", "60");
    add("1", "B01", "00005", "40");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMarginInfoQueryForm&>(dialog);
        // The picker takes the plain code 00005, while the filtered row carries the inner code
        // 00005H.
        form.fmStock->setValueAsString(QStringLiteral("00005"));
        form.btnOk->click();
    });
    m_frame.btnQueryClick();
    ASSERT_EQ(m_frame.queryInfo->RecordCount(), 1);
    EXPECT_EQ(m_frame.queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString(), QStringLiteral("00005H"));
}

// Refuse the time stamp (the only update that sets d_datetime) and the save's own update (which leaves it null).
const testsupport::Refusal kRefuseStamp{.table = "tkrelmarginstock",
                                        .write = testsupport::Write::Update,
                                        .where = {{"d_datetime", testsupport::NotNull{}}}};
const testsupport::Refusal kRefuseModify{
    .table = "tkrelmarginstock", .write = testsupport::Write::Update, .where = {{"d_datetime", testsupport::Null{}}}};

struct StampCase : testsupport::LabelledCase {
    /// The refusal of a statement of the save; none: the save succeeds.
    std::optional<testsupport::Refusal> refusal;
    /// The ratio a modify of the row 60 enters, unstamped; null: the row 60 is added.
    const char* modifiedRatio;
    // Ratio and stamp state of the rows left after the save; an empty list means that the table
    // stays empty.
    QStringList stored;
};

// MarginInfoTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class MarginStampTest : public MarginInfoTest, public testing::WithParamInterface<StampCase> {
protected:
    void modify(const char* ratio) {
        // The test has changed the row by SQL behind the frame, so the list is reloaded before the
        // dialog opens on it.
        m_frame.RefreshQuery();
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TMarginInfoEditForm&>(dialog);
            form.edtMarginRate->SetAsString(QLatin1String(ratio));
            form.btnOk->click();
        });
        m_frame.btnModifyClick();
    }
};

// The stamp goes in the block of the save: both are written, or neither.
TEST_P(MarginStampTest, TheSaveAndItsStampCommitOrFailTogether) {
    const StampCase& c = GetParam();
    if (c.modifiedRatio != nullptr) {
        add("1", "B01", "00700", "60");
        // Removes the stamp left by add(), so a stamp found later can only come from the modify.
        // It also keeps d_datetime null during the save's own update, which is how kRefuseModify
        // recognises that statement.
        execute(QStringLiteral("update tkrelmarginstock set d_datetime = null"));
    }
    if (c.refusal) {
        // Set up only after the preparing statements, since either refusal would stop one of those
        // too.
        testsupport::refuse(database(), *c.refusal);
    }
    if (c.modifiedRatio != nullptr) {
        modify(c.modifiedRatio);
    } else {
        add("1", "B01", "00700", "60");
    }
    // A box has to appear exactly when a statement is refused, so a failed save does not pass in
    // silence.
    EXPECT_EQ(m_ui.boxTexts().isEmpty(), !c.refusal) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select en_margin_rate, case when d_datetime is null then 'none' else 'stamped' end "
                                  "from tkrelmarginstock")),
              c.stored);
}

// In the second case the insert itself goes through, yet the row must be gone once its stamp is
// refused. In the third the change from 60 to 50 is undone the same way, leaving .6 without a
// stamp. In the fourth the save's own update fails, and no stamp may follow.
INSTANTIATE_TEST_SUITE_P(
    Saves, MarginStampTest,
    testing::Values(StampCase{{"AModifyIsSavedAndStamped"}, std::nullopt, "50", {".5|stamped"}},
                    StampCase{{"AFailingStampKeepsTheAddedRowOut"}, kRefuseStamp, nullptr, {}},
                    StampCase{{"AFailingStampKeepsTheModifyOut"}, kRefuseStamp, "50", {".6|none"}},
                    StampCase{{"AFailingModifyLeavesTheRowUnstamped"}, kRefuseModify, "50", {".6|none"}}),
    testsupport::byLabel);

// An empty `box` means that the ratio is accepted without a message; the refused cases expect no
// stored row.
struct MarginRateCase : testsupport::LabelledCase {
    const char* ratio;
    const char* box;
    QStringList stored;
};

class MarginRateTest : public MarginInfoTest, public testing::WithParamInterface<MarginRateCase> {};

// The ratio is checked in percent, as the operator entered it, before it is stored as a fraction.
TEST_P(MarginRateTest, TheRatioInPercentIsAtMostAHundred) {
    add("1", "B01", "00700", GetParam().ratio);
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(rows(QStringLiteral("select en_margin_rate from tkrelmarginstock")), GetParam().stored);
}

// 100 is accepted and stored as 1. 100.5 would be 1.005 as a fraction, so a limit of 100 applied
// after the conversion would let it through.
INSTANTIATE_TEST_SUITE_P(Ratios, MarginRateTest,
                         testing::Values(MarginRateCase{{"AHundredIsTheMost"}, "100", "", {"1"}},
                                         MarginRateCase{
                                             {"AboveAHundredIsRefused"}, "100.5", "孖展比例不能大于100！", {}},
                                         MarginRateCase{{"EmptyIsRefused"}, "", "孖展比例不能为空！", {}}),
                         testsupport::byLabel);

} // namespace
