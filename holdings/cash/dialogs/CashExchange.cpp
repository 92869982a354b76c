/*
 * Drives the entry form for moving cash from a source asset unit to a target unit, with a second
 * arrangement of the same controls for batch(). The constructor builds and binds all controls,
 * then FormCreate reads the parameters, arranges the form and applies the caller's presets. From
 * there a choice runs downwards: the fund sets dates and currency, and the source unit narrows the
 * target units. m_infoLoaded holds back the handlers' reloads of the cash figures until FormShow
 * has run once. byTarget() decides whether edtAsset is a percentage or an amount.
 */
#include "holdings/cash/dialogs/CashExchange.h"

#include <QCheckBox>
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
#include "framework/templates/PickerLists.h"
#include "holdings/cash/operation/CashExchangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/CachedLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

constexpr double kAmountLimit = 99999999999999.99;
constexpr int kWidth = 560;
// The amount layout is 604 - 564 = 40 higher than the target layout, which does not show
// txtBalance2.
constexpr int kAmountHeight = 604;
constexpr int kTargetHeight = 564;
constexpr int kBatchHeight = 448;

/// The id lists of the statement's rows joined by ','; a row whose list is not one of integers is left out and
/// noted in the host log.
QString checkedIdLists(const QString& sql) {
    // Rows "12,15" and "15,20" give "12,15,15,20". Repeated ids are kept, which does not matter to
    // the callers: they use the result for membership tests and an SQL in list.
    QStringList lists;
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    for (; !query->Eof(); query->Next()) {
        const QString list = query->Fields(0)->AsString().trimmed();
        if (finpubfunc::IsIdList(list)) {
            lists.append(list);
        } else if (!list.isEmpty()) {
            WriteHostLog(0, QStringLiteral("自有银行账户的序号列表有误,不作限制:") + list);
        }
    }
    return lists.join(u',');
}

} // namespace

// The caller's values are stored before any control exists, since the later steps read them.
// bindHandlers connects btnMoveMode and sbt1, which buildControls does not create, so
// buildBatchControls has to run before it. FormCreate comes last because it fills controls and
// calls handlers.
TfrCashExchange::TfrCashExchange(QWidget* owner, int kind, const QString& fundId, const QString& assetId,
                                 const QString& currencyNo, bool allowOtherAccount, bool allowSameAccount,
                                 const QString& menuNo)
    : TQMForm(owner), m_kind(kind), m_presetFundId(fundId), m_presetAssetId(assetId), m_presetCurrencyNo(currencyNo),
      m_allowOtherAccount(allowOtherAccount), m_allowSameAccount(allowSameAccount), m_menuNo(menuNo) {
    setObjectName(QStringLiteral("frCashExchange"));
    setWindowTitle(QStringLiteral("资金划转"));
    buildControls();
    buildBatchControls();
    bindHandlers();
    FormCreate();
}

// Defined here, where TQMQuery is a complete type, because destroying m_refreshQuery needs it.
TfrCashExchange::~TfrCashExchange() = default;

void TfrCashExchange::buildControls() {
    auto* banner = new QLabel(QStringLiteral("资产单元间@JJ@资金的划转"), this);
    fmFund1 = Named(new TfmFund(this), "fmFund1");
    fmFund1->SetCaption(QStringLiteral("@JJ@编号:"));
    fmAsset1 = Named(new TfmAsset(this), "fmAsset1");
    fmAsset1->SetCaption(QStringLiteral("划出资产单元:"));
    btn1 = Named(new QToolButton(this), "btn1");
    btn1->setText(QStringLiteral("划入@JJ@"));
    btn1->setCheckable(true);
    lblFund2 = new QLabel(QStringLiteral("划入@JJ@:"), this);
    fmFund2 = Named(new TfmFund(this), "fmFund2");
    fmAsset2 = Named(new TfmAsset(this), "fmAsset2");
    fmAsset2->SetCaption(QStringLiteral("划入资产单元:"));
    fmDictCurrency = Named(new TfmDictionary(this), "fmDictCurrency");
    fmDictCurrency->SetCaption(QStringLiteral("币种:"));
    lblMoveType = new QLabel(QStringLiteral("划转类型:"), this);
    cboMoveType = Named(new TQmComboBox(this), "cboMoveType");
    // The key before the bar is what the code compares: byTarget and cboMoveTypeChange look for
    // "2", so the keys must not change with the texts.
    cboMoveType->SetItems({QStringLiteral("1|按金额划转"), QStringLiteral("2|按基金净值比例划转")});
    fmDate = Named(new TQmComboBox(this), "fmDate");
    lblEnableDate = new QLabel(QStringLiteral("操作生效日期:"), this);
    dtpEnabelDate = Named(new TQmDateTimePicker(this), "dtpEnabelDate");
    lblPoint = new QLabel(QStringLiteral("操作生效时点:"), this);
    cboPoint = Named(new TQmComboBox(this), "cboPoint");
    // Key and position agree in this list, and the code relies on both: dates are handled with
    // SetItemIndex(0) or (1), while cboPointValidate compares the key "0".
    cboPoint->SetItems({QStringLiteral("0|立即或复核通过后生效"), QStringLiteral("1|日初"), QStringLiteral("2|日终")});
    cbbInfluence = Named(new TQmComboBox(this), "cbbInfluence");
    cbbInfluence->SetItems({QStringLiteral("0|不影响T+0可用"), QStringLiteral("1|增加减少均影响T+0可用"),
                            QStringLiteral("2|仅对减少方向影响T+0可用"), QStringLiteral("3|仅对增加方向影响T+0可用")});
    btnTo = Named(new QToolButton(this), "btnTo");
    btnTo->setText(QStringLiteral("划转金额:"));
    btnTo->setToolTip(QStringLiteral("划转金额"));
    btnTo->setCheckable(true);
    lblAsset = new QLabel(QStringLiteral("划转金额:"), this);
    edtAsset = Named(new TQmEdit(this), "edtAsset");
    edtAsset->SetKind(heCurrency);
    edtAsset->SetThousandSep(true);
    txtBalance2 = Named(new QLabel(this), "txtBalance2");
    fmDictReturn = Named(new TfmDictionary(this), "fmDictReturn");
    fmDictReturn->SetCaption(QStringLiteral("到期自动返还:"));
    fmDictReturn->SetItems(YesNoItems());
    dtpReturnDate = Named(new TQmDateTimePicker(this), "dtpReturnDate");
    fmDictReturnPoint = Named(new TfmDictionary(this), "fmDictReturnPoint");
    fmDictReturnPoint->SetCaption(QStringLiteral("返还时点:"));
    fmDictReturnPoint->SetItems({QStringLiteral("1|日初"), QStringLiteral("2|日终")});
    frmSummary = Named(new TfrmSummary(this), "frmSummary");
    // The labels come in as references to pointers, so the call sets the members themselves. Their
    // names are made from the prefix: "txtSource" and "Cash" give "txtSourceCash".
    const auto figures = [this](const char* group, const QString& title, QLabel*& cash, QLabel*& t0, QLabel*& t1,
                                QLabel*& after, const char* prefix) {
        const QByteArray p(prefix);
        cash = FigureLabel(this, (p + "Cash").constData());
        t0 = FigureLabel(this, (p + "T0").constData());
        t1 = FigureLabel(this, (p + "T1").constData());
        after = FigureLabel(this, (p + "After").constData());
        return FigureGroup(this, group, title,
                           {{QStringLiteral("当前现金余额:"), cash},
                            {QStringLiteral("T+0交易可用:"), t0},
                            {QStringLiteral("T+1交易可用:"), t1},
                            {QStringLiteral("划转后现金余额:"), after}});
    };
    grpSource = figures("grpSource", QStringLiteral("源资产单元资金信息"), txtSourceCash, txtSourceT0, txtSourceT1,
                        txtSourceAfter, "txtSource");
    grpTarget = figures("grpTarget", QStringLiteral("目标资产单元资金信息"), txtTargetCash, txtTargetT0, txtTargetT1,
                        txtTargetAfter, "txtTarget");
    chkPrintBill = Named(new QCheckBox(QStringLiteral("打印划款单"), this), "chkPrintBill");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");

    auto* entry = new QGridLayout;
    // The counter moves on with the last widget of a grid row. btn1 and lblFund2 share one cell,
    // as do lblAsset and btnTo further down; ArrangeLayout hides at least one of each pair,
    // otherwise they would lie on top of each other.
    int row = 0;
    entry->addWidget(fmFund1, row++, 0, 1, 3);
    entry->addWidget(fmAsset1, row++, 0, 1, 3);
    entry->addWidget(btn1, row, 0);
    entry->addWidget(lblFund2, row, 0);
    entry->addWidget(fmFund2, row++, 1, 1, 2);
    entry->addWidget(fmAsset2, row++, 0, 1, 3);
    entry->addWidget(fmDictCurrency, row++, 0, 1, 3);
    entry->addWidget(lblMoveType, row, 0);
    entry->addWidget(cboMoveType, row++, 1, 1, 2);
    entry->addWidget(lblEnableDate, row, 0);
    entry->addWidget(dtpEnabelDate, row, 1);
    entry->addWidget(fmDate, row++, 2);
    entry->addWidget(lblPoint, row, 0);
    entry->addWidget(cboPoint, row, 1);
    entry->addWidget(cbbInfluence, row++, 2);
    entry->addWidget(lblAsset, row, 0);
    entry->addWidget(btnTo, row, 0);
    entry->addWidget(edtAsset, row++, 1, 1, 2);
    entry->addWidget(txtBalance2, row++, 1, 1, 2);
    entry->addWidget(fmDictReturn, row, 0, 1, 2);
    entry->addWidget(dtpReturnDate, row++, 2);
    entry->addWidget(fmDictReturnPoint, row++, 0, 1, 3);
    auto* panels = new QHBoxLayout;
    panels->addWidget(grpSource);
    panels->addWidget(grpTarget);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkPrintBill);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addLayout(entry);
    layout->addLayout(panels);
    layout->addWidget(frmSummary);
    layout->addLayout(buttons);
}

// Supplies the list of fmAsset2 from the units of the fund, minus the excluded ones. An empty
// m_targetIncluded means no limit. For units 12, 15 and 20, an included list of 12 and 15 offers
// those two, while an excluded list of 12 alone offers 15 and 20.
QList<QPair<QString, QString>> TfrCashExchange::targetUnits() const {
    const QString fund = m_sameFund == u"1" ? fmFund1->GetValue() : fmFund2->GetValue();
    QList<QPair<QString, QString>> units;
    for (const RAsset& asset : listedAssets(splitCodes(fund), lmOpRights)) {
        const QString id = QString::number(asset.l_asset_id);
        if (!m_targetExcluded.contains(id) && (m_targetIncluded.isEmpty() || m_targetIncluded.contains(id))) {
            units.append({id, asset.vc_asset_name});
        }
    }
    return units;
}

void TfrCashExchange::bindHandlers() {
    // The picker gets a function instead of a fixed list, so whoever changes the fund or the two
    // target lists has to call Refresh afterwards.
    fmAsset2->SetDataSource([this] { return targetUnits(); });
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn1, &QToolButton::clicked, this, reported([this] { btn1Click(); }));
    connect(btnTo, &QToolButton::clicked, this, reported([this] { btnToClick(); }));
    connect(btnMoveMode, &QPushButton::clicked, this, reported([this] { btnMoveModeClick(); }));
    connect(sbt1, &QToolButton::clicked, this, reported([this] { sbt1Click(); }));
    connect(edtAsset, &QLineEdit::textChanged, this, [this] { edtAssetChange(); });
    fmFund1->setOnValidate([this] { return fmFund1Validate(); });
    fmFund2->setOnValidate([this] { return fmFund2Validate(); });
    fmAsset1->setOnValidate([this] { return fmAsset1Validate(); });
    fmAsset2->setOnValidate([this] { return fmAsset2Validate(); });
    fmDictCurrency->setOnValidate([this] { return fmDictCurrencyValidate(); });
    cboMoveType->setOnChange([this] { cboMoveTypeChange(); });
    dtpEnabelDate->setOnValidate([this] { return dtpEnabelDateValidate(); });
    cboPoint->setOnValidate([this] { return cboPointValidate(); });
    fmDictReturn->setOnChange([this] { fmDictReturnChange(); });
}

// The parameters are read first because ArrangeLayout, targetUnits and restrictTargets depend on
// them. ArrangeLayout precedes cboMoveTypeChange because it sets m_moveTypeShown, which byTarget
// reads when the starting target is looked up.
void TfrCashExchange::FormCreate() {
    m_printSetting = GetSysParameter(60080, "0");
    m_bankSource = GetSysParameter(40711, "2");
    m_sameFund = GetSysParameter(60119, "0");
    m_availSide = GetSysParameter(60604, "0");
    m_changed = false;
    m_moveDirection = 1;
    m_infoLoaded = false;
    for (TfmFund* fund : {fmFund1, fmFund2}) {
        fund->SetListMode(lmOpRights);
    }
    for (TfmAsset* asset : {fmAsset1, fmAsset2, fmAsset3}) {
        asset->SetListMode(lmOpRights);
    }
    frmSummary->sKey1 = QStringLiteral("FundCashMg");
    frmSummary->sKey2 = QStringLiteral("CashExchangeBZ");
    frmSummary->InitRemark();
    frmSummary->SetMaxLength(TransferRemarkRoom());
    frmSummary->LoadRemarks();
    fmDictCurrency->SetItems(CurrenciesInUse());
    ComboSelectFirst(fmDictCurrency);
    ComboSelectFirst(fmDictReturn);
    ComboSelectFirst(fmDictReturnPoint);
    fmDictReturnChange();
    cbbInfluence->SetItemIndex(1);
    cbbInfluence->setEnabled(false);
    m_printRight = MenuRight().GetExtraRight(m_menuNo).contains(u'a');
    ArrangeLayout();
    cboMoveTypeChange();
    // Stays true when no fund was preset. A preset fund that the picker does not take is replaced
    // by the first of the list, and the preset unit and currency, meant for the other fund, are
    // then not applied.
    bool presetKept = true;
    if (!m_presetFundId.isEmpty() && !fmFund1->Items().isEmpty()) {
        fmFund1->SetValue(m_presetFundId);
        presetKept = !fmFund1->GetValue().isEmpty();
        if (!presetKept) {
            ComboSelectFirst(fmFund1);
        }
        // The handler has to run before the unit and the currency are set: it gives fmAsset1 its
        // fund and writes a currency of its own, which would overwrite an earlier preset.
        fmFund1Validate();
        if (presetKept) {
            fmAsset1->SetValue(m_presetAssetId);
            // For a fund with c_multi_currency "0" the handler has locked the currency, and the
            // preset one is ignored.
            if (fmDictCurrency->isEnabled() && !m_presetCurrencyNo.isEmpty()) {
                fmDictCurrency->SetValue(m_presetCurrencyNo);
            }
        }
    } else if (!fmFund1->Items().isEmpty()) {
        ComboSelectFirst(fmFund1);
        fmFund1Validate();
    }
    if (presetKept) {
        fmAsset1Validate();
    }
    // The statement is only prepared here. Both procedures stand in one block, so one execution
    // runs them in this order.
    m_refreshQuery = std::make_unique<TQMQuery>();
    m_refreshQuery->setDatabaseName(GetMainDatabaseName());
    for (const char* line : {"begin", "  sp_mavu_refresh_assetday;", "  sp_mavu_refresh_fundasset;", "end;"}) {
        m_refreshQuery->SQL().Add(QLatin1String(line));
    }
    // What follows concerns the date, the point and the figure groups, which are hidden in batch
    // mode.
    if (batch()) {
        return;
    }
    // Without a fund there is no business date to take, so the server's date stands in.
    dtpEnabelDate->SetDateInt(fmFund1->GetValue().isEmpty() ? DateToDateInt(GetServerDateTime().date())
                                                            : businessDate());
    cboPoint->setEnabled(false);
    if (presetKept && m_availSide.contains(u'1')) {
        const std::pair<QGroupBox*, std::pair<QLabel*, QLabel*>> groups[] = {{grpSource, {txtSourceT0, txtSourceT1}},
                                                                             {grpTarget, {txtTargetT0, txtTargetT1}}};
        // The casts are unchecked. They hold as long as FigureGroup lays its rows out in a
        // QFormLayout with QLabel captions.
        for (const auto& [group, fields] : groups) {
            auto* form = static_cast<QFormLayout*>(group->layout());
            static_cast<QLabel*>(form->labelForField(fields.first))->setText(QStringLiteral("T+0指令可用"));
            static_cast<QLabel*>(form->labelForField(fields.second))->setText(QStringLiteral("T+1指令可用"));
        }
    }
}

void TfrCashExchange::ArrangeLayout() {
    if (batch()) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 lblMoveType, cboMoveType, btn1, lblFund2, fmFund2, fmAsset2, grpSource, grpTarget, cbbInfluence,
                 lblEnableDate, dtpEnabelDate, lblPoint, cboPoint, chkPrintBill, lblAsset}) {
            hidden->hide();
        }
        // A hidden box would keep its state, so it is cleared explicitly.
        chkPrintBill->setChecked(false);
        resize(kWidth, kBatchHeight);
        return;
    }
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{fmDate, btnMoveMode, btnTo, fmAsset3, edtScale, sbt1, lvScale}) {
        hidden->hide();
    }
    m_moveTypeShown = true;
    chkPrintBill->setVisible(m_printSetting == u"1");
    chkPrintBill->setChecked(m_printSetting == u"1");
    cboPoint->SetItemIndex(0);
    if (m_sameFund != u"1") {
        const TqmPackage params(
            OpConfigure().GetOpConfigure(QStringLiteral("FundCashMg"), QStringLiteral("mavuSysMgr.dll")));
        QString change;
        params.GetItem(QStringLiteral("ChangeFund"), change);
        // Only "0" locks the target fund. change starts empty, and an empty answer leaves the fund
        // editable like any other value.
        const bool editable = change != u"0";
        fmFund2->SetReadOnly(!editable);
        btn1->setChecked(editable);
        lblFund2->hide();
    } else {
        btn1->hide();
        fmFund2->SetReadOnly(true);
    }
    for (QLabel* figure : {txtSourceCash, txtSourceT0, txtSourceT1, txtSourceAfter, txtTargetCash, txtTargetT0,
                           txtTargetT1, txtTargetAfter}) {
        figure->clear();
    }
    resize(kWidth, kAmountHeight);
}

// Settles whether the move type is offered: never in batch mode, nor with m_hideMoveType set or
// parameter 60146 at "0". The first figures are loaded here rather than in FormCreate, and a later
// show does not load them again because m_infoLoaded stays set.
void TfrCashExchange::FormShow() {
    TQMForm::FormShow();
    const bool hidden = m_hideMoveType || (!batch() && GetSysParameter(60146, "0") == u"0");
    if (!m_hideMoveType) {
        cboMoveType->SetItemIndex(0);
    }
    m_moveTypeShown = !batch() && !hidden;
    lblMoveType->setVisible(m_moveTypeShown);
    cboMoveType->setVisible(m_moveTypeShown);
    if (!m_infoLoaded && !batch()) {
        reloadInfo(false);
    }
    m_infoLoaded = true;
}

int TfrCashExchange::businessDate() const {
    return FundInfoA(fmFund1->GetValue().toInt()).l_business_date;
}

// A hidden move type counts as a transfer by amount, even if the box still stands on "2".
bool TfrCashExchange::byTarget() const {
    return m_moveTypeShown && cboMoveType->GetAsString() == u"2";
}

// In batch mode the date is the third part of the chosen fmDate entry, as SplitField counts from
// 0.
int TfrCashExchange::effectiveDate() const {
    return batch() ? SplitField(fmDate->currentText(), 2, u'|').toInt() : dtpEnabelDate->DateInt();
}

// The comparison is strict: a transfer on the business date itself is not forward.
bool TfrCashExchange::forward() const {
    return !batch() && dtpEnabelDate->DateInt() > businessDate();
}

QString TfrCashExchange::name(const TfmAsset* picker) const {
    return picker->columnValue(1);
}

// Passes a new source fund on to the controls that depend on it. Outside batch mode the target
// fund follows it, and it must be set before Refresh because targetUnits may read it. A unit is
// chosen only when the picker is left without one.
bool TfrCashExchange::fmFund1Validate() {
    const QString fund = fmFund1->GetValue();
    if (!batch()) {
        fmFund2->SetValue(fund);
        fmAsset2->Refresh();
    }
    fmAsset1->SetFundID(fund);
    fmAsset3->SetFundID(fund);
    if (fmAsset1->GetValue().isEmpty()) {
        ComboSelectFirst(fmAsset1);
    }
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fund, differ);
    fmDate->SetItems(dates);
    // An empty date list gets index -1, which means no selection.
    fmDate->SetItemIndex(dates.isEmpty() ? -1 : 0);
    fmDate->setEnabled(differ);
    const RFundInfo info = FundInfoA(fund.toInt());
    // Enabling first undoes the lock of the fund chosen before; the lock is then set again for
    // batch mode or a fund with c_multi_currency "0". A fund without a currency falls back to CNY.
    fmDictCurrency->setEnabled(true);
    fmDictCurrency->SetValue(info.vc_currency_no.isEmpty() ? QStringLiteral("CNY") : info.vc_currency_no);
    if (batch() || info.c_multi_currency == u"0") {
        fmDictCurrency->setEnabled(false);
    }
    if (batch()) {
        lvScale->clear();
    }
    btnToClick();
    return true;
}

bool TfrCashExchange::fmFund2Validate() {
    fmAsset2->Refresh();
    return true;
}

// Pressing the button unlocks the target fund. Releasing it fills an empty target with the source
// fund and validates both; if either fails, the button goes back to pressed, so a target fund that
// did not pass is not locked in.
void TfrCashExchange::btn1Click() {
    if (btn1->isChecked()) {
        fmFund2->SetReadOnly(false);
        return;
    }
    fmFund2->SetReadOnly(true);
    if (!fmFund1->GetValue().isEmpty() && fmFund2->GetValue().isEmpty()) {
        fmFund2->SetValue(fmFund1->GetValue());
        fmAsset2->Refresh();
    }
    if (!fmFund1->validate() || !fmFund2->validate()) {
        btn1->setChecked(true);
        fmFund2->SetReadOnly(false);
    }
}

// Finds the units that share a bank account row with the source and limits the target list by
// them. The commas around list and number make the match exact: ",12,15," contains ",12,", but
// unit 2 searches for ",2," and does not match.
void TfrCashExchange::restrictTargets() {
    const QString like = QStringLiteral(" from tselfbankaccount where c_status <> '3' and ','||%1||',' like '%,%2,%'");
    QString ids;
    // With "2" the account rows list units directly. Otherwise they list funds, and a second query
    // turns these into the units of those funds; it is skipped without funds, as an empty in list
    // is not valid SQL.
    if (m_bankSource == u"2") {
        ids = checkedIdLists(QStringLiteral("select vc_asset_ids") +
                             like.arg(QStringLiteral("vc_asset_ids"), QString::number(fmAsset1->GetValue().toInt())));
    } else {
        const QString funds =
            checkedIdLists(QStringLiteral("select vc_fund_ids") +
                           like.arg(QStringLiteral("vc_fund_ids"), QString::number(fmFund1->GetValue().toInt())));
        if (!funds.isEmpty()) {
            GetSqlFieldText(QStringLiteral("select a.l_asset_id from tasset a, tfundinfo b where a.l_fund_id = "
                                           "b.l_fund_id and b.l_fund_id in (") +
                                finpubfunc::CheckedIdItems(funds) + u')',
                            0, QStringLiteral(","), ids);
        }
    }
    // With ids "12,15", allowing only the same account leaves just 12 and 15 to choose, and
    // allowing only other accounts removes these two. Allowing both, or finding no ids, sets no
    // limit.
    const bool all = (m_allowSameAccount && m_allowOtherAccount) || ids.isEmpty();
    m_targetIncluded = !all && m_allowSameAccount ? ids.split(u',') : QStringList();
    m_targetExcluded = !all && m_allowOtherAccount ? ids.split(u',') : QStringList();
    fmAsset2->Refresh();
}

// In target mode the percentage starts from the ratio stored for the unit and currency, so the
// user edits the current value. Amount transfers are left alone.
void TfrCashExchange::setStartingTarget() {
    if (!byTarget()) {
        return;
    }
    edtAsset->SetAsFloat(ExecuteSQL(QStringLiteral("select en_ratio from tassetday where l_asset_id = ") +
                                    QString::number(fmAsset1->GetValue().toInt()) +
                                    QStringLiteral(" and vc_currency_no = ") + QuotedStr(fmDictCurrency->GetValue()))
                             .toDouble());
}

// The target list is narrowed before the figures are reloaded, because restrictTargets refreshes
// fmAsset2. In batch mode the rows in lvScale are dropped instead.
bool TfrCashExchange::fmAsset1Validate() {
    if (batch()) {
        lvScale->clear();
    } else {
        restrictTargets();
        setStartingTarget();
    }
    btnToClick();
    if (m_infoLoaded && !batch()) {
        reloadInfo(false);
    }
    return true;
}

bool TfrCashExchange::fmAsset2Validate() {
    if (m_infoLoaded) {
        reloadInfo(true);
    }
    return true;
}

bool TfrCashExchange::fmDictCurrencyValidate() {
    // The ratio is stored per unit and currency, so a new currency needs a new starting value.
    setStartingTarget();
    if (m_infoLoaded && !batch()) {
        reloadInfo(false);
    }
    return true;
}

// Switches edtAsset between a percentage of at most 100 and an amount up to kAmountLimit. Going
// back to amounts writes 0, otherwise a target of 35 percent would stay behind as an amount of 35.
void TfrCashExchange::cboMoveTypeChange() {
    const bool target = cboMoveType->GetAsString() == u"2";
    lblAsset->setText(target ? QStringLiteral("资产目标值(%):") : QStringLiteral("划转金额:"));
    txtBalance2->setVisible(!target);
    edtAsset->SetKind(target ? heNumeric : heCurrency);
    edtAsset->SetNumericPrec(2);
    edtAsset->SetMax(target ? 100 : kAmountLimit);
    edtAsset->setToolTip(target ? QStringLiteral("资产目标值") : QStringLiteral("划转金额"));
    if (!batch()) {
        resize(kWidth, target ? kTargetHeight : kAmountHeight);
    }
    if (target) {
        setStartingTarget();
    } else {
        edtAsset->SetAsFloat(0);
    }
}

// Accepts two dates, the fund's business date and the next trading date from the database. With a
// business date on Friday and the next on Monday, Tuesday is refused as too far, Thursday as too
// early and Saturday as no trading date; the third branch only meets dates between the two.
bool TfrCashExchange::dtpEnabelDateValidate() {
    const int date = dtpEnabelDate->DateInt();
    const int business = businessDate();
    const int next = ExecuteSQL(QStringLiteral("select sf_get_tradedate(a.l_business_date,1,2,'0',a.l_fund_id) "
                                               "from tfundinfo a where a.l_fund_id = ") +
                                QString::number(fmFund1->GetValue().toInt()))
                         .toInt();
    QString refusal;
    if (date > next) {
        refusal = QStringLiteral("远期资金划转只允许进行T+1日资金的划转!");
    } else if (date < business) {
        refusal = QStringLiteral("操作生效日期不允许小于该") + GetFundCaption() + QStringLiteral("的业务日期!");
    } else if (date != next && date != business) {
        refusal = QStringLiteral("所选日期不是交易日期,请重新选择!");
    }
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        dtpEnabelDate->setFocus();
        return false;
    }
    // A later date starts with point "1" and unlocks both boxes; the business date goes back to
    // "0" and locks them. The influence returns to index 1 either way, so an earlier choice is
    // lost when the date is validated again.
    const bool later = date > business;
    cboPoint->SetItemIndex(later ? 1 : 0);
    cboPoint->setEnabled(later);
    cbbInfluence->SetItemIndex(1);
    cbbInfluence->setEnabled(later);
    return true;
}

// Guards the case where the user moves the unlocked point back to "0" while the date differs from
// the business date.
bool TfrCashExchange::cboPointValidate() {
    if (dtpEnabelDate->DateInt() != businessDate() && cboPoint->GetAsString() == u"0") {
        ShowInfoBox(QStringLiteral("远期划转的操作生效时点必须为日初或者日终!"));
        cboPoint->setFocus();
        return false;
    }
    return true;
}

// Any value other than "0" counts as a return. Each change puts the return date back to the
// business date, and choosing "0" also resets the point, so no old choice stays behind in the
// disabled boxes.
void TfrCashExchange::fmDictReturnChange() {
    dtpReturnDate->SetDateInt(GetBusinessDate());
    const bool returns = fmDictReturn->GetValue() != u"0";
    if (!returns) {
        ComboSelectFirst(fmDictReturnPoint);
    }
    dtpReturnDate->setEnabled(returns);
    fmDictReturnPoint->setEnabled(returns);
}

// Also runs when code writes to edtAsset, such as setStartingTarget. Batch mode spreads the new
// total at once. Otherwise the amount in Chinese characters is skipped for a percentage, and the
// preview is renewed for both move types.
void TfrCashExchange::edtAssetChange() {
    if (batch()) {
        txtBalance2->setText(AmountToChinese(FormattedStrToFloat(edtAsset->text())));
        RedistributeAmounts(FormattedStrToFloat(edtAsset->text()));
        return;
    }
    if (!byTarget()) {
        txtBalance2->setText(AmountToChinese(FormattedStrToFloat(edtAsset->text())));
    }
    ShowAdjustPreview();
}
