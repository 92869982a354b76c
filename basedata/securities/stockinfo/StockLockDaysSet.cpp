/*
 * Runs the dialog that sets, changes and deletes the lock-up period of one security for each fund.
 * One query feeds the grid and also serves as the working memory: the handlers move its cursor and
 * read its current row through gridField. The chosen fund is looked up in that query, and the
 * result decides whether adding or modifying is offered. A change of dates recounts the total
 * trading days; saving derives the days left, writes the row, logs the action and reloads the
 * list. The list must therefore be loaded before a fund is looked up.
 */
#include "basedata/securities/stockinfo/StockLockDaysSet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/CachedLists.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// The pairs hold the field first and the caption second, while GridColumn takes the caption first,
// so the call swaps them.
QList<TColumnEh> lockColumns() {
    QList<TColumnEh> columns;
    for (const auto& [field, caption] :
         {std::pair{"VC_INTER_CODE", "证券内码"}, std::pair{"VC_REPORT_CODE", "证券代码"},
          std::pair{"VC_STOCK_NAME", "证券名称"}, std::pair{"L_FUND_ID", "基金序号"},
          std::pair{"L_LOCKSTART_DATE", "锁定起始日期"}, std::pair{"L_LOCKEND_DATE", "锁定结束日期"},
          std::pair{"L_TOTAL_LOCK_DAYS", "总锁定天数"}, std::pair{"L_LEFT_LOCK_DAYS", "可流通剩余天数"}}) {
        columns.append(GridColumn(caption, field, 90));
    }
    return columns;
}

} // namespace

// Dates are compared as plain integers, which gives calendar order only while both come in the
// same year-first form. With a total of 10 and a start before `business`, a count of 3 leaves 7
// and a count of 12 leaves 0; a start on `business` itself returns the full 10.
int LeftLockDays(int total, int start, int business) {
    if (start >= business) {
        return total;
    }
    QString message;
    // The last argument is the same 2 that dateChange passes for the total, so total and elapsed
    // days are counted by the same rule and may be subtracted.
    const int elapsed = GetTradeDayCount(start, business, message, 2);
    return total >= elapsed ? total - elapsed : 0;
}

// The controls are created in the initializer list with the form as parent, so Qt frees them with
// it.
TStockLockDaysSetFrm::TStockLockDaysSetFrm(QWidget* owner, const QString& interCode)
    : TQMForm(owner), InterCode(interCode), edtInterCode(new TQmEdit(this)), fmFund(new TfmListFrame(this)),
      dtpLockStart(new TQmDateTimePicker(this)), dtpLockEnd(new TQmDateTimePicker(this)),
      edtTotalLockDays(new TQmEdit(this)), btnAdd(button(this, "btnAdd", "增加(&A)")),
      btnModify(button(this, "btnModify", "修改(&M)")), btnDelete(button(this, "btnDelete", "删除(&D)")),
      btnCancel(button(this, "btnCancel", "取消(&E)")), dbgLockDays(new TDBGridEh(this)),
      qryLockDays(new TQMQuery(this)) {
    setObjectName(QStringLiteral("StockLockDaysSetFrm"));
    setWindowTitle(QStringLiteral("证券锁定天数设置"));
    edtInterCode->setObjectName(QStringLiteral("edtInterCode"));
    edtInterCode->SetAsString(interCode);
    // The code is shown but locked, because the insert and the update are keyed by InterCode and
    // not by this text.
    edtInterCode->setEnabled(false);
    fmFund->setObjectName(QStringLiteral("fmFund"));
    QStringList funds;
    for (const RFundInfo& fund : listedFunds(lmAll)) {
        // Funds with status "5" are not offered. The number leads each entry because the handlers
        // compare the frame's value with L_FUND_ID.
        if (fund.c_fund_status != u"5") {
            funds.append(QString::number(fund.l_fund_id) + u'|' + fund.vc_fund_name);
        }
    }
    fmFund->SetItems(funds);
    dtpLockStart->setObjectName(QStringLiteral("dtpLockStart"));
    dtpLockEnd->setObjectName(QStringLiteral("dtpLockEnd"));
    edtTotalLockDays->setObjectName(QStringLiteral("edtTotalLockDays"));
    edtTotalLockDays->SetKind(heInteger);
    edtTotalLockDays->SetMax(99999999);
    // A starting value only; dateChange overwrites it as soon as a picker reports a change.
    edtTotalLockDays->SetAsString(QStringLiteral("1"));
    dbgLockDays->setObjectName(QStringLiteral("dbgLockDays"));
    dbgLockDays->setColumns(lockColumns());
    qryLockDays->setDatabaseName(GetMainDatabaseName());
    // The grid shows the very query that the handlers walk, so a scan in code and a click in the
    // grid share one cursor.
    dbgLockDays->setDataSet(qryLockDays);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("证券内码:"), edtInterCode);
    fields->addRow(QStringLiteral("基金编号:"), fmFund);
    fields->addRow(QStringLiteral("锁定开始日期:"), dtpLockStart);
    fields->addRow(QStringLiteral("锁定结束日期:"), dtpLockEnd);
    fields->addRow(QStringLiteral("总锁定天数:"), edtTotalLockDays);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* made : {btnAdd, btnModify, btnDelete, btnCancel}) {
        buttons->addWidget(made);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(dbgLockDays, 1);
    resize(640, 460);
    // The handlers are attached after the controls have been filled, so nothing above can set them
    // off before the layout and the query are ready.
    fmFund->setOnChange([this] { fmFundChange(); });
    dtpLockStart->setOnChange([this] { dateChange(); });
    dtpLockEnd->setOnChange([this] { dateChange(); });
    dbgLockDays->OnCellClick = [this](int) { dbgLockDaysCellClick(); };
    connect(btnAdd, &QPushButton::clicked, this, &TStockLockDaysSetFrm::btnAddClick);
    connect(btnModify, &QPushButton::clicked, this, &TStockLockDaysSetFrm::btnModifyClick);
    connect(btnDelete, &QPushButton::clicked, this, &TStockLockDaysSetFrm::btnDeleteClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The pickers start from the server's clock, not the workstation's. The rows must be loaded before
// fmFundChange, which searches them and sets the first state of the buttons; without a chosen fund
// both adding and modifying are off.
void TStockLockDaysSetFrm::FormShow() {
    const QDateTime now = GetServerDateTime();
    dtpLockStart->SetDateTime(now);
    dtpLockEnd->SetDateTime(now);
    loadList();
    fmFundChange();
}

void TStockLockDaysSetFrm::loadList() {
    // The text is cleared before it is rebuilt, since every save comes back here and Add would
    // otherwise append a second select to the first.
    qryLockDays->Close();
    qryLockDays->SQL().Clear();
    // The inner join supplies the name and report code, so a lock row whose security has no match
    // in tstockinfo is not listed.
    qryLockDays->SQL().Add(QStringLiteral("select a.L_FUND_ID, a.VC_INTER_CODE, a.L_LOCKSTART_DATE, a.L_LOCKEND_DATE, "
                                          "a.L_TOTAL_LOCK_DAYS, a.L_LEFT_LOCK_DAYS,b.VC_STOCK_NAME,b.VC_REPORT_CODE "
                                          "from TSTOCKLOCKDAYS a, tstockinfo b  where a.VC_INTER_CODE=b.VC_INTER_CODE "
                                          "and a.VC_INTER_CODE=") +
                           QuotedStr(InterCode));
    qryLockDays->Open();
}

// Reads the row under the cursor, so callers that may stand past the last row test Eof first.
QString TStockLockDaysSetFrm::gridField(const char* name) const {
    return qryLockDays->FieldByName(QString::fromLatin1(name))->AsString();
}

// Searches the loaded rows for the chosen fund. With rows for funds 7, 12 and 15, choosing 12
// stops at the second row, loads its dates and offers modifying; choosing 20 runs to the end,
// keeps the dates already entered and offers adding.
void TStockLockDaysSetFrm::fmFundChange() {
    const QString fund = fmFund->GetValue();
    bool listed = false;
    for (qryLockDays->First(); !fund.isEmpty() && !qryLockDays->Eof(); qryLockDays->Next()) {
        if (gridField("L_FUND_ID") == fund) {
            listed = true;
            dtpLockStart->SetDateInt(gridField("L_LOCKSTART_DATE").toInt());
            dtpLockEnd->SetDateInt(gridField("L_LOCKEND_DATE").toInt());
            // Stopping here keeps the cursor on the matching row, where btnModifyClick can read
            // the old dates for its log.
            break;
        }
    }
    // The two conditions exclude each other, so a fund with a listed row cannot be added a second
    // time.
    btnAdd->setEnabled(!fund.isEmpty() && !listed);
    btnModify->setEnabled(!fund.isEmpty() && listed);
}

void TStockLockDaysSetFrm::dbgLockDaysCellClick() {
    // A click on an empty list has no row to copy.
    if (qryLockDays->Eof()) {
        return;
    }
    edtInterCode->SetAsString(gridField("VC_INTER_CODE"));
    fmFund->SetValue(gridField("L_FUND_ID"));
    // Loads the dates and sets the buttons for the clicked fund. It comes last because its scan
    // moves the cursor that the two lines above read from.
    fmFundChange();
}

void TStockLockDaysSetFrm::dateChange() {
    const int start = dtpLockStart->DateInt();
    const int end = dtpLockEnd->DateInt();
    QString message;
    // A start on or after the end gives -1 instead of a count; datesAllowed refuses the same pairs
    // when saving.
    edtTotalLockDays->SetAsInteger(start < end ? GetTradeDayCount(start, end, message, 2) : -1);
}

// Equal dates are refused as well, so a period spans at least two calendar dates.
bool TStockLockDaysSetFrm::datesAllowed() const {
    if (dtpLockStart->DateInt() >= dtpLockEnd->DateInt()) {
        ShowInfoBox(QStringLiteral("锁定开始日期必须小于结束日期!"));
        return false;
    }
    return true;
}

void TStockLockDaysSetFrm::btnAddClick() {
    if (!datesAllowed()) {
        return;
    }
    const QString fund = ColumnLiteral(false, fmFund->GetValue());
    const QString start = QString::number(dtpLockStart->DateInt());
    const QString end = QString::number(dtpLockEnd->DateInt());
    const int total = int(edtTotalLockDays->GetAsInteger());
    // The days left are measured against the business date, not the server clock that preset the
    // pickers.
    const int left = LeftLockDays(total, dtpLockStart->DateInt(), GetBusinessDate());
    // L_DATE is filled from the database's own clock; the other values come from the form.
    ExecuteSQLCmd(QStringLiteral(" insert into TSTOCKLOCKDAYS (L_DATE, L_FUND_ID, VC_INTER_CODE, L_LOCKSTART_DATE, "
                                 "L_LOCKEND_DATE, L_TOTAL_LOCK_DAYS, L_LEFT_LOCK_DAYS)  values (  "
                                 "to_char(sysdate,'yyyymmdd'), ") +
                      fund + u',' + QuotedStr(InterCode) + u',' + start + u',' + end + u',' + QString::number(total) +
                      u',' + QString::number(left) + u')',
                  20);
    // The fund now has a row, so the buttons are switched directly, without another search.
    btnAdd->setEnabled(false);
    btnModify->setEnabled(true);
    WriteOperateLog(5, QStringLiteral("新增证券锁定期"),
                    QStringLiteral("增加证券内码[") + InterCode + QStringLiteral("],基金序号[:") + fmFund->GetValue() +
                        QStringLiteral("],锁定开始日期[") + start + QStringLiteral("],锁定结束日期[") + end +
                        QStringLiteral("]"));
    loadList();
}

void TStockLockDaysSetFrm::btnModifyClick() {
    if (!datesAllowed()) {
        return;
    }
    // The old dates must be taken before loadList replaces the rows. Past the last row they stay
    // empty, and the log shows nothing before the arrow.
    const QString oldStart = qryLockDays->Eof() ? QString() : gridField("L_LOCKSTART_DATE");
    const QString oldEnd = qryLockDays->Eof() ? QString() : gridField("L_LOCKEND_DATE");
    const QString fund = ColumnLiteral(false, fmFund->GetValue());
    const QString start = QString::number(dtpLockStart->DateInt());
    const QString end = QString::number(dtpLockEnd->DateInt());
    const int total = int(edtTotalLockDays->GetAsInteger());
    const int left = LeftLockDays(total, dtpLockStart->DateInt(), GetBusinessDate());
    // The row is found by fund and security alone. L_DATE is not set, so it keeps the value from
    // the insert.
    ExecuteSQLCmd(QStringLiteral(" update TSTOCKLOCKDAYS set  L_LOCKSTART_DATE=") + start +
                      QStringLiteral(",L_LOCKEND_DATE=") + end + QStringLiteral(",L_TOTAL_LOCK_DAYS=") +
                      QString::number(total) + QStringLiteral(",L_LEFT_LOCK_DAYS=") + QString::number(left) +
                      QStringLiteral(" where L_FUND_ID=") + fund + QStringLiteral(" and VC_INTER_CODE=") +
                      QuotedStr(InterCode),
                  20);
    WriteOperateLog(5, QStringLiteral("修改证券锁定期"),
                    QStringLiteral("修改证券内码[") + InterCode + QStringLiteral("],基金序号[:") + fmFund->GetValue() +
                        QStringLiteral("],锁定开始日期[") + oldStart + QStringLiteral("->") + start +
                        QStringLiteral("],锁定结束日期[") + oldEnd + QStringLiteral("->") + end + QStringLiteral("]"));
    loadList();
}

void TStockLockDaysSetFrm::btnDeleteClick() {
    // Deletion works on the row under the cursor, not on the fund in the frame, so it needs an
    // open query standing on a row.
    if (!qryLockDays->Active() || qryLockDays->Eof()) {
        ShowInfoBox(QStringLiteral("请先选择要删除的记录"));
        return;
    }
    const QString fund = gridField("L_FUND_ID");
    const QString code = gridField("VC_INTER_CODE");
    if (!AskYesNo(1, QStringLiteral("确定要删除证券内码") + code + QStringLiteral("对应基金") + fund +
                         QStringLiteral("的锁定期限吗？"))) {
        return;
    }
    // Read while the deleted row is still in the loaded list, because the log below needs both
    // dates.
    const QString start = gridField("L_LOCKSTART_DATE");
    const QString end = gridField("L_LOCKEND_DATE");
    ExecuteSQLCmd(QStringLiteral(" delete from TSTOCKLOCKDAYS where L_FUND_ID=") + ColumnLiteral(false, fund) +
                      QStringLiteral(" and VC_INTER_CODE=") + QuotedStr(code),
                  20);
    WriteOperateLog(5, QStringLiteral("删除证券锁定期"),
                    QStringLiteral("删除证券内码[") + code + QStringLiteral("],基金序号[:") + fund +
                        QStringLiteral("],锁定开始日期[") + start + QStringLiteral("],锁定结束日期[") + end +
                        QStringLiteral("]"));
    fmFund->SetValue(QString());
    loadList();
}

bool ShowStockLockDaysSet(const QString& interCode) {
    // The form lives on the stack, so it and its child controls are gone when the call returns.
    TStockLockDaysSetFrm form(nullptr, interCode);
    return form.ShowModal() == QDialog::Accepted;
}
