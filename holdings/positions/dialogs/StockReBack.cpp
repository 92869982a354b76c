/*
 * Shows the usable-quantity transfers that can still be given back and sends a give-back request
 * for each ticked row. A query feeds the grid, and the tick lives in the query's own L_CHECH
 * field, so the menu, the counting and the sending all work on the same rows. btnRefreshClick has
 * to load the rows first; btnRebackClick then counts the ticks, asks for confirmation and walks
 * the rows again to send them. Row helpers such as rowText and setChecked act on the query's
 * current record, which ForEveryRow moves.
 */
#include "holdings/positions/dialogs/StockReBack.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockListTexts.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockUsableRules.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The constant '1' in L_CHECH makes every row arrive unticked, since "0" is the ticked value here.
// The outer joins keep a transfer in the list even when its fund, combi or security has no master
// record; the name columns are then empty.
QString reBackSql() {
    // The same right "2" is tested again for each row in rightsRefusal; keep the two in step, or
    // rows are listed that are refused later.
    const QString right = QStringLiteral("2");
    return QStringLiteral(
               "select '1' L_CHECH, a.l_batch_no L_BATCH_NO, b.vc_fund_code VC_FUND_CODE, b.vc_fund_name "
               "VC_FUND_NAME, c.vc_combi_no VC_COMBI_NO, c.vc_combi_name VC_COMBI_NAME, d.vc_report_code "
               "VC_REPORT_CODE, a.c_position_flag C_POSITION_FLAG, a.vc_stockholder_id VC_STOCKHOLDER_ID, "
               "a.vc_bind_seat VC_BIND_SEAT, a.c_invest_type C_INVEST_TYPE, e.vc_fund_code TARGET_FUND_CODE, "
               "e.vc_fund_name TARGET_FUND_NAME, f.vc_combi_no TARGET_COMBI_NO, f.vc_combi_name TARGET_COMBI_NAME, "
               "a.en_occur_amount EN_OCCUR_AMOUNT, a.l_busin_no L_BUSIN_NO, a.l_fund_id L_FUND_ID, a.l_basecombi_id "
               "L_BASECOMBI_ID, a.vc_inter_code VC_INTER_CODE, a.l_target_fund L_TARGET_FUND, a.l_target_combi "
               "L_TARGET_COMBI, a.c_target_invest_type C_TARGET_INVEST_TYPE "
               "from tstockbusiness a, tfundinfo b, tcombi c, tstockinfo d, tfundinfo e, tcombi f "
               "where a.l_fund_id = b.l_fund_id(+) and a.l_basecombi_id = c.l_combi_id(+) and a.vc_inter_code = "
               "d.vc_inter_code(+) and a.l_target_fund = e.l_fund_id(+) and a.l_target_combi = f.l_combi_id(+) "
               "and a.vc_busin_opflag = '261' and a.c_return_deal_flag = '0' and ") +
           qmFundRightLimitSQL(QStringLiteral("a.l_fund_id"), right) + QStringLiteral(" and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_basecombi_id"), right) + QStringLiteral(" and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_target_combi"), right) + QStringLiteral(" order by a.l_busin_no");
}

} // namespace

TfrmReBackEnStock::TfrmReBackEnStock(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmReBackEnStock"));
    setWindowTitle(QStringLiteral("证券可用划转回溯"));
    buildControls();
}

void TfrmReBackEnStock::buildControls() {
    qryReBack = Named(new TQMQuery(this), "qryReBack");
    qryReBack->setDatabaseName(GetMainDatabaseName());
    dbehReBackStock = Named(new TDBGridEh(this), "dbehReBackStock");
    btnRefresh = Named(new QPushButton(QStringLiteral("查询"), this), "btnRefresh");
    btnQurey = Named(new QPushButton(QStringLiteral("刷新"), this), "btnQurey");
    btnReback = Named(new QPushButton(QStringLiteral("回溯"), this), "btnReback");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    pmSelect = Named(new QMenu(this), "pmSelect");
    dbehReBackStock->setDataSet(qryReBack);
    dbehReBackStock->ReadOnly = false;
    dbehReBackStock->setPopupMenu(pmSelect);
    TColumnEh check = GridColumn(u"选择", "L_CHECH", 40).checkboxes();
    // Inverts the usual meaning: "0" shows as ticked and "1" as unticked, matching rowChecked and
    // setChecked.
    check.CheckedWhenZero = true;
    // The tick column stays locked until btnRefreshClick finds rows, as there is no record to edit
    // before that.
    check.ReadOnly = true;
    // The tick column must stay first, because btnRefreshClick unlocks it by index 0.
    QList<TColumnEh> columns = {check,
                                GridColumn(u"批次号", "L_BATCH_NO", 60),
                                GridColumn(ReplaceFundWord(QStringLiteral("@JJ@代码")), "VC_FUND_CODE", 70),
                                GridColumn(ReplaceFundWord(QStringLiteral("@JJ@名称")), "VC_FUND_NAME", 100),
                                GridColumn(u"组合编码", "VC_COMBI_NO", 70),
                                GridColumn(u"组合名称", "VC_COMBI_NAME", 90),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 70),
                                GridColumn(u"多空标志", "C_POSITION_FLAG", 60),
                                GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
                                GridColumn(u"席位", "VC_BIND_SEAT", 60),
                                GridColumn(u"投资类型", "C_INVEST_TYPE", 70),
                                GridColumn(ReplaceFundWord(QStringLiteral("目标@JJ@")), "TARGET_FUND_CODE", 70),
                                GridColumn(ReplaceFundWord(QStringLiteral("目标@JJ@名称")), "TARGET_FUND_NAME", 100),
                                GridColumn(u"目标组合", "TARGET_COMBI_NO", 70),
                                GridColumn(u"目标组合名称", "TARGET_COMBI_NAME", 90),
                                GridColumn(u"发生数量", "EN_OCCUR_AMOUNT", 90).aligned(1)};
    dbehReBackStock->setColumns(columns);
    // These functions translate values for display in the grid. The request is built through
    // rowText from the query's fields, so it carries the stored codes and not the translated
    // texts.
    dbehReBackStock->model().setFieldTexts(
        {{QStringLiteral("C_POSITION_FLAG"),
          [](const QString& text, const TRowField&) { return stocktexts::PositionFlagText(text); }},
         {QStringLiteral("C_INVEST_TYPE"),
          [](const QString& text, const TRowField&) { return DictionaryA(40351, text).vc_item_name; }},
         {QStringLiteral("EN_OCCUR_AMOUNT"),
          [](const QString& text, const TRowField&) { return FormatAmount(false, text.toDouble()); }}});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {btnRefresh, btnQurey, btnReback, btnCancel}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbehReBackStock, 1);
    layout->addLayout(buttons);
    // Both buttons run the same query; there is no difference between them beyond the caption.
    for (QPushButton* button : {btnRefresh, btnQurey}) {
        connect(button, &QPushButton::clicked, this, reported([this] { btnRefreshClick(); }));
    }
    connect(btnReback, &QPushButton::clicked, this, reported([this] { btnRebackClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    AddCheckMenu(pmSelect, [this](int how) { SelectRows(how); });
}

// Reads from the query's current record, so the cursor must already stand on the wanted row.
QString TfrmReBackEnStock::rowText(const char* field) const {
    return qryReBack->FieldByName(QString::fromLatin1(field))->AsString();
}

bool TfrmReBackEnStock::rowChecked() const {
    return rowText("L_CHECH").trimmed() == u"0";
}

// Changes the tick of the current record and posts it at once, so that the next move of the cursor
// finds no open edit.
void TfrmReBackEnStock::setChecked(bool checked) {
    qryReBack->Edit();
    qryReBack->FieldByName(QStringLiteral("L_CHECH"))->setAsString(checked ? QStringLiteral("0") : QStringLiteral("1"));
    qryReBack->Post();
}

// Reloading drops existing ticks, because the select delivers '1' for every row.
void TfrmReBackEnStock::btnRefreshClick() {
    const QString sql = reBackSql();
    WriteHostLog(0, QStringLiteral("sSql+") + sql);
    try {
        // The query is closed and its text cleared before the new statement is added; otherwise
        // the select would be appended to the previous one.
        qryReBack->Close();
        qryReBack->SQL().Clear();
        qryReBack->SQL().Add(sql);
        qryReBack->Open();
    } catch (const std::exception& error) {
        ShowErrorBox(QStringLiteral("查询回溯信息失败") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询回溯信息失败!(ReBackEnableStock/btnRefreshClick)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + sql);
    }
    // Runs after a failure as well: a query that did not open, or that found nothing, leaves the
    // tick column locked.
    dbehReBackStock->model().column(0).ReadOnly = !qryReBack->Active() || qryReBack->IsEmpty();
}

void TfrmReBackEnStock::SelectRows(int how) {
    // CheckAfter derives the new tick from the menu choice and the row's present tick, which is
    // what inverting a selection needs.
    ForEveryRow(*qryReBack, [this, how] { setChecked(CheckAfter(how, rowChecked())); });
}

// Tests the source fund, the source combi and the target combi, stopping at the first one refused.
// The list was filtered by these rights when it was loaded; this repeats the test at the moment of
// giving back. The target fund is not tested in either place.
QString TfrmReBackEnStock::rightsRefusal() const {
    const bool allowed = CheckObjectRight(rowText("L_FUND_ID"), 1, QStringLiteral("2")) &&
                         CheckObjectRight(rowText("L_BASECOMBI_ID"), 3, QStringLiteral("2")) &&
                         CheckObjectRight(rowText("L_TARGET_COMBI"), 3, QStringLiteral("2"));
    return allowed ? QString()
                   : QStringLiteral("\r\n") + GetFundCaption() + u'[' + rowText("VC_FUND_NAME") +
                         QStringLiteral("]回溯操作失败,原因:您没有该组合的操作权限!");
}

// Works in two passes: the first only counts ticks, so nothing is sent before the operator has
// seen the number and agreed.
void TfrmReBackEnStock::btnRebackClick() {
    int checked = 0;
    ForEveryRow(*qryReBack, [this, &checked] { checked += rowChecked() ? 1 : 0; });
    if (checked == 0) {
        ShowWarningBox(QStringLiteral("未选择回溯信息!"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("总共") + QString::number(checked) + QStringLiteral("条回溯信息,是否回溯？"))) {
        return;
    }
    int succeeded = 0;
    int failed = 0;
    int sent = 0;
    QString lines;
    ForEveryRow(*qryReBack, [&, this] {
        if (!rowChecked()) {
            // Leaves the lambda for this row only; ForEveryRow continues with the next one.
            return;
        }
        // Read before the try block so that the handler below can name the fund without touching
        // the query again.
        const QString fundName = rowText("VC_FUND_NAME");
        // A refused row counts as failed but is not sent, takes no sequence number and keeps its
        // tick.
        if (const QString refusal = rightsRefusal(); !refusal.isEmpty()) {
            ++failed;
            lines += refusal;
            return;
        }
        try {
            TUsableMoveEntry entry;
            entry.BusinNo = rowText("L_BUSIN_NO");
            entry.BatchNo = rowText("L_BATCH_NO");
            entry.FundId = rowText("L_FUND_ID");
            entry.CombiId = rowText("L_BASECOMBI_ID");
            entry.TargetFund = rowText("L_TARGET_FUND");
            entry.TargetCombi = rowText("L_TARGET_COMBI");
            entry.StockholderId = rowText("VC_STOCKHOLDER_ID");
            entry.InterCode = rowText("VC_INTER_CODE");
            entry.InvestType = rowText("C_INVEST_TYPE");
            entry.BindSeat = rowText("VC_BIND_SEAT");
            entry.TargetInvestType = rowText("C_TARGET_INVEST_TYPE");
            entry.PositionFlag = rowText("C_POSITION_FLAG");
            entry.Amount = rowText("EN_OCCUR_AMOUNT");
            const TqmPackage packet = UsableGiveBackPacket(entry);
            WriteHostLog(0, QStringLiteral("证券可用划转回溯传到后台字符串:%1").arg(packet.GetText()));
            QString reply;
            const int result = SendOperation(QStringLiteral("svc_move_stock"), packet, reply);
            // Numbers the requests that came back from the service, not the grid rows. With three
            // ticked rows, the first refused, the second answered with amount 0 and the third with
            // 50, the texts speak of numbers 1 and 2, and the totals are one success and two
            // failures.
            const QString number = QString::number(++sent);
            QString amount;
            TqmPackage(reply).GetItem(QStringLiteral("en_move_amount"), amount);
            // The result code is judged before the amount, because a negative result means the
            // reply text is the reason for the failure.
            if (result < 0) {
                ++failed;
                lines += QStringLiteral("\r\n") + GetFundCaption() + u'[' + fundName +
                         QStringLiteral("]回溯操作失败,原因:") + reply;
            } else if (amount.trimmed() != u"0") {
                // Only the amount "0" tells that nothing was given back; an empty or missing one is a success.
                ++succeeded;
                lines +=
                    QStringLiteral("第") + number + QStringLiteral("条回溯数量为:") + amount + QStringLiteral("\r\n");
            } else {
                ++failed;
                lines += QStringLiteral("第") + number + QStringLiteral("条可用数量不足,无法回溯\r\n");
            }
            // An answered row is unticked whether it succeeded or not, so pressing the button
            // again does not send it twice. A row whose request raised an exception does not get
            // here and stays ticked.
            setChecked(false);
        } catch (const std::exception& error) {
            WriteHostLog(0, errorMessage(error));
            ++failed;
            lines += QStringLiteral("\r\n") + GetFundCaption() + u'[' + fundName + QStringLiteral("]回溯操作失败!");
        }
    });
    // The list is not queried again here, so rows already given back remain visible until the
    // operator refreshes.
    ShowSQL(GiveBackResult(succeeded, failed, lines), QStringLiteral("回溯结果"));
}
