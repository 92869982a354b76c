/*
 * Cancels freeze and unfreeze records through the window and checks the message boxes, the summary
 * dialog and the rows written. Each test lists the records, marks some in the grid by serial
 * number, queues its answers to the coming dialogs and then clicks. The answers must be queued
 * before the click, in the order in which the dialogs open, because the handlers run while the
 * click is still being processed. One marked record is refused or questioned in a message box,
 * while several are reported together in one text.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "framework/form/ShowSQLDlg.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/positions/StockCheckFixture.h"

namespace {

/// The freeze page with records 501 (a freeze of 300 in force), 502 (a cancelled unfreeze) and 503 and 504
/// (unfreezes of 1000 and 10 of 600001SH, of which combi 11 holds 300).
class StockCancelFrozenTest : public StockCheckFixture {
protected:
    void SetUp() override {
        StockCheckFixture::SetUp();
        // The two amounts lie on either side of the 300 held: undoing the unfreeze of 1000 asks
        // for more than is usable, undoing that of 10 does not.
        for (const auto& [serial, amount] : {std::pair{503, 1000}, {504, 10}}) {
            execute(QStringLiteral("insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, "
                                   "vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_position_flag, "
                                   "c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date, l_operator_no) "
                                   "values (%1, 20261224, 1, 11, 'A001', 'S01', '1', '600001SH', '1', '2', '1', %2, "
                                   "20261231, 1001)")
                        .arg(serial)
                        .arg(amount));
        }
    }
    /// The window on every freeze record (the dialog's status cleared).
    TfrStockMg& listed() {
        TfrStockMg& window = open();
        // Queued before RefreshFZ(true), which opens the dialog. With the status left alone the
        // cancelled record 502 would stay out of the list, and no test could select it.
        m_ui.pushDialog([](QDialog& shown) {
            static_cast<TfrStockSearch&>(shown).fmFrozenStatus2->setValueAsString(QString());
            shown.accept();
        });
        window.RefreshFZ(true);
        return window;
    }
    /// Selects the records in the grid.
    static void select(TfrStockMg& window, std::initializer_list<int> serials) {
        // Marks from an earlier selection would otherwise be cancelled along with the new ones.
        window.dbehFZ->ClearSelection();
        TQMQuery* query = window.qryFZ;
        const int field = query->FieldByName(QStringLiteral("l_serial_no"))->Index();
        for (int serial : serials) {
            // Record numbers start at 1. A serial that is not listed marks nothing and raises no
            // failure here.
            for (int recNo = 1; recNo <= query->RecordCount(); ++recNo) {
                if (query->RecordText(recNo, field).toInt() == serial) {
                    window.dbehFZ->MarkRow(recNo);
                    break;
                }
            }
        }
    }
    // Accepts whichever dialog comes next, so it has to be called once for each click that asks
    // for confirmation.
    void confirm() {
        m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    }
    QStringList cancellations() {
        return rows(QStringLiteral("select vc_busin_opflag, l_frozen_no, c_check_flag from tstockbusiness where "
                                   "vc_busin_opflag in ('205','206') order by l_frozen_no"));
    }
};

TEST_F(StockCancelFrozenTest, TheChecksOfOneRecordRefuseWithTheirTexts) {
    // A pending cancellation of 501, which makes the second click run into the review queue check.
    add({.busin = 9, .code = "205", .inter = "600000SH", .date = 20261224, .frozenNo = 501});
    TfrStockMg& window = listed();
    select(window, {502});
    confirm();
    window.btnCancelFzClick();
    select(window, {501});
    confirm();
    window.btnCancelFzClick();
    // Removing the pending row lets 501 past the queue check, and moving its date beyond the
    // business date makes the date check the one that refuses. The refresh brings the changed date
    // into the list.
    execute(QStringLiteral("delete from tstockbusiness"));
    execute(QStringLiteral("update tstockfrozendetail set l_date = 20261230 where l_serial_no = 501"));
    window.RefreshFZ(false);
    select(window, {501});
    confirm();
    window.btnCancelFzClick();
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{"该记录已经被取消", "该记录已经在复核队列中", "发生日期不能小于初始冻结/解冻日期!"}));
    EXPECT_TRUE(cancellations().isEmpty());
}

TEST_F(StockCancelFrozenTest, AnUnfreezeBeyondTheUsableQuantityIsAskedAloneAndRefusedAmongOthers) {
    TfrStockMg& window = listed();
    select(window, {503});
    confirm();
    // The answer to the question about the quantity; with it the cancellation is given up and no
    // row is written.
    m_ui.pushAnswer(7);
    window.btnCancelFzClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"证券的取消解冻数量大于该证券的可用数量,是否继续?"});
    EXPECT_TRUE(cancellations().isEmpty());

    QString shown;
    select(window, {501, 503, 504});
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    // The second dialog is the summary, so its handler must be queued after the confirmation. The
    // text is copied out while the dialog exists, into a variable that outlives the click.
    m_ui.pushDialog([&shown](QDialog& dialog) {
        shown = static_cast<TfrmShowSQLDlg&>(dialog).moSQLText->toPlainText();
        dialog.reject();
    });
    window.btnCancelFzClick();
    // Among several records 503 is skipped without a question, and its text points to cancelling
    // it alone. It does not stop the others: 501 is recorded as 205 and 504, an unfreeze, as 206.
    EXPECT_TRUE(shown.contains(QStringLiteral("对序号为503的记录取消失败(证券的取消解冻数量大于该证券的可用数量,"
                                              "如果您确实要取消请采用单选模式的取消操作);")));
    EXPECT_TRUE(shown.contains(QStringLiteral("对序号为501的记录取消成功(操作成功!);")));
    EXPECT_TRUE(shown.contains(QStringLiteral("对序号为504的记录取消成功(操作成功!);")));
    EXPECT_EQ(cancellations(), (QStringList{"205|501|2", "206|504|2"}));
}

TEST_F(StockCancelFrozenTest, AQueuedCancellationIsAnnouncedAndTheListIsNoLongerRebuilt) {
    TMessageClient client(database());
    setParameter(30209, QStringLiteral("1"));
    TfrStockMg& window = listed();
    select(window, {501});
    confirm();
    window.btnCancelFzClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该操作需要复核,已成功插入复核队列!"});
    EXPECT_TRUE(window.CancelPending());
    // The number of the queued row is not known beforehand, so it is read first and then expected
    // inside the message text.
    const QStringList queued = rows(QStringLiteral("select l_busin_no from tstockbusiness"));
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, l_receiver, vc_msg_title, vc_msg_text from "
                                  "tmavumessage")),
              QStringList{QStringLiteral("432|1|-1|成长基金 取消证券冻结需要复核!|205|") + queued.front() +
                          QStringLiteral("|1|11|1|")});
    const int listedRows = window.qryFZ->RecordCount();
    // Record 502 is deleted behind the window's back. If the next cancellation rebuilt the list,
    // 502 would vanish and the count would drop.
    execute(QStringLiteral("delete from tstockfrozendetail where l_serial_no = 502"));
    select(window, {504});
    confirm();
    window.btnCancelFzClick();
    EXPECT_EQ(window.qryFZ->RecordCount(), listedRows);
}

} // namespace
