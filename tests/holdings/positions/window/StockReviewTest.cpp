/*
 * Checks how operations waiting for review are passed, refused, deleted and modified, along with
 * the functions behind this: holding and futures checks, message rights and the choice of dialog.
 * A typical test adds operations, lists them in the window, presses a button and compares the
 * table's flags, the messages written and the boxes shown. Answers and dialog handlers are queued
 * before the press, because it returns only when its modal boxes have closed. Some tests change a
 * row after it was listed, since the window must go by the table and not by its loaded copy. An
 * empty m_calls shows that a refusal came before any service call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/messaging/ServerServices.h"
#include "common/messaging/qmMsgClient.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "holdings/positions/review/StockMsgRight.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/common/ServiceFakes.h"
#include "tests/holdings/positions/StockCheckFixture.h"

namespace {

/// A re-entry or modify dialog that closes with OK and the remark given.
struct TReenteredDialog : TStockOperationDialog {
    // Within the initialiser the outer name is the member and the inner one the parameter, which
    // is moved from.
    explicit TReenteredDialog(QString remark) : remark(std::move(remark)) {}
    int ShowModal() override { return 1; }
    bool Done() const override { return true; }
    // A pass by re-entry stores this text in the check memo, where it stands in for the reason.
    QString Remark() const override { return remark; }
    QString remark;
};

/// The review page on fund 1 with its clearing date at the business date, so that the rows of the business
/// date take ticks; 1002 made the rows, 1001 reviews them. Every service call is counted.
class StockReviewTest : public StockCheckFixture {
protected:
    void SetUp() override {
        StockCheckFixture::SetUp();
        execute(QStringLiteral("update tfundinfo set l_liquidate_date = 20261224 where l_fund_id = 1"));
        // R is the stock type of ESH7CM. Without it in this list a pass is refused, which one test
        // brings about by setting the list back to 'a,b'.
        execute(QStringLiteral("update tcombi set vc_stocktype_right = 'a,b,R' where l_combi_id = 11"));
        // Combi 11 holds 400 ESH7CM; 100 of them frozen.
        execute(QStringLiteral(
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type, "
            "vc_stockholder_id, vc_bind_seat, l_current_amount, l_frozen_amount, l_unit_id, l_asset_id) values "
            "(20261224, 1, 11, 'ESH7CM', '8', 'c', 'CME1', 'F01', 500, 100, 40, 1)"));
        // Comes after the direct SQL, so that tables kept in memory do not go on answering with
        // the rows from before.
        mavu::memtable::clearAll();
        // Notes the name and passes the request on to the registered service, so the tests see
        // real results as well as the number of calls.
        interceptServices([this](const QString& service, const QString& request, QString& reply) {
            m_calls.append(service);
            return registeredService(service, request, reply);
        });
    }
    // Fills the review list without the query dialog, which RefreshChk(true) would open. The
    // operations must be in the table by then. Of the default rights, digit 2 is the one for
    // reviewing.
    TfrStockMg& listed(const QString& rights = QStringLiteral("1236")) {
        TfrStockMg& window = open(rights);
        window.RefreshChk(false);
        return window;
    }
    // Reads the loaded rows through RecordText and sets the cursor only on a hit; record numbers
    // start at 1. A miss returns false and leaves the current row, so callers assert the result
    // before they press a button.
    static bool moveTo(TfrStockMg& window, qint64 businNo) {
        TQMQuery* query = window.qryChk;
        const int field = query->FieldByName(QStringLiteral("l_busin_no"))->Index();
        for (int recNo = 1; recNo <= query->RecordCount(); ++recNo) {
            if (query->RecordText(recNo, field).toLongLong() == businNo) {
                query->setRecNo(recNo);
                return true;
            }
        }
        return false;
    }
    // Queues the answer to the next reason dialog, so it has to be called before the press. Only
    // the pointer is captured: the text must live until the dialog has run, as a literal does.
    void reason(const char* text) {
        m_ui.pushDialog([text](QDialog& dialog) {
            static_cast<TfrmReasonDlg&>(dialog).cboReason->setEditText(QString::fromUtf8(text));
            dialog.accept();
        });
    }
    // Gives "number|check flag|delete status" for each operation. In the check flag 1 is waiting,
    // 3 passed and 4 refused; a delete status of 1 means deleted. Thus "2|1|1" is operation 2,
    // deleted while it was waiting. Deleted rows are marked and stay in the table.
    QStringList states() {
        return rows(QStringLiteral("select l_busin_no, c_check_flag, c_del_status from tstockbusiness order by 1"));
    }
    // Gives type, title, receiver and text, oldest first. The verdict messages have no text, so
    // their lines end with the bar.
    QStringList messages() {
        return rows(QStringLiteral("select vc_msg_type, vc_msg_title, l_receiver, vc_msg_text from tmavumessage "
                                   "order by l_msg_no"));
    }
    /// Confirms the press on the ticked rows; the list of failures it shows, "" when none.
    QString confirmTicked(TfrStockMg& window, void (TfrStockMg::*press)()) {
        // 6 agrees to the question before a mass operation; the tests use 7 to decline. The
        // handler after it reads the list of failures, if one is shown.
        m_ui.pushAnswer(6);
        QString shown;
        m_ui.pushDialog([&shown](QDialog& dialog) {
            shown = static_cast<TfrmShowSQLDlg&>(dialog).moSQLText->toPlainText();
            dialog.reject();
        });
        (window.*press)();
        return shown;
    }
    // Service names in the order of the calls, with repeats, so its size is the number of calls.
    QStringList m_calls;
};

TEST_F(StockReviewTest, ASinglePassOfAReductionBeyondTheUsableQuantityIsRefusedBeforeAnyCall) {
    // 500 is the whole holding, but 100 of it are frozen, so it goes beyond the 400 that may be
    // taken out.
    add({.busin = 1, .code = "202", .date = 20261224, .amount = 500});
    TfrStockMg& window = listed();
    window.btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该组合的可用数量不足,不允许进行证券减少操作!"})
        << m_ui.boxTexts().join(u'|').toStdString();
    EXPECT_TRUE(m_calls.isEmpty());
}

TEST_F(StockReviewTest, AMassPassListsExactlyTheFailingRowsAndSendsTheOthersOneByOne) {
    // Three operations that pass, followed by one that exceeds the usable 400 and one whose code
    // has no service.
    for (qint64 busin : {1, 2, 3})
        add({.busin = busin, .date = 20261224});
    add({.busin = 4, .code = "202", .date = 20261224, .amount = 500});
    add({.busin = 5, .code = "272", .date = 20261224});
    TfrStockMg& window = listed();
    window.MenuItem1->trigger();
    // The menu item has ticked all five rows, so the failures below come from the checks and not
    // from rows that could not be ticked.
    ASSERT_EQ(window.CountTickedRows(), 5);
    const QString shown = confirmTicked(window, &TfrStockMg::btnCheckClick);
    // The two failing rows are sorted out before their call, and they do not stop the others.
    EXPECT_EQ(m_calls.size(), 3);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("部分记录复核失败:")));
    // The two kinds of failure are worded differently, so the counts are added. A sum of 2 shows
    // one entry for each failing row and none for the three that passed.
    EXPECT_EQ(shown.count(QStringLiteral("操作失败(")) + shown.count(QStringLiteral("找不到该业务类别对应的服务!")), 2);
    EXPECT_TRUE(shown.contains(QStringLiteral("不足,不允许继续进行证券减少操作!)")));
    EXPECT_TRUE(shown.contains(QStringLiteral(" 找不到该业务类别对应的服务!")));
    EXPECT_EQ(states(), (QStringList{"1|3|0", "2|3|0", "3|3|0", "4|1|0", "5|1|0"}));
    // Passed rows leave the list on the rebuild; the two that failed stay for another try.
    EXPECT_EQ(window.qryChk->RecordCount(), 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(StockReviewTest, AMassDeleteNamesAnOwnRowProcessedMeanwhileAndDeletesTheOther) {
    add({.busin = 1, .date = 20261224, .maker = 1001});
    add({.busin = 2, .date = 20261224, .maker = 1001});
    TfrStockMg& window = listed();
    window.MenuItem1->trigger();
    ASSERT_EQ(window.CountTickedRows(), 2);
    // Comes after the ticks, so the loaded row still looks unprocessed and the deletion has to
    // look at the table again.
    execute(QStringLiteral("update tstockbusiness set c_deal_flag = '1' where l_busin_no = 1"));
    // The failures come under the same heading as those of a mass pass, then fund, operation and
    // cause. One failure does not hold back the row next to it.
    EXPECT_EQ(confirmTicked(window, &TfrStockMg::btnDeleteClick),
              QStringLiteral("部分记录复核失败:\n成长基金 证券增加(手工)操作失败(\n该记录已处理,不能进行操作)"));
    EXPECT_EQ(states(), (QStringList{"1|1|0", "2|1|1"}));
}

TEST_F(StockReviewTest, AMassPassTestsTheStockTypeRightAndTheTargetCombiOfABatchTransferWithinAnAccount) {
    // Takes R away again, which SetUp had granted, so that both plain operations in combi 11 fail
    // on the type of ESH7CM.
    execute(QStringLiteral("update tcombi set vc_stocktype_right = 'a,b' where l_combi_id = 11"));
    add({.busin = 1, .date = 20261224});
    add({.busin = 2, .date = 20261224});
    // With '12' operator 1001 lacks the review right on combi 13. The transfer starts in combi 12
    // and fails only for its target.
    execute(QStringLiteral("update topfundright set vc_rights = '12' where l_operator_no = 1001 and "
                           "l_basecombi_id = 13"));
    add({.busin = 3, .code = "224", .date = 20261224, .combi = 12, .targetCombi = 13});
    TfrStockMg& window = listed();
    window.MenuItem1->trigger();
    const QString shown = confirmTicked(window, &TfrStockMg::btnCheckClick);
    EXPECT_EQ(shown.count(QStringLiteral("当前选定的组合没有该证券类别的操作权限!)")), 2) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("您没有目标组合的复核权限)")));
    EXPECT_TRUE(m_calls.isEmpty());
}

// One row of the table below: operation code, quantity, the expected verdict and the expected
// message, which is empty when the check passes.
struct HoldingCase {
    const char* name;
    const char* code;
    // Signed: the release cases of code 203 carry a negative quantity.
    double amount;
    bool passes;
    const char* message;
};

class StockHoldingCheckTest : public StockReviewTest, public testing::WithParamInterface<HoldingCase> {};

TEST_P(StockHoldingCheckTest, ComparesTheOperationWithItsHoldingFigure) {
    const HoldingCase& c = GetParam();
    // Stands in for a dataset row, reached by field name through the lambda below; a field that is
    // not listed reads as an empty string. Fund, combi, seat and the rest match the position that
    // SetUp inserts.
    const QHash<QString, QString> values = {{"vc_busin_opflag", QLatin1String(c.code)},
                                            {"en_occur_amount", QString::number(c.amount)},
                                            {"l_date", "20261224"},
                                            {"l_fund_id", "1"},
                                            {"l_basecombi_id", "11"},
                                            {"c_invest_type", "c"},
                                            {"c_position_flag", "1"},
                                            {"vc_stockholder_id", "CME1"},
                                            {"vc_bind_seat", "F01"},
                                            {"vc_inter_code", "ESH7CM"},
                                            {"l_detail_id", "0"}};
    QString message;
    // With false as the last argument the cause comes back in message and no box appears, so a
    // caller can collect it for a list.
    EXPECT_EQ(CheckHoldingEnough([&values](const QString& field) { return values.value(field); }, message, false),
              c.passes);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    EXPECT_TRUE(m_ui.boxes().empty());
}

// Each limit is tried on both sides: a reduction of 400 passes and 401 fails against the usable
// quantity, a release of 100 passes and 101 fails against the frozen one. Codes 204 and 201 pass
// even with 100000, so no holding is compared for them. The case names become part of the test
// names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Codes, StockHoldingCheckTest,
                         testing::Values(HoldingCase{"ReductionWithin", "202", 400, true, ""},
                                         HoldingCase{"ReductionBeyond", "202", 401, false,
                                                     "该组合的可用数量不足,不允许继续进行证券减少操作!"},
                                         HoldingCase{"ReleaseWithinFrozen", "203", -100, true, ""},
                                         HoldingCase{"ReleaseBeyondFrozen", "203", -101, false,
                                                     "该组合的冻结数量不足,不允许继续进行证券冻结操作!"},
                                         HoldingCase{"UnfreezeUnchecked", "204", 100000, true, ""},
                                         HoldingCase{"IncreaseUnchecked", "201", 100000, true, ""}),
                         [](const testing::TestParamInfo<HoldingCase>& info) { return std::string(info.param.name); });

TEST_F(StockReviewTest, OwnRowsFollowTheSelfReviewParameter) {
    add({.busin = 1, .date = 20261224, .maker = 1001});
    // At 0 the maker may not review the row. The second press after the change to 1 works in the
    // same window, so the parameter is read at the press and not when the window is built.
    setParameter(30301, QStringLiteral("0"));
    TfrStockMg& window = listed();
    window.btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"不允许复核自己的操作记录!"});
    setParameter(30301, QStringLiteral("1"));
    reason("核对无误");
    window.btnCheckClick();
    EXPECT_EQ(states(), QStringList{"1|3|0"});
}

TEST_F(StockReviewTest, ARowPassedMeanwhileIsRefusedAndTheListRebuilt) {
    add({.busin = 1, .date = 20261224});
    TfrStockMg& window = listed();
    // The window still shows the row as waiting. The press finds it passed in the table, refuses,
    // and the rebuilt list no longer has it.
    execute(QStringLiteral("update tstockbusiness set c_check_flag = '3'"));
    window.btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该记录已经被复核,不能再次进行操作!"});
    EXPECT_TRUE(window.qryChk->IsEmpty());
}

TEST_F(StockReviewTest, ARowBeforeTheBusinessDateIsNeitherPassedNorRefusedButDeleted) {
    add({.busin = 1, .date = 20261223, .maker = 1001});
    TfrStockMg& window = listed();
    window.btnCheckClick();
    window.btnRefuseClick();
    // Counted before the deletion, whose question adds another box.
    ASSERT_EQ(m_ui.boxTexts().size(), 2);
    EXPECT_TRUE(m_ui.boxTexts().at(0).endsWith(QStringLiteral("业务日期的记录进行复核通过操作!")));
    EXPECT_TRUE(m_ui.boxTexts().at(1).endsWith(QStringLiteral("业务日期的记录进行复核拒绝操作!")));
    m_ui.pushAnswer(6);
    window.btnDeleteClick();
    // The check flag stays 1 and only the delete status changes, so a row from an earlier date can
    // still be removed although it can no longer be given a verdict.
    EXPECT_EQ(states(), QStringList{"1|1|1"});
}

TEST_F(StockReviewTest, AVerdictTellsTheMakerAndAFailedCallDoesNot) {
    TMessageClient client(database());
    add({.busin = 1, .date = 20261224});
    add({.busin = 2, .code = "203", .date = 20261224, .amount = 10});
    add({.busin = 3, .date = 20261224});
    TfrStockMg& window = listed();
    ASSERT_TRUE(moveTo(window, 1));
    // An empty reason is accepted. The title then speaks of 证券调整 in general, whereas the two
    // verdicts with a reason name the operation itself.
    reason("");
    window.btnCheckClick();
    ASSERT_TRUE(moveTo(window, 2));
    reason("同意");
    window.btnCheckClick();
    ASSERT_TRUE(moveTo(window, 3));
    reason("数量不符");
    window.btnRefuseClick();
    // All three go to 1002, the maker of the rows, and not to the reviewer 1001. Type 433 serves
    // for passed and refused alike; the title makes the difference.
    EXPECT_EQ(messages(),
              (QStringList{"433|成长基金 证券调整复核通过!|1002|", "433|成长基金 证券冻结(手工)复核通过!|1002|",
                           "433|成长基金 证券增加(手工)复核不通过!|1002|"}));
    EXPECT_EQ(states(), (QStringList{"1|3|0", "2|3|0", "3|4|0"}));

    add({.busin = 4, .date = 20261224});
    // Replaces the counting interceptor by one that fails with -1 and an error text, which the box
    // must show below its own line.
    interceptServices([](const QString&, const QString&, QString& reply) {
        reply = QStringLiteral("服务不可用");
        return -1;
    });
    // Operation 4 was added after the last listing, so the list has to be read again before it can
    // be passed.
    window.RefreshChk(false);
    reason("");
    window.btnCheckClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("复核失败!\r\n服务不可用"));
    // Still the three from before: the maker is told only after the service has succeeded.
    EXPECT_EQ(messages().size(), 3);
}

TEST_F(StockReviewTest, WithItsParameterAtTwoAPassReentersTheOperationInsteadOfAskingAReason) {
    TMessageClient client(database());
    setParameter(30208, QStringLiteral("2"));
    add({.busin = 1, .date = 20261224});
    // Keeps copies of what the maker was given, for checking after the press. The maker refers to
    // this local, so it is taken off before the first assertion.
    std::vector<std::pair<TPendingRow, TPendingMode>> made;
    SetPendingDialogMaker(TPendingDialogKind::Change, [&made](const TPendingRow& row, TPendingMode mode) {
        made.emplace_back(row, mode);
        return std::make_unique<TReenteredDialog>(QStringLiteral("复核确认"));
    });
    TfrStockMg& window = listed();
    window.btnCheckClick();
    SetPendingDialogMaker(TPendingDialogKind::Change, nullptr);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].first.BusinNo, 1);
    EXPECT_EQ(made[0].second, TPendingMode::Reentry);
    // No handler for a reason was queued either; the re-entered operation replaces that dialog
    // altogether.
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(states(), QStringList{"1|3|0"});
    // The memo is made of the operation's name, a colon and the remark from the re-entry dialog.
    EXPECT_EQ(rows(QStringLiteral("select vc_check_memo from tstockbusiness")), QStringList{"证券增加(手工):复核确认"});
    EXPECT_EQ(messages(), QStringList{"433|成长基金 证券增加(手工)复核通过!|1002|"});
}

TEST_F(StockReviewTest, ACodeWithoutServiceIsNotPassed) {
    add({.busin = 1, .code = "272", .date = 20261224});
    TfrStockMg& window = listed();
    window.btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"找不到对应的业务类别!"});
    // Code 272 is turned down for its missing service alone, before anything is sent.
    EXPECT_TRUE(m_calls.isEmpty());
}

TEST_F(StockReviewTest, AHistoryTransferIsRefusedAsHistoryBeforeItsTargetCombiIsTested) {
    // 1001 may not operate combi 13, the target of both transfers; 6 is of the history table.
    execute(QStringLiteral("update topfundright set vc_rights = '1' where l_operator_no = 1001 and "
                           "l_basecombi_id = 13"));
    mavu::memtable::clearAll();
    execute(QStringLiteral("insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                           "vc_stock_name, c_stock_type, c_asset_class) values (20261224, 'ESH7CM', '8', 'ESH7', "
                           "'标普2703', 'R', '9')"));
    add({.busin = 6, .code = "207", .date = 20261224, .maker = 1001, .table = "thisstockbusiness", .targetCombi = 13});
    add({.busin = 7, .code = "207", .date = 20261224, .maker = 1001, .targetCombi = 13});
    TfrStockMg& window = open();
    m_ui.pushDialog([](QDialog& shown) {
        auto& search = static_cast<TfrStockSearch&>(shown);
        // Clears the two status conditions of the search, so that they do not narrow the list in
        // which 6 and 7 have to appear together.
        search.ChkStatus3->SetValue(QString());
        search.DelStatus1->SetValue(QString());
        shown.accept();
    });
    // True brings up the query dialog, which the handler above answers.
    window.RefreshChk(true);
    for (const qint64 busin : {6, 7}) {
        ASSERT_TRUE(moveTo(window, busin)) << busin;
        window.btnDeleteClick();
    }
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"您不能删除历史记录！", "您没有目标组合的操作权限!"}));
    // Only 7 is listed because states() reads the current table, not the history one. It is
    // unchanged after the refusal.
    EXPECT_EQ(states(), QStringList{"7|1|0"});
}

TEST_F(StockReviewTest, DeletingABatchRowMarksTheWholeBatchAndOnlyTheOwnRowsOfTheMaker) {
    // Three rows under batch number 1 make one transfer. Deleting row 2 must therefore reach 1 and
    // 3 as well.
    for (qint64 busin : {1, 2, 3})
        add({.busin = busin, .batch = 1, .code = "207", .date = 20261224, .maker = 1001, .targetCombi = 12});
    // These two must stay untouched: 4 has already been passed and processed, 5 was made by 1002.
    add({.busin = 4, .date = 20261224, .check = "3", .maker = 1001, .deal = "1"});
    add({.busin = 5, .date = 20261224});
    // Fixes the time written with the deletion: 14:05:09 is stored as the number 140509.
    setServerClock(QDateTime(QDate(2026, 12, 24), QTime(14, 5, 9)));
    TfrStockMg& window = listed();
    ASSERT_TRUE(moveTo(window, 2));
    m_ui.pushAnswer(6);
    window.btnDeleteClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text,
              QStringLiteral("该记录为批量划转操作中的其中一条划转,\r\n您确定要对同一批号的划转操作进行删除吗?"));
    // All rows of the batch carry the same operator, date and time, while the rows outside it keep
    // zeros.
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no, c_del_status, l_del_operator, l_del_date, l_del_time from "
                                  "tstockbusiness order by 1")),
              (QStringList{"1|1|1001|20261224|140509", "2|1|1001|20261224|140509", "3|1|1001|20261224|140509",
                           "4|0|0|0|0", "5|0|0|0|0"}));
    ASSERT_TRUE(moveTo(window, 5));
    window.btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("您不能删除其他操作员的记录!"));

    // Makes row 5 a passed one, for the operation list that is read next. The deletion there goes
    // through another button but must guard the maker in the same way.
    execute(QStringLiteral("update tstockbusiness set c_check_flag = '3' where l_busin_no = 5"));
    window.RefreshOper(false);
    TQMQuery* oper = window.qryOper;
    // Walks to operation 5 and stops there with the cursor on it; reaching the end instead is
    // caught by the assertion below.
    for (oper->First(); !oper->Eof() && oper->FieldByName(QStringLiteral("l_busin_no"))->AsInteger() != 5;)
        oper->Next();
    ASSERT_FALSE(oper->Eof());
    window.btnDelClick();
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("您不能删除其他操作员的记录!"));
    EXPECT_EQ(states().last(), QStringLiteral("5|3|0"));
}

// One message with the menu rights of its reader and whether the reader may see it.
struct RightCase {
    const char* name;
    const char* menuRights;
    // Fields separated by bars: operation code, number of the operation or batch, a third field
    // that is 1 here, combi and number of rows.
    const char* text;
    bool visible;
};

class StockMsgRightTest : public StockReviewTest, public testing::WithParamInterface<RightCase> {};

TEST_P(StockMsgRightTest, JudgesTheMessageByTheOperatorsRights) {
    // Batch 7 has rows in combis 12 and 13; 1001 reviews combi 12 only after this case's right change.
    execute(QStringLiteral("update topfundright set vc_rights = '12' where l_operator_no = 1001 and "
                           "l_basecombi_id in (11, 13)"));
    // Two rows lie in combi 13 and one in combi 12, so the batch can be seen through a single row
    // of its own.
    for (const auto& [busin, combi] : {std::pair{7, 13}, {8, 13}, {9, 12}})
        add({.busin = busin, .batch = 7, .code = "207", .combi = combi});
    grantStockMenu(QLatin1String(GetParam().menuRights));
    TqmMsg msg;
    msg.MsgType = QStringLiteral("432");
    msg.MsgText = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(MsgRight_StockMg(msg), GetParam().visible);
}

// A message about one row is judged by the combi it names: 12 is accepted, 11 and 13 are not. With
// a count of 3 the rows of the batch decide, so "207|7|1|13|3|" is visible through the row in
// combi 12. A batch number or a count that is not a number makes the message invisible, even where
// it names combi 12. Without digit 2 in the menu rights the combi does not help.
INSTANTIATE_TEST_SUITE_P(Messages, StockMsgRightTest,
                         testing::Values(RightCase{"WithoutReviewDigit", "136", "201|1|1|12|1|", false},
                                         RightCase{"FundAndCombi", "2", "201|1|1|12|1|", true},
                                         RightCase{"CombiRefused", "2", "201|1|1|11|1|", false},
                                         RightCase{"SingleTransferByItsCombi", "2", "224|7|1|13|1|", false},
                                         RightCase{"BatchBySomeRow", "2", "207|7|1|13|3|", true},
                                         RightCase{"BatchNumberInjected", "2", "207|1 or 1=1|1|12|3|", false},
                                         RightCase{"CountNoNumber", "2", "207|7|1|12|x|", false}),
                         [](const testing::TestParamInfo<RightCase>& info) { return std::string(info.param.name); });

TEST_F(StockReviewTest, OpeningAMessageShowsTheReviewPageOnItsOperation) {
    TMessageClient client(database());
    add({.busin = 1, .date = 20261224});
    add({.busin = 2, .date = 20261224});
    TfrStockMg& window = listed();
    // Starts on another page and on operation 2, so that both the change of page and the move to
    // operation 1 can be seen.
    window.pg1->setCurrentIndex(TfrStockMg::pgOper);
    ASSERT_TRUE(moveTo(window, 2));
    const auto openMessage = [&](const QString& text) {
        TqmMsg msg;
        msg.MsgType = QStringLiteral("432");
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = QStringLiteral("1001");
        msg.MsgTitle = QStringLiteral("成长基金 证券调整需要复核!");
        msg.MsgText = text;
        SendMsg(msg);
        // The message just sent has the highest number, which is how its key is found.
        client.OpenMessage(int(database().query("select max(l_msg_no) from tmavumessage").integer(0, 0)));
        // Delivers what was posted to the window now, since no event loop runs in the test and the
        // checks follow at once.
        QCoreApplication::sendPostedEvents(&window);
    };
    openMessage(QStringLiteral("201|1|1|11|1|"));
    EXPECT_EQ(window.pg1->currentIndex(), int(TfrStockMg::pgCheck));
    EXPECT_EQ(window.qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsInteger(), 1);
    ASSERT_TRUE(moveTo(window, 2));
    // There is no batch 99, so no row fits and the current one has to stay where it is.
    openMessage(QStringLiteral("207|99|1|11|3|"));
    EXPECT_EQ(window.qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsInteger(), 2);
}

TEST_F(StockReviewTest, TheFuturesAvailabilityAsksOrRefusesAndSkipsTransfersWithinAnAssetUnit) {
    // The real services are needed here, because the quantity is worked out from the cash and
    // price set below.
    registerServerServices();
    execute(QStringLiteral("insert into tassetday (l_asset_id, l_fund_id, vc_currency_no, en_current_cash) values "
                           "(1, 1, 'USD', 25000)"));
    execute(QStringLiteral("update tfuturesinfo set en_pre_price = 1000 where vc_inter_code = 'ESH7CM'"));
    QString message;
    // 25000 / (1000 * 10) gives 2 contracts.
    EXPECT_TRUE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("1"), 2,
                                        false, true, message));
    // The quotient is 2.5 and only whole contracts count, so 3 is one too many. With true before
    // message the refusal is returned as text and no question is asked.
    EXPECT_FALSE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("1"), 3,
                                         false, true, message));
    EXPECT_EQ(message, QStringLiteral("可买数量不足,不允许批量复核"));
    // With false in that place the user is asked, and 7 declines, which makes the result false.
    m_ui.pushAnswer(7);
    EXPECT_FALSE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("1"), 3,
                                         false, false, message));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("可买数量不足是否允许调整?"));
    // Taken away on purpose before the transfer: a check that went to the services could not get
    // its figure from here on.
    unregisterServerServices();
    const QHash<QString, QString> transfer = {{"vc_busin_opflag", "207"},
                                              {"l_basecombi_id", "11"},
                                              {"l_target_combi", "12"},
                                              {"en_occur_amount", "50"},
                                              {"c_position_flag", "1"}};
    // Combis 11 and 12 share an asset unit, so 50 contracts pass although cash allows only 2, and
    // no further box appears.
    EXPECT_TRUE(
        CheckFutureAvailable([&transfer](const QString& field) { return transfer.value(field); }, true, message));
    EXPECT_EQ(m_ui.boxes().size(), 1u);
}

// Unit 1 holds 5 long ESH7CM to sell and cash for 2 more: each side is measured against its own figure.
TEST_F(StockReviewTest, TheFuturesAvailabilityMeasuresABuyAndASaleEachAgainstItsOwnFigure) {
    // Answers with fixed figures, so the sides can be told apart: 5 for a sale, 2 for a buy.
    RecordingService amounts(QStringLiteral("svc_mavu_futureamt"), [](const TqmPackage&, TqmPackage& reply) {
        reply.Add(QStringLiteral("record0"), QStringLiteral("1|ESH7CM|5|0|2|5"));
        reply.Add(QStringLiteral("ErrCode"), 0);
        reply.Add(QStringLiteral("l_return_count"), 1);
        return 0;
    });
    QString message;
    // The fourth argument picks the side, "2" for a sale and "1" for a buy. Selling 4 passes
    // against 5; measured against the buying figure of 2 it would fail.
    EXPECT_TRUE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("2"), 4,
                                        false, true, message));
    // A check that passes leaves no text behind, so the texts compared below come from the
    // refusals.
    EXPECT_EQ(message, QString());
    EXPECT_FALSE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("1"), 3,
                                         false, true, message));
    EXPECT_EQ(message, QStringLiteral("可买数量不足,不允许批量复核"));
    EXPECT_FALSE(CheckFutureEnableAmount(11, QStringLiteral("c"), QStringLiteral("ESH7CM"), QStringLiteral("2"), 6,
                                         false, true, message));
    EXPECT_EQ(message, QStringLiteral("可卖数量不足, 不允许批量复核"));
    ServiceRegistry::instance().unregisterService(QStringLiteral("svc_mavu_futureamt"));
}

} // namespace

namespace {

// Needs no window or database, since PendingDialogOf decides from the row and the mode alone.
TEST(PendingDialogTest, TheDialogFollowsTheCodeTheHoldingDetailAndTheBatch) {
    using K = TPendingDialogKind;
    // Expected dialog for each mode. A holding detail other than 0 leads to the futures dialogs:
    // 209 gives FutureCost with detail -1 and CostModify with 0. It also outranks the batch, as
    // 207 with detail 7 and three rows gives FutureMove. Without a detail, 251 with three rows is
    // re-entered as BatchMove but modified as a single Move. None means that the mode has no
    // dialog for this code.
    const struct {
        const char* code;
        int detail;
        int openDate;
        qint64 batchRows;
        K reentry;
        K modify;
    } cases[] = {
        {"201", 0, 0, 1, K::Change, K::Change},
        {"254", 7, 20261224, 1, K::FutureAdd, K::FutureAdd},
        {"202", 7, 0, 1, K::FutureStock, K::FutureStock},
        {"204", 0, 0, 1, K::Frozen, K::Frozen},
        {"207", 7, 0, 3, K::FutureMove, K::FutureMove},
        {"208", 0, 0, 1, K::Move, K::Move},
        {"251", 0, 0, 3, K::BatchMove, K::Move},
        {"224", 0, 0, 3, K::BatchReview, K::None},
        {"209", -1, 0, 1, K::FutureCost, K::FutureCost},
        {"209", 0, 0, 1, K::CostModify, K::CostModify},
        {"252", 0, 0, 1, K::Profit, K::Profit},
        {"222", 0, 0, 1, K::Uptrade, K::Uptrade},
        {"231", 0, 0, 1, K::CodesMove, K::None},
        {"205", 0, 0, 1, K::None, K::None},
        {"272", 0, 0, 1, K::None, K::None},
    };
    for (const auto& c : cases) {
        TPendingRow row;
        row.BatchRows = c.batchRows;
        row.Business.BusinOpFlag = QString::fromLatin1(c.code);
        row.Business.DetailId = c.detail;
        row.Business.OpenDate = c.openDate;
        EXPECT_EQ(PendingDialogOf(row, TPendingMode::Reentry), c.reentry) << c.code << ' ' << c.detail;
        EXPECT_EQ(PendingDialogOf(row, TPendingMode::Modify), c.modify) << c.code << ' ' << c.detail;
    }
}

// Each of the three rows breaks one rule: 1 has a code that cannot be modified, 2 belongs to 1002,
// and 4 is the middle row of a batch.
TEST_F(StockReviewTest, AModifyIsRefusedForItsCodeAnotherMakersRowAndABatchTransfer) {
    add({.busin = 1, .code = "205", .date = 20261224, .maker = 1001});
    add({.busin = 2, .date = 20261224});
    for (qint64 busin : {3, 4, 5})
        add({.busin = busin, .batch = 3, .code = "207", .date = 20261224, .maker = 1001, .targetCombi = 12});
    // Counts the dialogs made; it must stay 0, as each refusal has to come before the maker is
    // called.
    int made = 0;
    SetPendingDialogMaker(TPendingDialogKind::Change, [&made](const TPendingRow&, TPendingMode) {
        ++made;
        return std::make_unique<TReenteredDialog>(QString());
    });
    TfrStockMg& window = listed();
    QStringList expected;
    for (qint64 busin : {1, 2, 4}) {
        ASSERT_TRUE(moveTo(window, busin));
        // The first message contains the operation's name, which is taken from the current row
        // before the press.
        if (busin == 1)
            expected.append(QStringLiteral("不能对操作类型为 ") +
                            window.qryChk->FieldByName(QStringLiteral("vc_busin_name"))->AsString() +
                            QStringLiteral(" 的记录进行修改!"));
        window.btnModifyClick();
    }
    SetPendingDialogMaker(TPendingDialogKind::Change, nullptr);
    expected << QStringLiteral("您不能修改其他操作员的记录!") << QStringLiteral("不能对批量划转的记录进行修改!");
    EXPECT_EQ(m_ui.boxTexts(), expected);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(m_calls.isEmpty());
}

TEST_F(StockReviewTest, AModifyHandsTheRowToItsDialogAndRebuildsTheListAfterOk) {
    add({.busin = 1, .date = 20261224, .maker = 1001});
    add({.busin = 2, .date = 20261224, .maker = 1001, .amount = 250});
    std::vector<std::pair<TPendingRow, TPendingMode>> made;
    SetPendingDialogMaker(TPendingDialogKind::Change, [&made, this](const TPendingRow& row, TPendingMode mode) {
        made.emplace_back(row, mode);
        // The dialog's replacement, as the modify routine writes it.
        execute(QStringLiteral("update tstockbusiness set c_check_flag = '5' where l_busin_no = 2"));
        return std::make_unique<TReenteredDialog>(QString());
    });
    TfrStockMg& window = listed();
    ASSERT_TRUE(moveTo(window, 2));
    window.btnModifyClick();
    SetPendingDialogMaker(TPendingDialogKind::Change, nullptr);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].second, TPendingMode::Modify);
    EXPECT_EQ(made[0].first.BusinNo, 2);
    EXPECT_EQ(made[0].first.Business.OccurAmount, 250);
    EXPECT_EQ(made[0].first.Business.InterCode, QStringLiteral("ESH7CM"));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'|').toStdString();
    // Row 2 was current and has left the list, so the cursor falls to the one row that remains.
    // The grid's model counts from 0 and the query from 1, and both must point to the same row.
    EXPECT_EQ(window.dbehChk->model().currentRow(), 0);
    EXPECT_EQ(window.qryChk->RecNo(), 1);
}

} // namespace
