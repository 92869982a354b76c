// The transfer page's row rules, its menu and refresh, and the transfer itself.

#include <memory>
#include <vector>

#include "basedata/brokers/instances/HoldingsSQL.h"
#include "basedata/brokers/instances/uTransferFrm.h"
#include "basedata/brokers/trading/mavufrmErrorDlg.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/ServicePackets.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WaitCursor.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/middleware/QmPackage.h"

namespace {

// These five fields together identify a holding when ticks are carried over a reload, where row
// numbers may shift.
const QString kCheckFields =
    QStringLiteral("vc_inter_code,vc_stockholder_id,vc_bind_seat,c_position_flag,c_invest_type");
const QString kLastPrice = QStringLiteral("2-最新价");
const QString kGivenPrice = QStringLiteral("0-指定价");

/// Window updates locked for the life of the object, released on every path.
class UpdatesLock {
public:
    // The destructor turns updates on without regard to their earlier state, so two locks on one
    // widget must not be nested: the inner one would end the outer one's effect.
    explicit UpdatesLock(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
    ~UpdatesLock() { m_widget->setUpdatesEnabled(true); }
    UpdatesLock(const UpdatesLock&) = delete;
    UpdatesLock& operator=(const UpdatesLock&) = delete;

private:
    QWidget* m_widget;
};

} // namespace

// Reads the dataset's current row, as rowText does. The list must be open and positioned on the
// row that is meant.
bool TTransferFrame::rowTicked() const {
    return qmqryInfoTransfQuery->FieldByName(QStringLiteral("c_check_flag"))->AsBoolean();
}

QString TTransferFrame::rowText(const char* field) const {
    return qmqryInfoTransfQuery->FieldByName(QString::fromLatin1(field))->AsString();
}

// Ticking fills in the movable quantity only where none is set, so running the rule again keeps a
// quantity already entered. With 500 movable, a quantity of 0 becomes 500, while 200 stays 200.
// Unticking sets it to 0.
void TTransferFrame::blnfldInfoTransfQueryc_check_flagChange() {
    TField* quantity = qmqryInfoTransfQuery->FieldByName(QStringLiteral("L_MOVE_AMOUNT"));
    qmqryInfoTransfQuery->Edit();
    if (rowTicked()) {
        if (quantity->AsFloat() <= 0) {
            quantity->setValue(qmqryInfoTransfQuery->FieldByName(QStringLiteral("L_ENABLE_AMOUNT"))->Value());
        }
    } else {
        quantity->setAsInteger(0);
    }
    qmqryInfoTransfQuery->Post();
    // The price depends on the tick too, so its rule follows once the quantity is posted; it opens
    // an edit of its own.
    strngfldInfoTransfQueryVC_MOVE_TYPEChange();
}

// Settles the price from tick and price type: 0 for an unticked row, the last price from
// TSTOCKINFO for kind 2. A ticked row of another kind keeps the price it has, so a given price
// survives.
void TTransferFrame::strngfldInfoTransfQueryVC_MOVE_TYPEChange() {
    m_priceWritable = true;
    TField* price = qmqryInfoTransfQuery->FieldByName(QStringLiteral("EN_MOVE_PRICE"));
    qmqryInfoTransfQuery->Edit();
    if (!rowTicked()) {
        price->setAsFloat(0);
        m_priceWritable = false;
    } else if (PriceKind(rowText("VC_MOVE_TYPE")) == u"2") {
        // Runs one query per row, so ticking all rows or setting the last price on all of them
        // costs a query for each ticked row of that kind.
        price->setValue(ExecuteSQL(QStringLiteral("select en_last_price from TSTOCKINFO where vc_inter_code = ") +
                                   QuotedStr(rowText("VC_INTER_CODE"))));
        m_priceWritable = false;
    }
    qmqryInfoTransfQuery->Post();
}

// The type is posted before the price rule runs, because that rule reads VC_MOVE_TYPE back from
// the row.
void TTransferFrame::SetRowMoveType(const QString& priceType) {
    qmqryInfoTransfQuery->Edit();
    qmqryInfoTransfQuery->FieldByName(QStringLiteral("VC_MOVE_TYPE"))->setAsString(priceType);
    qmqryInfoTransfQuery->Post();
    strngfldInfoTransfQueryVC_MOVE_TYPEChange();
}

// Refuses an entry on an unticked row, whose quantity has to stay 0.
bool TTransferFrame::dbgrdhHoldingColumns13UpdateData(const QString& text) {
    if (!rowTicked()) {
        return false;
    }
    qmqryInfoTransfQuery->Edit();
    qmqryInfoTransfQuery->FieldByName(QStringLiteral("L_MOVE_AMOUNT"))->setAsFloat(FormattedStrToFloat(text));
    qmqryInfoTransfQuery->Post();
    return true;
}

bool TTransferFrame::dbgrdhHoldingColumns15UpdateData(const QString& text) {
    // Only a given price may be typed. For a row at the last price, the value comes from the price
    // rule and a typed one is dropped without a message.
    if (!PriceKind(rowText("VC_MOVE_TYPE")).startsWith(u'0')) {
        return false;
    }
    // An empty refusal means the price is accepted. Otherwise the user sees the reason and the
    // field keeps its old value.
    const QString refusal = TransferPriceRefusal(text);
    if (!refusal.isEmpty()) {
        ShowWarningBox(refusal);
        dbgrdhHolding->setFocus();
        return false;
    }
    qmqryInfoTransfQuery->Edit();
    qmqryInfoTransfQuery->FieldByName(QStringLiteral("EN_MOVE_PRICE"))->setAsFloat(text.trimmed().toDouble());
    qmqryInfoTransfQuery->Post();
    return true;
}

void TTransferFrame::UpdateGridEditing(int column) {
    const QList<TColumnEh>& columns = dbgrdhHolding->Columns();
    // The range test comes first and guards the index into the columns. Whether a column is
    // editable depends on its field and on the row's price type, so the answer can differ from row
    // to row.
    m_gridEditing = column >= 0 && column < columns.size() &&
                    TransferColumnEditable(columns[column].FieldName, rowText("VC_MOVE_TYPE"));
}

void TTransferFrame::dbgrdhHoldingCellClick(int column) {
    // The empty test must precede rowTicked, which needs a current row. Unticked rows get no
    // editor, since their quantity and price are held at 0.
    if (IsDataSetEmpty(qmqryInfoTransfQuery) || !rowTicked()) {
        return;
    }
    UpdateGridEditing(column);
    if (m_gridEditing) {
        editCell(column);
    }
}

// Walks the dataset with the grid detached, so it does not follow each step, then returns to the
// starting row. The callback works on the current row; it must post its own edits and must not
// move the cursor or add or remove rows.
void TTransferFrame::forEveryRow(const std::function<void()>& change) {
    if (IsDataSetEmpty(qmqryInfoTransfQuery)) {
        return;
    }
    const int row = qmqryInfoTransfQuery->RecNo();
    qmqryInfoTransfQuery->DisableControls();
    for (qmqryInfoTransfQuery->First(); !qmqryInfoTransfQuery->Eof(); qmqryInfoTransfQuery->Next()) {
        change();
    }
    qmqryInfoTransfQuery->setRecNo(row);
    qmqryInfoTransfQuery->EnableControls();
}

// The tick is written straight to the field, so the rule that a click in the grid would start is
// called here for each row.
void TTransferFrame::mniSelectAllClick() {
    forEveryRow([this] {
        qmqryInfoTransfQuery->Edit();
        qmqryInfoTransfQuery->FieldByName(QStringLiteral("c_check_flag"))->setAsBoolean(true);
        qmqryInfoTransfQuery->Post();
        blnfldInfoTransfQueryc_check_flagChange();
    });
}

void TTransferFrame::mniSelectClick() {
    forEveryRow([this] {
        qmqryInfoTransfQuery->Edit();
        // The old tick is read before the new value is set, so each row gets its own opposite.
        qmqryInfoTransfQuery->FieldByName(QStringLiteral("c_check_flag"))->setAsBoolean(!rowTicked());
        qmqryInfoTransfQuery->Post();
        blnfldInfoTransfQueryc_check_flagChange();
    });
}

// Kind "0" sets the given price, any other kind the last price. Unticked rows get the type as
// well: their price stays 0 for now, and ticking them later applies the type stored here.
void TTransferFrame::SetMovePriceType(const QString& kind) {
    const QString type = kind == u"0" ? kGivenPrice : kLastPrice;
    forEveryRow([this, &type] { SetRowMoveType(type); });
    if (kind == u"0") {
        m_priceWritable = true;
    }
}

void TTransferFrame::mniSetPriceClick() {
    SetMovePriceType(QStringLiteral("0"));
}

void TTransferFrame::mniSetNewPriceClick() {
    SetMovePriceType(QStringLiteral("2"));
}

// Returns true even if the security is not in the list; false means only that a group is missing.
bool TTransferFrame::fmstckcdLocateValidate() {
    if (!groupsChosen()) {
        return false;
    }
    LocateSecurity();
    return true;
}

// Leaves the cursor on the first row whose report code equals the entered one exactly, which
// selects it in the grid. If several rows hold the same security, the later ones are not reached.
void TTransferFrame::LocateSecurity() {
    if (IsDataSetEmpty(qmqryInfoTransfQuery)) {
        return;
    }
    const QString code = fmstckcdLocate->valueAsString().trimmed();
    for (qmqryInfoTransfQuery->First(); !qmqryInfoTransfQuery->Eof(); qmqryInfoTransfQuery->Next()) {
        if (rowText("VC_REPORT_CODE") == code) {
            return;
        }
    }
    // An empty code is no failed search: it returns to the first row without a message.
    if (!code.isEmpty()) {
        ShowInfoBox(QStringLiteral("没有定位证券的记录!"));
    }
    qmqryInfoTransfQuery->First();
}

bool TTransferFrame::selectionsMade(bool targetToo) {
    // The three source selections must stay in front, because a count of 3 checks only them. The
    // order also decides which missing selection is reported first.
    const std::pair<TQmComboBox*, const char*> selections[] = {
        {cbbAcountGroup, "源账户组不允许为空，请选择源账户组！"},
        {cbbAcount, "源账户不允许为空，请选择源账户！"},
        {cbbInstanceId, "源交易实例不允许为空，请选择源交易实例！"},
        {cbbTagAcountGroup, "目标账户组不允许为空，请选择目标账户组！"},
        {cbbTagAcount, "目标账户不允许为空，请选择目标账户！"},
        {cbbTargetInstanceId, "目标交易实例不允许为空，请选择目标交易实例！"}};
    const int count = targetToo ? 6 : 3;
    for (int i = 0; i < count; ++i) {
        if (selections[i].first->currentText().isEmpty()) {
            ShowInfoBox(QString::fromUtf8(selections[i].second));
            return false;
        }
    }
    return true;
}

// Reloads both lists and sets the ticks again. It needs the source selections only, and does
// nothing if the source list is closed or empty.
void TTransferFrame::qmbtbtnRefreshClick() {
    if (!selectionsMade(false)) {
        return;
    }
    if (!qmqryInfoTransfQuery->Active() || qmqryInfoTransfQuery->IsEmpty() || qmqryInfoTransfQuery->Eof()) {
        return;
    }
    QStringList ticked;
    // The ticks must be collected before the reload, which opens the list with every row unticked.
    // They are kept by the values of kCheckFields, so a holding that moved to another row can be
    // found again.
    GetCheckedRowValues(qmqryInfoTransfQuery, kCheckFields, QStringLiteral("c_check_flag"), ticked);
    RefreshSourceHolding();
    RefreshTargetHolding();
    SetCheckedRowValues(qmqryInfoTransfQuery, kCheckFields, QStringLiteral("c_check_flag"), ticked);
    // Ticking again gives the rows their movable quantity and price again.
    forEveryRow([this] {
        if (rowTicked()) {
            blnfldInfoTransfQueryc_check_flagChange();
        }
    });
}

// Checks the selections, asks about open instructions, transfers and then reloads. Each failed
// check ends with its own message before anything is sent.
void TTransferFrame::qmbtbtnOkClick() {
    if (!selectionsMade(true)) {
        return;
    }
    if (IsDataSetEmpty(qmqryInfoTransfQuery)) {
        ShowWarningBox(QStringLiteral("源交易实例下没有持仓,不能进行划转操作！"));
        return;
    }
    // Column 5 of an account entry is its type; both sides must have the same one.
    if (cbbAcount->ColumnText(5) != cbbTagAcount->ColumnText(5)) {
        ShowWarningBox(QStringLiteral("源账户类型[") + qmGetDictName(60360, cbbAcount->ColumnText(5)) +
                       QStringLiteral("] 和 目标账户类型[") + qmGetDictName(60360, cbbTagAcount->ColumnText(5)) +
                       QStringLiteral("] 不一致") + u'\r' + QStringLiteral("请重新选择账户！"));
        return;
    }
    // This check and the next leave one allowed case, the same account with two different
    // instances. Account A, instance 10 to A, 10 stops here; A, 10 to B, 10 stops at the next
    // check; A, 10 to A, 11 goes on.
    if (cbbAcount->GetAsString() == cbbTagAcount->GetAsString() &&
        cbbInstanceId->GetAsString() == cbbTargetInstanceId->GetAsString()) {
        ShowWarningBox(QStringLiteral("不能同实例、同账户之间划转\r请重新选择账户！"));
        return;
    }
    if (cbbAcount->GetAsString() != cbbTagAcount->GetAsString()) {
        ShowWarningBox(QStringLiteral("不能跨组合之间划转\r请重新选择账户！"));
        return;
    }
    const QString sql = OpenInstructionsSQL(cbbInstanceId->GetAsString().toInt());
    WriteHostLog(5, QStringLiteral("[TfrmInstanceStockMng->查询是否有未完成的指令]SQL:") + sql);
    // The question appears only if the count of open instructions is above 0, and declining it
    // ends the transfer.
    if (ExecuteSQL(sql).toInt() > 0 &&
        !AskYesNo(1, QStringLiteral("源交易") + QStringLiteral("实例") + QStringLiteral("存在未完成的指令是否继续?"))) {
        return;
    }
    // Holds back repainting of the page until the transfer and the reloads after it are done.
    const UpdatesLock lock(this);
    moveStock();
    // Both instance lists are read again after the transfer, keeping the chosen instances; then
    // the holdings are reloaded and the ticks restored.
    RefreshInstance(cbbAcountGroup->ColumnText(2));
    RefreshTargetInstance(cbbTagAcountGroup->ColumnText(2));
    qmbtbtnRefreshClick();
}

// Allows the move only with flag "1" for flow 5 and "0" for flow 45. Any other pair, including an
// empty result for either, refuses it with a message.
bool TTransferFrame::CheckFuturesMoveWindow() {
    const QString flow5 = ExecuteSQL(QStringLiteral("select c_deal_flag from tflow where l_flow_id = 5")).toString();
    const QString flow45 = ExecuteSQL(QStringLiteral("select c_deal_flag from tflow where l_flow_id = 45")).toString();
    if (flow5 == u"1" && flow45 == u"0") {
        return true;
    }
    ShowInfoBox(QStringLiteral("期货在清算完成后，日初始化完成前不能进行划转。"));
    return false;
}

// Collects the ticked rows into one batch request, sends it and hands the reply to readReply. Ids
// come from the members set by the change handlers, not from the boxes.
void TTransferFrame::moveStock() {
    if (IsDataSetEmpty(qmqryInfoTransfQuery)) {
        return;
    }
    const int sourceInstance = m_sourceInstance.toInt();
    const int targetInstance = m_targetInstance.isEmpty() ? 0 : m_targetInstance.toInt();
    const int row = qmqryInfoTransfQuery->RecNo();
    qmqryInfoTransfQuery->DisableControls();
    const TWaitCursor cursor(Qt::WaitCursor);
    // This vector owns the detail records. The call gets plain pointers to them, so they must live
    // until it returns.
    std::vector<std::unique_ptr<IN_INSTANCE_BATCHMOVE_DETAIL>> details;
    // Gets one entry per detail, in the same order, because the reply names a failed row by its
    // position in the batch.
    QStringList codes;
    try {
        if (m_sourceFund != m_targetFund) {
            ShowWarningBox(QStringLiteral("无法划转，源账户映射基金和目标账户映射基金不一致"));
        } else {
            IN_INSTANCE_BATCHMOVE header;
            header.l_fund_id = m_sourceFund;
            header.l_operator_no = mavu::common::loginOperator();
            header.vc_memo = QStringLiteral("实例持仓划转");
            header.vc_busin_opflag = QStringLiteral("207");
            for (qmqryInfoTransfQuery->First(); !qmqryInfoTransfQuery->Eof(); qmqryInfoTransfQuery->Next()) {
                const double quantity = qmqryInfoTransfQuery->FieldByName(QStringLiteral("L_MOVE_AMOUNT"))->AsFloat();
                // The quantity is cut to a whole number for this test alone: 0.5 counts as 0 and
                // is skipped, while 1.5 passes and is sent as 1.5.
                if (!rowTicked() || static_cast<qint64>(quantity) <= 0) {
                    continue;
                }
                // Securities of type R depend on the flow flags. A refused row is left out and the
                // others are still sent; the check, with its message, runs again for each such
                // row.
                if (qmGetStockType(rowText("VC_INTER_CODE")) == u"R" && !CheckFuturesMoveWindow()) {
                    continue;
                }
                auto detail = std::make_unique<IN_INSTANCE_BATCHMOVE_DETAIL>();
                detail->l_instance_id = sourceInstance;
                detail->l_basecombi_id = rowText("L_BASECOMBI_ID").toInt();
                detail->vc_stockholder_id = rowText("VC_STOCKHOLDER_ID");
                detail->vc_bind_seat = rowText("VC_BIND_SEAT");
                detail->vc_inter_code = rowText("VC_INTER_CODE");
                detail->c_position_flag = rowText("C_POSITION_FLAG");
                detail->c_price_type = rowText("VC_MOVE_TYPE");
                detail->en_price = qmqryInfoTransfQuery->FieldByName(QStringLiteral("EN_MOVE_PRICE"))->AsFloat();
                detail->c_invest_type = rowText("C_INVEST_TYPE");
                detail->l_target_instance_id = targetInstance;
                detail->l_target_combi = m_targetCombi;
                detail->en_occur_amount = quantity;
                // Must come before the record is moved into the vector, since it reads the
                // stockholder and seat from it. readReply splits the four parts at the bars in
                // this order.
                codes.append(rowText("VC_REPORT_CODE") + u'|' + rowText("L_BASECOMBI_ID") + u'|' +
                             detail->vc_stockholder_id + u'|' + detail->vc_bind_seat);
                details.push_back(std::move(detail));
            }
            // Known only after the loop, as skipped rows do not count. With no row left, no
            // request is sent and no message appears.
            header.l_move_count = static_cast<int>(details.size());
            if (!details.empty()) {
                std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*> sent;
                for (const auto& detail : details) {
                    sent.push_back(detail.get());
                }
                QString reply;
                CallInstanceBatchMove(&header, sent, reply);
                WriteHostLog(0, QStringLiteral("返回结果串") + reply);
                readReply(reply, codes);
            }
        }
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("划转失败：") + error.message());
        WriteHostLog(0, QStringLiteral("TfrmInstanceStockMng.btn1Click:划转失败：") + error.message());
    }
    // The loop left the cursor past the last row, so it goes back to the row the user was on.
    if (qmqryInfoTransfQuery->Active() && !qmqryInfoTransfQuery->IsEmpty()) {
        qmqryInfoTransfQuery->setRecNo(row);
    }
    qmqryInfoTransfQuery->EnableControls();
}

// Reads the error count and, if it is above 0, one record per error named vc_record_0, vc_record_1
// and so on. The entries in details must be in the order the rows were sent.
void TTransferFrame::readReply(const QString& reply, const QStringList& details) {
    const TqmPackage packet(reply);
    int errors = 0;
    // A reply without a readable count is reported as a format error, not as a failed transfer,
    // since its outcome cannot be told from it.
    if (!packet.GetItem(QStringLiteral("ErrCount"), errors)) {
        WriteHostLog(0, QStringLiteral("[TfrmInstanceStockMng.moveStock]服务返回格式无法解析，当前返回值[") +
                            packet.GetText() + u']');
        ShowInfoBox(QStringLiteral("服务返回格式无法解析！"));
        return;
    }
    if (errors <= 0) {
        ShowInfoBox(QStringLiteral("划转成功!"));
        return;
    }
    const QString message =
        QStringLiteral("划转失败，有") + QString::number(errors) + QStringLiteral("只证券没有划转成功！") + "\r\n";
    WriteHostLog(0, QStringLiteral("[TfrmInstanceStockMng.moveStock]") + QString::number(errors) +
                        QStringLiteral("只证券没有划转成功！"));
    QStringList rows;
    for (int j = 0; j < errors; ++j) {
        QString record;
        packet.GetItem(QStringLiteral("vc_record_%1").arg(j), record);
        bool ok = false;
        // A record has the form index|reason, counting from 0: "2|no quantity" names the third row
        // sent. A reason that contains a bar itself is cut there.
        const int index = record.section(u'|', 0, 0).toInt(&ok);
        const QString reason = record.section(u'|', 1, 1);
        // A record without a usable index is skipped, which keeps the access to details in range.
        // The dialog may then list fewer rows than its headline counts.
        if (!ok || index < 0 || index >= details.size()) {
            continue;
        }
        // The split keeps empty parts, so a row without stockholder or seat still yields four
        // parts and detail[3] exists.
        const QStringList detail = details[index].split(u'|');
        WriteHostLog(0, QStringLiteral("[DoHedgeStockAdjust]证券：") + detail[0] + QStringLiteral("(组合：") +
                            detail[1] + QStringLiteral(",股东：") + detail[2] + QStringLiteral(",席位：") + detail[3] +
                            QStringLiteral(")划转失败，失败原因：") + reason);
        rows.append(QStringLiteral("[证券:") + detail[0] + QStringLiteral("]划转失败:") + reason);
    }
    ShowErrorDetailDialog(message, QStringLiteral("处理结果|800"), &rows, 420, false);
}
