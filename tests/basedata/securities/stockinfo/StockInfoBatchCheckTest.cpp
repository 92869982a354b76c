// The batch review of the security frame: ticking pending entries and approving or refusing them one
// transaction each, with their notices, log rows and the clean-up service of a deletion.
#include <memory>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/securities/stockinfo/StockInfoSetFrame.h"
#include "framework/form/CheckConfirm.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Fills the review queue with five entries, opens the frame with the pending ones of operator 1002
// ticked, queues the replies to the dialogs and presses the review button. The result is read from
// tcheck, tstockinfo, the notices, the service calls and the log. Replies and changes to the queue
// that stand for another user must be in place before the click, because the whole batch runs
// inside it.
class StockInfoBatchCheckTest : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        setParameter(30119, QStringLiteral("1"));
        // 1002 entered an add, a modify with new quotes and a delete; 1001 a modify of his own; one entry is done.
        queue(11, "600999SH", "600999", "新证券", 1.5, 1002, '1', '1');
        queue(12, "600000SH", "600000", "浦发新名", 9.99, 1002, '3', '1');
        queue(13, "000001SZ", "000001", "平安银行", 0, 1002, '2', '1');
        queue(14, "0000C1SH", "C1", "自己改的", 0, 1001, '3', '1');
        queue(15, "000002SZ", "000002", "已复核", 0, 1002, '3', '2');
    }
    void TearDown() override {
        m_host.reset();
        SecuritiesFixture::TearDown();
    }

    // Writes both halves of an entry under one l_input_no: the proposed values in tcheckstockinfo
    // and the state in tcheck. inputFlag is '1' for an add, '2' for a delete and '3' for a modify;
    // checkFlag is '1' while pending, '2' once approved and '3' once refused.
    void queue(int inputNo, const char* interCode, const char* report, const char* name, double price, int oper,
               char inputFlag, char checkFlag) {
        // The market follows the suffix of the code: 000001SZ gives '2', anything else, such as
        // 600999SH, gives '1'.
        const QString market =
            QString::fromLatin1(interCode).endsWith(u"SZ") ? QStringLiteral("2") : QStringLiteral("1");
        // Each arg() call fills the lowest place markers still left, so the chain has to keep the
        // order of the numbers: the entry, four texts, the price, the operator, two flags. A name
        // holding a percent sign and a digit would be taken for a marker by the later calls.
        database().executeScript(
            QStringLiteral("insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, "
                           "vc_report_code, vc_stock_name, c_stock_type, c_asset_class, en_last_price, l_add_date) "
                           "values (%1, 20261201, '%2', '%3', '%4', '%5', '1', '1', %6, 20261201);"
                           "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                           "c_input_flag, c_check_flag) values (%1, 20261224, 93000, %7, '%8', '%9');")
                .arg(inputNo)
                .arg(QString::fromLatin1(interCode), market, QString::fromLatin1(report), QString::fromUtf8(name))
                .arg(price)
                .arg(oper)
                .arg(QChar::fromLatin1(inputFlag), QChar::fromLatin1(checkFlag))
                .toStdString());
    }

    /// The frame on its review page with every tickable row ticked but 1001's own entry.
    TStockInfoSetFrameForm* openTicked() {
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3106', '1234')"));
        mavu::memtable::clearAll();
        // m_host owns the window and the frame is found inside it, so the frame pointer is valid
        // only while m_host holds this window.
        m_host.reset(OpenFrameHost(nullptr, "3106;0;", 10));
        auto* frame = m_host->findChild<TStockInfoSetFrameForm*>();
        frame->pgClient->setCurrentIndex(1);
        frame->mniSelectAll->trigger();
        // Entry 14 was entered by 1001, the operator at work. Left ticked, it would stop the whole
        // batch, so 11, 12 and 13 remain.
        tick(frame, "14", 0);
        return frame;
    }
    static void tick(TStockInfoSetFrameForm* frame, const char* inputNo, int value) {
        TQmDataSet* review = frame->queryChkInfo;
        for (review->First(); !review->Eof(); review->Next()) {
            if (review->FieldByName(QStringLiteral("L_INPUT_NO"))->AsString() == QLatin1String(inputNo)) {
                // The value goes through the handler of the tick column and not straight into the
                // field, so that the frame keeps CheckedCount in step, as after a click in the
                // grid.
                frame->fltfldChkInfoISCHECKSetText(QString::number(value));
                return;
            }
        }
    }
    static QStringList ticks(TStockInfoSetFrameForm* frame) {
        QStringList values;
        TQmDataSet* review = frame->queryChkInfo;
        for (review->First(); !review->Eof(); review->Next()) {
            values.append(review->FieldByName(QStringLiteral("L_INPUT_NO"))->AsString() + u':' +
                          review->FieldByName(QStringLiteral("ISCHECK"))->AsString());
        }
        // Sorted, so that the comparison does not depend on the order of the list.
        values.sort();
        return values;
    }
    /// Answers the review-choice dialog with `button` and the quote question with `quotes`.
    void decide(bool approve, int quotes = 7) {
        // Queued for the next dialog to open, which must be the review choice because of the cast.
        // The quote question follows an approval only, so a refusal queues no answer for it. In
        // `quotes` 6 is yes, 7 is no and 2 is cancel.
        m_ui.pushDialog([approve](QDialog& dialog) {
            auto& confirm = static_cast<TfrmCheckConfirm&>(dialog);
            EXPECT_EQ(confirm.windowTitle(), QStringLiteral("证券资料批量复核"));
            (approve ? confirm.qmBitAcess : confirm.QmBitReject)->click();
        });
        if (approve) {
            m_ui.pushAnswer(quotes);
        }
    }
    QStringList checkFlags() {
        return rows(QStringLiteral("select l_input_no, c_check_flag from tcheck where l_input_no between 11 and 15 "
                                   "order by l_input_no"));
    }

    std::unique_ptr<QWidget> m_host;
};

// Counts run 3 (11, 12, 13), then 1 after inverting (only 14), then 0. Entry 15 is already decided
// and missing from the list, as the last line shows, so ticking it changes nothing.
TEST_F(StockInfoBatchCheckTest, OnlyPendingRowsAreTicked) {
    TStockInfoSetFrameForm* frame = openTicked();
    EXPECT_EQ(frame->CheckedCount, 3);
    frame->mniNotSelect->trigger();
    EXPECT_EQ(frame->CheckedCount, 1);
    tick(frame, "15", 1);
    EXPECT_EQ(frame->CheckedCount, 1);
    frame->mniNoneSelect->trigger();
    EXPECT_EQ(frame->CheckedCount, 0);
    EXPECT_EQ(ticks(frame), QStringList({"11:0", "12:0", "13:0", "14:0"}));
}

// Three entries, three effects: the add creates the security dated 20261224 although its entry
// holds 20261201, the modify changes the name, and the delete calls the clean-up service. Entries
// 14 and 15 keep their flags.
TEST_F(StockInfoBatchCheckTest, ApprovalAppliesAddModifyAndDeleteEachWithItsNotices) {
    TStockInfoSetFrameForm* frame = openTicked();
    decide(true);
    frame->btnCheck->click();
    EXPECT_EQ(checkFlags(), QStringList({"11|2", "12|2", "13|2", "14|1", "15|2"}));
    EXPECT_EQ(rows(QStringLiteral("select l_date, l_add_date, vc_stock_name, en_last_price from tstockinfo "
                                  "where vc_inter_code = '600999SH'")),
              QStringList({"20261224|20261224|新证券|1.5"}));
    // "否" keeps the quotes of a modify.
    EXPECT_EQ(rows(QStringLiteral("select vc_stock_name, en_last_price from tstockinfo where vc_inter_code = "
                                  "'600000SH'")),
              QStringList({"浦发新名|8.12"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockmarketinfo where vc_inter_code = '600999SH'")),
              QStringList({"1"}));
    ASSERT_NE(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust"))->field("vc_inter_code"), QStringLiteral("600000SH"));
    const QStringList sent = notices();
    // The ending tells the kind of change with the same digits as the input flag: 1 add, 3 modify,
    // 2 delete. The key of the delete also carries report code and market.
    for (const char* notice : {"tstockinfo|600999SH:1", "tstockinfo|600000SH:3", "tstockinfo|000001SZ|000001|2:2"}) {
        EXPECT_TRUE(sent.contains(QString::fromLatin1(notice))) << notice << "\n" << sent.join(u'\n').toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '证券资料,[复核通过]'")),
              QStringList({"3"}));
    EXPECT_EQ(frame->CheckedCount, 0);
}

TEST_F(StockInfoBatchCheckTest, YesOverwritesTheQuotesOfAModify) {
    TStockInfoSetFrameForm* frame = openTicked();
    decide(true, 6);
    frame->btnCheck->click();
    EXPECT_EQ(rows(QStringLiteral("select en_last_price from tstockinfo where vc_inter_code = '600000SH'")),
              QStringList({"9.99"}));
}

// The quote question is asked once for the batch before an entry is touched, so a cancel leaves
// the flags as they were and the three ticks in place for another try.
TEST_F(StockInfoBatchCheckTest, CancelOnTheQuoteQuestionAppliesNothing) {
    TStockInfoSetFrameForm* frame = openTicked();
    decide(true, 2);
    frame->btnCheck->click();
    EXPECT_EQ(checkFlags(), QStringList({"11|1", "12|1", "13|1", "14|1", "15|2"}));
    EXPECT_EQ(frame->CheckedCount, 3);
}

TEST_F(StockInfoBatchCheckTest, RefusalOnlyMarksTheEntries) {
    TStockInfoSetFrameForm* frame = openTicked();
    decide(false);
    frame->btnCheck->click();
    EXPECT_EQ(checkFlags(), QStringList({"11|3", "12|3", "13|3", "14|1", "15|2"}));
    // The count of 1 is 000001SZ, which the refused delete left alone; 600999SH was not created.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_inter_code in ('600999SH', '000001SZ')")),
              QStringList({"1"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_stock_name from tstockinfo where vc_inter_code = '600000SH'")),
              QStringList({"浦发银行"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '证券资料,[复核拒绝]'")),
              QStringList({"3"}));
    EXPECT_TRUE(notices().isEmpty()) << notices().join(u'\n').toStdString();
}

TEST_F(StockInfoBatchCheckTest, OwnEntryAmongTheTickedStopsTheBatch) {
    TStockInfoSetFrameForm* frame = openTicked();
    tick(frame, "14", 1);
    frame->btnCheck->click();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("不能复核自己录入的记录")));
    // The check for own entries comes before the review choice, which is why no dialog is queued
    // here, and it holds back the entries of 1002 too.
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(checkFlags(), QStringList({"11|1", "12|1", "13|1", "14|1", "15|2"}));
}

TEST_F(StockInfoBatchCheckTest, FailingCleanUpLeavesTheDeletePendingAndTheOthersApplied) {
    TStockInfoSetFrameForm* frame = openTicked();
    // A negative return makes the call fail, and the reply text becomes the reason in the message.
    // Entries 11 and 12 stay approved because each entry has its own transaction; 13 stays pending
    // and no delete notice goes out.
    m_answer = [](const RecordedCall& call, QString& reply) {
        if (call.service == u"svr_dele_right") {
            reply = QStringLiteral("权限清除失败");
            return -1;
        }
        return 0;
    };
    decide(true);
    frame->btnCheck->click();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("删除证券[000001SZ]失败！原因：权限清除失败")))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(checkFlags(), QStringList({"11|2", "12|2", "13|1", "14|1", "15|2"}));
    for (const QString& notice : notices()) {
        EXPECT_FALSE(notice.endsWith(u":2")) << notice.toStdString();
    }
}

TEST_F(StockInfoBatchCheckTest, AnEntryDecidedMeanwhileIsReportedAndTheOthersGoOn) {
    TStockInfoSetFrameForm* frame = openTicked();
    // Changed behind the open frame, whose list still shows entry 12 as pending and ticked. The
    // state must therefore be tested against the database when the entry is decided; here 12 is
    // reported and 13 still goes through.
    execute(QStringLiteral("update tcheck set c_check_flag = '3' where l_input_no = 12"));
    decide(true);
    frame->btnCheck->click();
    EXPECT_EQ(checkFlags(), QStringList({"11|2", "12|3", "13|2", "14|1", "15|2"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_stock_name from tstockinfo where vc_inter_code = '600000SH'")),
              QStringList({"浦发银行"}));
    bool reported = false;
    for (const QString& text : m_ui.boxTexts()) {
        reported = reported || text.startsWith(QStringLiteral("复核出错！"));
    }
    EXPECT_TRUE(reported) << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(StockInfoBatchCheckTest, ApprovedDeleteReachesTheValuationInterfaceWhileTheSecurityExists) {
    setParameter(60208, QStringLiteral("1"));
    // Entry 16 is inserted directly because queue() writes type '1' and asset class '1' for every
    // entry, while this one needs 'A' and '2'. It joins the entries ticked by openTicked().
    database().executeScript(
        "update tstockinfo set vc_accountant_stock_code = '0000A1' where vc_inter_code = '0000A1SH';"
        "insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, "
        "c_stock_type, c_asset_class) values (16, 20261224, '0000A1SH', '1', 'A_1', '成长50%指数', 'A', '2');"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (16, 20261224, 93000, 1002, '2', '1');");
    TStockInfoSetFrameForm* frame = openTicked();
    decide(true);
    frame->btnCheck->click();
    // The row for the valuation interface is made from the security, so it has to be written
    // before the clean-up service removes that security.
    EXPECT_EQ(
        rows(QStringLiteral("select count(*) from tifstock where vc_report_code = 'A_1' and c_operate_flag = '3'")),
        QStringList({"1"}))
        << m_ui.boxTexts().join(u'\n').toStdString();
    ASSERT_NE(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    EXPECT_NE(firstCall(QStringLiteral("svc_data_import")), nullptr);
}

TEST_F(StockInfoBatchCheckTest, ADeleteDecidedMeanwhileNeverReachesTheCleanUp) {
    TStockInfoSetFrameForm* frame = openTicked();
    // The clean-up deletes the security itself, so the state of the entry has to be tested before
    // the service is called and not only when the flag is written.
    execute(QStringLiteral("update tcheck set c_check_flag = '3' where l_input_no = 13"));
    decide(true);
    frame->btnCheck->click();
    EXPECT_EQ(firstCall(QStringLiteral("svr_dele_right")), nullptr);
    EXPECT_EQ(checkFlags(), QStringList({"11|2", "12|2", "13|3", "14|1", "15|2"}));
}

} // namespace
