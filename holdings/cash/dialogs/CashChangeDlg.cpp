/*
 * Builds and drives the entry form for a cash adjustment: the fund, unit and currency pickers
 * select the figures to query, and the typed amount feeds a preview of those figures after the
 * adjustment. The amount can be typed as a difference or, in target mode, as the balance to reach;
 * SyncAmounts derives one from the other against a base that must have been read before. The
 * constructor creates the controls, binds the handlers and then loads parameters and presets, each
 * stage using what the one before set up. Figures are loaded only from FormShow on, and the
 * preview starts from the values LoadCashInfo stored last.
 */
#include "holdings/cash/dialogs/CashChangeDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/operation/CashChangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Thirteen integer digits and two decimals make 16 characters with the point, the length
// AmountEdit allows. Fifteen significant digits are also what a double still carries exactly to
// the cent, so raising the limit would cost precision.
constexpr double kAmountLimit = 9999999999999.99;

// Column 0 is the type code and column 1 its name; FormCreate reads them by position, so their
// order matters. The sort also decides the default, because the form starts on the first row.
const QString kTypesSQL =
    QStringLiteral("select a.vc_busin_opflag,a.vc_busin_name from tbusinopflag a where a.vc_busin_opflag "
                   "in('108','109','110','111','151','152','171','172') order by a.vc_busin_opflag");

// The minimum is a parameter because the two amounts differ in sign: the adjustment is entered as
// a magnitude from 0 up, its direction coming from the type, while the target is a balance and may
// be negative.
TQmEdit* AmountEdit(QWidget* parent, const char* name, double min) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(heCurrency);
    edit->SetThousandSep(true);
    edit->SetMax(kAmountLimit);
    edit->SetMin(min);
    edit->SetMaxLength(16);
    return edit;
}

} // namespace

// The picker list mode is fixed here from the business number, review rights when there is one and
// operating rights otherwise, because FormCreate hands it to both pickers before choosing any
// value. The presets are only stored at this point; they can be applied once the pickers have
// items.
TfrCashChangeDlg::TfrCashChangeDlg(QWidget* owner, int businNo, const QString& fundId, const QString& assetId,
                                   const QString& currencyNo)
    : TQMForm(owner), m_checkBusinNo(businNo), m_presetFundId(fundId), m_presetAssetId(assetId),
      m_presetCurrencyNo(currencyNo), m_pickerListMode(businNo != 0 ? lmReviewRights : lmOpRights) {
    setObjectName(QStringLiteral("frCashChangeDlg"));
    setWindowTitle(QStringLiteral("调整资金"));
    buildControls();
    bindHandlers();
    FormCreate();
}

void TfrCashChangeDlg::buildControls() {
    auto* header = new QLabel(QStringLiteral("调整@JJ@的资金"), this);
    cboType = Named(new TQmComboBox(this), "cboType");
    fmFund1 = Named(new TfmFund(this), "fmFund1");
    fmAsset1 = Named(new TfmAsset(this), "fmAsset1");
    fmDictCurrencyNo = Named(new TfmDictionary(this), "fmDictCurrencyNo");
    fmFund1->SetCaption(QStringLiteral("@JJ@编号:"));
    fmAsset1->SetCaption(QStringLiteral("资产单元:"));
    fmDictCurrencyNo->SetCaption(QStringLiteral("币种:"));
    fmEnableDate = Named(new TQmDateTimePicker(this), "fmEnableDate");
    cboPoint = Named(new TQmComboBox(this), "cboPoint");
    // The position of each entry equals its code, and the rest of the class selects by position: 0
    // immediate, 1 start of day, 2 end of day. Reordering the items would change what
    // applyPointRule and cboPointValidate choose.
    cboPoint->SetItems({QStringLiteral("0|立即或复核通过后生效"), QStringLiteral("1|日初"), QStringLiteral("2|日终")});
    edtAsset = AmountEdit(this, "edtAsset", 0);
    txtBalance = Named(new QLabel(this), "txtBalance");
    btnTo = Named(new QToolButton(this), "btnTo");
    btnTo->setText(QStringLiteral("调整到金额:"));
    btnTo->setToolTip(QStringLiteral("按下时输入调整后的金额"));
    btnTo->setCheckable(true);
    edtDesAsset = AmountEdit(this, "edtDesAsset", -kAmountLimit);
    frmSummary = Named(new TfrmSummary(this), "frmSummary");
    chkSender = Named(new QCheckBox(QStringLiteral("发送到GRUN接口"), this), "chkSender");
    chkSender->hide();
    txtCurCash = FigureLabel(this, "txtCurCash");
    txtT0Enable = FigureLabel(this, "txtT0Enable");
    txtT1Enable = FigureLabel(this, "txtT1Enable");
    txtFrozenCash = FigureLabel(this, "txtFrozenCash");
    txtUnFrozenCash = FigureLabel(this, "txtUnFrozenCash");
    txtFuturesBal = FigureLabel(this, "txtFuturesBal");
    txtFuturesEnable = FigureLabel(this, "txtFuturesEnable");
    grpgrb1 = FigureGroup(this, "grpgrb1", QStringLiteral("资金信息"),
                          {{QStringLiteral("当前现金:"), txtCurCash},
                           {QStringLiteral("T+0可用:"), txtT0Enable},
                           {QStringLiteral("T+1可用:"), txtT1Enable},
                           {QStringLiteral("冻结金额:"), txtFrozenCash},
                           {QStringLiteral("解冻金额:"), txtUnFrozenCash},
                           {QStringLiteral("期货保证金余额:"), txtFuturesBal},
                           {QStringLiteral("可用期货保证金:"), txtFuturesEnable}});
    // The cast is unchecked and relies on FigureGroup laying its rows out in a QFormLayout. The
    // two captions are fetched back from it so that FormCreate can reword them for instruction
    // availability.
    auto* figures = static_cast<QFormLayout*>(grpgrb1->layout());
    lblT0Enable = static_cast<QLabel*>(figures->labelForField(txtT0Enable));
    lblT1Enable = static_cast<QLabel*>(figures->labelForField(txtT1Enable));
    txtAdjustCurCash = FigureLabel(this, "txtAdjustCurCash");
    txtAdjustFuture = FigureLabel(this, "txtAdjustFuture");
    txtAdjustFrozen = FigureLabel(this, "txtAdjustFrozen");
    txtAdjustUnFrozen = FigureLabel(this, "txtAdjustUnFrozen");
    grpAdjust = FigureGroup(this, "grpAdjust", QStringLiteral("预估调整后资金信息"),
                            {{QStringLiteral("当前现金:"), txtAdjustCurCash},
                             {QStringLiteral("期货保证金余额:"), txtAdjustFuture},
                             {QStringLiteral("冻结金额:"), txtAdjustFrozen},
                             {QStringLiteral("解冻金额:"), txtAdjustUnFrozen}});
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");

    auto* entry = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> rows = {{QStringLiteral("调整类型:"), cboType},
                                                      {QString(), fmFund1},
                                                      {QString(), fmAsset1},
                                                      {QString(), fmDictCurrencyNo},
                                                      {QStringLiteral("操作生效日期:"), fmEnableDate},
                                                      {QStringLiteral("操作生效时点:"), cboPoint},
                                                      {QStringLiteral("调整金额"), edtAsset},
                                                      {QString(), txtBalance}};
    // A row with a caption takes two columns, label and control; a row without one spans both. The
    // type combo in row 0 is of the first kind, the fund picker in row 1 of the second, since the
    // picker carries its own caption.
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows[row].first.isEmpty()) {
            entry->addWidget(new QLabel(rows[row].first, this), row, 0, Qt::AlignRight);
            entry->addWidget(rows[row].second, row, 1);
        } else {
            entry->addWidget(rows[row].second, row, 0, 1, 2);
        }
    }
    // The rows above fill 0 to 7, so the size, 8, is the next free row. The toggle button stands
    // in the caption column and serves as the label of the target field.
    entry->addWidget(btnTo, int(rows.size()), 0);
    entry->addWidget(edtDesAsset, int(rows.size()), 1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(grpgrb1);
    panels->addWidget(grpAdjust);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSender);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(entry);
    layout->addWidget(frmSummary);
    layout->addLayout(panels);
    layout->addLayout(buttons);
}

void TfrCashChangeDlg::bindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTo, &QToolButton::clicked, this, reported([this] { btnToClick(); }));
    cboType->setOnChange([this] { cboTypeChange(); });
    fmFund1->setOnValidate([this] { return fmFund1Validate(); });
    fmAsset1->setOnValidate([this] { return fmAsset1Validate(); });
    fmDictCurrencyNo->setOnValidate([this] { return fmDictCurrencyNoValidate(); });
    fmEnableDate->setOnChange([this] { fmEnableDateChange(); });
    fmEnableDate->setOnValidate([this] { return fmEnableDateValidate(); });
    cboPoint->setOnValidate([this] { return cboPointValidate(); });
    // QLineEdit emits textChanged for text set by code as well as for typing, so when SyncAmounts
    // writes one amount, the handler of the other field runs too. The handlers therefore sync only
    // while their own field has the focus; without that condition the two fields would keep
    // rewriting each other.
    connect(edtAsset, &QLineEdit::textChanged, this, [this] { edtAssetChange(); });
    connect(edtDesAsset, &QLineEdit::textChanged, this, [this] { edtDesAssetChange(); });
    for (QWidget* watched : {static_cast<QWidget*>(edtAsset), static_cast<QWidget*>(edtDesAsset),
                             static_cast<QWidget*>(fmFund1), static_cast<QWidget*>(fmAsset1)}) {
        watched->installEventFilter(this);
    }
}

// Keeps the two focus flags that tell typing from text set by code: FocusIn raises the flag of a
// field and FocusOut lowers it. The event is passed on to the base class in every case, so the
// controls still handle their own focus changes.
bool TfrCashChangeDlg::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    if (watched == edtAsset && (in || out)) {
        m_editingAmount = in;
    } else if (watched == edtDesAsset && (in || out)) {
        m_editingTarget = in;
    } else if ((watched == fmFund1 || watched == fmAsset1) && out) {
        // Leaving the unit picker runs the same check as leaving the fund picker, because the base
        // figure depends on both.
        fmFund1Exit();
    }
    return TQMForm::eventFilter(watched, event);
}

// Works from the general to the particular: parameters, list modes, type and currency lists, the
// first fund with its defaults, and last the caller's presets, which overwrite those defaults.
// Moving the presets up would let the validation of the first fund replace them.
void TfrCashChangeDlg::FormCreate() {
    m_grun = GetSysParameter(60167, "0");
    fmAsset1->SetAssetNoDisplay(GetSysParameter(50907, "0") == u"1");
    m_overseas = GetSysParameter(60543, "0");
    m_availSide = GetSysParameter(60604, "");
    m_unitWord = GetSysParameter(61055, "0");
    m_combiWord = GetSysParameter(61054, "0");
    m_remarkNeeded = GetSysParameter(20908, "0");
    m_confirm = GetSysParameter(20901, "0");
    m_closeAfter = GetSysParameter(20902, "1");
    fmFund1->SetListMode(TListMode(m_pickerListMode));
    fmAsset1->SetListMode(TListMode(m_pickerListMode));
    m_changed = false;
    frmSummary->sKey1 = QStringLiteral("FundCashMg");
    frmSummary->sKey2 = QStringLiteral("CashChangeBZ");
    frmSummary->InitRemark();
    frmSummary->SetMaxLength(128);
    frmSummary->LoadRemarks();
    cboType->SetItems({});
    QStringList types;
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(kTypesSQL);
    for (; !query->Eof(); query->Next()) {
        // Code and name are joined as "code|name", the same form as the fixed items of cboPoint;
        // typeCode later reads the code back as a number.
        types.append(query->Fields(0)->AsString() + u'|' + query->Fields(1)->AsString());
    }
    cboType->SetItems(types);
    WriteDebugLog(QStringLiteral("4"), kTypesSQL);
    // The currencies have to be in the list before fmFund1Validate runs below, because that call
    // selects the fund's currency.
    fmDictCurrencyNo->SetItems(CurrenciesInUse());
    fmDictCurrencyNo->setColumnValue(0, SplitField(fmDictCurrencyNo->Items().value(0), 0, u'|'));
    fmFund1->setColumnValue(0, SplitField(fmFund1->Items().value(0), 0, u'|'));
    fmFund1Validate();
    ComboSelectFirst(cboType);
    cboPoint->SetItemIndex(0);
    cboPoint->setEnabled(false);
    // The preset unit and currency only make sense within the preset fund, so they are applied
    // after that fund was found and validated. Validation also loads the fund's units, which the
    // preset unit is chosen from.
    if (!m_presetFundId.isEmpty() && !fmFund1->Items().isEmpty()) {
        fmFund1->SetValue(m_presetFundId);
        if (fmFund1->GetValue().isEmpty() || !fmFund1Validate()) {
            return;
        }
        if (!m_presetAssetId.isEmpty()) {
            fmAsset1->SetValue(m_presetAssetId);
        }
        // The picker is disabled for a fund without multiple currencies; the fund's own currency,
        // set during validation, then stays in force over the preset.
        if (!m_presetCurrencyNo.isEmpty() && fmDictCurrencyNo->isEnabled()) {
            fmDictCurrencyNo->SetValue(m_presetCurrencyNo);
        }
    }
    // The test is for containment, so "12" counts as well as "2". LoadCashInfo uses the same test
    // to choose its query; the two must stay alike or the captions would describe other figures
    // than those shown.
    if (m_availSide.contains(u'2')) {
        lblT0Enable->setText(QStringLiteral("T+0指令可用"));
        lblT1Enable->setText(QStringLiteral("T+1指令可用"));
    }
    if (m_combiWord == u"1") {
        fmAsset1->SetCaption(GetCombiCaption() + QStringLiteral("编号:"));
    }
}

void TfrCashChangeDlg::FormShow() {
    TQMForm::FormShow();
    fmFund1->SetCaption(ReplaceFundWord(fmFund1->GetCaption()));
    cboType->setFocus();
    m_editingAmount = m_editingTarget = false;
    clearFigures();
    chkSender->setVisible(m_grun == u"1");
    chkSender->setChecked(m_grun == u"1");
    // Only the first showing loads figures here, and only with fund, unit and currency all chosen.
    if (!m_shown && allChosen()) {
        LoadCashInfo();
    }
    m_shown = true;
    // Set even when nothing was loaded: it means that picker and type changes may query figures
    // from now on, not that figures are present.
    m_infoLoaded = true;
}

// Text that is empty or not a number converts to 0, which none of the code comparisons in this
// class match, so a form without a chosen type follows their default branches.
int TfrCashChangeDlg::typeCode() const {
    return cboType->GetAsString().toInt();
}

bool TfrCashChangeDlg::targetMode() const {
    return btnTo->isChecked();
}

bool TfrCashChangeDlg::allChosen() const {
    return !fmFund1->GetValue().isEmpty() && !fmAsset1->GetValue().isEmpty() && !fmDictCurrencyNo->GetValue().isEmpty();
}

QString TfrCashChangeDlg::unitWord() const {
    return m_unitWord == u"1" ? QStringLiteral("管理单元") : QStringLiteral("资产单元");
}

// Resets everything that hangs on the fund: business date, effective date, units and currency,
// with CNY where the fund names none. The units must be reloaded and the currency set before
// reloadBase, because the base query reads both from the pickers. In target mode a typed target is
// kept and the difference is worked out anew; an empty target is filled from the adjustment
// instead. It accepts whatever fund is chosen.
bool TfrCashChangeDlg::fmFund1Validate() {
    const RFundInfo fund = FundInfoA(fmFund1->GetValue().toInt());
    m_businessDate = fund.l_business_date;
    fmEnableDate->SetDateInt(m_businessDate);
    fmAsset1->SetFundID(fmFund1->GetValue());
    fmAsset1->setColumnValue(0, SplitField(fmAsset1->Items().value(0), 0, u'|'));
    fmDictCurrencyNo->SetValue(fund.vc_currency_no.isEmpty() ? QStringLiteral("CNY") : fund.vc_currency_no);
    fmDictCurrencyNo->setEnabled(fund.c_multi_currency != u"0");
    if (targetMode()) {
        reloadBase();
        SyncAmounts(edtDesAsset->text().isEmpty() ? TAmountEntry::Adjustment : TAmountEntry::Target);
    }
    unitChosen();
    return true;
}

// A base of 0 in target mode may mean that it was not read yet, so it is queried again when a
// picker is left. The exact comparison works because an unread base is set to literal 0; a balance
// that really is zero is just read once more.
void TfrCashChangeDlg::fmFund1Exit() {
    const int code = typeCode();
    const double base = code == 171 || code == 172 ? m_baseFuturesFrozen : m_baseFuturesBalance;
    if (targetMode() && base == 0) {
        reloadBase();
        SyncAmounts(TAmountEntry::Target);
    }
}

// Unlike a change of fund, a change of unit discards the typed target and starts from the new
// unit's own figure. With a base of 500.00 the target becomes 500.00 and the adjustment 0. The
// sync is called directly because edtDesAssetChange syncs only while the target field has the
// focus.
bool TfrCashChangeDlg::fmAsset1Validate() {
    if (targetMode()) {
        reloadBase();
        const int code = typeCode();
        edtDesAsset->SetAsFloat(code == 171 || code == 172 ? m_baseFuturesFrozen : m_baseFuturesBalance);
        SyncAmounts(TAmountEntry::Target);
    }
    unitChosen();
    return true;
}

// Currency and unit are both part of the key of the base and of the cash figures, so a change of
// either needs the same reload.
bool TfrCashChangeDlg::fmDictCurrencyNoValidate() {
    return fmAsset1Validate();
}

// Common end of the fund, unit, currency and type handlers. The flag holds it back while
// FormCreate fills the pickers, which avoids a query for each intermediate selection. The preview
// is drawn again after loading because LoadCashInfo draws it without regard to the field in use.
void TfrCashChangeDlg::unitChosen() {
    if (!m_infoLoaded || !allChosen()) {
        return;
    }
    LoadCashInfo();
    ShowAdjustPreview(targetMode() ? TAmountEntry::Target : TAmountEntry::Adjustment);
    WriteHostLog(5, QStringLiteral("TfrCashChangeDlg-fmAsset1Validate刷新资产单元资金信息"));
}

// A new type starts over with immediate effect on the business date, dropping a date or point
// chosen for the previous type. Both the colour of the amount and the preview depend on the type,
// so both are refreshed even though the amount itself did not change.
void TfrCashChangeDlg::cboTypeChange() {
    fmEnableDate->SetDateInt(m_businessDate);
    fmEnableDate->setEnabled(false);
    cboPoint->SetItemIndex(0);
    cboPoint->setEnabled(false);
    const int code = typeCode();
    const bool grun = m_grun == u"1" && (code == 101 || code == 102);
    chkSender->setVisible(grun);
    chkSender->setChecked(grun);
    drawAmount();
    unitChosen();
}

void TfrCashChangeDlg::drawAmount() {
    // The normal colour is taken from WindowText because the Text role may still hold the red of
    // an earlier decrease; reading Text back would leave the field red.
    QPalette palette = edtAsset->palette();
    palette.setColor(QPalette::Text, IsDecreaseAmount(typeCode(), targetMode()) ? QColor(Qt::red)
                                                                                : palette.color(QPalette::WindowText));
    edtAsset->setPalette(palette);
}

// A point can be chosen only for a date after the business date. Type 108 dated one day ahead gets
// index 1, start of day, with the list enabled; dated on the business date it gets index 0 with
// the list locked. Types 101, 121 and 124 default to index 2, end of day.
void TfrCashChangeDlg::applyPointRule() {
    const int code = typeCode();
    const int later = code == 101 || code == 121 || code == 124 ? 2 : 1;
    if (fmEnableDate->DateInt() > m_businessDate) {
        cboPoint->setEnabled(true);
        cboPoint->SetItemIndex(later);
    } else {
        cboPoint->SetItemIndex(0);
        cboPoint->setEnabled(false);
    }
}

void TfrCashChangeDlg::fmEnableDateChange() {
    applyPointRule();
}

// A refused date falls back to the business date. An accepted one sets the point by the rule
// again, so a point picked before the date was validated is replaced by the default for the type.
bool TfrCashChangeDlg::fmEnableDateValidate() {
    QString msg;
    if (!CheckFundDate(fmFund1->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, true,
                       QStringLiteral("操作生效日期"))) {
        fmEnableDate->SetDateInt(m_businessDate);
        return false;
    }
    applyPointRule();
    return true;
}

// Index 0 means immediate effect, which contradicts a later date, so it is replaced by the default
// for the type. The codes that lead to end of day are repeated from applyPointRule; a change to
// one list has to be made in the other.
bool TfrCashChangeDlg::cboPointValidate() {
    if (fmEnableDate->DateInt() > m_businessDate && cboPoint->currentIndex() == 0) {
        ShowInfoBox(QStringLiteral("远期调整的操作生效时点必须为日初或者日终!"));
        const int code = typeCode();
        cboPoint->SetItemIndex(code == 101 || code == 121 || code == 124 ? 2 : 1);
        cboPoint->setFocus();
        return false;
    }
    return true;
}

// Reads one column for the chosen fund, unit and currency on the effective date. The column name
// goes into the statement as it is, so callers pass fixed names; the ids pass through toInt and
// can only appear as numbers.
double TfrCashChangeDlg::futuresFigure(const char* column) const {
    try {
        const int date = fmEnableDate->DateInt();
        const QString fund = QString::number(fmFund1->GetValue().toInt());
        const QString asset = QString::number(fmAsset1->GetValue().toInt());
        const QString currency = QuotedStr(fmDictCurrencyNo->GetValue());
        // A date before the fund's business date is looked up in the history table, which needs
        // the date as a further condition. The business date itself and later dates read the
        // current table, which is queried without one.
        const bool history = date < FundInfoA(fund.toInt()).l_business_date;
        QString sql = QStringLiteral("select ") + QLatin1String(column) +
                      (history ? QStringLiteral(" from thisassetday") : QStringLiteral(" from tassetday")) +
                      QStringLiteral(" where l_fund_id=") + fund + QStringLiteral(" and vc_currency_no=") + currency +
                      QStringLiteral(" and l_asset_id=") + asset;
        if (history) {
            sql += QStringLiteral(" and l_date=") + QString::number(date);
        }
        return ExecuteSQL(sql).toDouble();
    } catch (const std::exception&) {
        return 0; // an unreadable figure counts as none
    }
}

double TfrCashChangeDlg::GetFuturesBalance() const {
    return futuresFigure("en_futures_balance");
}

double TfrCashChangeDlg::GetFuturesFrozen() const {
    return futuresFigure("en_future_frozen_balance");
}

// Types 171 and 172 work on the frozen margin, the others on the margin balance. Only the base of
// the current type is refreshed, so whoever reads a base must pick it by the same test of the
// code.
void TfrCashChangeDlg::reloadBase() {
    const int code = typeCode();
    if (code == 171 || code == 172) {
        m_baseFuturesFrozen = GetFuturesFrozen();
    } else {
        m_baseFuturesBalance = GetFuturesBalance();
    }
}

// A checkable button changes its state before it emits clicked, so targetMode already returns the
// new mode here.
void TfrCashChangeDlg::btnToClick() {
    SetTargetMode(targetMode());
}

// Target mode locks the type and the adjustment because SyncAmounts then sets both from the
// target. Both bases are read on entry, and the target starts at the current figure, which stands
// for no change. Leaving the mode empties both amounts and zeroes the bases, so no old base
// survives into the next use.
void TfrCashChangeDlg::SetTargetMode(bool on) {
    edtDesAsset->setEnabled(on);
    cboType->setEnabled(!on);
    edtAsset->setEnabled(!on);
    edtAsset->clear();
    if (on) {
        m_baseFuturesBalance = GetFuturesBalance();
        m_baseFuturesFrozen = GetFuturesFrozen();
        const int code = typeCode();
        edtDesAsset->SetAsFloat(code == 171 || code == 172 ? m_baseFuturesFrozen : m_baseFuturesBalance);
    } else {
        edtDesAsset->clear();
        m_baseFuturesBalance = m_baseFuturesFrozen = 0;
    }
}

void TfrCashChangeDlg::SyncAmounts(TAmountEntry typed) {
    const int code = typeCode();
    const double base = code == 171 || code == 172 ? m_baseFuturesFrozen : m_baseFuturesBalance;
    if (typed == TAmountEntry::Adjustment) {
        // An empty adjustment counts as zero, which makes the target equal to the base.
        const QString amount = edtAsset->text().isEmpty() ? QStringLiteral("0.00") : edtAsset->text();
        edtDesAsset->SetAsFloat(base + FormattedStrToFloat(amount));
        return;
    }
    bool valid = false;
    const double target = RemoveThousandSep(edtDesAsset->text()).toDouble(&valid);
    if (!valid) {
        edtAsset->clear();
        return;
    }
    // With a base of 1000.00 and a target of 750.00 the difference is -250.00: the adjustment
    // field shows 250.00, and the sign goes to FlipChangeType, which decides the type.
    const double delta = target - base;
    WriteHostLog(5, QStringLiteral("iTemp:") + QString::number(delta));
    // Subtracting doubles can leave a remainder far below a cent; anything under 0.01 is written
    // as plain 0.
    const double rounded = RoundByMode(2, 0, std::abs(delta));
    edtAsset->SetAsFloat(rounded < 0.01 ? 0 : rounded);
    const int flipped = FlipChangeType(code, delta);
    if (flipped != code) {
        ComboLocateValue(cboType, QString::number(flipped));
    }
    // Has to follow the possible change of type, since the colour is decided from the type now
    // selected.
    drawAmount();
}

void TfrCashChangeDlg::edtAssetChange() {
    if (targetMode() && m_editingAmount) {
        SyncAmounts(TAmountEntry::Adjustment);
    }
    txtBalance->setText(AmountToChinese(FormattedStrToFloat(edtAsset->text())));
    ShowAdjustPreview(TAmountEntry::Adjustment);
}

void TfrCashChangeDlg::edtDesAssetChange() {
    if (m_editingTarget) {
        SyncAmounts(TAmountEntry::Target);
    }
    // Drawn after the sync on purpose: writing the adjustment there makes edtAssetChange draw its
    // own preview, and this one, based on the target, has to be the last.
    ShowAdjustPreview(TAmountEntry::Target);
}

// Takes the three keys straight from the pickers, so callers check allChosen first. When the query
// fails, the operator is told, and the labels and the stored preview figures keep their former
// values.
bool TfrCashChangeDlg::LoadCashInfo() {
    TGetAssetInfo info;
    info.FundId = fmFund1->GetValue();
    info.AssetId = fmAsset1->GetValue();
    info.CurrencyNo = fmDictCurrencyNo->GetValue();
    if (!(m_availSide.contains(u'2') ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return false;
    }
    const std::pair<QLabel*, double> figures[] = {{txtCurCash, info.CurrentCash},
                                                  {txtT0Enable, info.T0Enable},
                                                  {txtT1Enable, info.T1Enable},
                                                  {txtFrozenCash, info.Frozen},
                                                  {txtUnFrozenCash, info.Unfrozen},
                                                  {txtFuturesBal, info.FuturesBalance},
                                                  {txtFuturesEnable, info.DerivativeEnable}};
    for (const auto& [label, value] : figures) {
        label->setText(FormatAmount(false, value));
    }
    // The numbers are stored beside the labels because the preview calculates with them, while the
    // labels hold only formatted text.
    m_previewCash = info.CurrentCash;
    m_previewFutures = info.FuturesBalance;
    m_previewFrozen = info.Frozen;
    m_previewUnfrozen = info.Unfrozen;
    ShowAdjustPreview(TAmountEntry::None);
    return true;
}

// Each preview is calculated from the loaded figures and never from the preview before it. Typing
// 1, 10 and 100 in turn therefore previews 100 in the end, not the sum of 111.
void TfrCashChangeDlg::ShowAdjustPreview(TAmountEntry typed) {
    const TCashPreview base{m_previewCash, m_previewFutures, m_previewFrozen, m_previewUnfrozen};
    const double value = FormattedStrToFloat(typed == TAmountEntry::Target ? edtDesAsset->text() : edtAsset->text());
    const TCashPreview preview = AdjustPreview(typeCode(), typed, value, base);
    txtAdjustCurCash->setText(FormatAmount(false, preview.cash));
    txtAdjustFuture->setText(FormatAmount(false, preview.futures));
    txtAdjustFrozen->setText(FormatAmount(false, preview.frozen));
    txtAdjustUnFrozen->setText(FormatAmount(false, preview.unfrozen));
}

// Empties the labels only; the figures stored for the preview stay until LoadCashInfo replaces
// them.
void TfrCashChangeDlg::clearFigures() {
    for (QLabel* label : {txtCurCash, txtT0Enable, txtT1Enable, txtFrozenCash, txtUnFrozenCash, txtFuturesBal,
                          txtFuturesEnable, txtAdjustCurCash, txtAdjustFuture, txtAdjustFrozen, txtAdjustUnFrozen}) {
        label->clear();
    }
}
