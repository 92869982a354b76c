/*
 * Drives the dialog that moves usable holdings from one combi to another, and the dialog that
 * gives such moves back, through their click and edit handlers against database rows. A test opens
 * the move dialog with its target chosen, types quantities into grid rows, selects the rows and
 * clicks, then compares the summary text, the service requests and the stock rows. Message boxes
 * and modal windows go through m_ui, so a handler for the result window has to be queued before
 * the click that opens it. The give-back tests first make two real moves and build on the open
 * transfers these leave.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "framework/form/ShowSQLDlg.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/dialogs/StockReBack.h"
#include "holdings/positions/dialogs/StockUsedMove.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

/// Account A001 is bound to fund 1 at fund level too, so every combi of fund 1 is a target; combi 11 also holds
/// 500 of the bond 019001SH (unit 10).
class StockUsedMoveTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; the two rows below are additions to its data, and the
        // quantities expected in the tests count on both.
        StockDialogsFixture::SetUp();
        execute(QStringLiteral("insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                               "vc_stockholder_id, c_default_status) values (1, -1, -1, '1', 'A001', '0')"));
        execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                               "c_market_no, c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, "
                               "l_unit_id, l_asset_id) values (20261224, 1, 11, '019001SH', '1', '1', 'A001', 'S01', "
                               "500, 9, 1)"));
    }

    /// The dialog shown with fund 1, combi 11, account A001 and target combi 12 of fund 1 chosen.
    std::unique_ptr<TfrmStockUsedMove> open() {
        auto dialog = std::make_unique<TfrmStockUsedMove>();
        dialog->show();
        EXPECT_EQ(dialog->fmfundS->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(dialog->fmSrcCombi->columnValue(2), QStringLiteral("11"));
        EXPECT_EQ(dialog->fmStockHolder->GetValue(), QStringLiteral("A001"));
        // The target fund starts empty while the source side is already preset. The fund is
        // validated before the target combi is picked, because the combi is located among the
        // items offered for that fund.
        EXPECT_TRUE(dialog->fmFundT->GetValue().isEmpty());
        dialog->fmFundT->SetValue(QStringLiteral("1"));
        dialog->fmFundT->validate();
        EXPECT_TRUE(dialog->fmDesCombi->GetValue().isEmpty());
        ComboLocateByField(dialog->fmDesCombi, QStringLiteral("12"));
        dialog->fmDesCombi->validate();
        return dialog;
    }
    /// Types the quantity into row `row` (from 1) of the source grid.
    static void type(TfrmStockUsedMove& dialog, int row, const QString& text) {
        // The edit handler receives only the text, so the row it applies to is the current record
        // and must be set first.
        dialog.qrySource->setRecNo(row);
        dialog.dbehSourceholderColumns7UpdateData(text);
    }
    static QString field(TQMQuery* query, const char* name) {
        return query->FieldByName(QString::fromLatin1(name))->AsString();
    }
    /// The text of the next SQL viewer.
    void catchResult(QString& text) {
        // The handler runs later, inside the click, and writes through the reference, so the
        // caller's string must outlive that click. Casting to a reference throws if a different
        // dialog appears, rather than leaving the text empty. Carriage returns are removed so that
        // expected texts need only line feeds.
        m_ui.pushDialog([&text](QDialog& shown) {
            text = dynamic_cast<TfrmShowSQLDlg&>(shown).moSQLText->toPlainText().remove(u'\r');
            shown.accept();
        });
    }
    /// Fails the service calls whose number (from 1) is in `failing`; the others reach the services.
    void failCalls(QList<int> failing) {
        interceptServices([this, failing](const QString& service, const QString& request, QString& reply) {
            // The request is recorded before its number is tested, which makes the first call
            // number 1. The count runs on through the whole test: after failCalls({1}) and a run
            // of two calls, the next run starts at number 3 and is let through.
            m_requests.append(request);
            if (failing.contains(static_cast<int>(m_requests.size()))) {
                reply = QStringLiteral("服务中断");
                return -1;
            }
            return registeredService(service, request, reply);
        });
    }
    QString usable(int combi, const char* code) {
        // Usable means current less frozen plus unfrozen. value(0) yields an empty string when the
        // combi has no row for the code, so a missing holding shows up as a failed comparison and
        // not as an index error.
        return rows(QStringLiteral("select l_current_amount - l_frozen_amount + l_unfrozen_amount from tunitstock "
                                   "where l_basecombi_id = %1 and vc_inter_code = '%2'")
                        .arg(combi)
                        .arg(QString::fromLatin1(code)))
            .value(0);
    }
};

TEST_F(StockUsedMoveTest, TheGridsListTheSourceAccountsUsableHoldingsAndTheTargetCombis) {
    const auto dialog = open();
    QStringList source;
    for (dialog->qrySource->First(); !dialog->qrySource->Eof(); dialog->qrySource->Next()) {
        source.append(field(dialog->qrySource, "VC_INTER_CODE") + u'|' + field(dialog->qrySource, "L_USABLE_AMOUNT") +
                      u'|' + field(dialog->qrySource, "C_CHECK_BOXS"));
    }
    // The order matters to the other tests, which address rows by number: row 1 is the bond with
    // 500, row 2 is 600000SH with 1000, row 3 is 600001SH with 300.
    EXPECT_EQ(source, (QStringList{"019001SH|500|1", "600000SH|1000|1", "600001SH|300|1"}));
    EXPECT_EQ(dialog->qryTarget->RecordCount(), 1);
    EXPECT_EQ(dialog->fmDesCombi->Items().size(),
              rows(QStringLiteral("select count(*) from tcombi where l_fund_id = 1 and c_combi_status <> '2'"))
                  .value(0)
                  .toInt());
    // The security filter applies to both grids: the source keeps its one 600001SH row, while the
    // single target row is of another security and drops out.
    dialog->fmWzSC->setValueAsString(QStringLiteral("600001"));
    dialog->fmWzSCValidate();
    EXPECT_EQ(dialog->qrySource->RecordCount(), 1);
    EXPECT_EQ(dialog->qryTarget->RecordCount(), 0);
}

// Each refused text breaks a different rule: 1,100 exceeds the 1000 usable in row 2, -5 is no
// valid quantity, and 150 in row 3 is below the 300 usable but no multiple of the unit 100.
TEST_F(StockUsedMoveTest, TheQuantityEditKeepsOnlyAValidMultipleOfTheUnit) {
    const auto dialog = open();
    type(*dialog, 2, QStringLiteral("1,100"));
    type(*dialog, 1, QStringLiteral("-5"));
    type(*dialog, 3, QStringLiteral("150"));
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{"划转数量大于可用数量!!", "划转数量不合法!!", "调整数量不是数量最小单位100的整数倍。"}));
    for (int row : {1, 2, 3}) {
        dialog->qrySource->setRecNo(row);
        EXPECT_EQ(dialog->qrySource->FieldByName(QStringLiteral("L_DIVIDE_AMOUNT"))->AsFloat(), 0) << row;
    }
    // The thousands separator is accepted, and a quantity equal to the whole usable 1000 still
    // passes. The box count stays at the three earlier refusals.
    type(*dialog, 2, QStringLiteral("1,000"));
    EXPECT_EQ(dialog->qrySource->FieldByName(QStringLiteral("L_DIVIDE_AMOUNT"))->AsFloat(), 1000);
    EXPECT_EQ(m_ui.boxTexts().size(), 3);
}

// A failed call must not stop the run or lose the batch. The first request carries batch 0, the
// second fails, and the third must carry the batch number recorded for the first.
TEST_F(StockUsedMoveTest, ARunOfThreeWithTheSecondFailingReportsItAndSharesTheFirstBatch) {
    const auto dialog = open();
    type(*dialog, 1, QStringLiteral("50"));
    type(*dialog, 2, QStringLiteral("200"));
    type(*dialog, 3, QStringLiteral("100"));
    dialog->SelectRows(0);
    failCalls({2});
    QString result;
    catchResult(result);
    dialog->btnMoveClick();
    ASSERT_EQ(m_requests.size(), 3);
    EXPECT_EQ(item(TqmPackage(m_requests.at(0)), "l_batch_no"), QStringLiteral("0"));
    const QString batch = rows(QStringLiteral("select l_batch_no from tstockbusiness")).value(0);
    EXPECT_EQ(item(TqmPackage(m_requests.at(2)), "l_batch_no"), batch);
    EXPECT_EQ(result,
              QStringLiteral("划转成功条数:2\n划转失败条数:1\n\n基金[成长基金]主动组合证券划转到被动组合操作失败,"
                             "原因:服务中断\n有未归还但允许划转成功数:0\n\n数据不对未划转数:0"));
    // Only the two successful rows move stock: 500 - 50 = 450 for the bond, whose unit of 10
    // allows 50, and 300 - 100 = 200 for 600001SH. The failed 600000SH keeps its 1000.
    EXPECT_EQ(usable(11, "019001SH"), QStringLiteral("450"));
    EXPECT_EQ(usable(11, "600000SH"), QStringLiteral("1000"));
    EXPECT_EQ(usable(11, "600001SH"), QStringLiteral("200"));
    EXPECT_EQ(usable(12, "600001SH"), QStringLiteral("100"));
    EXPECT_EQ(usable(12, "019001SH"), QStringLiteral("50"));
    // The check column is back at the value it had when the grid was first loaded, for the failed
    // row as well.
    for (int row : {1, 2, 3}) {
        dialog->qrySource->setRecNo(row);
        EXPECT_EQ(field(dialog->qrySource, "C_CHECK_BOXS"), QStringLiteral("1")) << row;
    }
}

// When the first call fails there is no batch to pass on, so the second request still carries 0.
// Row 1 is selected without a quantity; it is counted as bad data and makes no call, which is why
// two requests are expected for three rows.
TEST_F(StockUsedMoveTest, AfterAFailedFirstCallTheNextRowCarriesBatchZeroAndAnOpenTransferIsCounted) {
    const auto dialog = open();
    type(*dialog, 2, QStringLiteral("100"));
    type(*dialog, 3, QStringLiteral("100"));
    dialog->SelectRows(0);
    failCalls({1});
    QString result;
    catchResult(result);
    dialog->btnMoveClick();
    ASSERT_EQ(m_requests.size(), 2);
    EXPECT_EQ(item(TqmPackage(m_requests.at(1)), "l_batch_no"), QStringLiteral("0"));
    EXPECT_TRUE(result.contains(QStringLiteral("数据不对未划转数:1\n划出数量不合法"))) << result.toStdString();

    // The same security goes to the same target again while the first transfer is open. It is
    // moved but counted under its own heading, not as a plain success. Row 2's earlier 100 is not
    // sent again, as both other counts are 0.
    type(*dialog, 3, QStringLiteral("100"));
    dialog->SelectRows(0);
    catchResult(result);
    dialog->btnMoveClick();
    EXPECT_TRUE(result.startsWith(QStringLiteral("划转成功条数:0\n划转失败条数:0\n\n有未归还但允许划转成功数:1\n"
                                                 "源组合已经向目标组合划转,但是日终未全部归还,允许再划转")))
        << result.toStdString();
    // Both transfers of 600001SH took effect: 300 - 100 - 100 = 100.
    EXPECT_EQ(usable(11, "600001SH"), QStringLiteral("100"));
}

TEST_F(StockUsedMoveTest, TheSameCombiIsRefusedOnlyWithTheSameFund) {
    const auto dialog = open();
    ComboLocateByField(dialog->fmDesCombi, QStringLiteral("11"));
    dialog->btnMoveClick();
    // With fund 2 as target, the same combi number 11 passes the first check, and the click stops
    // at the next one because no source row was selected. The items are set by hand; the third
    // column holds the number that ComboLocateByField looks for.
    dialog->fmFundT->SetItems({QStringLiteral("2|价值基金")});
    dialog->fmFundT->SetValue(QStringLiteral("2"));
    dialog->fmDesCombi->SetItems({QStringLiteral("C11|主动组合|11|1")});
    ComboLocateByField(dialog->fmDesCombi, QStringLiteral("11"));
    dialog->btnMoveClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"目标组合不能和源组合相同!", "未选择源组合的证券信息!"}));
}

// A quote pasted into the statement would end the SQL literal early and make the query fail. An
// active query with no rows and no message box shows that the account was taken as a plain value
// that matches nothing.
TEST_F(StockUsedMoveTest, PickerTextsWithAQuoteAreBound) {
    const auto dialog = open();
    dialog->fmStockHolder->SetItems({QStringLiteral("A'01")});
    dialog->fmStockHolder->SetValue(QStringLiteral("A'01"));
    dialog->fmStockHolder->validate();
    EXPECT_TRUE(dialog->qrySource->Active());
    EXPECT_EQ(dialog->qrySource->RecordCount(), 0);
    EXPECT_TRUE(dialog->fmFundT->Items().isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

class StockReBackTest : public StockUsedMoveTest {
protected:
    /// Two transfers of combi 11 to combi 12: 200 of 600000SH and 100 of 600001SH.
    void moveTwo() {
        // The ASSERT below leaves only this helper when it fails; the calling test continues. The
        // move dialog is destroyed on return, so what the give-back dialog lists comes from the
        // recorded transfers.
        const auto dialog = open();
        type(*dialog, 2, QStringLiteral("200"));
        type(*dialog, 3, QStringLiteral("100"));
        dialog->SelectRows(0);
        QString result;
        catchResult(result);
        dialog->btnMoveClick();
        ASSERT_TRUE(result.startsWith(QStringLiteral("划转成功条数:2"))) << result.toStdString();
    }
};

TEST_F(StockReBackTest, ItListsOnlyOpenTransfersTheOperatorMayOperate) {
    moveTwo();
    TfrmReBackEnStock dialog;
    // Construction alone does not open the query; the refresh does.
    EXPECT_FALSE(dialog.qryReBack->Active());
    dialog.btnRefreshClick();
    EXPECT_EQ(dialog.qryReBack->RecordCount(), 2);
    EXPECT_EQ(field(dialog.qryReBack, "TARGET_COMBI_NAME"), QStringLiteral("被动组合"));
    // Changing the operator's rights on combi 12, the target, is enough to empty the list,
    // although the rights on the source combi stay as they were. The in-memory tables are cleared
    // before the refresh because the update went straight to the database.
    execute(QStringLiteral("update topfundright set vc_rights = '13' where l_operator_no = 1001 and "
                           "l_basecombi_id = 12"));
    mavu::memtable::clearAll();
    dialog.btnRefreshClick();
    EXPECT_EQ(dialog.qryReBack->RecordCount(), 0);
    dialog.btnRebackClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("未选择回溯信息!"));
}

TEST_F(StockReBackTest, AGiveBackReportsEachRowAndASecondOneChangesNothing) {
    moveTwo();
    // Freezing all 100 moved shares of 600001SH leaves combi 12 nothing usable, so the second row
    // must fail while the first succeeds.
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 100 where l_basecombi_id = 12 and vc_inter_code = "
                           "'600001SH'"));
    TfrmReBackEnStock dialog;
    dialog.btnRefreshClick();
    dialog.SelectRows(0);
    QString result;
    catchResult(result);
    dialog.btnRebackClick();
    EXPECT_EQ(result,
              QStringLiteral("回溯成功条数:1\n回溯失败条数:1\n第1条回溯数量为:200.00\n第2条可用数量不足,无法回溯\n"));
    // The 200 are back in combi 11, 800 + 200 = 1000, and combi 12 falls from 240 to the 40 it
    // held before the moves.
    EXPECT_EQ(usable(11, "600000SH"), QStringLiteral("1000"));
    EXPECT_EQ(usable(12, "600000SH"), QStringLiteral("40"));

    // The returned transfer is still listed, so it can be selected again. What stops a second
    // return is the quantity: combi 12 has 40 usable and 200 are asked for. The snapshot of the
    // stock table proves that the refused run wrote nothing.
    EXPECT_EQ(dialog.qryReBack->RecordCount(), 2);
    dialog.SelectRows(0);
    catchResult(result);
    const QStringList before = rows(QStringLiteral("select * from tunitstock order by l_unit_id"));
    dialog.btnRebackClick();
    EXPECT_EQ(result, QStringLiteral(
                          "回溯成功条数:0\n回溯失败条数:2\n第1条可用数量不足,无法回溯\n第2条可用数量不足,无法回溯\n"));
    EXPECT_EQ(rows(QStringLiteral("select * from tunitstock order by l_unit_id")), before);
}

TEST_F(StockReBackTest, AReplyWithoutAnAmountIsASuccess) {
    moveTwo();
    TfrmReBackEnStock dialog;
    dialog.btnRefreshClick();
    dialog.SelectRows(0);
    const QStringList replies = {QString(), QStringLiteral("<en_move_amount>0</en_move_amount>")};
    // Both calls return 0, so the outcome depends on the reply alone: one without an amount counts
    // as a success with a blank quantity, while an explicit amount of 0 counts as too little
    // usable stock. Replies are picked by request number, so m_requests must be empty before the
    // first give-back.
    interceptServices([this, replies](const QString&, const QString& request, QString& reply) {
        m_requests.append(request);
        reply = replies.at(m_requests.size() - 1);
        return 0;
    });
    QString result;
    catchResult(result);
    dialog.btnRebackClick();
    EXPECT_EQ(result, QStringLiteral("回溯成功条数:1\n回溯失败条数:1\n第1条回溯数量为:\n第2条可用数量不足,无法回溯\n"));
}

} // namespace
