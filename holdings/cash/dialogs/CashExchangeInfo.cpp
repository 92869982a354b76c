// The transfer dialog's figures: the two information boxes with their estimates, the availability read of a unit,
// the refresh of the fund values and the net-value target.
#include <QLabel>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/cash/operation/CashExchangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

// The setting in m_availSide decides for the information boxes and the availability checks alike
// which side's figures are read, so both show the same basis.
bool TfrCashExchange::readCash(TGetAssetInfo& info) {
    return m_availSide.contains(u'1') ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info);
}

// Returns the T+0 available cash, and the T+1 cash and the overdraft text when the caller passes
// pointers for them. A failed read throws instead of returning 0, which would look like a unit
// without cash.
double TfrCashExchange::GetTransferableCash(const QString& fundId, const QString& assetId, const QString& currencyNo,
                                            double* t1, QString* overdraft) {
    TGetAssetInfo info;
    info.FundId = fundId;
    info.AssetId = assetId;
    info.CurrencyNo = currencyNo;
    if (!readCash(info)) {
        throw MavuError(QStringLiteral("取资产单元资金信息失败!"));
    }
    WriteHostLog(5, (m_availSide.contains(u'1') ? QStringLiteral("资金划转判断指令端可用：T+0可用:")
                                                : QStringLiteral("资金划转判断交易端可用：T+0可用:")) +
                        QString::number(info.T0Enable) + QStringLiteral(",T+1可用:") + QString::number(info.T1Enable));
    if (t1) {
        *t1 = info.T1Enable;
    }
    if (overdraft) {
        *overdraft = info.OverDraft;
    }
    return info.T0Enable;
}

void TfrCashExchange::btnToClick() {
    // The single kind, or a released button, leaves the amount free for typing.
    if (!batch() || !btnTo->isChecked()) {
        edtAsset->setEnabled(true);
        edtAsset->setStyleSheet(QString());
        return;
    }
    // With the button pressed, the whole T+0 available cash becomes the amount, and the edit is
    // locked so that it stays at that figure.
    edtAsset->SetAsString(FormatAmount(
        false, GetTransferableCash(fmFund1->GetValue(), fmAsset1->GetValue(), fmDictCurrency->GetValue())));
    edtAsset->setEnabled(false);
    edtAsset->setStyleSheet(QStringLiteral("background-color: palette(light)"));
}

// Reloads the boxes whose pickers are filled. The target is read in m_infoCurrency, which a
// successful LoadSourceCashInfo sets, so the target parts are skipped until a source has been
// loaded once. The last part runs after the source load, so that the target follows a changed
// currency and the preview uses fresh cash on both sides.
void TfrCashExchange::reloadInfo(bool targetFirst) {
    const bool source =
        !fmFund1->GetValue().isEmpty() && !fmAsset1->GetValue().isEmpty() && !fmDictCurrency->GetValue().isEmpty();
    if (targetFirst && !m_infoCurrency.isEmpty()) {
        LoadTargetCashInfo();
    }
    if (source) {
        LoadSourceCashInfo();
    }
    if (!fmFund2->GetValue().isEmpty() && !fmAsset2->GetValue().isEmpty() && !m_infoCurrency.isEmpty()) {
        LoadTargetCashInfo();
        ShowAdjustPreview();
    }
}

// Fills the source box and keeps the cash and currency for the target read and the preview. When
// the read fails, the earlier figures and currency stay.
bool TfrCashExchange::LoadSourceCashInfo() {
    TGetAssetInfo info;
    info.FundId = fmFund1->GetValue();
    info.AssetId = fmAsset1->GetValue();
    info.CurrencyNo = fmDictCurrency->GetValue();
    if (!readCash(info)) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return false;
    }
    txtSourceCash->setText(FormatAmount(false, info.CurrentCash));
    txtSourceT0->setText(FormatAmount(false, info.T0Enable));
    txtSourceT1->setText(FormatAmount(false, info.T1Enable));
    // Without an amount the estimate equals the current cash; ShowAdjustPreview overwrites it.
    txtSourceAfter->setText(FormatAmount(false, info.CurrentCash));
    m_sourceCash = info.CurrentCash;
    m_infoCurrency = info.CurrencyNo;
    return true;
}

bool TfrCashExchange::LoadTargetCashInfo() {
    if (byTarget()) {
        for (QLabel* figure : {txtTargetCash, txtTargetT0, txtTargetT1, txtTargetAfter}) {
            figure->setText(QStringLiteral("获取信息中..."));
        }
        // The refresh comes before the read, so that the figures fetched below are those after it.
        RefreshFundAssets();
    }
    TGetAssetInfo info;
    info.FundId = fmFund2->GetValue();
    info.AssetId = fmAsset2->GetValue();
    info.CurrencyNo = m_infoCurrency;
    if (!readCash(info)) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return false;
    }
    txtTargetCash->setText(FormatAmount(false, info.CurrentCash));
    txtTargetT0->setText(FormatAmount(false, info.T0Enable));
    txtTargetT1->setText(FormatAmount(false, info.T1Enable));
    txtTargetAfter->setText(FormatAmount(false, info.CurrentCash));
    m_targetCash = info.CurrentCash;
    return true;
}

// Runs the refresh procedures for the source fund and, if chosen, the target fund in one block.
// For funds 12 and 15 it calls sp_mavu_refresh_assetday('0',12), sp_mavu_refresh_fundasset(12,'0')
// and then the same pair for 15.
void TfrCashExchange::RefreshFundAssets() {
    QString block = QStringLiteral("begin ");
    QStringList funds = {QString::number(fmFund1->GetValue().toInt())};
    if (!fmFund2->GetValue().isEmpty()) {
        funds.append(QString::number(fmFund2->GetValue().toInt()));
    }
    for (const QString& fund : funds) {
        block += QStringLiteral("sp_mavu_refresh_assetday('0',") + fund +
                 QStringLiteral("); sp_mavu_refresh_fundasset(") + fund + QStringLiteral(",'0'); ");
    }
    block += QStringLiteral("end;");
    WriteHostLog(5, block);
    try {
        ExecuteSQLCmd(block);
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error));
    }
}

// Estimates both units after the transfer from the cash kept at loading: source 1000, target 200
// and amount 300 give 700 and 500. It changes labels only and does not read the cash again.
void TfrCashExchange::ShowAdjustPreview() {
    double amount = FormattedStrToFloat(edtAsset->text());
    if (byTarget()) {
        // Here the edit holds the target and not an amount, so the amount has to be calculated. If
        // that fails it counts as 0 and both estimates show the current cash.
        amount = ComputeTargetValue() ? m_targetValueAmount : 0;
    }
    txtSourceAfter->setText(FormatAmount(false, m_sourceCash - amount));
    txtTargetAfter->setText(FormatAmount(false, amount + m_targetCash));
}

// Works out the amount that brings the source unit to the entered target and leaves it in
// m_targetValueAmount. The result is false when a query throws, and the amount is then 0.
bool TfrCashExchange::ComputeTargetValue() {
    m_targetValueAmount = 0;
    const QString fund = fmFund1->GetValue();
    const QString asset = fmAsset1->GetValue();
    const QString currency = fmDictCurrency->GetValue();
    try {
        // This must run before the two selects, so that they read the values after the refresh.
        m_refreshQuery->ExecSQL();
        // An unchosen fund counts as value 0 without a query; the unit value below does the same
        // when the unit or the currency is empty.
        const double fundValue =
            fund.isEmpty() ? 0
                           : ExecuteSQL(QStringLiteral("select en_fund_value from vfundasset where l_fund_id = ") +
                                        QString::number(fund.toInt()))
                                 .toDouble();
        const double unitValue =
            asset.isEmpty() || currency.isEmpty()
                ? 0
                : ExecuteSQL(QStringLiteral("select en_asset_value from vassetday where l_asset_id = ") +
                             QString::number(asset.toInt()) + QStringLiteral(" and vc_currency_no = ") +
                             QuotedStr(currency))
                      .toDouble();
        m_targetValueAmount = TargetValueAmount(unitValue, fundValue, FormattedStrToFloat(edtAsset->text()));
        WriteHostLog(5, QStringLiteral("btnOK-dAsset:") + QString::number(m_targetValueAmount));
        return true;
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error));
        m_targetValueAmount = 0;
        return false;
    }
}
