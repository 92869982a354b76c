/*
 * Lets an operator enter or change one subscription entitlement and writes it to the table of the
 * chosen market. Choosing the market loads the stockholder accounts, and choosing an account loads
 * the seats, so the pickers are filled from top to bottom. The confirm button runs checkEntry
 * first and save second. The statements of the two markets sit in two tables of the same shape
 * over one set of named binds, so save only picks a table and a day. In modify mode the existing
 * row is updated, otherwise a row is inserted, after a confirmed delete if the account already has
 * one for that day.
 */
#include "holdings/positions/batch/AddStockXGSG.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Must equal the text before the bar in the items of fmrkt1, since save compares the picker's
// value with it.
const QString kShanghai = QStringLiteral("1");
// Also passed to GetTradeDate as the calendar for the date limits and the next trading day, even
// when the chosen market is Shanghai.
const QString kShenzhen = QStringLiteral("2");

/// The statements of one market's entitlement table over the binds holder, seat, date (registration date for
/// Shanghai, the next trading day for Shenzhen), amount and entry.
struct TEntitlementTable {
    // Run on its own as a query, hence no closing semicolon; the other three are placed inside a
    // begin/end block and need theirs.
    QString existing;
    QString remove;
    QString insert;
    QString update;
};

// The count and the delete go by account and day without the seat, so an overwrite removes the
// account's rows of that day on every seat. The update does include the seat.
const TEntitlementTable kShanghaiTable = {
    QStringLiteral("select count(*) from tshangjszqy where gddm = :holder and djrq = :day"),
    QStringLiteral("delete from tshangjszqy where gddm = :holder and djrq = :day;"),
    QStringLiteral("insert into tshangjszqy (l_date, gddm, zqye, qysl, gsdm, djrq, clbz, vc_source_file, "
                   "l_securities_branch, zhxh) values (:entry, :holder, '', :amount, :seat, :day, '', '', 0, '');"),
    QStringLiteral("update tshangjszqy set qysl = :amount where djrq = :day and gddm = :holder and gsdm = :seat;")};

// Every statement is tied to ksywlb 'A9', so rows of the table with another value there stay
// untouched. The day is converted with to_date, whereas the Shanghai statements compare the bound
// yyyymmdd text directly.
const TEntitlementTable kShenzhenTable = {
    QStringLiteral("select count(*) from tsjsks where ksgddm = :holder and ksfsrq = to_date(:day, 'yyyymmdd') and "
                   "ksywlb = 'A9'"),
    QStringLiteral("delete from tsjsks where ksgddm = :holder and ksfsrq = to_date(:day, 'yyyymmdd') and "
                   "ksywlb = 'A9';"),
    QStringLiteral("insert into tsjsks (l_date, ksxwdm, ksgddm, ksywlb, ksksge, ksfsrq, ksbyzd, clbz, vc_source_file, "
                   "l_securities_branch) values (:entry, :seat, :holder, 'A9', :amount, to_date(:day, 'yyyymmdd'), "
                   "'', '', '', 0);"),
    QStringLiteral("update tsjsks set ksksge = :amount where ksfsrq = to_date(:day, 'yyyymmdd') and ksxwdm = :seat "
                   "and ksgddm = :holder and ksywlb = 'A9';")};

/// Runs the statements as one block: all of them or none.
void runBlock(const QStringList& statements, const TSqlBinds& binds) {
    TQMQuery block;
    block.setDatabaseName(GetMainDatabaseName());
    block.SQL().Add(QStringLiteral("begin"));
    for (const QString& statement : statements) {
        block.SQL().Add(QStringLiteral("  ") + statement);
    }
    block.SQL().Add(QStringLiteral("end;"));
    for (const auto& [name, value] : binds) {
        // The bind list is shared by all statements, and a block need not use every name: the
        // updates have no :entry, for example. Names that do not occur in the text are skipped.
        if (block.SQL().Text().contains(u':' + name)) {
            block.ParamByName(name)->setAsString(value);
        }
    }
    block.ExecSQL();
}

} // namespace

// Builds the controls and wires the pickers. With `modify` only the titles and the later save path
// differ; the constructor locks nothing, so the caller fills the key fields and then calls
// LockKeys.
TfrmAddXGSG::TfrmAddXGSG(QWidget* owner, bool modify) : TQMForm(owner), m_modify(modify) {
    setObjectName(QStringLiteral("frmAddXGSG"));
    setWindowTitle(modify ? QStringLiteral("修改") : QStringLiteral("新增"));
    lblTitle = Named(
        new QLabel(modify ? QStringLiteral("修改新股申购权益额度") : QStringLiteral("新增新股申购权益额度"), this),
        "lblTitle");
    fmrkt1 = Named(new TfmListFrame(this), "fmrkt1");
    fmrkt1->SetCaption(QStringLiteral("交易市场:"));
    fmrkt1->SetItems({QStringLiteral("1|上交所"), QStringLiteral("2|深交所")});
    fmstckhldr5 = Named(new TfmListFrame(this), "fmstckhldr5");
    fmstckhldr5->SetCaption(QStringLiteral("股东代码:"));
    fmst5 = Named(new TfmListFrame(this), "fmst5");
    fmst5->SetCaption(QStringLiteral("席    位:"));
    qmdtmpckr1 = Named(new TQmDateTimePicker(this), "qmdtmpckr1");
    edt1 = Named(new QLineEdit(this), "edt1");
    btn1 = Named(new QPushButton(QStringLiteral("确定"), this), "btn1");
    btn2 = Named(new QPushButton(QStringLiteral("取消"), this), "btn2");
    auto* form = new QFormLayout;
    form->addRow(fmrkt1);
    form->addRow(fmstckhldr5);
    form->addRow(fmst5);
    form->addRow(QStringLiteral("登记日期:"), qmdtmpckr1);
    form->addRow(QStringLiteral("权益数量:"), edt1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn1);
    buttons->addWidget(btn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Both picker handlers return true whatever happens, so they refill the next list but never
    // refuse the chosen value.
    fmrkt1->setOnValidate([this] {
        fmrkt1Change();
        return true;
    });
    fmstckhldr5->setOnValidate([this] {
        fmstckhldr5Change();
        return true;
    });
    // textEdited fires for typing only, so a quantity filled in by the caller, or the clear()
    // inside the handler, does not run the check again.
    connect(edt1, &QLineEdit::textEdited, this, reported([this] { edt1Change(); }));
    connect(btn1, &QPushButton::clicked, this, reported([this] { btn1Click(); }));
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

// Disabled pickers still return their values, which btn1Click and save read to find the row to
// update.
void TfrmAddXGSG::LockKeys() {
    for (QWidget* key : std::initializer_list<QWidget*>{fmrkt1, fmstckhldr5, fmst5, qmdtmpckr1}) {
        key->setEnabled(false);
    }
}

// Without a market the account list stays as it was.
void TfrmAddXGSG::fmrkt1Change() {
    const QString market = fmrkt1->GetValue();
    if (market.isEmpty()) {
        return;
    }
    QStringList holders;
    GetStockHolderList(holders, market, QString(), QString());
    fmstckhldr5->SetItems(holders);
}

// The market alone narrows the seat list; the chosen account only triggers the loading.
void TfrmAddXGSG::fmstckhldr5Change() {
    const QString market = fmrkt1->GetValue();
    if (market.isEmpty()) {
        return;
    }
    QStringList seats;
    GetSeatList(seats, QString(), QString(), QString(), market);
    fmst5->SetItems(seats);
}

// Checks the text after each edit and reports the first rule that is broken: "-1.5" is refused for
// its decimal point, not its sign. Twelve characters pass, thirteen do not. A refused entry is
// cleared completely.
void TfrmAddXGSG::edt1Change() {
    const QString text = edt1->text();
    QString message;
    if (text.contains(u'.')) {
        message = QStringLiteral("权益数量：不能为小数！");
    } else if (text.contains(u'-')) {
        message = QStringLiteral("权益数量：不能为负数！");
    } else if (text.size() > 12) {
        message = QStringLiteral("权益数量：整数部分不能大于12位");
    }
    if (!message.isEmpty()) {
        ShowInfoBox(message);
        edt1->setFocus();
        edt1->clear();
    }
}

// Reports one problem at a time, in the order of the entries. The empty fields come first because
// the date checks need the market.
bool TfrmAddXGSG::checkEntry(const QString& market, int date) {
    const std::pair<bool, QString> empties[] = {
        {market.isEmpty(), QStringLiteral("交易市场，不能为空！")},
        {fmstckhldr5->GetValue().isEmpty(), QStringLiteral("股东代码，不能为空！")},
        {fmst5->GetValue().isEmpty(), QStringLiteral("交易席位，不能为空！")}};
    for (const auto& [empty, message] : empties) {
        if (empty) {
            ShowInfoBox(message);
            return false;
        }
    }
    const int today = GetBusinessDate();
    // All these conditions are evaluated before the loop shows a message; their order only decides
    // which message wins. The date must be a trading day from T-2 up to the day before today. If
    // today is a Wednesday in a week without holidays, Monday and Tuesday pass, Tuesday only if
    // the highest c_deal_flag of the two flows is not "0". That query runs only when the date is
    // T-1.
    const std::pair<bool, QString> dates[] = {
        {!IsMarketTradeDay(date, market), QStringLiteral("该日期不是交易日！")},
        {date < GetTradeDate(today, -2, kShenzhen, 2, 0), QStringLiteral("选择日期不能小于T-2的日期！")},
        {date >= today, QStringLiteral("选择日期不能大于或等于当天日期！")},
        {date == GetTradeDate(today, -1, kShenzhen, 2, 0) &&
             ExecuteSQL(QStringLiteral("select max(c_deal_flag) from tflow where l_flow_id in (40, 80)")).toString() ==
                 u"0",
         QStringLiteral("未做清算文件接收，选择日期不能等于T-1日期！")},
        {edt1->text().trimmed().isEmpty(), QStringLiteral("权益额度不能为空！")}};
    for (const auto& [refused, message] : dates) {
        if (refused) {
            ShowInfoBox(message);
            return false;
        }
    }
    const QString amount = edt1->text().trimmed();
    // Works on the digits as text: 3000 passes for both markets, while 2500 passes for Shenzhen
    // and raises the question for Shanghai. An uneven quantity is allowed once the operator
    // agrees.
    const bool whole = amount.endsWith(QStringLiteral("000")) || (market == kShenzhen && amount.endsWith(u"500"));
    if (!whole && !AskYesNo(2, market == kShenzhen ? QStringLiteral("权益数量:不是500的整数倍，是否继续？！")
                                                   : QStringLiteral("权益数量:不是1000的整数倍，是否继续？！"))) {
        edt1->setFocus();
        return false;
    }
    return true;
}

void TfrmAddXGSG::save(const QString& market, int date) {
    if (market != kShanghai && market != kShenzhen) {
        ShowInfoBox(QStringLiteral("请您选测正确的交易市场"));
        return;
    }
    const TEntitlementTable& table = market == kShanghai ? kShanghaiTable : kShenzhenTable;
    // Shanghai rows carry the registration date itself, Shenzhen rows the next trading day: a
    // Friday registration is stored under Monday if no holiday intervenes. The count, delete,
    // insert and update all use this shifted day.
    const int day = market == kShanghai ? date : GetTradeDate(date, 1, kShenzhen, 2, 0);
    const TSqlBinds binds = {{QStringLiteral("holder"), fmstckhldr5->GetValue()},
                             {QStringLiteral("seat"), fmst5->GetValue()},
                             {QStringLiteral("day"), QString::number(day)},
                             {QStringLiteral("amount"), edt1->text().trimmed()},
                             {QStringLiteral("entry"), QString::number(GetBusinessDate())}};
    // A modification updates by account, seat and day and skips the question about existing rows.
    if (m_modify) {
        WriteHostLog(0, QStringLiteral("新股申购更新SQL：") + RenderBinds(table.update, binds));
        runBlock({table.update}, binds);
        return;
    }
    QStringList statements{table.insert};
    if (BoundValue(table.existing, binds).toInt() > 0) {
        if (!AskYesNo(2, QStringLiteral("表中存在该登记日期的股东信息，是否继续？继续将删除原有数据！"))) {
            return;
        }
        // The delete must come before the insert, as it would otherwise match the new row too.
        // Both run in one block, so a failing insert does not leave the old rows deleted.
        statements.prepend(table.remove);
    }
    runBlock(statements, binds);
}

void TfrmAddXGSG::btn1Click() {
    const QString market = fmrkt1->GetValue();
    const int date = qmdtmpckr1->DateInt();
    if (!checkEntry(market, date)) {
        return;
    }
    // A database error is shown and leaves the dialog open with its entries, so the operator can
    // try again.
    try {
        save(market, date);
    } catch (const std::exception& error) {
        ShowErrorBox(errorMessage(error));
        return;
    }
    accept();
}
