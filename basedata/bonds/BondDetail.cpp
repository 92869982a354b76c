/*
 * Maintains interest tax rates, one for each pair of tax type and stock type, in a dialog with a
 * grid above and input fields below. A state (viewing, adding or modifying) decides which controls
 * are enabled and whether the inputs follow the grid's current record. The add and modify buttons
 * only change the state; OK checks the inputs, writes to the table, sends a refresh message, logs
 * the change, returns to viewing and reloads the grid. The message and the log text are built from
 * the inputs, and old values from the current record, so both must be produced before the reload.
 * Rates are stored as fractions and edited in percent.
 */
#include "basedata/bonds/BondDetail.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "basedata/bonds/BondSchedules.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

// tstocktype holds a row per market and stock type: each stock type is taken once, with one of its names.
const char* const kListSQL =
    "select a.c_tax_type, c_plan_type, a.c_stock_type, en_interest_tax, "
    "to_char(nvl(en_interest_tax,0)*100.00,990.99)||'%' vc_interest_tax, b.vc_item_name taxtype, "
    "c.vc_stocktype_name from tbonddetailproperty a, (select c_lemma_item, vc_item_name from tdictionary "
    "where l_dictionary_no = 60069 and c_lemma_item <> '!') b, (select c_stock_type, min(vc_stocktype_name) "
    "vc_stocktype_name from tstocktype group by c_stock_type) c where a.c_tax_type = b.c_lemma_item and "
    "a.c_stock_type = c.c_stock_type order by a.c_tax_type, a.c_stock_type";

/// A rate in percent as the stored fraction with "0.0000".
QString fractionText(double percent) {
    // An input of 5.5 becomes "0.0550". The result serves both as the number in the SQL text and
    // for comparing rates as text, which works because the count of decimals is fixed.
    return QString::number(percent / 100, 'f', 4);
}

} // namespace

MAVU_REGISTER_FRAME(TfrmBondDetail)

TfrmBondDetail::TfrmBondDetail(QWidget* owner)
    : TQMForm(owner), dbgDetail(NewScheduleGrid(this, "dbgDetail")), fmTaxType(new TfmDictionary(this)),
      fmStockType(new TfmListFrame(this)), edtInterestTax(new TQmEdit(this)),
      btnOk(NewScheduleButton(this, "btnOk", "确定")), btnCancel(NewScheduleButton(this, "btnCancel", "取消")),
      btnAdd(NewScheduleButton(this, "btnAdd", "增加")), btnModify(NewScheduleButton(this, "btnModify", "修改")),
      btnDelete(NewScheduleButton(this, "btnDelete", "删除")), btnClose(NewScheduleButton(this, "btnClose", "关闭")),
      qryDetail(NewGridQuery(this, dbgDetail, QString::fromUtf8(kListSQL))) {
    setObjectName(QStringLiteral("frmBondDetail"));
    setWindowTitle(QStringLiteral("利息税率维护"));
    dbgDetail->setColumns({GridColumn(u"税率类型名称", "taxtype", 100),
                           GridColumn(u"证券类别代码", "c_stock_type", 100),
                           GridColumn(u"证券类别名称", "vc_stocktype_name", 100),
                           GridColumn(u"利息税率", "vc_interest_tax", 100).aligned(int(Qt::AlignRight))});
    fmTaxType->setObjectName(QStringLiteral("fmTaxType"));
    fmTaxType->SetCaption(QStringLiteral("税率类型:"));
    fmTaxType->SetDictionaryNo(60069);
    fmStockType->setObjectName(QStringLiteral("fmStockType"));
    fmStockType->SetCaption(QStringLiteral("证券类型:"));
    QStringList stockTypes;
    // The choice is narrower than the grid's list, which has no condition on the asset class.
    // Grouping offers each stock type once, though tstocktype can hold it several times.
    const auto types = ExecuteSQLQuery(QStringLiteral("select c_stock_type, min(vc_stocktype_name) from tstocktype "
                                                      "where c_asset_class = '3' group by c_stock_type"),
                                       20);
    for (types->First(); !types->Eof(); types->Next()) {
        // Each item is the code and the name with a bar between them; the code comes first, as the
        // value later compared with c_stock_type.
        stockTypes.append(types->Fields(0)->AsString() + u'|' + types->Fields(1)->AsString());
    }
    fmStockType->SetItems(stockTypes);
    edtInterestTax->setObjectName(QStringLiteral("edtInterestTax"));
    edtInterestTax->SetKind(heNumeric);
    edtInterestTax->SetNumericPrec(4);
    layOut();
    // Both signals lead to showCurrent, which ignores them while a record is being edited, so they
    // can stay connected throughout.
    connect(qryDetail, &TQmDataSet::scrolled, this, &TfrmBondDetail::showCurrent);
    connect(qryDetail, &TQmDataSet::dataChanged, this, &TfrmBondDetail::showCurrent);
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnModify, &QPushButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, reported([this] { btnCancelClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnClose, &QPushButton::clicked, this, reported([this] { btnCloseClick(); }));
    qryDetail->Open();
    // The state has to be stView before showCurrent is called, because it fills the inputs in no
    // other state.
    setState(stView);
    showCurrent();
}

void TfrmBondDetail::layOut() {
    auto* panel = new QFormLayout;
    panel->addRow(fmTaxType);
    panel->addRow(fmStockType);
    panel->addRow(QStringLiteral("利息税率:"), WithUnit(this, edtInterestTax, QStringLiteral("%")));
    AddConfirmRow(panel, btnOk, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgDetail, 1);
    layout->addLayout(panel);
    layout->addLayout(NewButtonBar({btnAdd, btnModify, btnDelete, btnClose}));
    resize(480, 420);
}

void TfrmBondDetail::setState(TState state) {
    m_state = state;
    const bool editing = state != stView;
    // The close button is left out on purpose of this list: it works while editing too, and
    // btnCloseClick asks before input is dropped.
    for (QWidget* button :
         {static_cast<QWidget*>(btnAdd), static_cast<QWidget*>(btnModify), static_cast<QWidget*>(btnDelete)}) {
        button->setEnabled(!editing);
    }
    SetScheduleInputs({}, {fmTaxType, fmStockType, edtInterestTax, btnOk, btnCancel}, editing);
    // Locking the grid keeps the user from moving to another record during an edit. btnOkClick
    // relies on this, as it takes the old rate from the current record.
    dbgDetail->setEnabled(!editing);
}

QString TfrmBondDetail::current(const char* field) const {
    return qryDetail->FieldByName(QString::fromLatin1(field))->AsString();
}

void TfrmBondDetail::showCurrent() {
    // Without this a scroll or data signal during an edit would overwrite what the user has typed.
    // Callers that want the record shown again must therefore set stView first.
    if (m_state != stView) {
        return;
    }
    if (!qryDetail->Active() || qryDetail->IsEmpty()) {
        // With no record to show, the inputs are reset, so the values of a row just deleted do not
        // linger.
        fmTaxType->SetValue(QString());
        fmStockType->SetValue(QString());
        edtInterestTax->SetAsString(QStringLiteral("0.00"));
        return;
    }
    fmTaxType->SetValue(current("c_tax_type"));
    fmStockType->SetValue(current("c_stock_type"));
    // The stored fraction is shown in percent: 0.05 appears as "5.00".
    edtInterestTax->SetAsString(
        QString::number(qryDetail->FieldByName(QStringLiteral("en_interest_tax"))->AsFloat() * 100, 'f', 2));
}

void TfrmBondDetail::reopen() {
    // Closing and opening runs the query again, which brings in the written row but can change the
    // current record; after a write, btnOkClick looks the row up again.
    qryDetail->Close();
    qryDetail->Open();
}

void TfrmBondDetail::btnAddClick() {
    // The state changes before the inputs are cleared, so that showCurrent can no longer refill
    // them from the grid.
    setState(stAdding);
    fmTaxType->SetValue(QString());
    fmStockType->SetValue(QString());
    edtInterestTax->clear();
    fmTaxType->setFocus();
}

void TfrmBondDetail::btnModifyClick() {
    if (!qryDetail->Active() || qryDetail->IsEmpty()) {
        return;
    }
    setState(stModifying);
    // setState has just enabled all inputs; the two keys are locked again because the update finds
    // its row by them. With a changed key it would miss the row or hit another one.
    SetScheduleInputs({}, {fmTaxType, fmStockType}, false);
    edtInterestTax->setFocus();
}

void TfrmBondDetail::notify(int refreshType) const {
    // The text names the table and then the key, with * in the place of the plan type, as the
    // insert stores it. The key is read from the inputs, so this must run before showCurrent moves
    // them to another record. Callers pass 1 after an insert, 2 after a delete and 3 after an
    // update.
    SysSendMsg(QStringLiteral("tbonddetailproperty|") + fmTaxType->GetValue() + QStringLiteral("|*|") +
                   fmStockType->GetValue(),
               refreshType);
}

QString TfrmBondDetail::pairText(const char* separator) const {
    // Describes the key for the operation log from the inputs, and so has to be called before they
    // are refilled.
    return FundWord() + QStringLiteral("类别:") + fmTaxType->GetValue() + QString::fromUtf8(separator) +
           QStringLiteral("证券类别:") + fmStockType->GetValue() + QStringLiteral(" ; ");
}

bool TfrmBondDetail::runWrite(const QString& sql, const QString& prefix, const QString& logPrefix) {
    // A failed write is shown to the user and logged with its SQL, and the exception ends here.
    // Callers leave at once on false without touching the state, so after a failed add or change
    // the inputs stay open for another try.
    try {
        ExecuteSQLCmd(sql, 1);
        return true;
    } catch (const std::exception& error) {
        ShowInfoBox(prefix + errorMessage(error));
        WriteLogLine(logPrefix + errorMessage(error) + QStringLiteral("\r\nsql is:") + sql);
        return false;
    }
}

void TfrmBondDetail::btnOkClick() {
    const QString taxType = fmTaxType->GetValue();
    const QString stockType = fmStockType->GetValue();
    // Each check puts the focus on the field at fault and leaves the state alone, so the user goes
    // on where the input is missing.
    if (taxType.isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择") + FundWord() + QStringLiteral("类型"));
        fmTaxType->setFocus();
        return;
    }
    if (stockType.isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择证券类别"));
        fmStockType->setFocus();
        return;
    }
    if (edtInterestTax->GetAsString().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请录入利息税率"));
        edtInterestTax->setFocus();
        return;
    }
    // Converted once, so the comparison, the SQL and the log all use the same text.
    const QString rate = fractionText(edtInterestTax->GetAsFloat());
    if (m_state == stAdding) {
        for (int recNo = 1; recNo <= qryDetail->RecordCount(); ++recNo) {
            // Columns are addressed by position in kListSQL: 0 is c_tax_type and 2 is
            // c_stock_type. Reordering that select would break this test without an error. Record
            // numbers start at 1.
            if (qryDetail->RecordText(recNo, 0).trimmed() == taxType &&
                qryDetail->RecordText(recNo, 2).trimmed() == stockType) {
                ShowInfoBox(QStringLiteral("存在重复的记录,请重新录入!"));
                fmTaxType->setFocus();
                return;
            }
        }
        if (!runWrite(QStringLiteral("insert into tbonddetailproperty (l_date, c_tax_type, c_plan_type, c_stock_type, "
                                     "en_interest_tax,l_modify_date) values(sf_init_date,") +
                          QuotedStr(taxType) + QStringLiteral(",'*',") + QuotedStr(stockType) + u',' + rate +
                          QStringLiteral(",sf_init_date)"),
                      QStringLiteral("添加利息税率失败 error message:"),
                      QStringLiteral("添加利息税率失败 error message:"))) {
            return;
        }
        // Message and log come after the write has succeeded and before the state returns to
        // viewing, while the inputs still hold the new key.
        notify(1);
        WriteOperateLog(5, QStringLiteral("增加利息税率"), pairText(" ; ") + QStringLiteral("利息税率:") + rate);
        setState(stView);
        reopen();
        // The reloaded list need not stand on the new row, so it is looked up by its key and the
        // inputs are then filled from it.
        LocateRecord(*qryDetail, QStringLiteral("c_tax_type;c_stock_type"), {taxType, stockType});
        showCurrent();
        return;
    }
    // The stored fraction is turned into percent first, so both rates pass through the same
    // rounding: 0.05 and an input of 5 both give "0.0500" and count as unchanged. Comparing the
    // floating-point values directly could report a difference that the stored rate would not
    // show.
    const QString stored = fractionText(qryDetail->FieldByName(QStringLiteral("en_interest_tax"))->AsFloat() * 100);
    if (stored == rate) {
        ShowInfoBox(QStringLiteral("没有做任何修改!"));
        return;
    }
    if (!runWrite(QStringLiteral("update tbonddetailproperty set en_interest_tax = ") + rate +
                      QStringLiteral(" ,l_modify_date = sf_init_date where c_tax_type = ") + QuotedStr(taxType) +
                      QStringLiteral(" and c_stock_type = ") + QuotedStr(stockType) + u' ',
                  QStringLiteral("修改利息税率失败 error message:"),
                  QStringLiteral("修改利息税率失败 error message:"))) {
        return;
    }
    notify(3);
    // current still returns the old rate here because the query has not been reopened; after
    // reopen it would give the new one.
    WriteOperateLog(5, QStringLiteral("修改利息税率"),
                    pairText("; ") + QStringLiteral("利息税率(修改前):") + current("en_interest_tax") +
                        QStringLiteral("利息税率(修改后):") + rate);
    setState(stView);
    reopen();
    LocateRecord(*qryDetail, QStringLiteral("c_tax_type;c_stock_type"), {taxType, stockType});
    showCurrent();
}

void TfrmBondDetail::btnCancelClick() {
    // Back to viewing first, since showCurrent does nothing while editing; it then replaces the
    // dropped input with the stored values.
    setState(stView);
    showCurrent();
}

void TfrmBondDetail::btnDeleteClick() {
    if (!qryDetail->Active() || qryDetail->IsEmpty()) {
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确实要删除该条利息税率吗?"))) {
        return;
    }
    // The key comes from the current record and is kept in variables for the two checks and the
    // delete.
    const QString taxType = current("c_tax_type");
    const QString stockType = current("c_stock_type");
    // Use by a fund matters only when this is the last row of its tax type. With two rows for the
    // type the first count is 2, so the second query is not even run and the delete goes on; with
    // one row, a single entry of tfundinfo having that type blocks it.
    if (ExecuteSQL(QStringLiteral("select count(*) from tbonddetailproperty where c_tax_type=") + QuotedStr(taxType))
                .toInt() == 1 &&
        ExecuteSQL(QStringLiteral("select count(*) from tfundinfo where c_tax_type=") + QuotedStr(taxType)).toInt() >
            0) {
        ShowInfoBox(QStringLiteral("有") + FundWord() + QStringLiteral("在使用该税率类型不能删除！"));
        return;
    }
    if (!runWrite(QStringLiteral("delete from tbonddetailproperty where c_tax_type = ") + QuotedStr(taxType) +
                      QStringLiteral(" and c_stock_type = ") + QuotedStr(stockType),
                  QStringLiteral("删除利息税率失败 error message : "),
                  QStringLiteral("删除利息税率失败 error message:"))) {
        return;
    }
    // The row is gone from the table, but the open query and the inputs still hold its values. The
    // log entry and the message therefore have to come before reopen.
    WriteOperateLog(5, QStringLiteral("删除利息税率"),
                    pairText(" ; ") + QStringLiteral("利息税率:") + current("en_interest_tax"));
    notify(2);
    reopen();
    showCurrent();
}

void TfrmBondDetail::btnCloseClick() {
    // Asks only when an edit is under way; in viewing both conditions fail and the dialog closes
    // directly. Answering no keeps the state and the input as they are.
    if (m_state == stAdding && !AskYesNo(1, QStringLiteral("有添加的数据尚未保存,确实要关闭窗口吗?"))) {
        return;
    }
    if (m_state == stModifying && !AskYesNo(1, QStringLiteral("有修改的数据尚未保存,确实要关闭窗口吗?"))) {
        return;
    }
    reject();
}
