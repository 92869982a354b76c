#include "holdings/cash/exchange/ExchangeMoneyDlg.h"

#include <QGridLayout>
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
#include "framework/templates/TemplatePublic.h"
#include "holdings/cash/exchange/ExchangeOperation.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"

namespace {

TQmEdit* NumberEdit(QWidget* parent, const char* name, EditKind kind, int decimals, double max) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(kind);
    if (kind == heNumeric) {
        edit->SetNumericPrec(decimals);
    }
    edit->SetThousandSep(kind == heCurrency);
    edit->SetMin(0);
    edit->SetMax(max);
    return edit;
}

/// The code and name of each row of the select, "code|name".
QStringList RowsOf(const QString& sql) {
    QStringList rows;
    FillStringsFromSQL(sql, rows, u'|', 2);
    return rows;
}

} // namespace

TfrExchangeMoneyDlg::TfrExchangeMoneyDlg(QWidget* owner, int businNo, const QString& fundId, const QString& assetId,
                                         const QString& currencyNo)
    : TQMForm(owner), m_checkBusinNo(businNo), m_presetFundId(fundId), m_presetAssetId(assetId),
      m_presetCurrencyNo(currencyNo) {
    setObjectName(QStringLiteral("frExchangeMoneyDlg"));
    setWindowTitle(QStringLiteral("外币兑换"));
    buildControls();
    bindHandlers();
    FormCreate();
}

void TfrExchangeMoneyDlg::buildControls() {
    auto* header = new QLabel(QStringLiteral("把某一币种的现金兑换为另一币种的现金"), this);
    fmFund1 = Named(new TfmFund(this), "fmFund1");
    fmFund1->SetCaption(GetFundCaption() + QStringLiteral("编号:"));
    fmAsset1 = Named(new TfmAsset(this), "fmAsset1");
    fmAsset1->SetCaption(QStringLiteral("资产单元:"));
    fmAsset1->SetListMode(lmOpRights);
    fmDate = Named(new TQmComboBox(this), "fmDate");
    fmSrcCur = Named(new TQmComboBox(this), "fmSrcCur");
    fmDesCur = Named(new TQmComboBox(this), "fmDesCur");
    edtUnitAmount = NumberEdit(this, "edtUnitAmount", heNumeric, 0, 1000000000);
    edtUnitAmount->setReadOnly(true);
    edtRate = NumberEdit(this, "edtRate", heNumeric, 12, 100000000);
    edtSrcBal = NumberEdit(this, "edtSrcBal", heCurrency, 2, 1e15);
    edtFee = NumberEdit(this, "edtFee", heCurrency, 2, 1e15);
    btnDesBal = Named(new QToolButton(this), "btnDesBal");
    btnDesBal->setText(QStringLiteral("目标币种金额:"));
    btnDesBal->setToolTip(QStringLiteral("按下时可手动调整目标币种金额"));
    btnDesBal->setCheckable(true);
    edtDesBal = NumberEdit(this, "edtDesBal", heCurrency, 2, 1000000000);
    edtDesBal->setEnabled(false);
    edtDesBal->setReadOnly(true);
    stxtSrc = Named(new QLabel(this), "stxtSrc");
    stxtDes = Named(new QLabel(this), "stxtDes");
    frmSummary = Named(new TfrmSummary(this), "frmSummary");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");

    auto* grid = new QGridLayout;
    grid->addWidget(fmFund1, 0, 0, 1, 2);
    grid->addWidget(fmAsset1, 1, 0, 1, 2);
    const QList<std::pair<QString, QWidget*>> rows = {{QStringLiteral("发生日期:"), fmDate},
                                                      {QStringLiteral("源币种:"), fmSrcCur},
                                                      {QStringLiteral("目标币种:"), fmDesCur},
                                                      {QStringLiteral("兑换单位"), edtUnitAmount},
                                                      {QStringLiteral("兑换汇率"), edtRate},
                                                      {QStringLiteral("源币种金额"), edtSrcBal},
                                                      {QString(), stxtSrc},
                                                      {QStringLiteral("手续费"), edtFee}};
    int row = 2;
    for (const auto& [caption, control] : rows) {
        grid->addWidget(new QLabel(caption, this), row, 0, Qt::AlignRight);
        grid->addWidget(control, row++, 1);
    }
    grid->addWidget(btnDesBal, row, 0);
    grid->addWidget(edtDesBal, row++, 1);
    grid->addWidget(stxtDes, row, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(grid);
    layout->addWidget(frmSummary);
    layout->addLayout(buttons);
}

void TfrExchangeMoneyDlg::bindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDesBal, &QToolButton::clicked, this, reported([this] { btnDesBalClick(); }));
    fmFund1->setOnValidate([this] { return fmFund1Validate(); });
    for (TQmComboBox* combo : {fmDate, fmSrcCur, fmDesCur}) {
        combo->setOnChange([this] { LoadRate(); });
    }
    connect(edtRate, &QLineEdit::textChanged, this, [this] { edtRateChange(); });
    connect(edtSrcBal, &QLineEdit::textChanged, this, [this] { edtSrcBalChange(); });
    connect(edtDesBal, &QLineEdit::textChanged, this, [this] { edtDesBalChange(); });
}

void TfrExchangeMoneyDlg::FormCreate() {
    m_submitted = false;
    frmSummary->sKey1 = QStringLiteral("ExchangeMg");
    frmSummary->sKey2 = QStringLiteral("ExchangeMoney");
    frmSummary->InitRemark();
    frmSummary->LoadRemarks();
    m_loading = true;
    // The fund rows list their five columns; the box shows the fund's id and name.
    fmFund1->SetShownText([](const QString& item) { return item.section(u'|', 0, 1); });
    fmFund1->SetListColumns(5);
    fmFund1->SetItems(RowsOf(QStringLiteral("select a.l_fund_id,a.vc_fund_name,a.c_fund_status,a.vc_fund_code,"
                                            "a.c_fund_type from tfundinfo a where a.C_MULTI_CURRENCY='1' and ") +
                             qmFundRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("2")) +
                             QStringLiteral(" order by a.l_fund_id")));
    fmAsset1->Refresh();
    fmAsset1->setColumnValue(0, SplitField(fmAsset1->Items().value(0), 0, u'|'));
    const QStringList currencies = RowsOf(QStringLiteral(
        "select a.VC_CURRENCY_NO, a.VC_CURRENCY_NAME from TCurrencyInfo a where a.C_USE_FLAG='1' order by "
        "a.VC_CURRENCY_NO "));
    for (TQmComboBox* combo : {fmSrcCur, fmDesCur}) {
        combo->SetItems(currencies);
        ComboLocateValue(combo, QStringLiteral("0"));
    }
    m_loading = false;
    if (m_presetFundId.isEmpty() || fmFund1->Items().isEmpty()) {
        return;
    }
    fmFund1->SetValue(m_presetFundId);
    if (fmFund1->GetValue().isEmpty() || !fmFund1Validate() || m_presetAssetId.isEmpty() ||
        fmAsset1->Items().isEmpty()) {
        return;
    }
    fmAsset1->SetValue(m_presetAssetId);
    if (!fmAsset1->GetValue().isEmpty() && !m_presetCurrencyNo.isEmpty() && !fmSrcCur->Items().isEmpty()) {
        fmSrcCur->setValueAsString(m_presetCurrencyNo);
        LoadRate();
    }
}

QString TfrExchangeMoneyDlg::exchangeDate() const {
    return fmDate->ColumnText(2);
}

bool TfrExchangeMoneyDlg::fmFund1Validate() {
    fmAsset1->SetFundID(fmFund1->GetValue());
    fmAsset1->setColumnValue(0, SplitField(fmAsset1->Items().value(0), 0, u'|'));
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fmFund1->GetValue(), differ);
    m_loading = true;
    fmDate->SetItems(dates, 0);
    m_loading = false;
    fmDate->setEnabled(differ);
    LoadRate();
    return true;
}

void TfrExchangeMoneyDlg::LoadRate() {
    if (m_loading) {
        return;
    }
    edtUnitAmount->clear();
    edtRate->clear();
    edtDesBal->clear();
    edtUnitAmount->setReadOnly(true);
    const QString source = fmSrcCur->GetAsString();
    const QString target = fmDesCur->GetAsString();
    if (source.isEmpty() || target.isEmpty() || source == target) {
        return;
    }
    const QString sql = ExchangeRateSQL(fmFund1->GetValue(), source, target, exchangeDate());
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        if (query.IsEmpty()) {
            edtUnitAmount->SetAsString(QStringLiteral("1"));
            return;
        }
        edtUnitAmount->SetAsString(query.FieldByName(QStringLiteral("l_unit_amount"))->AsString());
        edtRate->SetAsString(query.FieldByName(QStringLiteral("en_mid_price"))->AsString());
        CalcTargetBalance();
    } catch (const std::exception& error) {
        const QString text = QStringLiteral("查询转换代码失败(ExchangeMoneyDlg)!") + errorMessage(error);
        ShowInfoBox(text);
        WriteHostLog(0, text + QStringLiteral(" The Sql is:") + sql);
    }
}

void TfrExchangeMoneyDlg::CalcTargetBalance() {
    stxtSrc->setText(AmountToChinese(edtSrcBal->GetAsFloat()));
    if (!btnDesBal->isChecked()) {
        edtDesBal->SetAsString(
            ExchangeTargetBalance(edtRate->GetAsString(), edtSrcBal->GetAsString(), edtUnitAmount->GetAsString()));
    }
}

void TfrExchangeMoneyDlg::computeRate() {
    if (edtSrcBal->GetAsString().isEmpty() || FloatEqual(edtUnitAmount->GetAsFloat(), 0)) {
        return;
    }
    const QString rate =
        ExchangeRateOfTarget(edtDesBal->GetAsString(), edtUnitAmount->GetAsString(), edtSrcBal->GetAsString());
    if (!rate.isEmpty()) {
        edtRate->setText(rate);
    }
}

void TfrExchangeMoneyDlg::edtRateChange() {
    if (!btnDesBal->isChecked()) {
        CalcTargetBalance();
    }
}

void TfrExchangeMoneyDlg::edtSrcBalChange() {
    if (btnDesBal->isChecked()) {
        stxtSrc->setText(AmountToChinese(edtSrcBal->GetAsFloat()));
        computeRate();
    } else {
        CalcTargetBalance();
    }
}

void TfrExchangeMoneyDlg::edtDesBalChange() {
    stxtDes->setText(AmountToChinese(edtDesBal->GetAsFloat()));
    if (btnDesBal->isChecked()) {
        computeRate();
    }
}

void TfrExchangeMoneyDlg::btnDesBalClick() {
    if (btnDesBal->isChecked()) {
        if (edtSrcBal->GetAsString().isEmpty()) {
            ShowInfoBox(QStringLiteral("源币种金额不能为空！"));
            btnDesBal->setChecked(false);
            return;
        }
        edtRate->setReadOnly(true);
        edtDesBal->setEnabled(true);
        edtDesBal->setReadOnly(false);
        return;
    }
    edtRate->setReadOnly(false);
    edtDesBal->setEnabled(false);
    edtDesBal->setReadOnly(true);
    LoadRate();
    CalcTargetBalance();
}

bool TfrExchangeMoneyDlg::checkEntry() {
    const auto refuse = [](const QString& text, QWidget* focus) {
        ShowInfoBox(text);
        if (focus) {
            focus->setFocus();
        }
        return false;
    };
    if (fmFund1->GetValue().isEmpty()) {
        return refuse(GetFundCaption() + QStringLiteral("编号不能为空!"),
                      fmFund1->Items().isEmpty() ? nullptr : fmFund1);
    }
    if (exchangeDate().isEmpty()) {
        return refuse(QStringLiteral("发生日期不能为空!"), fmDate);
    }
    if (fmAsset1->GetValue().isEmpty()) {
        return refuse(QStringLiteral("资产单元不能为空!"), fmAsset1->Items().isEmpty() ? nullptr : fmAsset1);
    }
    if (fmSrcCur->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("源币种不能为空!"), fmSrcCur->Items().isEmpty() ? nullptr : fmSrcCur);
    }
    if (fmDesCur->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("目标币种不能为空!"), fmDesCur->Items().isEmpty() ? nullptr : fmDesCur);
    }
    if (FloatEqual(edtUnitAmount->GetAsFloat(), 0)) {
        return refuse(QStringLiteral("转换单位不正确!"), nullptr);
    }
    if (FloatEqual(edtRate->GetAsFloat(), 0)) {
        return refuse(QStringLiteral("兑换汇率不正确"), edtRate);
    }
    if (FloatEqual(edtSrcBal->GetAsFloat(), 0)) {
        return refuse(QStringLiteral("源币种金额不正确"), edtSrcBal);
    }
    if (FloatEqual(edtDesBal->GetAsFloat(), 0)) {
        return refuse(QStringLiteral("目标币种金额不能为零"), nullptr);
    }
    return true;
}

TExchangeRecord TfrExchangeMoneyDlg::entered() const {
    TExchangeRecord entry;
    entry.Date = exchangeDate();
    entry.FundId = fmFund1->GetValue();
    entry.AssetId = fmAsset1->GetValue();
    entry.UnitAmount = edtUnitAmount->GetAsString();
    entry.Rate = edtRate->GetAsString();
    entry.SourceBalance = edtSrcBal->GetAsString();
    entry.TargetBalance = edtDesBal->GetAsString();
    entry.Fee = edtFee->GetAsString();
    entry.SourceCurrency = fmSrcCur->GetAsString();
    entry.TargetCurrency = fmDesCur->GetAsString();
    return entry;
}

void TfrExchangeMoneyDlg::btnOkClick() {
    if (!checkEntry()) {
        return;
    }
    if (m_checkBusinNo != 0) {
        if (CheckReentry()) {
            accept();
        }
        return;
    }
    if (GetSysParameter(20901, "0") == u"1" &&
        !AskYesNo(1, QStringLiteral("您确定要将 ") + SplitField(fmAsset1->SelectedItems().value(0), 1, u'|') +
                         QStringLiteral(" 的 ") + FormatAmount(false, edtSrcBal->GetAsFloat() + edtFee->GetAsFloat()) +
                         u' ' + fmSrcCur->ColumnText(1) + QStringLiteral("转换为 ") +
                         FormatAmount(false, edtDesBal->GetAsFloat()) + fmDesCur->ColumnText(1) +
                         QStringLiteral("吗?"))) {
        return;
    }
    SaveExchange();
    m_submitted = true;
}

bool TfrExchangeMoneyDlg::CheckReentry() {
    try {
        const QString mismatch = ExchangeReentryMismatch(QString::number(m_checkBusinNo), entered());
        if (mismatch.isEmpty()) {
            return true;
        }
        ShowInfoBox(QStringLiteral("复核失败(") + mismatch + u')');
    } catch (const std::exception& error) {
        const QString text = QStringLiteral("查询外币兑换业务失败(ExchangeMoneyDlg)!") + errorMessage(error);
        ShowInfoBox(text);
        WriteHostLog(0, text);
    }
    return false;
}

void TfrExchangeMoneyDlg::SaveExchange() {
    const TExchangeRecord entry = entered();
    const QString refusal = ExchangeOverdraftRefusal(entry.FundId, entry.AssetId, entry.SourceCurrency, entry.Date);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    QString reply;
    if (SendExchangePacket(ExchangeEntryPacket(entry, frmSummary->edtSummary->text().trimmed()), reply) < 0) {
        ShowInfoBox(QStringLiteral("外币兑换操作失败!\r\n") + reply);
        return;
    }
    m_submitted = true;
    QString check;
    TqmPackage(reply).GetItem(QStringLiteral("c_check"), check);
    if (check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
    }
    if (GetSysParameter(20902, "1") == u"1") {
        accept();
    }
    edtSrcBal->clear();
    edtDesBal->clear();
    edtFee->clear();
    frmSummary->LoadRemarks();
    fmFund1->setFocus();
}
