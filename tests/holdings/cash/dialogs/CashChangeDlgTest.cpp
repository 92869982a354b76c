/*
 * Checks the manual adjustment of a unit's futures margin, first through the dialog and then
 * through the rule functions for direction, memo and estimate. A dialog test sets parameters and
 * the unit's overdraft flag, opens the dialog, enters a type and an amount and presses OK. The
 * outcome is read from the message boxes, from new rows in tcashbusiness and from tmavumessage.
 * Parameter 30206 decides whether an entry is queued for review or applied at once. Settings have
 * to be in place before the dialog opens, and the in-memory tables are cleared after each direct
 * SQL update.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QToolButton>

#include "common/syspublic/SysPublic.h"
#include "holdings/cash/dialogs/CashChangeDlg.h"
#include "holdings/cash/operation/CashChangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/CashReviewFixture.h"

namespace {

constexpr int kNo = 7;

class CashChangeDlgTest : public CashReviewFixture {
protected:
    // With 60543 at 1 the margin types are allowed, and with 30206 at 1 entries go to the review
    // queue. Tests that need the other behaviour override these before they open the dialog.
    void SetUp() override {
        CashReviewFixture::SetUp();
        setParameter(60543, QStringLiteral("1"));
        setParameter(30206, QStringLiteral("1"));
    }
    // Zero opens a new entry preset to fund 1, unit 11 and CNY. Any other number opens the
    // existing operation for re-entry, with empty presets.
    static std::unique_ptr<TfrCashChangeDlg> openDialog(int businNo = 0) {
        return std::make_unique<TfrCashChangeDlg>(nullptr, businNo, businNo ? QString() : QStringLiteral("1"),
                                                  businNo ? QString() : QStringLiteral("11"),
                                                  businNo ? QString() : QStringLiteral("CNY"));
    }
    // The type comes first and its change handler is called explicitly, so the amount is entered
    // under the type's final state. The handler also hides and unticks the sender box, so a test
    // of that box must not use this helper before reading it.
    static void enter(TfrCashChangeDlg& dialog, const char* code, const char* amount) {
        ComboLocateValue(dialog.cboType, QString::fromLatin1(code));
        dialog.cboTypeChange();
        dialog.edtAsset->SetAsString(QString::fromLatin1(amount));
    }
    // Operations 101 to 202 are left out as fixture data, so whatever remains was added by the
    // dialog under test.
    QStringList newRows() {
        return rows(QStringLiteral("select vc_busin_opflag, en_occur_balance, c_check_flag, vc_memo, l_operator_no "
                                   "from tcashbusiness where l_busin_no not between 101 and 202"));
    }
};

TEST_F(CashChangeDlgTest, TheDialogOpensOnThePresetUnitWithTheFirstType) {
    const auto dialog = openDialog();
    EXPECT_EQ(dialog->cboType->GetAsString(), QStringLiteral("108"));
    EXPECT_EQ(dialog->fmFund1->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(dialog->fmAsset1->GetValue(), QStringLiteral("11"));
    EXPECT_EQ(dialog->fmDictCurrencyNo->GetValue(), QStringLiteral("CNY"));
    EXPECT_FALSE(dialog->cboPoint->isEnabled());
}

// One refused entry and the one message it must produce. The name becomes the suffix of the
// generated test, so it may hold only letters and digits.
struct RefusalCase {
    const char* name;
    const char* code;
    const char* amount;
    const char* overseas; // 60543
    const char* refusal;
};

class CashChangeRefusalTest : public CashChangeDlgTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CashChangeRefusalTest, ARefusedEntrySendsNothing) {
    const RefusalCase& c = GetParam();
    setParameter(60543, QString::fromLatin1(c.overseas));
    // Flag 2 turns a shortage into a refusal; with flag 1 the same entry only asks. Releasing 300
    // is refused because just 200 is frozen, which would leave -100.
    execute(QStringLiteral("update tasset set c_overdraft = '2' where l_asset_id = 11"));
    mavu::memtable::clearAll();
    const auto dialog = openDialog();
    enter(*dialog, c.code, c.amount);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(c.refusal)});
    EXPECT_TRUE(newRows().isEmpty());
}

// Unit 11 CNY: frozen futures margin 200.
INSTANTIATE_TEST_SUITE_P(Cases, CashChangeRefusalTest,
                         testing::Values(RefusalCase{"NoOverseasFutures", "108", "10", "0",
                                                     "未开通境外期货模块,不能调整期货保证金!"},
                                         RefusalCase{"NoAmount", "109", "", "1", "请输入调整金额"},
                                         RefusalCase{"ReleaseBeyondTheFrozenMargin", "172", "300", "1",
                                                     "该资产单元的期货保证金冻结金额将小于0，不允许进行操作!"},
                                         RefusalCase{"DecreaseBeyondTheMargin", "109", "100000", "1",
                                                     "该资产单元的可用期货保证金不足,不允许进行操作!"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CashChangeDlgTest, AnOverdraftingUnitAsksInsteadOfRefusing) {
    execute(QStringLiteral("update tasset set c_overdraft = '1' where l_asset_id = 11"));
    mavu::memtable::clearAll();
    const auto dialog = openDialog();
    enter(*dialog, "109", "100000");
    // The answer must be queued before OK is pressed, since the question appears inside that call.
    // No leaves the table without a new row.
    m_ui.pushAnswer(kNo);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该资产单元的可用期货保证金不足,您需要继续吗?"});
    EXPECT_TRUE(newRows().isEmpty());
}

TEST_F(CashChangeDlgTest, AQueuedEntryAsksForReviewAndChangesNothing) {
    // The unit may overdraw its margin: the question's default answer lets the entry go.
    execute(QStringLiteral("update tasset set c_overdraft = '1' where l_asset_id = 11"));
    mavu::memtable::clearAll();
    TMessageClient client(database());
    const auto dialog = openDialog();
    enter(*dialog, "109", "10");
    dialog->btnOkClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该操作需要复核,已成功插入复核队列!"));
    // The fields are type, amount, check flag, memo and operator. Without a remark the memo is
    // just the name of the type.
    EXPECT_EQ(newRows(), QStringList{"109|10|1|期货保证金减少(手工)|1001"});
    // The operation number is assigned on insert, so it is read back by amount and type to build
    // the expected message text.
    const QString businNo = rows(QStringLiteral("select l_busin_no from tcashbusiness where en_occur_balance = 10 and "
                                                "vc_busin_opflag = '109'"))
                                .value(0);
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title, l_receiver "
                                  "from tmavumessage")),
              QStringList{QStringLiteral("434|1|109|") + businNo +
                          QStringLiteral("|1|11|1||全球基金 境外资金调整需要复核!|-1")});
    // A queued entry has not touched the balances, so the dialog must not report a change.
    EXPECT_FALSE(dialog->Changed());
}

TEST_F(CashChangeDlgTest, TheGrunBoxShownAtOpeningMarksTheMemoWhenUntickedAndHidesOnATypeChange) {
    setParameter(60167, QStringLiteral("1"));
    execute(QStringLiteral("update tasset set c_overdraft = '1' where l_asset_id = 11"));
    mavu::memtable::clearAll();
    TMessageClient client(database());
    const auto dialog = openDialog();
    // isVisible is false for a child of a dialog that was never shown, so the dialog has to be
    // shown before the box is checked.
    dialog->show();
    ASSERT_TRUE(dialog->chkSender->isVisible());
    EXPECT_TRUE(dialog->chkSender->isChecked());
    dialog->chkSender->setChecked(false);
    // The amount is set directly because enter() would run the type change and hide the box. The
    // preselected type 108 stays in force.
    dialog->edtAsset->SetAsString(QStringLiteral("10"));
    dialog->btnOkClick();
    EXPECT_EQ(newRows(), QStringList{"108|10|1|期货保证金增加(手工)(不传GRUN)|1001"});

    // The offered types are neither 101 nor 102: a type change hides the box and unticks it.
    const auto again = openDialog();
    again->show();
    enter(*again, "109", "10");
    EXPECT_FALSE(again->chkSender->isVisible());
    EXPECT_FALSE(again->chkSender->isChecked());
}

TEST_F(CashChangeDlgTest, AnAppliedIncreaseThatLeavesTheFundShortTellsEveryone) {
    // With 30206 at 0 the entry skips the queue and is applied at once, so the message is of type
    // 435 and not the review request 434. Receiver -1 addresses everyone.
    setParameter(30206, QStringLiteral("0"));
    execute(QStringLiteral("update tasset set c_overdraft = '1' where l_asset_id = 11"));
    mavu::memtable::clearAll();
    TMessageClient client(database());
    const auto dialog = openDialog();
    enter(*dialog, "108", "999999999");
    dialog->btnOkClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type||'|'||l_receiver||'|'||vc_msg_text from tmavumessage")),
              QStringList{QStringLiteral("435|-1|1")})
        << m_ui.boxTexts().join(u'/').toStdString();
}

TEST_F(CashChangeDlgTest, ATargetEqualToTheBaseIsRefused) {
    const auto dialog = openDialog();
    // The button switches to entering a target, which starts at the current margin of 500.
    // Pressing OK unchanged would be an adjustment of zero, hence the refusal.
    dialog->btnTo->click();
    EXPECT_EQ(FormattedStrToFloat(dialog->edtDesAsset->text()), 500);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"您输入的值不能与原当前金额相同或该值不合法!请重新输入!"});
}

TEST_F(CashChangeDlgTest, AReentryWithAnotherAmountIsRefused) {
    // The re-entry is made by operator 1002, not by 1001 who makes the other entries, and needs
    // the rights granted below.
    login(1002);
    execute(QStringLiteral("update topfundright set vc_rights = '123' where l_operator_no = 1002"));
    mavu::memtable::clearAll();
    const auto dialog = openDialog(101);
    enter(*dialog, "108", "99");
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"复核失败(\n复核确认的调整金额不符;)"});
    // The refused OK leaves the result at 0, so the same dialog can be corrected. Once the amount
    // is 100, as in operation 101, it is accepted, and confirming adds no row of its own.
    EXPECT_EQ(dialog->result(), 0);
    dialog->edtAsset->SetAsString(QStringLiteral("100"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    EXPECT_TRUE(newRows().isEmpty());
}

struct FlipCase {
    int code;
    double delta;
    int flipped;
};

TEST(CashChangeRulesTest, ATargetDeltaFlipsTheDirection) {
    // The sign of the delta picks the member of the pair 108/109, 110/111, 151/152 or 171/172,
    // whatever code came in. Zero counts as an increase, so 109 becomes 108, and -0.004 is small
    // enough to count as zero, so 110 stays.
    const FlipCase cases[] = {{108, -1, 109}, {109, 0, 108}, {110, -0.004, 110}, {111, 5, 110},
                              {151, -2, 152}, {172, 3, 171}, {171, -3, 172},     {108, 4, 108}};
    for (const FlipCase& c : cases) {
        EXPECT_EQ(FlipChangeType(c.code, c.delta), c.flipped) << c.code << ' ' << c.delta;
    }
}

TEST(CashChangeRulesTest, AnUntickedGrunBoxMarksTheMemoWithinItsBytes) {
    // Eighty characters at two bytes each are 160 bytes, too long for the memo. The remark has to
    // be cut before the mark is added, or the mark itself would be lost.
    const QString remark = QString(80, QChar(0x4E2D));
    const QString marked = ChangeMemo(108, remark, true, false);
    // Cutting to 128 bytes returns the text unchanged only if it already fits, so this checks the
    // length.
    EXPECT_TRUE(marked.endsWith(QStringLiteral("(不传GRUN)")));
    // 128 bytes at most: 118 of the name and remark, 10 of the mark.
    EXPECT_EQ(CutStrByBytes(marked, 128), marked);
    EXPECT_EQ(ChangeMemo(108, QStringLiteral("备注"), true, true), QStringLiteral("期货保证金增加(手工):备注"));
    // A box that is not shown adds no mark even though it is unticked, and an empty remark adds no
    // colon.
    EXPECT_EQ(ChangeMemo(109, QString(), false, false), QStringLiteral("期货保证金减少(手工)"));
}

TEST(CashChangeRulesTest, TheEstimateFollowsTheType) {
    // The values are cash, futures, frozen and unfrozen. Type 151 with 50 raises the first three
    // and leaves unfrozen at 10.
    const TCashPreview base{1000, 500, 100, 10};
    const TCashPreview increase = AdjustPreview(151, TAmountEntry::Adjustment, 50, base);
    EXPECT_EQ((std::vector<double>{increase.cash, increase.futures, increase.frozen, increase.unfrozen}),
              (std::vector<double>{1050, 550, 150, 10}));
    // A target of 450 against futures of 500 is a decrease of 50, which also takes frozen from 100
    // to 50 while cash stays at 1000.
    const TCashPreview target = AdjustPreview(109, TAmountEntry::Target, 450, base);
    EXPECT_EQ((std::vector<double>{target.cash, target.futures, target.frozen}), (std::vector<double>{1000, 450, 50}));
    const TCashPreview frozen = AdjustPreview(171, TAmountEntry::Adjustment, 50, base);
    EXPECT_EQ(frozen.futures, 500);
}

} // namespace
