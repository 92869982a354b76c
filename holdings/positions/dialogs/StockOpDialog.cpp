/*
 * Provides what the security operation dialogs share: the pickers, their dependent lists, the
 * entry checks and the way OK ends. A choice runs down a chain from fund to combination, security,
 * account, seat and investment type, each step refilling or resetting what depends on it, and ends
 * in ShowHoldingInfo. m_cascading stops that chain from re-entering itself, and m_businessDate,
 * set with the fund, dates the entries. buildPickers has to run before preparePickers, and both
 * before a position is preset or checked. Free functions for bound queries, row loops and review
 * notices complete it.
 */
#include "holdings/positions/dialogs/StockOpDialog.h"

#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/StockLookups.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kInvestTypeDictionary = 40351;

/// Chooses the first item without running the picker's check.
void chooseFirst(TfmListFrame* picker) {
    if (!picker->Items().isEmpty()) {
        picker->setColumnValue(0, qmGetCol(picker->Items().first(), 0));
    }
}

/// Focuses the picker when its list has items.
void focusListed(TfmListFrame* picker) {
    if (!picker->Items().isEmpty()) {
        picker->setFocus();
    }
}

} // namespace

// This is plain text replacement in the order of the binds, so no name may be the beginning of a
// longer name used in the same text. A bind of code to A turns ":code" into the quoted literal
// 'A'.
QString RenderBinds(const QString& sql, const TSqlBinds& binds) {
    QString text = sql;
    for (const auto& [name, value] : binds) {
        text.replace(u':' + name, QuotedStr(value));
    }
    return text;
}

// Controls are disabled during the loop so that they do not follow the cursor through the rows.
void ForEveryRow(TQMQuery& query, const std::function<void()>& change) {
    if (!query.Active() || query.IsEmpty()) {
        return;
    }
    const int row = query.RecNo();
    query.DisableControls();
    for (query.First(); !query.Eof(); query.Next()) {
        change();
    }
    // The callback may have changed the number of rows. If the cursor stood on row 5 and 4 rows
    // remain, it goes to row 1.
    query.setRecNo(row >= 1 && row <= query.RecordCount() ? row : 1);
    query.EnableControls();
}

void AddCheckMenu(QMenu* menu, const std::function<void(int how)>& select) {
    const std::pair<const char*, int> choices[] = {{"全选", 0}, {"反选", 1}, {"撤消选择", 2}};
    for (const auto& [caption, how] : choices) {
        // Both values are captured by copy because the action fires long after this function has
        // returned. The menu as context object ends the connection when it is destroyed.
        QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, menu,
                         reported([select, how = how] { select(how); }));
    }
}

// Takes the codes of AddCheckMenu: 0 checks the row, 1 turns its state round, and 2 falls through
// both tests to unchecked.
bool CheckAfter(int how, bool checked) {
    return how == 0 || (how == 1 && !checked);
}

// The old text is cleared first because Add appends, and the values are set after the text because
// the parameters come from it.
void OpenBound(TQMQuery& query, const QString& sql, const TSqlBinds& binds) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(sql);
    for (const auto& [name, value] : binds) {
        query.ParamByName(name)->setAsString(value);
    }
    query.Open();
}

// Returns the first column of the first row. No row gives 0, so a caller can convert the result
// without testing for emptiness.
QVariant BoundValue(const QString& sql, const TSqlBinds& binds) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    OpenBound(query, sql, binds);
    return query.IsEmpty() ? QVariant(0) : query.Fields(0)->Value();
}

QStringList BoundRows(const QString& sql, const TSqlBinds& binds) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    OpenBound(query, sql, binds);
    QStringList rows;
    for (; !query.Eof(); query.Next()) {
        // An empty field still takes its place between the bars, so column positions stay fixed:
        // "A", "" and "C" become "A||C".
        QStringList fields;
        for (int i = 0; i < query.FieldCount(); ++i) {
            fields.append(query.Fields(i)->AsString());
        }
        rows.append(fields.join(u'|'));
    }
    return rows;
}

void SendStockReviewNotice(const QString& code, const QString& businNo, const QString& fundId, const QString& combiId,
                           const QString& title, int rows) {
    try {
        TqmMsg msg;
        msg.MsgType = QStringLiteral("432");
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = QStringLiteral("-1");
        msg.MsgTitle = title;
        // The receiver has to split by position, as in "203|15|7|12|1|": operation, number, fund,
        // combination, rows. The closing bar belongs to the format.
        msg.MsgText = code + u'|' + businNo + u'|' + fundId + u'|' + combiId + u'|' + QString::number(rows) + u'|';
        SendMsg(msg);
    } catch (...) {
        // The operation stays queued whether the others hear of it or not.
    }
}

TPositionPickers MakePositionPickers(QWidget* dialog) {
    const TPositionPickers pickers{Named(new TfmFund(dialog), "fmFund"), Named(new TfmCombi(dialog), "fmCombi"),
                                   Named(new TfmListFrame(dialog), "fmStockHolder"),
                                   Named(new TfmListFrame(dialog), "fmSeat")};
    pickers.fund->SetCaption(GetFundCaption() + QStringLiteral("编号:"));
    pickers.combi->SetCaption(QStringLiteral("组合编号:"));
    pickers.stockholder->SetCaption(QStringLiteral("股东代码:"));
    pickers.seat->SetCaption(QStringLiteral("席位代码:"));
    return pickers;
}

TfrStockOpDialog::TfrStockOpDialog(QWidget* owner, const TStockDialogSetup& setup) : TQMForm(owner), m_setup(setup) {}

// The investment type picker is a child of pnlInvest, so hiding the panel hides it as well. The
// lambdas call the validators when a picker is validated, so overrides in derived dialogs take
// effect. Seat and investment type get no validator here.
void TfrStockOpDialog::buildPickers() {
    const TPositionPickers pickers = MakePositionPickers(this);
    fmFund = pickers.fund;
    fmCombi = pickers.combi;
    fmStockHolder = pickers.stockholder;
    fmSeat = pickers.seat;
    pnlInvest = Named(new QWidget(this), "pnlInvest");
    fmInvestType = Named(new TfmDictionary(pnlInvest), "fmInvestType");
    fmInvestType->SetCaption(QStringLiteral("投资类型:"));
    fmWzSC = Named(new TfmWzStockCode(this), "fmWzSC");
    fmWzSC->SetCaption(QStringLiteral("证券代码:"));
    fmWzSC->SetCheckExist(true);
    fmWzSC->SetCodeLength(20);
    frmsummary = Named(new TfrmSummary(this), "frmsummary");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    fmFund->setOnValidate([this] { return fmFundValidate(); });
    fmCombi->setOnValidate([this] { return fmCombiValidate(); });
    fmStockHolder->setOnValidate([this] { return fmStockHolderValidate(); });
    fmWzSC->setOnValidate([this] { return fmWzSCValidate(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrStockOpDialog::preparePickers() {
    // Re-entry lists what the operator may review, other modes what he may operate on.
    // fmFundValidate makes the same split for the combinations with "3" and "2".
    const TListMode mode = checkMode() ? lmReviewRights : lmOpRights;
    fmFund->SetListMode(mode);
    fmCombi->SetListMode(mode);
    m_combiWord = GetSysParameter(61054, "0");
    fmInvestType->SetDictionaryNo(kInvestTypeDictionary);
    // The exclusion must be set before Refresh loads the items, and the first item is chosen only
    // from the loaded list.
    fmInvestType->SetExcludeItems(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")));
    fmInvestType->Refresh();
    chooseFirst(fmInvestType);
}

// The order matters: the business date and the list of combinations are in place before fundChosen
// lets the derived dialog react, and only then is a combination selected. The last step clears the
// security code, which belonged to the previous fund.
bool TfrStockOpDialog::fmFundValidate() {
    const int fund = fmFund->GetValue().toInt();
    m_businessDate = FundInfoA(fund).l_business_date;
    const QString sql =
        QStringLiteral("select a.vc_combi_no,a.vc_combi_name,a.l_combi_id,a.c_combi_status from tcombi "
                       "a where a.c_combi_status<>'2' and a.l_fund_id=") +
        QString::number(fund) + QStringLiteral(" and ") +
        qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), checkMode() ? QStringLiteral("3") : QStringLiteral("2")) +
        QStringLiteral(" order by a.l_combi_id");
    QStringList combis;
    FillStringsFromSQLDefault(sql, combis, u'|');
    fmCombi->SetItems(combis);
    fundChosen();
    ComboSelectFirst(fmCombi);
    RevalidateDownstream(true);
    return true;
}

// A refused account returns before the seats are refilled, so the previous seat list stays.
bool TfrStockOpDialog::fmStockHolderValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    // Without a security there is no type to check the account against.
    if (!stock.vc_inter_code.isEmpty() && !SkCheckStockTypeRight(combiId(), fmStockHolder->GetValue(), GetLoginOperNo(),
                                                                 stock.vc_inter_code, 1, m_showMessages)) {
        return false;
    }
    fillSeats();
    RevalidateDownstream(false);
    return true;
}

// Refills the seats even if the right is missing, unlike fmStockHolderValidate, and hands the
// refusal to the caller afterwards.
bool TfrStockOpDialog::accountSeats(int role) {
    const bool allowed = SkCheckStockTypeRight(combiId(), fmStockHolder->GetValue(), GetLoginOperNo(),
                                               fmWzSC->Stock().vc_inter_code, role, m_showMessages);
    fillSeats();
    return allowed;
}

// The list depends on account, market and combination, so it has to be refilled after a change of
// any of them.
void TfrStockOpDialog::fillSeats() {
    fmSeat->SetItems(qmGetStockHolderSeat(fmStockHolder->GetValue(), fmWzSC->Stock().c_market_no, combiId().toInt())
                         .split(u',', Qt::SkipEmptyParts));
    ComboSelectFirst(fmSeat);
}

void TfrStockOpDialog::ApplyCombiInvestType() {
    applyInvestType(combiId(), pnlInvest, fmInvestType);
}

// When the combination does not use an investment type, the panel is hidden and the picker keeps
// its old value; investTypeOr therefore ignores the picker while the panel is hidden. A type that
// is fixed is still filled in, but the picker ends up disabled.
void TfrStockOpDialog::applyInvestType(const QString& combiId, QWidget* panel, TfmDictionary* picker) {
    bool used = false;
    bool changeable = false;
    QString investType;
    GetCombiInvestType(combiId, used, changeable, investType);
    panel->setHidden(!used);
    if (used) {
        picker->setEnabled(true);
        picker->SetValue(investType);
        picker->setEnabled(changeable);
    }
}

void TfrStockOpDialog::limitStockTypes() {
    fmWzSC->SetStockTypeLimit(SplitChars(CombiA(combiId().toInt()).vc_stocktype_right, QStringLiteral(",")));
}

// The choice is saved before the list is narrowed and set again afterwards, so it survives if the
// security still allows it. Otherwise the first allowed type takes its place.
void TfrStockOpDialog::limitInvestTypes(TfmDictionary* picker, const RStockInfo& stock) {
    const QString chosen = picker->GetValue();
    picker->SetIncludeItems(GetStockTypeInvestTypes(stock.c_market_no, stock.c_stock_type));
    picker->Refresh();
    picker->SetValue(chosen);
    if (picker->GetValue().isEmpty()) {
        chooseFirst(picker);
    }
}

void TfrStockOpDialog::fillStockholders(const RStockInfo& stock) {
    fmStockHolder->SetItems(
        GetEntrustStockHolderList(stock.c_market_no, fmFund->GetValue().toInt(), combiId().toInt(), QStringLiteral(","))
            .split(u',', Qt::SkipEmptyParts));
    for (const QString& item : fmStockHolder->Items()) {
        // Column 2 with "1" marks the account to preselect, and the first such account wins. The
        // check after the loop runs even if none is marked.
        if (qmGetCol(item, 2) == u"1") {
            fmStockHolder->SetValue(qmGetCol(item, 0));
            break;
        }
    }
    ComboCheckSelected(fmStockHolder);
}

// m_forcedInvestType remembers that the previous security fixed the type. Going from a forced to a
// free security restores the combination's own setting once; going from one free security to
// another leaves the operator's choice alone. The flag is set even while the panel is hidden.
void TfrStockOpDialog::applyForcedInvestType(const RStockInfo& stock) {
    const QString forced = ForcedInvestTypeOf(stock.c_stock_type);
    if (!forced.isEmpty()) {
        m_forcedInvestType = true;
        if (investPanelShown()) {
            fmInvestType->SetValue(forced);
            fmInvestType->setEnabled(false);
        }
        return;
    }
    if (m_forcedInvestType) {
        ApplyCombiInvestType();
    }
    m_forcedInvestType = false;
}

// Counts the digits after the point of the unit value: 0.01 gives 2 and 100 gives 0. Types F and U
// get 2 decimals when the unit itself has none. The 'g' format with 15 digits leaves out trailing
// zeros and binary rounding noise.
int TfrStockOpDialog::quantityDecimals(const RStockInfo& stock) {
    const QString unit = QString::number(StockTypeA(stock.c_market_no, stock.c_stock_type).en_unit_value, 'g', 15);
    const qsizetype point = unit.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(unit.size() - point - 1);
    return decimals == 0 && (stock.c_stock_type == u"F" || stock.c_stock_type == u"U") ? 2 : decimals;
}

// Validating after the reset is what carries the chain on to the next picker. A widget that is no
// TQmControl is skipped.
void TfrStockOpDialog::reset(QWidget* picker) {
    if (TQmControl* control = qmControl(picker)) {
        control->reset();
        control->validate();
    }
}

// A validator that runs inside the chain may call this again. The inner call then only refreshes
// the holding figures, and the outer one finishes its steps.
void TfrStockOpDialog::cascade(const std::function<void()>& downstream) {
    if (m_cascading) {
        ShowHoldingInfo();
        return;
    }
    m_cascading = true;
    // The guard clears the flag even if a step throws; otherwise later choices would no longer
    // reset anything.
    const auto done = qScopeGuard([this] { m_cascading = false; });
    downstream();
}

// Presets in the order of the chain, because each step fills the list in which the next one is
// located. The first step that fails returns false and leaves the earlier choices in place; true
// means that even the seat was found and accepted.
bool TfrStockOpDialog::presetPosition(bool stopOnTypeOne) {
    if (m_setup.FundId.isEmpty() || !ComboLocateValue(fmFund, m_setup.FundId) || !ComboCheckSelected(fmFund)) {
        return false;
    }
    if (m_setup.CombiId.isEmpty() || fmCombi->Items().isEmpty()) {
        return false;
    }
    ComboLocateByField(fmCombi, m_setup.CombiId);
    if (!ComboCheckSelected(fmCombi)) {
        return false;
    }
    const RStockInfo preset = StockInfoA(m_setup.InterCode);
    // These tests run before the code is entered, and the right is checked with messages off, so
    // an unsuitable preset is passed over without a message from that check.
    if (m_setup.InterCode.isEmpty() || preset.c_asset_class == u"9" ||
        (stopOnTypeOne && ForcedInvestTypeOf(preset.c_stock_type) == u"1") ||
        !SkCheckStockTypeRight(combiId(), m_setup.StockholderId, GetLoginOperNo(), m_setup.InterCode, 1, false) ||
        !presetSecurityAllowed(m_setup.InterCode)) {
        return false;
    }
    fmWzSC->SetInterCode(m_setup.InterCode);
    // The code is read back as well, so a validation that leaves it empty also ends the preset.
    if (!fmWzSCValidate() || fmWzSC->GetInterCode().isEmpty()) {
        return false;
    }
    if (m_setup.StockholderId.isEmpty() || !ComboLocateValue(fmStockHolder, m_setup.StockholderId) ||
        !ComboCheckSelected(fmStockHolder)) {
        return false;
    }
    return !m_setup.Seat.isEmpty() && ComboLocateValue(fmSeat, m_setup.Seat) && ComboCheckSelected(fmSeat);
}

bool TfrStockOpDialog::checkFund() {
    if (!fmFund->GetValue().isEmpty()) {
        return true;
    }
    ShowInfoBox(GetFundCaption() + QStringLiteral("编号不能为空!"));
    focusListed(fmFund);
    return false;
}

bool TfrStockOpDialog::checkDatedKeys(const QString& enableDate, QWidget* datePicker) {
    if (!checkFund()) {
        return false;
    }
    if (enableDate.isEmpty()) {
        ShowInfoBox(QStringLiteral("发生日期不能为空!"));
        // A disabled widget cannot take the focus, and fillFundDates disables the date picker when
        // there is no choice to make.
        if (datePicker->isEnabled()) {
            datePicker->setFocus();
        }
        return false;
    }
    return checkPositionKeys();
}

void TfrStockOpDialog::fillFundDates(TfmDictionary* picker) {
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fmFund->GetValue(), differ);
    picker->SetItems(dates);
    if (!dates.isEmpty()) {
        // The first date is preselected through column 2. The picker is enabled only if
        // GetFundDateList reports that the dates differ.
        picker->setColumnValue(2, qmGetCol(dates.first(), 2));
    }
    picker->setEnabled(differ);
}

// An empty code is answered without a query.
bool TfrStockOpDialog::securityListed(const QString& interCode) {
    return !interCode.isEmpty() &&
           BoundValue(QStringLiteral("select count(*) from tstockinfo ts where ts.vc_inter_code = :code"),
                      {{QStringLiteral("code"), interCode}})
                   .toInt() != 0;
}

// Combination, security and type are passed in, so a caller can ask about others than those
// picked; fund, account and seat come from the pickers.
TGetStockInfo TfrStockOpDialog::positionInfo(const QString& date, const QString& combi, const QString& interCode,
                                             const QString& investType) const {
    TGetStockInfo info;
    info.Date = date;
    info.FundId = fmFund->GetValue();
    info.CombiId = combi;
    info.StockholderId = fmStockHolder->GetValue();
    info.BindSeat = fmSeat->GetValue();
    info.InterCode = interCode;
    info.InvestType = investType;
    return info;
}

void TfrStockOpDialog::RevalidateDownstream(bool clearCode) {
    cascade([this, clearCode] {
        // A new fund or combination passes true because the old security may not fit it. A new
        // account passes false, since the security stays.
        if (clearCode) {
            fmWzSC->setValueAsString(QString());
        }
        resetInvestOrSeat();
    });
}

TQuantityEntry TfrStockOpDialog::quantityEntry(int code, const QString& enableDate, const QString& amountText,
                                               const QString& investType, const QString& memo) const {
    TQuantityEntry entry;
    entry.Date = QString::number(m_businessDate);
    entry.FundId = fmFund->GetValue();
    entry.CombiId = combiId();
    entry.OperateEnableDate = enableDate;
    // "0" is the default for operations without an expiry; the freeze dialog replaces it.
    entry.OperateDisableDate = QStringLiteral("0");
    // The amount stays text, "1,000" becoming "1000", so it reaches the packet without a detour
    // through floating point.
    entry.Amount = RemoveThousandSep(amountText).trimmed();
    entry.InvestType = investType;
    entry.StockholderId = fmStockHolder->GetValue();
    entry.BindSeat = fmSeat->GetValue();
    entry.BusinOpFlag = QString::number(code);
    entry.InterCode = fmWzSC->GetInterCode();
    entry.Memo = memo;
    return entry;
}

// Restarts the chain at the investment type if the operator can change it, else at the seat.
void TfrStockOpDialog::resetInvestOrSeat() {
    reset(investPanelShown() && fmInvestType->isEnabled() ? static_cast<QWidget*>(fmInvestType) : fmSeat);
}

// The investment type is the step after the seat. When it is hidden or fixed, the chain ends here
// and the figures are shown.
bool TfrStockOpDialog::seatChosen() {
    if (investPanelShown() && fmInvestType->isEnabled()) {
        reset(fmInvestType);
    } else {
        ShowHoldingInfo();
    }
    return true;
}

// The type limits are set before the code is cleared and the chain restarted, so the next security
// is already judged by the new combination.
bool TfrStockOpDialog::combiChosen() {
    limitStockTypes();
    fmWzSC->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    ApplyCombiInvestType();
    RevalidateDownstream(true);
    return true;
}

void TfrStockOpDialog::presetRemark(int code) {
    if (!Memo.isEmpty()) {
        bool notSent = false;
        frmsummary->edtSummary->setText(StockOpRemark(Memo, GetBusinOpFlagName(code, 0), notSent));
    }
}

bool TfrStockOpDialog::checkPositionKeys() {
    const std::pair<TfmListFrame*, const char16_t*> keys[] = {{fmCombi, u"组合编号不能为空!"},
                                                              {fmStockHolder, u"股东代码不能为空!"},
                                                              {fmSeat, u"席位代码不能为空!"},
                                                              {fmInvestType, u"投资类型不能为空!"}};
    for (const auto& [picker, message] : keys) {
        // A hidden panel means that the type does not come from the picker, so an empty value
        // there is no error.
        if (picker == fmInvestType && !investPanelShown()) {
            continue;
        }
        if (picker->GetValue().isEmpty()) {
            ShowInfoBox(QString::fromUtf16(message));
            focusListed(picker);
            return false;
        }
    }
    return true;
}

QString TfrStockOpDialog::investTypeOr(const QString& derived) const {
    return investPanelShown() ? fmInvestType->GetValue() : derived;
}

// isHidden tells whether the panel itself was hidden. isVisible would also be false until the
// dialog is on screen, which would break presets made before that.
bool TfrStockOpDialog::investPanelShown() const {
    return !pnlInvest->isHidden();
}

// Column 2 is l_combi_id in the select of fmFundValidate, while column 0 holds the combination
// number. Reordering that select would break this method and combiName.
QString TfrStockOpDialog::combiId() const {
    return fmCombi->columnValue(2);
}

QString TfrStockOpDialog::fundName() const {
    return fmFund->columnValue(1);
}

QString TfrStockOpDialog::combiName() const {
    return fmCombi->columnValue(1);
}

void TfrStockOpDialog::SendReviewNotice(const QString& code, const QString& businNo, const QString& title) const {
    SendStockReviewNotice(code, businNo, fmFund->GetValue(), combiId(), title);
}

// The comparison runs inside the try block, so an error in it is shown and logged like a failed
// query and counts as no match. The missing row is thrown for the same reason: it takes the one
// error path below.
bool TfrStockOpDialog::readPending(const QString& sql, const std::function<bool(TQMQuery&)>& compare) const {
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        if (query.IsEmpty()) {
            throw MavuError(QStringLiteral("原操作记录[%1]不存在").arg(m_setup.CheckBusinNo));
        }
        return compare(query);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询原操作记录失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("查询原操作记录失败!") + errorMessage(error) + QStringLiteral(" The Sql is:") +
                         sql);
        return false;
    }
}

bool TfrStockOpDialog::reportMismatches(const QString& mismatches) {
    if (mismatches.isEmpty()) {
        return true;
    }
    ShowInfoBox(QStringLiteral("复核失败(") + mismatches + u')');
    return false;
}

// On failure nothing changes and the dialog stays open, so the operator can correct the entry.
void TfrStockOpDialog::closeOn(bool succeeded) {
    if (succeeded) {
        m_done = true;
        accept();
    }
}

// The question text is built only when the parameter asks for it. ready may be left unset, while
// the other callbacks are called without such a test and must be given.
void TfrStockOpDialog::finishOk(const TOkEnd& end) {
    if (checkMode()) {
        closeOn(end.compareReentry());
        return;
    }
    if (GetSysParameter(20901, "0") == u"1" && !AskYesNo(1, end.question())) {
        return;
    }
    if (end.ready && !end.ready()) {
        return;
    }
    if (m_setup.BusinNo == 0) {
        // Set before the call so that record can still take it back, for example when the
        // operation was only queued for review.
        m_done = true;
        end.record();
    } else {
        closeOn(end.modifyPending());
    }
}

// The fallback handed over is "1", the value that closes the dialog. With another value it stays
// open for the next entry.
void TfrStockOpDialog::closeAfterRecording() {
    if (GetSysParameter(20902, "1") == u"1") {
        accept();
    }
}
