// The asset unit dialog's field rules: branches and their capital accounts, passwords, the uniqueness checks and
// the checks of a page change.
#include <initializer_list>

#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/TemplateLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/AssetOpt.h"
#include "structure/FundStructurePublic.h"
#include "structure/common/AssetOptControls.h"
#include "structure/common/AssetOptSQL.h"

namespace {

const QString kPlaceholder = QStringLiteral("qingshuru!");

/// One sub-account side of the dialog: its branch picker, capital account list and two password edits.
struct BranchSide {
    TfmListFrame* branch;
    TfmListFrame* otherBranch;
    TQmComboBox* account;
    TQmEdit* password;
    TQmEdit* confirmation;
    TfmListFrame* adjust;
};

void setGreyed(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
}

bool listed(const TQmComboBox* list, const QString& account) {
    return FindRowByColumn(account, list->Items(), 0, u'|') >= 0;
}

} // namespace

QString TfrmAssetOpt::GetBranchListSQL(const QString& fundId, const QString& brokerType) {
    return AssetBranchListSQL(fundId, brokerType, GetLoginOrgID());
}

void TfrmAssetOpt::connectRules() {
    fmDicSecuritiesBranch->setOnChange(reported([this] { fmDicSecuritiesBranchChange(true); }));
    fmdctFuture->setOnChange(reported([this] { fmdctFutureChange(true); }));
    fmDicSecuritiesBranch->setOnValidate([this] { return fmDicSecuritiesBranchValidate(); });
    fmdctFuture->setOnValidate([this] { return fmdctFutureValidate(); });
    cbbCapitalAccount->setOnChange(reported([this] { cbbCapitalAccountChange(); }));
    cbbFutureCapital->setOnChange(reported([this] { cbbFutureCapitalChange(); }));
    cbbCapitalAccount->setOnValidate([this] { return cbbCapitalAccountValidate(); });
    cbbFutureCapital->setOnValidate([this] { return cbbFutureCapitalValidate(); });
    edtCapitalPassword1->setOnChange([this] { edtCapitalPassword2->clear(); });
    edtFuturePassword1->setOnChange([this] { edtFuturePassword2->clear(); });
    edtCapitalPassword2->setOnValidate([this] { return edtCapitalPassword2Validate(); });
    edtFuturePassword2->setOnValidate([this] { return edtFuturePassword2Validate(); });
    edtassetno->setOnValidate([this] { return edtassetnoValidate(); });
    edtFaAccount->setOnValidate([this] { return edtFaAccountValidate(); });
    fmCashPool->setOnValidate([this] { return fmCashPoolValidate(); });
    fmc_rqn_trade->setOnValidate([this] { return fmc_rqn_tradeValidate(); });
    fmDctAssetStatus->setOnChange(reported([this] { fmDctAssetStatusChange(); }));
    fmDictInvArea->setOnChange(reported([this] { fmDictInvAreaChange(); }));
    fmDctProvinceCode->setOnChange(reported([this] { fmDctProvinceCodeChange(); }));
    fmdicCredit->setOnValidate([this] { return fmdicCreditValidate(); });
    // Digits and '-' only; backspace and enter are editing keys the validator leaves alone.
    edtBankAccount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), edtBankAccount));
    connectMarginRules();
}

void TfrmAssetOpt::fmDicSecuritiesBranchChange(bool byOperator) {
    const BranchSide side{fmDicSecuritiesBranch, fmdctFuture,         cbbCapitalAccount,
                          edtCapitalPassword1,   edtCapitalPassword2, fmInAjust};
    branchChanged(side.branch, side.otherBranch, side.account, side.password, side.confirmation, side.adjust,
                  byOperator, byOperator, QString());
}

void TfrmAssetOpt::fmdctFutureChange(bool byOperator) {
    branchChanged(fmdctFuture, fmDicSecuritiesBranch, cbbFutureCapital, edtFuturePassword1, edtFuturePassword2,
                  fmFutrueAjust, byOperator, true, QStringLiteral(" vc_capital_account_qh"));
    showCurrencyPicker();
}

void TfrmAssetOpt::branchChanged(TfmListFrame* branch, TfmListFrame* otherBranch, TQmComboBox* account,
                                 TQmEdit* password, TQmEdit* confirmation, TfmListFrame* adjust, bool byOperator,
                                 bool emptyAccount, const QString& accountColumn) {
    otherBranch->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{password, confirmation, account}) {
        setGreyed(control, false);
    }
    if (emptyAccount) {
        password->clear();
        confirmation->clear();
        account->setEditText(QString());
    }
    const QString chosen = branch->GetValue();
    if (chosen != u"0" && !chosen.isEmpty()) {
        otherBranch->setEnabled(false);
        setGreyed(account, true);
        if (byOperator) {
            account->SetItems({});
            account->setEditText(QString());
        }
        adjust->setEnabled(true);
        if (m_rightPasswords) {
            setGreyed(password, true);
            setGreyed(confirmation, true);
        }
    } else {
        adjust->setEnabled(false);
        adjust->SetValue(QStringLiteral("0"));
    }
    if (!chosen.isEmpty()) {
        const QString typed = account->currentText();
        QStringList accounts;
        for (const auto query = ExecuteSQLQuery(CounterAccountListSQL(chosen, m_orgId, accountColumn)); !query->Eof();
             query->Next()) {
            accounts.append(query->Fields(0)->AsString());
        }
        account->SetItems(accounts);
        account->setEditText(typed);
    }
}

bool TfrmAssetOpt::branchMoveAllowed(TfmListFrame* branch, const QString& loadedItem, bool derivative) {
    if (Mode != TEditMode::Modify || !GetSysParameter(61097, true)) {
        return true;
    }
    const QString chosen = branch->GetValue();
    if ((loadedItem == u"0") == (chosen == u"0")) {
        return true;
    }
    const QString seats = QryFieldToString(
        QStringLiteral("select s.vc_seat_id from ttradeseat t, tseat s, tcombi c, tsecuritiesbranch b, "
                       "tsecuritiesbranch h where t.l_basecombi_id = c.l_combi_id    and s.c_market_no = "
                       "t.c_market_no   and s.vc_seat_id = t.vc_seat_id   and instr(','||s.l_securities_branch||',', "
                       "','||h.l_serial_no||',') >0   and h.c_distribution <> b.c_distribution   and ") +
            (derivative ? QStringLiteral("t.c_market_no = '7'") : QStringLiteral("instr('12', t.c_market_no) > 0")) +
            QStringLiteral("   and c.l_asset_id = ") + Key + QStringLiteral("   and b.l_serial_no = ") + chosen,
        0, QStringLiteral(","));
    if (seats.isEmpty()) {
        return true;
    }
    ShowInfoBox(QStringLiteral("该资产单元下组合使用的交易席位[") + seats +
                (derivative ? QStringLiteral("]对应的营业部分仓属性与期货营业部[")
                            : QStringLiteral("]对应的营业部分仓属性与营业部[")) +
                chosen + QStringLiteral("]的分仓属性不一致,请先调整交易席位！"));
    return false;
}

bool TfrmAssetOpt::fmDicSecuritiesBranchValidate() {
    return branchMoveAllowed(fmDicSecuritiesBranch, m_loadedBranchItem, false);
}

bool TfrmAssetOpt::fmdctFutureValidate() {
    return branchMoveAllowed(fmdctFuture, m_loadedFutureBranchItem, true);
}

void TfrmAssetOpt::accountChanged(TQmComboBox* list, TfmListFrame* branch, TQmEdit* password, TQmEdit* confirmation,
                                  QString& stored, bool derivative) {
    password->clear();
    confirmation->clear();
    const QString account = list->currentText();
    if (!listed(list, account)) {
        stored.clear();
        return;
    }
    const QString bound = ExecuteSQL(QStringLiteral("select count(*) from tasset a where a.L_ASSET_ID <>") + Key +
                                     (derivative ? QStringLiteral(" and a.L_SECURITIES_BRANCH_QH = ")
                                                 : QStringLiteral(" and a.L_SECURITIES_BRANCH = ")) +
                                     branch->GetValue() +
                                     (derivative ? QStringLiteral(" and a.VC_CAPITAL_ACCOUNT_QH = ")
                                                 : QStringLiteral(" and a.VC_CAPITAL_ACCOUNT = ")) +
                                     QuotedStr(account))
                              .toString();
    if (bound != u"0") {
        ShowInfoBox(QStringLiteral("该资金账号") + QuotedStr(account) +
                    QStringLiteral("已有资产单元绑定！请重新输入！"));
        list->SetItemIndex(-1);
        list->setEditText(QString());
        return;
    }
    const auto query = ExecuteSQLQuery(
        (derivative ? QStringLiteral("select t.vc_catital_passowrd vc_capital_password_qh,t.vc_currency_no")
                    : QStringLiteral("select t.vc_catital_passowrd,t.vc_currency_no")) +
        QStringLiteral(" from tmavucounteraccountinfo t where t.vc_capital_account = ") + QuotedStr(account) +
        QStringLiteral(" and t.l_securities_branch = ") + branch->GetValue() + QStringLiteral(" and rownum = 1"));
    stored = query->Eof() ? QString() : query->Fields(0)->AsString();
    fmdctnryDicCurrencyNo->SetValue(query->Eof() ? QString() : query->Fields(1)->AsString());
    if (!stored.trimmed().isEmpty()) {
        password->setText(kPlaceholder);
        confirmation->setText(kPlaceholder);
    }
}

void TfrmAssetOpt::cbbCapitalAccountChange() {
    accountChanged(cbbCapitalAccount, fmDicSecuritiesBranch, edtCapitalPassword1, edtCapitalPassword2, m_storedPassword,
                   false);
}

void TfrmAssetOpt::cbbFutureCapitalChange() {
    accountChanged(cbbFutureCapital, fmdctFuture, edtFuturePassword1, edtFuturePassword2, m_storedFuturePassword, true);
}

bool TfrmAssetOpt::cbbCapitalAccountValidate() {
    if (cbbCapitalAccount->currentText().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("交易所分仓设置，资金账号不能为空！"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::cbbFutureCapitalValidate() {
    if (cbbFutureCapital->currentText().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("衍生品分仓设置，资金账号不能为空！"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::edtCapitalPassword2Validate() {
    if (edtCapitalPassword1->text() != edtCapitalPassword2->text()) {
        ShowInfoBox(QStringLiteral("交易所分仓设置，资金密码与确认密码不一致!"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::edtFuturePassword2Validate() {
    if (edtFuturePassword1->text() != edtFuturePassword2->text()) {
        ShowInfoBox(QStringLiteral("期货分仓设置，资金密码与确认密码不一致!"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::edtassetnoValidate() {
    if (edtassetno->text().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("资产单元编号不允许为空！"));
        edtassetno->setText(fmFundCode->GetValue());
    }
    QString filter;
    OrgDeptFilter(1, QStringLiteral("b"), filter);
    const QString number = QuotedStr(edtassetno->text().trimmed());
    const QString sql =
        Mode == TEditMode::Add
            ? QStringLiteral("select Count(*) from tasset a,tfundinfo b where a.l_fund_id=b.l_fund_id and "
                             "a.vc_asset_no = ") +
                  number + filter
            : QStringLiteral("select Count(*) from tasset a,tfundinfo b where a.l_fund_id=b.l_fund_id and  "
                             "a.vc_asset_no = ") +
                  number + QStringLiteral(" and a.l_asset_id <> ") + Key + filter;
    if (ExecuteSQL(sql).toInt() > 0) {
        ShowInfoBox(QStringLiteral("该资产单元编号已存在！"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::edtFaAccountValidate() {
    QString sql = QStringLiteral("select Count(*) from tasset where vc_fa_account_no = ") +
                  QuotedStr(edtFaAccount->text().trimmed());
    if (Mode == TEditMode::Modify) {
        sql += QStringLiteral("and l_asset_id <> ") + Key;
    }
    if (ExecuteSQL(sql).toInt() > 0) {
        ShowInfoBox(QStringLiteral("该估值帐套编号已存在！"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::fmCashPoolValidate() {
    if (fmCashPool->GetValue() != u"1") {
        return true;
    }
    const QString others = QStringLiteral(" select count(*) from tasset where l_fund_id = ") + m_fundId +
                           (Mode == TEditMode::Modify ? QStringLiteral(" and l_asset_id <> ") + Key : QString()) +
                           QStringLiteral(" and C_CASH_POOL = '1'");
    if (ExecuteSQL(others).toInt() > 0) {
        ShowWarningBox(QStringLiteral("本") + GetFundCaption() +
                       QStringLiteral("中已经存在资金池，不能设置多个资金池！"));
        return false;
    }
    if (fmDctAssetStatus->GetValue() == u"2") {
        ShowInfoBox(QStringLiteral("过期的资产单元不能设置为资金池！"));
        return false;
    }
    return true;
}

bool TfrmAssetOpt::fmc_rqn_tradeValidate() {
    const auto query = ExecuteSQLQuery(
        QStringLiteral(" select a.c_valid_status,a.l_center_id  from ttradecenter a,ttradecenterfund b where "
                       "a.l_center_id=b.l_center_id and b.l_fund_id=") +
        m_fundId);
    if (query->Eof() || query->Fields(1)->AsString() == u"0") {
        return true;
    }
    const QString status = query->Fields(0)->AsString();
    const QString chosen = fmc_rqn_trade->GetValue();
    if (chosen == u"0" && status == u"0") {
        ShowInfoBox(QStringLiteral("交易中心已启用，不允许修改为非极速单元"));
        return false;
    }
    if (chosen == u"1" && status == u"1") {
        ShowInfoBox(QStringLiteral("交易中心已停用,不允许修改为极速单元"));
        return false;
    }
    return true;
}

void TfrmAssetOpt::fmDctAssetStatusChange() {
    fmCashPool->Refresh();
}

void TfrmAssetOpt::fmDictInvAreaChange() {
    showCurrencyPicker();
}

void TfrmAssetOpt::fmDctProvinceCodeChange() {
    fmDctCity->SetDataSource([sql = QStringLiteral("select t.vc_cityno, t.vc_cityname from tcity t  where "
                                                   "t.vc_provincecode = ") +
                                    QuotedStr(fmDctProvinceCode->GetValue()) +
                                    QStringLiteral(" order by t.vc_cityno")] { return SelectPairs(sql); });
    DefaultSelect(fmDctCity);
}

bool TfrmAssetOpt::pgcBaseChanging() {
    return edtassetnoValidate() && (!cbbCapitalAccount->isEnabled() || cbbCapitalAccountValidate()) &&
           edtCapitalPassword2Validate() &&
           (cbbFutureCapital->isHidden() || !cbbFutureCapital->isEnabled() || cbbFutureCapitalValidate()) &&
           edtFuturePassword2Validate() && fmCashPoolValidate();
}
