/*
 * Takes a pending batch cash transfer through its review from the menu, and opens the window for
 * batch transfers. A review runs in a fixed order: the chooser yields a batch number, the makers
 * stored in tcashbusiness are compared with the logged-in operator, the batch is re-entered, and
 * only a match is sent to the middleware. A step that fails or is cancelled ends the run with 0,
 * so nothing is changed through the service before the last step. The batch number is passed from
 * step to step as text.
 */
#include "holdings/dialogs/BatchCashMoveMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/PacketFields.h"
#include "holdings/dialogs/frmBatchCashMoveCheck.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/middleware/Tuxedo.h"

namespace {

/// The makers of the batch's pending rows.
QStringList batchMakers(const QString& batchNo) {
    // A batch may hold rows of several operators, so all distinct makers are returned. Unlike the
    // chooser's query this one has no asset right limit, so makers of rows the reviewer cannot see
    // count as well.
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("select distinct l_operator_no from tcashbusiness where c_check_flag = '1' and "
                                   "vc_busin_opflag = '112' and l_batch_no = :l_batch_no"));
    // The conversion relies on BatchNo() having let through only text that toLongLong accepts;
    // other text would become 0 here.
    query.ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(batchNo.toLongLong());
    query.Open();
    QStringList makers;
    for (query.First(); !query.Eof(); query.Next()) {
        makers.append(query.Fields(0)->AsString());
    }
    return makers;
}

/// The pending batches the operator may review, "number|date maker rows amount" each.
QStringList pendingBatches() {
    QStringList rows;
    // Grouping gives one row per batch, so the other columns need an aggregate. The outer join (+)
    // keeps a batch whose maker has no toperator row; its name is then empty.
    FillStringsFromSQL(QStringLiteral("select a.l_batch_no, min(a.l_date), min(a.l_operator_no), "
                                      "max(o.vc_operator_name), count(*), sum(a.en_occur_balance) from tcashbusiness "
                                      "a, toperator o where a.l_operator_no = o.l_operator_no(+) and a.c_check_flag = "
                                      "'1' and a.vc_busin_opflag = '112' and nvl(a.c_del_status,'0') = '0' and ") +
                           qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("3")) +
                           QStringLiteral(" group by a.l_batch_no order by a.l_batch_no"),
                       rows, u'|', 0);
    QStringList batches;
    for (const QString& row : rows) {
        const QStringList f = row.split(u'|');
        // Only the number stands before the '|', because BatchNo() reads column 0. The row
        // "12|20240105|7|op7|3|1500" becomes "12|2024-01-05 7 op7 3笔 " followed by the formatted
        // amount.
        batches.append(f.value(0) + u'|' + DateIntToDate(f.value(1).toInt()).toString(u"yyyy-MM-dd") + u' ' +
                       f.value(2) + u' ' + f.value(3) + u' ' + f.value(4) + QStringLiteral("笔 ") +
                       FormatAmount(false, f.value(5).toDouble()));
    }
    return batches;
}

// Sends the batch as passed by the logged-in operator and tells the user the outcome; 1 on
// success, 0 on failure.
int passBatch(const QString& batchNo) {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_batch_no"), batchNo);
    packet.Add(QStringLiteral("l_check_operator"), GetLoginOperNo());
    packet.Add(QStringLiteral("c_check_flag"), QStringLiteral("3"));
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("112"));
    packet.Add(QStringLiteral("vc_check_memo"), QStringLiteral("资金批量划转复核"));
    AddPacketIdentity(packet);
    QString reply;
    // A negative result means failure, and the reply then carries the text shown to the user.
    if (Tuxedo::CallService(QStringLiteral("svc_move_asset"), packet.GetText(), reply) < 0) {
        ShowInfoBox(QStringLiteral("复核失败!\r\n") + reply);
        return 0;
    }
    ShowInfoBox(QStringLiteral("复核成功!"));
    return 1;
}

} // namespace

TfrmChooseMoveBatch::TfrmChooseMoveBatch(QWidget* owner)
    : TQMForm(owner), cboBatch(new TQmComboBox(this)), btnOk(NamedButton("btnOk", QStringLiteral("确定"), this)),
      btnCancel(NamedButton("btnCancel", QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("frmChooseMoveBatch"));
    setWindowTitle(QStringLiteral("资金批量划转复核"));
    cboBatch->setObjectName(QStringLiteral("cboBatch"));
    cboBatch->SetStyle(csDropDown);
    const QStringList batches = pendingBatches();
    // Index -1 leaves nothing selected when no batch is pending; a number can still be typed.
    cboBatch->SetItems(batches, batches.isEmpty() ? -1 : 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("批号:"), this));
    row->addWidget(cboBatch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    resize(420, 110);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmChooseMoveBatch::BatchNo() const {
    // Text such as " 12 " gives "12", while "12a", an empty text or a number beyond 64 bits gives
    // "".
    const QString text = cboBatch->ColumnText(0).trimmed();
    bool ok = false;
    text.toLongLong(&ok);
    return ok ? text : QString();
}

QWidget* OpenBatchCashMove(QWidget* owner) {
    return TfrmBaseMove::Create<TfrmBatchCashMove>(owner);
}

int ReviewBatchCashMove(QWidget* owner) {
    QString batchNo;
    {
        TfrmChooseMoveBatch chooser(owner);
        if (chooser.ShowModal() != QDialog::Accepted) {
            return 0;
        }
        // Read while the chooser still exists; the inner scope destroys it before the next dialog
        // opens.
        batchNo = chooser.BatchNo();
    }
    if (batchNo.isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入批号!"));
        return 0;
    }
    // When the parameter is on, the makers are not queried at all, as the left side already
    // decides. Otherwise one row made by the reviewer is enough to refuse the whole batch.
    if (!GetSysParameter(30301, false) && batchMakers(batchNo).contains(GetLoginOperNo())) {
        ShowInfoBox(QStringLiteral("不允许复核自己的操作记录!"));
        return 0;
    }
    return ShowBatchCashMoveCheck(batchNo) ? passBatch(batchNo) : 0;
}
