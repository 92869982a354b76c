#include "holdings/cash/dialogs/CashFrozenDlg.h"

#include <QEvent>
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
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr double kAmountLimit = 99999999999999.99;
constexpr int kForever = 99991231;

TQmEdit* AmountEdit(QWidget* parent, const char* name, int length) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(heCurrency);
    edit->SetThousandSep(true);
    edit->SetMax(kAmountLimit);
    edit->SetMin(0);
    edit->SetMaxLength(length);
    return edit;
}

/// The rounded value with its sign: the absolute value rounded to 2 decimals.
double SignedRound(double value) {
    const double rounded = RoundByMode(2, 0, std::abs(value));
    return value < 0 ? -rounded : rounded;
}

} // namespace

TfrCashFrozenDlg::TfrCashFrozenDlg(QWidget* owner, const QString& fundId, const QString& assetId,
                                   const QString& currencyNo)
    : TQMForm(owner), m_presetFundId(fundId), m_presetAssetId(assetId), m_presetCurrencyNo(currencyNo) {
    setObjectName(QStringLiteral("frCashFrozenDlg"));
    setWindowTitle(QStringLiteral("资金冻结解冻"));
    buildControls();
    bindHandlers();
    FormCreate();
}

void TfrCashFrozenDlg::buildControls() {
    lblBanner = Named(new QLabel(this), "lblBanner");
    cboType = Named(new TQmComboBox(this), "cboType");
    fmFund1 = Named(new TfmFund(this), "fmFund1");
    fmFund1->SetCaption(QStringLiteral("@JJ@编号:"));
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("发生日期:"));
    fmAsset1 = Named(new TfmAsset(this), "fmAsset1");
    fmAsset1->SetCaption(QStringLiteral("资产单元:"));
    fmDictCurrency = Named(new TfmDictionary(this), "fmDictCurrency");
    fmDictCurrency->SetCaption(QStringLiteral("币种:"));
    dtpStart = Named(new TQmDateTimePicker(this), "dtpStart");
    dtpReturn = Named(new TQmDateTimePicker(this), "dtpReturn");
    btnMode = Named(new QToolButton(this), "btnMode");
    btnMode->setText(QStringLiteral(" 操作失效日期:"));
    btnMode->setCheckable(true);
    lbl4 = Named(new QLabel(QStringLiteral("冻结金额:"), this), "lbl4");
    edtAsset = AmountEdit(this, "edtAsset", 18);
    txtBalance = Named(new QLabel(this), "txtBalance");
    btnTo = Named(new QToolButton(this), "btnTo");
    btnTo->setText(QStringLiteral("冻结到金额:"));
    btnTo->setCheckable(true);
    edtToAsset = AmountEdit(this, "edtToAsset", 17);
    edtToAsset->setEnabled(false);
    cboEnableFlag = Named(new TQmComboBox(this), "cboEnableFlag");
    cboEnableFlag->SetItems({QStringLiteral("0|到期后不影响可用"), QStringLiteral("1|到期后影响可用")});
    cbbInfluence = Named(new TQmComboBox(this), "cbbInfluence");
    cbbInfluence->SetItems({QStringLiteral("0|不影响T+0可用"), QStringLiteral("1|影响T+0可用")});
    frmSummary = Named(new TfrmSummary(this), "frmSummary");
    txtCurCash = FigureLabel(this, "txtCurCash");
    txtT0Enable = FigureLabel(this, "txtT0Enable");
    txtT1Enable = FigureLabel(this, "txtT1Enable");
    txtFrozenCash = FigureLabel(this, "txtFrozenCash");
    txtUnFrozenCash = FigureLabel(this, "txtUnFrozenCash");
    grpInfo = FigureGroup(this, "grpInfo", QStringLiteral("资金信息"),
                          {{QStringLiteral("当前现金:"), txtCurCash},
                           {QStringLiteral("T+0交易可用:"), txtT0Enable},
                           {QStringLiteral("T+1交易可用:"), txtT1Enable},
                           {QStringLiteral("冻结金额:"), txtFrozenCash},
                           {QStringLiteral("解冻金额:"), txtUnFrozenCash}});
    txtAdjustFrozen = FigureLabel(this, "txtAdjustFrozen");
    txtAdjustUnFrozen = FigureLabel(this, "txtAdjustUnFrozen");
    grpAdjust =
        FigureGroup(this, "grpAdjust", QStringLiteral("预估调整后资金信息"),
                    {{QStringLiteral("冻结金额:"), txtAdjustFrozen}, {QStringLiteral("解冻金额:"), txtAdjustUnFrozen}});
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");

    auto* entry = new QGridLayout;
    const QList<std::pair<QWidget*, QWidget*>> rows = {
        {new QLabel(QStringLiteral("调整类型:"), this), cboType},
        {nullptr, fmFund1},
        {nullptr, fmDate},
        {nullptr, fmAsset1},
        {nullptr, fmDictCurrency},
        {new QLabel(QStringLiteral("操作生效日期:"), this), dtpStart},
        {btnMode, dtpReturn},
        {lbl4, edtAsset},
        {nullptr, txtBalance},
        {btnTo, edtToAsset},
        {new QLabel(QStringLiteral("到期可用标志:"), this), cboEnableFlag},
        {new QLabel(QStringLiteral("T+0可用影响:"), this), cbbInfluence}};
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].first) {
            entry->addWidget(rows[row].first, row, 0, Qt::AlignRight);
            entry->addWidget(rows[row].second, row, 1);
        } else {
            entry->addWidget(rows[row].second, row, 0, 1, 2);
        }
    }
    auto* panels = new QHBoxLayout;
    panels->addWidget(grpInfo);
    panels->addWidget(grpAdjust);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBanner);
    layout->addLayout(entry);
    layout->addWidget(frmSummary);
    layout->addLayout(panels);
    layout->addLayout(buttons);
}

void TfrCashFrozenDlg::bindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnMode, &QToolButton::clicked, this, reported([this] { btnModeClick(); }));
    connect(btnTo, &QToolButton::clicked, this, reported([this] { btnToClick(); }));
    cboType->setOnChange([this] { cboTypeChange(); });
    fmFund1->setOnValidate([this] { return fmFund1Validate(); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    fmAsset1->setOnValidate([this] { return fmAsset1Validate(); });
    fmDictCurrency->setOnValidate([this] { return fmDictCurrencyValidate(); });
    connect(edtAsset, &QLineEdit::textChanged, this, [this] { edtAssetChange(); });
    connect(edtToAsset, &QLineEdit::textChanged, this, [this] { edtToAssetChange(); });
    edtAsset->installEventFilter(this);
    edtToAsset->installEventFilter(this);
}

bool TfrCashFrozenDlg::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        if (watched == edtAsset) {
            m_editingAmount = in;
        } else if (watched == edtToAsset) {
            m_editingTarget = in;
        }
    }
    return TQMForm::eventFilter(watched, event);
}

void TfrCashFrozenDlg::FormCreate() {
    m_counterLinkage = GetSysParameter(60301, 0);
    m_forwardNoT0Influence = GetSysParameter(60404, 0);
    fmFund1->SetListMode(lmOpRights);
    fmAsset1->SetListMode(lmOpRights);
    m_changed = m_editingAmount = m_editingTarget = false;
    frmSummary->sKey1 = QStringLiteral("FundCashMg");
    frmSummary->sKey2 = QStringLiteral("CashFrozenBZ");
    frmSummary->InitRemark();
    frmSummary->LoadRemarks();
    fmDictCurrency->SetItems(CurrenciesInUse());
    fmDictCurrency->setColumnValue(0, SplitField(fmDictCurrency->Items().value(0), 0, u'|'));
    fmFund1->setColumnValue(0, SplitField(fmFund1->Items().value(0), 0, u'|'));
    fmFund1Validate();
    ComboSelectFirst(cboEnableFlag);
    const int today = GetServerDateTime().date().toString(QStringLiteral("yyyyMMdd")).toInt();
    dtpStart->SetDateInt(today);
    dtpReturn->SetDateInt(today);
    m_enablePoint = QStringLiteral("0");
    cbbInfluence->SetItemIndex(1);
    cbbInfluence->setEnabled(false);
    if (!m_presetFundId.isEmpty() && !fmFund1->Items().isEmpty()) {
        fmFund1->SetValue(m_presetFundId);
        if (fmFund1->GetValue().isEmpty()) {
            fmFund1->setColumnValue(0, SplitField(fmFund1->Items().value(0), 0, u'|'));
            fmFund1Validate();
        } else {
            fmFund1Validate();
            if (!m_presetAssetId.isEmpty()) {
                fmAsset1->SetValue(m_presetAssetId);
            }
            if (fmDictCurrency->isEnabled() && !m_presetCurrencyNo.isEmpty()) {
                fmDictCurrency->SetValue(m_presetCurrencyNo);
            }
        }
    }
    m_infoLoaded = false;
}

void TfrCashFrozenDlg::FormShow() {
    TQMForm::FormShow();
    const QString fundWord = GetFundCaption();
    fmFund1->SetCaption(ReplaceFundWord(fmFund1->GetCaption()));
    const QString kind = IsFreeze ? QStringLiteral("冻结") : QStringLiteral("解冻");
    cboType->SetItems({QStringLiteral("1|资金") + kind, QStringLiteral("2|远期") + kind});
    btnMode->setToolTip(QStringLiteral("按下时对") + kind + QStringLiteral("金额进行强增强减操作"));
    btnTo->setToolTip(QStringLiteral("按下时输入操作后的") + kind + QStringLiteral("金额"));
    edtToAsset->setAccessibleName(kind + QStringLiteral("目标金额"));
    edtAsset->setAccessibleName(kind + QStringLiteral("金额"));
    lblBanner->setText(fundWord + QStringLiteral("资金的") + kind);
    setWindowTitle(QStringLiteral("资金") + kind);
    cboType->SetItemIndex(0);
    cboTypeChange();
    cboType->setFocus();
    for (QLabel* label :
         {txtCurCash, txtT0Enable, txtT1Enable, txtFrozenCash, txtUnFrozenCash, txtAdjustFrozen, txtAdjustUnFrozen}) {
        label->clear();
    }
    if (!m_infoLoaded && allChosen()) {
        LoadCashInfo(true);
    }
    m_infoLoaded = true;
}

bool TfrCashFrozenDlg::forward() const {
    return cboType->currentIndex() == 1;
}

bool TfrCashFrozenDlg::allChosen() const {
    return !fmFund1->GetValue().isEmpty() && !fmAsset1->GetValue().isEmpty() && !fmDictCurrency->GetValue().isEmpty();
}

QString TfrCashFrozenDlg::typeName() const {
    return SplitField(cboType->currentText(), 1, u'|');
}

QString TfrCashFrozenDlg::amountLabel() const {
    return IsFreeze ? QStringLiteral("冻结金额:") : QStringLiteral("解冻金额:");
}

void TfrCashFrozenDlg::cboTypeChange() {
    dtpReturn->setEnabled(true);
    if (forward()) {
        btnTo->setChecked(false);
        btnTo->setEnabled(false);
        btnMode->setChecked(false);
        btnMode->hide();
        m_enablePoint = QStringLiteral("1");
        cbbInfluence->setEnabled(true);
        if (m_forwardNoT0Influence == 1) {
            cbbInfluence->SetItemIndex(0);
        }
    } else {
        btnTo->setEnabled(true);
        btnMode->show();
        m_enablePoint = QStringLiteral("0");
        cbbInfluence->SetItemIndex(1);
        cbbInfluence->setEnabled(false);
    }
    SetTypeDefaults();
    btnModeClick();
    btnToClick();
}

void TfrCashFrozenDlg::SetTypeDefaults() {
    lbl4->setText(amountLabel());
    const QString toCaption = IsFreeze ? QStringLiteral("冻结到金额:") : QStringLiteral("解冻到金额:");
    if (!forward()) {
        dtpStart->SetDateInt(fmDate->columnValue(2).toInt());
        dtpStart->setEnabled(false);
        if (!btnMode->isChecked()) {
            dtpReturn->SetDateInt(dtpStart->DateInt());
        }
        ComboSelectFirst(cboEnableFlag);
        btnTo->setText(toCaption);
        btnToClick();
        return;
    }
    dtpStart->setEnabled(true);
    if (!fmFund1->GetValue().isEmpty()) {
        const QDate business = QDate::fromString(
            QString::number(FundInfoA(fmFund1->GetValue().toInt()).l_business_date), QStringLiteral("yyyyMMdd"));
        dtpStart->SetDateInt(business.addDays(1).toString(QStringLiteral("yyyyMMdd")).toInt());
    }
    dtpReturn->SetDateInt(dtpStart->DateInt());
    ComboSelectFirst(cboEnableFlag);
    btnTo->setText(toCaption);
}

void TfrCashFrozenDlg::btnModeClick() {
    if (btnMode->isChecked()) {
        dtpReturn->SetDateInt(kForever);
        dtpReturn->setEnabled(false);
        edtAsset->SetMin(-kAmountLimit);
        return;
    }
    dtpReturn->SetDateInt(dtpStart->DateInt());
    dtpReturn->setEnabled(true);
    if (!edtAsset->text().isEmpty() && FormattedStrToFloat(edtAsset->text()) < 0) {
        edtAsset->SetAsFloat(std::abs(FormattedStrToFloat(edtAsset->text())));
    }
    edtAsset->SetMin(0);
}

void TfrCashFrozenDlg::btnToClick() {
    if (btnTo->isChecked()) {
        edtToAsset->setEnabled(true);
        LoadFrozenBalances();
        SyncAmounts(TAmountEntry::Target);
        return;
    }
    edtToAsset->clear();
    edtToAsset->setEnabled(false);
}

void TfrCashFrozenDlg::LoadFrozenBalances() {
    m_currentFrozen = m_currentUnfrozen = 0;
    const int date = fmDate->columnValue(2).toInt();
    if (!allChosen() || date == 0) {
        return;
    }
    QString sql;
    try {
        QString msg;
        QString table = GetHisTableName(QStringLiteral("tassetday"), QString::number(fmFund1->GetValue().toInt()), date,
                                        date, msg, false);
        if (table.isEmpty()) {
            table = QStringLiteral("tassetday");
        }
        sql = QStringLiteral("select en_frozen_balance,en_unfrozen_balance from ") + table +
              QStringLiteral(" where l_asset_id=") + QString::number(fmAsset1->GetValue().toInt()) +
              QStringLiteral(" and nvl(vc_currency_no,'CNY')=") + QuotedStr(fmDictCurrency->GetValue()) +
              QStringLiteral(" and l_date=") + QString::number(date);
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        if (!query.IsEmpty()) {
            m_currentFrozen = query.Fields(0)->AsFloat();
            m_currentUnfrozen = query.FieldByName(QStringLiteral("en_unfrozen_balance"))->AsFloat();
        }
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("取冻结解冻金额失败！\r\n") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("取冻结解冻金额失败！") + errorMessage(error) + QStringLiteral(" The Sql is:") +
                         sql);
    }
}

void TfrCashFrozenDlg::SyncAmounts(TAmountEntry typed) {
    if (forward()) {
        return;
    }
    const double base = IsFreeze ? m_currentFrozen : m_currentUnfrozen;
    if (typed == TAmountEntry::Target) {
        if (edtToAsset->text().trimmed().isEmpty()) {
            edtAsset->clear();
            return;
        }
        bool valid = false;
        const double target = RemoveThousandSep(edtToAsset->text()).toDouble(&valid);
        if (!valid) {
            edtAsset->clear();
            return;
        }
        edtAsset->SetMin(-kAmountLimit);
        edtAsset->SetAsFloat(SignedRound(target - base));
        return;
    }
    bool valid = false;
    const double amount = RemoveThousandSep(edtAsset->text()).toDouble(&valid);
    if (!valid) {
        edtToAsset->clear();
        return;
    }
    edtToAsset->SetAsFloat(SignedRound(base + amount));
}

void TfrCashFrozenDlg::edtAssetChange() {
    txtBalance->setText(AmountToChinese(FormattedStrToFloat(edtAsset->text())));
    if (m_editingAmount && btnTo->isChecked()) {
        SyncAmounts(TAmountEntry::Adjustment);
    }
    ShowAdjustPreview(TAmountEntry::Adjustment);
}

void TfrCashFrozenDlg::edtToAssetChange() {
    if (m_editingTarget) {
        SyncAmounts(TAmountEntry::Target);
    }
    ShowAdjustPreview(TAmountEntry::Target);
}

void TfrCashFrozenDlg::ShowAdjustPreview(TAmountEntry typed) {
    const bool target = typed == TAmountEntry::Target;
    const double value = FormattedStrToFloat(target ? edtToAsset->text() : edtAsset->text());
    QLabel* shown = IsFreeze ? txtAdjustFrozen : txtAdjustUnFrozen;
    const double base = IsFreeze ? m_infoFrozen : m_infoUnfrozen;
    shown->setText(FormatAmount(false, target ? value : value + base));
}

void TfrCashFrozenDlg::LoadCashInfo(bool load) {
    if (!load) {
        return;
    }
    TGetAssetInfo info;
    info.FundId = fmFund1->GetValue();
    info.AssetId = fmAsset1->GetValue();
    info.CurrencyNo = fmDictCurrency->GetValue();
    if (!GetAssetCashInfo(info)) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return;
    }
    const std::pair<QLabel*, double> figures[] = {{txtCurCash, info.CurrentCash},    {txtT0Enable, info.T0Enable},
                                                  {txtT1Enable, info.T1Enable},      {txtFrozenCash, info.Frozen},
                                                  {txtUnFrozenCash, info.Unfrozen},  {txtAdjustFrozen, info.Frozen},
                                                  {txtAdjustUnFrozen, info.Unfrozen}};
    for (const auto& [label, value] : figures) {
        label->setText(FormatAmount(false, value));
    }
    m_infoFrozen = info.Frozen;
    m_infoUnfrozen = info.Unfrozen;
}

bool TfrCashFrozenDlg::fmFund1Validate() {
    const RFundInfo fund = FundInfoA(fmFund1->GetValue().toInt());
    fmAsset1->SetFundID(fmFund1->GetValue());
    fmAsset1->setColumnValue(0, SplitField(fmAsset1->Items().value(0), 0, u'|'));
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fmFund1->GetValue(), differ);
    fmDate->SetItems(dates);
    if (!dates.isEmpty()) {
        fmDate->setColumnValue(2, SplitField(dates.first(), 2, u'|'));
    }
    fmDate->setEnabled(differ);
    fmDictCurrency->setEnabled(true);
    fmDictCurrency->SetValue(fund.vc_currency_no.isEmpty() ? QStringLiteral("CNY") : fund.vc_currency_no);
    fmDictCurrency->setEnabled(fund.c_multi_currency != u"0");
    SetTypeDefaults();
    return true;
}

bool TfrCashFrozenDlg::fmDateValidate() {
    SetTypeDefaults();
    return true;
}

void TfrCashFrozenDlg::unitChosen() {
    btnToClick();
    if (!m_infoLoaded || !allChosen()) {
        return;
    }
    LoadCashInfo(true);
    ShowAdjustPreview(btnTo->isChecked() ? TAmountEntry::Target : TAmountEntry::Adjustment);
    WriteHostLog(5, QStringLiteral("TfrCashFrozenDlg刷新资产单元资金信息"));
}

bool TfrCashFrozenDlg::fmAsset1Validate() {
    unitChosen();
    return true;
}

bool TfrCashFrozenDlg::fmDictCurrencyValidate() {
    unitChosen();
    return true;
}
