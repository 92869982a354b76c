/*
 * Drives the review and query pages of a real cash window over database rows, and checks both what
 * the window shows and what it writes. SetUp grants self-review and rights as a baseline, which a
 * test then narrows by parameter, login or SQL before or after openReview creates the window.
 * Boxes and dialogs are modal, so their answers are queued in m_ui before the click that raises
 * them and run inside that click. Afterwards reviewState and messages read the stored result back
 * from the tables, while moveTo shows whether the refreshed list still holds the row.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/z9/Z9Public.h"
#include "holdings/cash/dialogs/CashChangeModify.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/CashReviewFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

// Answers queued with pushAnswer for a confirmation box. One must be waiting before the handler
// that asks is called.
constexpr int kYes = 6;
constexpr int kNo = 7;

class CashReviewTest : public CashReviewFixture {
protected:
    // The base set-up runs first because the lines after it change its settings and rows. With
    // 30301 at 1 operators may review their own operations, and 30221 is the amount above which
    // another operator is still needed; tests of refused self-review lower one or the other. Digit
    // 3 in vc_rights is the review right, which one test takes away by storing '12'.
    void SetUp() override {
        CashReviewFixture::SetUp();
        setParameter(30206, QStringLiteral("1"));
        setParameter(30301, QStringLiteral("1"));
        setParameter(30221, QStringLiteral("1000000"));
        execute(QStringLiteral("update topmenurights set vc_menu_rights = '1247f'"));
        execute(QStringLiteral("update topfundright set vc_rights = '123' where l_operator_no in (1001, 1002)"));
        // Rights already held in memory would hide the two updates, so the tables are emptied
        // after them. A test that changes rights later has to repeat this.
        mavu::memtable::clearAll();
    }

    // The window has no parent, so the returned pointer is its sole owner. Rows and rights that
    // the first list depends on must be in place before this call.
    std::unique_ptr<TfrFundCashMg> openReview() {
        auto window =
            std::unique_ptr<TfrFundCashMg>(static_cast<TfrFundCashMg*>(CashManage(nullptr, QStringLiteral("3801;x;"))));
        // The window opens on the cash page, so the review page is selected explicitly.
        window->pg1->setCurrentWidget(window->tsChk);
        return window;
    }
    // Scans from record 1 and leaves the query on the first match, which the button handlers then
    // act on. Without a match it returns false with the query on its last record, and an empty
    // query returns false at once; tests also use that result to prove that a row has left the
    // list.
    static bool moveTo(TQMQuery* query, const char* businNo) {
        for (int recNo = 1; recNo <= query->RecordCount(); ++recNo) {
            query->setRecNo(recNo);
            if (query->FieldByName(QStringLiteral("l_busin_no"))->AsString() == QLatin1String(businNo)) {
                return true;
            }
        }
        return false;
    }
    // A range whose two ends are the current record ticks just that row. The assertion requires a
    // void function, and on a missing row it ends this helper, not the calling test.
    static void tick(TfrFundCashMg& window, const char* businNo) {
        ASSERT_TRUE(moveTo(window.qryChk, businNo));
        window.TickRange(window.qryChk->RecNo(), window.qryChk->RecNo());
    }
    // Gives one string per operation, its fields joined by a bar in the order selected. A pending
    // row reads "101|1||增加||0", with reviewer and review memo empty; a passed one has flag 3 and a
    // refused one flag 4. The numbers go unquoted into the SQL list, as in "101,102".
    QStringList reviewState(const char* numbers) {
        return rows(QStringLiteral("select l_busin_no, c_check_flag, l_check_operator, vc_memo, vc_check_memo, "
                                   "c_del_status from tcashbusiness where l_busin_no in (%1) order by 1")
                        .arg(QString::fromLatin1(numbers)));
    }
    // Sorted by type and title so that the comparison does not depend on insertion order.
    QStringList messages() {
        return rows(QStringLiteral("select vc_msg_type, vc_msg_title, l_receiver from tmavumessage order by 1, 2"));
    }
    /// Pending margin raise 112 of 5 by 1001 in the batch of 101.
    void addMarginRaise() {
        // Run this before openReview, otherwise the list lacks 112 and tick cannot find it. The
        // row shares its batch with 101 but keeps its own number, so the tests can follow the two
        // separately.
        execute(
            QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, "
                           "l_fund_id, l_asset_id, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                           "c_enable_point, l_operator_no, vc_memo, c_check_flag, c_deal_flag, c_del_status) values "
                           "(112, 101, 20261224, 93001, '110', 1, 11, 5, 'CNY', 20261224, '0', 1001, '同批', '1', "
                           "'0', '0')"));
    }
    /// Confirms the several-row pass of the ticked rows; the list of failures it shows, "" when none.
    QString passTicked(TfrFundCashMg& window) {
        // The dialog handler writes here through a reference, so the list of failures has to
        // appear while btn4Click is still running. If none appears the text stays empty.
        QString shown;
        m_ui.pushAnswer(kYes);
        m_ui.pushDialog([&shown](QDialog& dialog) {
            shown = dialog.findChild<QPlainTextEdit*>()->toPlainText();
            dialog.accept();
        });
        window.btn4Click();
        return shown;
    }
    /// Accepts the next reason dialog with the reason.
    void reason(const char* text) {
        // The handler keeps the pointer, not a copy of the text, so the text must outlive the
        // click; the callers pass literals. An empty reason adds nothing to the review memo, while
        // "同意" is appended after a colon.
        m_ui.pushDialog([text](QDialog& dialog) {
            // The cast is unchecked, so the next dialog to open must be the reason dialog. Queue
            // it right before the button that asks for a reason.
            auto& reasons = static_cast<TfrmReasonDlg&>(dialog);
            reasons.cboReason->setEditText(QString::fromUtf8(text));
            reasons.accept();
        });
    }
};

TEST_F(CashReviewTest, OnlyTickableRowsAreTickedByClickOrRange) {
    login(1002);
    const auto window = openReview();
    ASSERT_EQ(window->qryChk->RecordCount(), 5);
    int tickColumn = 0;
    auto& model = window->dbehChk->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        // Model rows count from 0 and records from 1, so the row is mapped to its record before
        // the number is read.
        const int recNo = model.recordOfRow(row);
        const QString number = window->qryChk->RecordText(recNo, window->qryChk->FieldByName("l_busin_no")->Index());
        // 103 is dated before its fund's clearing date, 111 is processed.
        EXPECT_EQ(model.setData(model.index(row, tickColumn), Qt::Checked, Qt::CheckStateRole),
                  number != u"103" && number != u"111")
            << number.toStdString();
    }
    EXPECT_EQ(window->GetCheckedCount(), 3);
    window->RefreshCheckData(false);
    // The ends are given in reverse, last record to first, because a range may be dragged upwards.
    // The two untickable rows in the middle are skipped without stopping it.
    window->TickRange(window->qryChk->RecordCount(), 1);
    EXPECT_EQ(window->GetCheckedCount(), 3);
    // In c_check_box 0 means ticked and 1 unticked, so 201, 102 and 101 are the three counted
    // rows.
    EXPECT_EQ(records(*window->qryChk, {"l_busin_no", "c_check_box"}),
              (QStringList{"201|0", "111|1", "103|1", "102|0", "101|0"}));
}

TEST_F(CashReviewTest, ThePopupTicksUnticksAndSwapsOnlyTheRowsOfTheBusinessDate) {
    // 102 is dated on its fund's clearing date, before the business date: a click ticks it, the pop-up does not.
    login(1002);
    const auto window = openReview();
    ASSERT_EQ(window->qryChk->RecordCount(), 5);
    // The cursor is parked on record 3, which is neither ticked nor swapped, to show that walking
    // the rows for the swap puts it back.
    window->qryChk->setRecNo(3);
    // Records run 201, 111, 103, 102, 101, so these two calls tick 201 and 102 and leave 101
    // unticked.
    window->TickRange(1, 1);
    window->TickRange(4, 4);
    // The swap clears 201 and ticks 101. 102 keeps its tick because its date is not the business
    // date.
    window->InvertSelectClick();
    EXPECT_EQ(records(*window->qryChk, {"l_busin_no", "c_check_box"}),
              (QStringList{"201|1", "111|1", "103|1", "102|0", "101|0"}));
    EXPECT_EQ(window->qryChk->RecNo(), 3);
    // Clears 101 but leaves 102 ticked, since the pop-up does not touch that row in either
    // direction.
    window->UndoSelectClick();
    EXPECT_EQ(records(*window->qryChk, {"l_busin_no", "c_check_box"}),
              (QStringList{"201|1", "111|1", "103|1", "102|0", "101|1"}));
    window->SelectAllClick();
    EXPECT_EQ(records(*window->qryChk, {"l_busin_no", "c_check_box"}),
              (QStringList{"201|0", "111|1", "103|1", "102|0", "101|0"}));
    ASSERT_NE(window->pmChk, nullptr);
    EXPECT_EQ(window->pmChk->actions().size(), 3);
}

// One row state and the buttons it should enable. The string holds a 1 or 0 per button, so "0010"
// means that deletion alone is possible.
struct ButtonCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold characters
    // gtest accepts there.
    const char* name;
    const char* businNo;
    const char* enabled; // pass, refuse, delete, modify
};

// Inherits the review fixture so that each case runs with the same SetUp and helpers.
class CashReviewButtonTest : public CashReviewTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(CashReviewButtonTest, TheRowsStateEnablesTheButtons) {
    const auto window = openReview();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
        // The first list does not hold the refused and passed rows, so the search widens the
        // status condition; otherwise moveTo would not find 107 or 104.
        finder.cboChkStatus->SetValue(QStringLiteral("1,3,4,5"));
        finder.btnOkClick();
    });
    window->RefreshCheckData(true);
    ASSERT_TRUE(moveTo(window->qryChk, GetParam().businNo));
    QString enabled;
    // The order of this list must match the digits in ButtonCase::enabled.
    for (const QPushButton* button :
         {window->btnChkPass, window->btnChkRefuse, window->btnChkDel, window->btnChkModify}) {
        enabled += button->isEnabled() ? u'1' : u'0';
    }
    EXPECT_EQ(enabled, QString::fromLatin1(GetParam().enabled));
}

// A passed or refused row can still be deleted but no longer modified or reviewed again, and a
// processed row allows nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CashReviewButtonTest,
                         testing::Values(ButtonCase{"Pending", "101", "1111"}, ButtonCase{"Refused", "107", "0010"},
                                         ButtonCase{"Passed", "104", "0010"}, ButtonCase{"Processed", "111", "0000"}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// Passing true asks for new conditions through the search dialog, and false repeats the last ones.
// The pages are queried in turn and then refreshed in turn, so conditions shared between them
// would show up as a changed list.
TEST_F(CashReviewTest, EachPageRefreshesWithItsOwnConditionsAfterAQueryOnTheOtherPage) {
    const auto window = openReview();
    window->RefresOperSearch(false);
    const QStringList todays = records(*window->qrySh, {"l_busin_no"});
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
        finder.cboChkStatus->SetValue(QStringLiteral("1,3,4,5"));
        finder.btnOkClick();
    });
    window->RefreshCheckData(true);
    const QStringList reviewed = records(*window->qryChk, {"l_busin_no"});
    ASSERT_EQ(reviewed.size(), 7);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
        // This is the query page's own status box; the review page's box is cboChkStatus.
        finder.cboChkStatusSh->SetValue(QStringLiteral("3"));
        finder.btnOkClick();
    });
    window->RefresOperSearch(true);
    const QStringList queried = records(*window->qrySh, {"l_busin_no"});
    // Without a difference here the last check would also hold for a refresh that fell back to the
    // opening list.
    ASSERT_NE(queried, todays) << "the condition narrows the operations";
    window->RefreshCheckData(false);
    EXPECT_EQ(records(*window->qryChk, {"l_busin_no"}), reviewed);
    window->RefresOperSearch(false);
    EXPECT_EQ(records(*window->qrySh, {"l_busin_no"}), queried);
}

// The list runs from high numbers to low, so the new 150 lands above 102 and pushes it down by
// one. Restoring the old record number would select the row above 102, and the next button would
// act on the wrong operation.
TEST_F(CashReviewTest, ARefreshGoesBackToTheRememberedOperationNotItsRecordNumber) {
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "102"));
    const int before = window->qryChk->RecNo();
    // Written straight to the table, as another operator's entry would be, so the open window
    // learns of it through the refresh.
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, "
                           "l_fund_id, l_asset_id, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                           "c_enable_point, l_operator_no, vc_memo, c_check_flag, c_deal_flag, c_del_status) values "
                           "(150, 150, 20261224, 95000, '108', 1, 11, 5, 'CNY', 20261224, '0', 1001, '新增', '1', '0', "
                           "'0')"));
    window->RefreshCheckData(false);
    EXPECT_EQ(window->qryChk->RecNo(), before + 1);
    EXPECT_EQ(window->qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsString(), QStringLiteral("102"));
}

TEST_F(CashReviewTest, PassedRowsAreBlueRefusedRedAndDeletedOlive) {
    const auto window = openReview();
    // Queries the given deletion state and returns "number:colour" for each row of the list in
    // display order.
    const auto colours = [this, &window](const char* deleted) {
        m_ui.pushDialog([deleted](QDialog& dialog) {
            auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
            finder.cboChkStatus->SetValue(QStringLiteral("1,3,4,5"));
            finder.DelStatus1->setValueAsString(QString::fromLatin1(deleted));
            finder.btnOkClick();
        });
        window->RefreshCheckData(true);
        auto& model = window->dbehChk->model();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            QFont font;
            QColor background;
            // The callback overwrites the colour just for rows with a rule, so black here makes an
            // ordinary row come back as #000000.
            QColor text = Qt::black;
            window->dbehChk->OnGetCellParams(1, row, font, background, text);
            // Field 1 of the review query is the operation number.
            shown.append(window->qryChk->RecordText(model.recordOfRow(row), 1) + u':' + text.name());
        }
        return shown;
    };
    // 104 is the passed row and 107 the refused one; pending and processed rows stay black.
    EXPECT_EQ(colours("0"), (QStringList{"201:#000000", "111:#000000", "107:#ff0000", "104:#0000ff", "103:#000000",
                                         "102:#000000", "101:#000000"}));
    EXPECT_EQ(colours("1"), QStringList{"106:#808000"});
}

// Follows one pass through all its effects: the review fields, the margin balances, the message
// and the refreshed list.
TEST_F(CashReviewTest, APassSendsTheReviewAndTellsTheMaker) {
    login(1002);
    // Declared before the window, so it is destroyed after it.
    TMessageClient client(database());
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    reason("同意");
    window->btn4Click();
    EXPECT_EQ(reviewState("101"), QStringList{"101|3|1002|增加|期货保证金增加(手工):同意|0"});
    EXPECT_EQ(rows(QStringLiteral("select en_futures_balance, en_frozen_balance from tassetday where l_asset_id = 11 "
                                  "and vc_currency_no = 'CNY'")),
              QStringList{"600|200"});
    // The receiver is 1001, who entered the operation, not the reviewer 1002.
    EXPECT_EQ(messages(), QStringList{"203|全球基金 资金调整复核通过!|1001"});
    // The list holds pending rows, so a missing 101 shows that the click itself refreshed it.
    EXPECT_FALSE(moveTo(window->qryChk, "101"));
}

// Without a login call the operator is 1001, who also entered 101. The same window sees both
// changes of setting, so they have to be read at the click and not kept from its opening.
TEST_F(CashReviewTest, OwnOperationsFollowTheSelfReviewSettings) {
    setParameter(30301, QStringLiteral("0"));
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    window->btn4Click();
    window->btn5Click();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"不允许复核自己的操作记录!", "不允许复核自己的操作记录!"}));
    setParameter(30301, QStringLiteral("1"));
    // With a limit of 0 any positive amount needs another operator, even though self-review as
    // such is allowed again.
    setParameter(30221, QStringLiteral("0"));
    window->btn4Click();
    // last() on an empty list is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("大于0元的资金调整类复核操作需要其他操作员进行复核!"));
    EXPECT_EQ(reviewState("101"), QStringList{"101|1||增加||0"});
}

TEST_F(CashReviewTest, AnErrorAfterAPassStillTellsTheMakerAndRefreshes) {
    login(1002);
    TMessageClient client(database());
    // A margin adjustment (110) passes without an availability check; the fund's availability read after the
    // pass fails.
    execute(QStringLiteral("update tcashbusiness set vc_busin_opflag = '110' where l_busin_no = 101"));
    const auto window = openReview();
    // Created after the window is open, because opening it also asks this service; that call would
    // otherwise be counted and would fail with a box.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("服务忙")));
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    reason("");
    window->btn4Click();
    // Proves that the failing read did take place. Without it the checks below would pass although
    // no error had occurred.
    EXPECT_EQ(balances.requests().size(), 1U);
    EXPECT_EQ(reviewState("101"), QStringList{"101|3|1002|增加|期货保证金调增(手工)|0"});
    EXPECT_EQ(messages(), QStringList{"203|全球基金 资金调整复核通过!|1001"});
    EXPECT_FALSE(moveTo(window->qryChk, "101"));
    // The pass is already stored, so the later failure must not be reported as if the pass had
    // failed.
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
}

// 102 can be ticked but is dated before the business date, so the pass rejects it while 101 and
// 112 go through. A failure in the middle of the batch therefore must not hold back the others.
TEST_F(CashReviewTest, ASeveralRowPassListsTheFailuresAndSendsTheOthersOnce) {
    login(1002);
    addMarginRaise();
    const auto window = openReview();
    for (const char* number : {"101", "112", "102"}) {
        tick(*window, number);
    }
    EXPECT_EQ(passTicked(*window),
              QStringLiteral("部分记录操作失败:\n全球基金 期货保证金减少(手工)操作失败(\n不能对发生日期小于该") +
                  GetFundCaption() + QStringLiteral("业务日期的记录进行操作)"));
    // No reason is asked for here; the review memo ends with a mark for the batch review instead.
    EXPECT_EQ(reviewState("101,102,112"),
              (QStringList{"101|3|1002|增加|期货保证金增加(手工)(批量复核)|0", "102|1||减少||0",
                           "112|3|1002|同批|期货保证金调增(手工)(批量复核)|0"}));
}

// Both rows belong to the logged-in 1001. Each gets its own line in the list of failures, and
// neither row changes.
TEST_F(CashReviewTest, ASeveralRowPassOfTheMakersOwnRowsRefusesEachWithoutSelfReview) {
    setParameter(30301, QStringLiteral("0"));
    addMarginRaise();
    const auto window = openReview();
    for (const char* number : {"101", "112"}) {
        tick(*window, number);
    }
    EXPECT_EQ(passTicked(*window),
              QStringLiteral("部分记录操作失败:\n全球基金 期货保证金增加(手工)操作失败(\n不允许复核自己的操作记录)"
                             "\n全球基金 期货保证金调增(手工)操作失败(\n不允许复核自己的操作记录)"));
    EXPECT_EQ(reviewState("101,112"), (QStringList{"101|1||增加||0", "112|1||同批||0"}));
}

// 1002 may operate fund 1 but not review it: the pass asks for the review right, not the operate right.
TEST_F(CashReviewTest, ASeveralRowPassWithoutTheReviewRightRefusesEachRow) {
    login(1002);
    // Takes digit 3 away for this operator. SetUp has already emptied the memory tables, so they
    // are emptied again after this update.
    execute(QStringLiteral("update topfundright set vc_rights = '12' where l_operator_no = 1002 and c_layer = '1'"));
    mavu::memtable::clearAll();
    addMarginRaise();
    const auto window = openReview();
    for (const char* number : {"101", "112"}) {
        tick(*window, number);
    }
    const QString refusal = QStringLiteral("操作失败(\n您没有该") + GetFundCaption() + QStringLiteral("的复核权限)");
    EXPECT_EQ(passTicked(*window), QStringLiteral("部分记录操作失败:\n全球基金 期货保证金增加(手工)") + refusal +
                                       QStringLiteral("\n全球基金 期货保证金调增(手工)") + refusal);
    EXPECT_EQ(reviewState("101,112"), (QStringList{"101|1||增加||0", "112|1||同批||0"}));
}

TEST_F(CashReviewTest, ARefusalAsksNoAvailability) {
    login(1002);
    TMessageClient client(database());
    const auto window = openReview();
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("不应查询")));
    ASSERT_TRUE(moveTo(window->qryChk, "102"));
    // 102 is dated before the business date and could not be reviewed as it stands. The refresh
    // that follows matters, because the window still holds the old date.
    execute(QStringLiteral("update tcashbusiness set l_date = 20261224 where l_busin_no = 102"));
    window->RefreshCheckData(false);
    ASSERT_TRUE(moveTo(window->qryChk, "102"));
    reason("不同意");
    window->btn5Click();
    // A refusal moves no cash, so the service must not be asked at all; its failing answer would
    // also disturb the click if it were.
    EXPECT_TRUE(balances.requests().empty());
    EXPECT_EQ(reviewState("102"), QStringList{"102|4|1002|减少|期货保证金减少(手工):不同意|0"});
    EXPECT_EQ(messages(), QStringList{"203|全球基金 资金调整复核不通过!|1001"});
}

// Deletion marks the row with status, operator and business date and keeps it in the table, while
// the refreshed review list drops it.
TEST_F(CashReviewTest, TheMakerDeletesHisPendingRowOnTheReviewPage) {
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    m_ui.pushAnswer(kYes);
    window->btn3Click();
    EXPECT_EQ(rows(QStringLiteral("select c_del_status, l_del_operator, l_del_date from tcashbusiness "
                                  "where l_busin_no = 101")),
              QStringList{"1|1001|20261224"});
    EXPECT_FALSE(moveTo(window->qryChk, "101"));
}

TEST_F(CashReviewTest, TheQueryPageRefusesToDeleteAnotherOperatorsRow) {
    const auto window = openReview();
    window->pg1->setCurrentWidget(window->tsSh);
    ASSERT_TRUE(moveTo(window->qrySh, "105"));
    EXPECT_FALSE(window->btnShDel->isEnabled());
    // Called directly although the button is disabled, to show that the handler checks the owner
    // itself and does not rely on the button.
    window->btnDelClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"您不能删除其他操作员的记录!"});
    ASSERT_TRUE(moveTo(window->qrySh, "104"));
    EXPECT_TRUE(window->btnShDel->isEnabled());
    // 104 passes the owner check and reaches the confirmation, where No must leave it unchanged.
    m_ui.pushAnswer(kNo);
    window->btnDelClick();
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no, c_del_status from tcashbusiness where l_busin_no in (104, 105) "
                                  "order by 1")),
              (QStringList{"104|0", "105|0"}));
}

// A modification inserts a new pending row and marks the old one deleted. The state is checked
// again when the dialog is confirmed, since the row may have changed while it was open.
TEST_F(CashReviewTest, AModificationReplacesTheRowUnlessItWasReviewedMeanwhile) {
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& modify = static_cast<TfrCashChangeModify&>(dialog);
        modify.edtAsset->SetAsString(QStringLiteral("150"));
        modify.btnOkClick();
    });
    window->btnModifyClick();
    // The new number is not known beforehand, so the copy is found by its memo. The comparison
    // yields 1 when the copy starts a batch of its own instead of joining that of 101.
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no = l_batch_no, en_occur_balance, vc_memo, c_check_flag from "
                                  "tcashbusiness where vc_memo = '增加' and l_busin_no <> 101")),
              QStringList{"1|150|增加|1"});
    EXPECT_EQ(reviewState("101"), QStringList{"101|1||增加||1"});

    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, "
                           "l_fund_id, l_asset_id, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                           "c_enable_point, l_operator_no, vc_memo, c_check_flag, c_deal_flag, c_del_status) values "
                           "(113, 113, 20261224, 93002, '109', 1, 11, 5, 'CNY', 20261224, '0', 1001, '改前', '1', "
                           "'0', '0')"));
    window->RefreshCheckData(false);
    ASSERT_TRUE(moveTo(window->qryChk, "113"));
    m_ui.pushDialog([this](QDialog& dialog) {
        auto& modify = static_cast<TfrCashChangeModify&>(dialog);
        modify.edtAsset->SetAsString(QStringLiteral("6"));
        // Runs while the dialog is open, after the window has accepted the row as pending, and so
        // stands for another operator's review in between.
        execute(QStringLiteral("update tcashbusiness set c_check_flag = '3' where l_busin_no = 113"));
        modify.btnOkClick();
    });
    window->btnModifyClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该记录已经被复核,不能进行修改!"));
    // The memo is unique to this row, so a count of 1 means that no copy was written.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness where vc_memo = '改前'")), QStringList{"1"});
    EXPECT_EQ(reviewState("113"), QStringList{"113|3||改前||0"});

    // A row deleted meanwhile (still unreviewed) gets no copy either.
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, "
                           "l_fund_id, l_asset_id, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                           "c_enable_point, l_operator_no, vc_memo, c_check_flag, c_deal_flag, c_del_status) values "
                           "(114, 114, 20261224, 93003, '110', 1, 11, 5, 'CNY', 20261224, '0', 1001, '删前', '1', "
                           "'0', '0')"));
    window->RefreshCheckData(false);
    ASSERT_TRUE(moveTo(window->qryChk, "114"));
    m_ui.pushDialog([this](QDialog& dialog) {
        auto& modify = static_cast<TfrCashChangeModify&>(dialog);
        modify.edtAsset->SetAsString(QStringLiteral("6"));
        // The review flag stays pending here, so a check of that flag alone would let the
        // modification through.
        execute(QStringLiteral("update tcashbusiness set c_del_status = '1' where l_busin_no = 114"));
        modify.btnOkClick();
    });
    window->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该记录已经被删除,不能进行修改 !"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness where vc_memo = '删前'")), QStringList{"1"});
}

// The type set here is not among those the dialog can find, so confirming it gives two messages.
// The table keeps its 11 rows; a copy would make 12.
TEST_F(CashReviewTest, AFreezeOfMarginCannotBeModified) {
    execute(QStringLiteral("update tcashbusiness set vc_busin_opflag = '171' where l_busin_no = 101"));
    const auto window = openReview();
    ASSERT_TRUE(moveTo(window->qryChk, "101"));
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrCashChangeModify&>(dialog).btnOkClick(); });
    window->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"找不到对应的业务类型!", "请重新输入调整金额!"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{"11"});
}

} // namespace
