// The packets the fund account dialog sends for the account's default asset unit and combi, field by field in the
// services' order.
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/QmPackage.h"
#include "structure/accounts/AccountEdit.h"
#include "structure/accounts/AccountRequests.h"

namespace {

using Field = std::pair<const char*, const char*>;

void addFields(TqmPackage& packet, std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields) {
        packet.Add(QString::fromLatin1(name), QString::fromLatin1(value));
    }
}

} // namespace

void TAccountEditForm::buildAssetPacket(TqmPackage& packet, const QString& assetNo, const QString& securitiesPassword,
                                        const QString& futuresPassword) const {
    const QString distribution = fmFcType->GetValue();
    const QString branch = fmDicSecuritiesBranch->GetValue();
    const QString account = cbbCapitalAccount->currentText().trimmed();
    AddServiceRequestHead(packet);
    packet.Add(QStringLiteral("l_fund_id"), FundId);
    packet.Add(QStringLiteral("vc_asset_no"), assetNo);
    packet.Add(QStringLiteral("vc_asset_name"), edtAccountName->text());
    packet.Add(QStringLiteral("c_asset_status"), QStringLiteral("1"));
    if (distribution == u"1" || distribution == u"3") {
        packet.Add(QStringLiteral("l_securities_branch"), branch);
        packet.Add(QStringLiteral("vc_capital_account"), account);
        packet.Add(QStringLiteral("vc_capital_password"), securitiesPassword);
        packet.Add(QStringLiteral("l_securities_branch_qh"), QStringLiteral("0"));
        packet.Add(QStringLiteral("vc_capital_account_qh"), QString());
        packet.Add(QStringLiteral("vc_capital_password_qh"), futuresPassword);
    } else {
        packet.Add(QStringLiteral("l_securities_branch_qh"), branch);
        packet.Add(QStringLiteral("vc_capital_account_qh"), account);
        packet.Add(QStringLiteral("vc_capital_account"), QString());
        packet.Add(QStringLiteral("vc_capital_password_qh"), futuresPassword);
        packet.Add(QStringLiteral("l_securities_branch"), QStringLiteral("0"));
        packet.Add(QStringLiteral("vc_capital_account"), QString());
        packet.Add(QStringLiteral("vc_capital_password"), securitiesPassword);
    }
    packet.Add(QStringLiteral("vc_remarks"), edtMemo->text());
    addFields(packet, {{"c_asset_status", "1"},
                       {"l_local_custodian", "0"},
                       {"l_fc_Amount", "0"},
                       {"en_ratio", "0"},
                       {"en_futures_prepare", "0"},
                       {"c_overdraft", "2"},
                       {"vc_invest_overdraft", ""},
                       {"vc_instr_branch_organ", ""},
                       {"c_futuer_liquidation", "1"},
                       {"c_invest_area", "1"},
                       {"c_third_party_custody", "0"}});
    packet.Add(QStringLiteral("C_CREDIT_ASSET"), distribution == u"3"   ? QStringLiteral("1")
                                                 : distribution == u"4" ? QStringLiteral("3")
                                                                        : QStringLiteral("0"));
    addFields(packet, {{"c_branch_adjust_flag", "1"},
                       {"c_branch_adjust_flag_qh", "1"},
                       {"c_instr_auto", "3"},
                       {"c_future_instr_auto", "3"},
                       {"c_entrust_auto", "0"},
                       {"c_future_entrust_auto", "0"},
                       {"c_rqn_trade", "0"},
                       {"vc_bank_name", ""},
                       {"vc_account_name", ""},
                       {"vc_bank_account", ""},
                       {"vc_intrabank_no", ""},
                       {"vc_pay_no", ""},
                       {"vc_bank_linkman", ""},
                       {"vc_bank_phone", ""},
                       {"vc_bank_fax", ""},
                       {"vc_provincecode", ""},
                       {"vc_city", ""},
                       {"c_asset_type", "0"},
                       {"c_trust", "0"},
                       {"vc_fa_account_no", ""},
                       {"c_cash_pool", "0"}});
    packet.Add(QStringLiteral("l_account_id"), AccountId);
    packet.Add(QStringLiteral("c_is_account"), QStringLiteral("1"));
}

void TAccountEditForm::buildCombiPacket(TqmPackage& packet, const QString& combiNo) const {
    AddServiceRequestHead(packet);
    packet.Add(QStringLiteral("l_fund_id"), FundId);
    packet.Add(QStringLiteral("l_asset_id"), DefaultAssetId);
    packet.Add(QStringLiteral("vc_combi_no"), combiNo);
    packet.Add(QStringLiteral("vc_combi_name"), edtAccountName->text());
    packet.Add(QStringLiteral("vc_remark"), edtMemo->text());
    addFields(packet, {{"c_combi_class", "1"},
                       {"l_param_id", "-1"},
                       {"en_fund_value_ratio", "0"},
                       {"l_exponent_id", "0"},
                       {"l_bid_combi_id", "-1"},
                       {"l_bail_combi_id", "-1"},
                       {"c_invest_type", "1"}});
    packet.Add(QStringLiteral("vc_stocktype_right"), fmStockType->GetValue());
    addFields(packet, {{"vc_entrdire_right", ""}, {"vc_combi_identifier", ""}});
    packet.Add(QStringLiteral("vc_permit_market"), fmdicpermitmarket->GetValue());
    packet.Add(QStringLiteral("vc_permit_busin_class"), businessClasses());
    addFields(packet, {{"l_exponent_id", ""},
                       {"c_futures_invest_type", "a"},
                       {"vc_ws_tradelevel", ""},
                       {"vc_wx_tradelevel", ""},
                       {"vc_apply_busin_class", ""},
                       {"c_fair_trade", "0"},
                       {"c_combi_type", "1"}});
}
