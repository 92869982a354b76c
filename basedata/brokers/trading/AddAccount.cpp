/*
 * Builds the account dialog and fills it from the database. ShowAccountDialog creates the form,
 * sets its mode and ids, fills the template list, loads the stored account in modify mode and then
 * runs the dialog modally. The constructor lays out the controls, gives the pickers their list
 * queries and hooks up the validate and change handlers, so later steps can refresh the lists.
 * Rows are read through SysPublicQuery after ExecuteSQL has run the statement, so values are taken
 * out before another statement follows.
 */
#include "basedata/brokers/trading/AddAccount.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/CachedLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Creates the control as a child of `parent`, which makes Qt delete it with the panel, and names
// it in the same expression so that the constructor's initializer list can use it.
template <typename Control> Control* named(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

/// The funds on which the login operator holds a right, each as its id and its code and name.
QList<QPair<QString, QString>> rightFunds() {
    QList<QPair<QString, QString>> pairs;
    for (const RFundInfo& fund : listedFunds(lmQueryRights)) {
        pairs.append({QString::number(fund.l_fund_id), fund.vc_fund_code + u' ' + fund.vc_fund_name});
    }
    return pairs;
}

/// The unexpired combis of a fund (all funds for none), each as its id and its number and name.
QList<QPair<QString, QString>> openCombis(const QString& fund) {
    QList<QPair<QString, QString>> pairs;
    // No fund gives an empty filter list, not a list holding one empty id.
    for (const RCombi& combi : listedCombis(fund.isEmpty() ? QStringList() : QStringList{fund}, {}, lmAll)) {
        if (combi.c_combi_status != u"2") {
            pairs.append({QString::number(combi.l_combi_id), combi.vc_combi_no + u' ' + combi.vc_combi_name});
        }
    }
    return pairs;
}

} // namespace

// The base constructor has already created pnl2 when these initializers run, and it leaves the
// panel without a layout, so the form layout can be installed on it here.
TAddAccountForm::TAddAccountForm(QWidget* owner)
    : TbaseAddForm(owner), edtGrpCode(named<TQmEdit>(pnl2, "edtGrpCode")),
      edtGrpName(named<TQmEdit>(pnl2, "edtGrpName")), edtAccountName(named<TQmEdit>(pnl2, "edtAccountName")),
      edtAccountCode(named<TQmEdit>(pnl2, "edtAccountCode")),
      cbbIsAutoAccount(named<TQmComboBox>(pnl2, "cbbIsAutoAccount")),
      fmdctnryTEMPLATE(named<TfmListFrame>(pnl2, "fmdctnryTEMPLATE")),
      fmSourceCode(named<TfmListFrame>(pnl2, "fmSourceCode")),
      fmSubResource(named<TfmListFrame>(pnl2, "fmSubResource")),
      fmdctnryBROKER(named<TfmListFrame>(pnl2, "fmdctnryBROKER")),
      fmdctnryCHANNEL(named<TfmListFrame>(pnl2, "fmdctnryCHANNEL")) {
    setObjectName(QStringLiteral("AddAccountForm"));
    resize(480, 440);
    auto* form = new QFormLayout(pnl2);
    form->addRow(QStringLiteral("账户组代码"), edtGrpCode);
    form->addRow(QStringLiteral("账户组名称"), edtGrpName);
    form->addRow(QStringLiteral("账户代码"), edtAccountCode);
    form->addRow(QStringLiteral("账户名称"), edtAccountName);
    form->addRow(QStringLiteral("是否交易:"), cbbIsAutoAccount);
    form->addRow(QStringLiteral("账户模板序号:"), fmdctnryTEMPLATE);
    form->addRow(QStringLiteral("映射基金:"), fmSourceCode);
    form->addRow(QStringLiteral("映射组合:"), fmSubResource);
    form->addRow(QStringLiteral("默认券商编号:"), fmdctnryBROKER);
    form->addRow(QStringLiteral("默认交易通道:"), fmdctnryCHANNEL);
    // These two fields describe the group and are for display; initGroupInfo fills them and
    // GetUpdateSQL does not write them.
    for (TQmEdit* shown : {edtGrpCode, edtGrpName}) {
        shown->setReadOnly(true);
        shown->setEnabled(false);
    }
    for (TQmEdit* edit : {edtAccountCode, edtAccountName}) {
        edit->SetMaxLength(128);
    }
    // The part before the bar is the value: the handlers compare it with "0" and "1", and it is
    // saved as c_default_flag.
    cbbIsAutoAccount->SetItems({QStringLiteral("0|非交易账户"), QStringLiteral("1|交易账户")});
    fmdctnryTEMPLATE->SetDataSource([] {
        return SelectPairs(QStringLiteral("select l_account_template_id, vc_account_template_name from "
                                          "mavuaccounttemplate where l_account_group_id = -1 order by "
                                          "l_account_template_id"));
    });
    fmSourceCode->SetDataSource(rightFunds);
    // The fund is read when the list is refreshed, not when the source is set, so a Refresh after
    // a fund change yields that fund's combis.
    fmSubResource->SetDataSource([this] { return openCombis(fmSourceCode->GetValue()); });
    fmdctnryBROKER->SetDataSource([] {
        return SelectPairs(QStringLiteral("select vc_broker_no, vc_broker_name from tbroker order by vc_broker_no"));
    });
    fmdctnryCHANNEL->SetDataSource([] {
        // The (+) is Oracle's outer join: a channel whose broker number has no match in TBROKER
        // still appears. The list does not depend on the broker picked in the field above.
        return SelectPairs(QStringLiteral("select a.VC_CHANNEL_NO, a.VC_CHANNEL_NAME from TBROKERCHANNEL a, TBROKER b "
                                          "where a.vc_broker_no = b.vc_broker_no (+) order by a.VC_CHANNEL_NO"));
    });
    edtAccountCode->setOnValidate([this] { return edtAccountCodeValidate(); });
    edtAccountName->setOnValidate([this] { return edtAccountNameValidate(); });
    cbbIsAutoAccount->setOnValidate([this] { return cbbIsAutoAccountValidate(); });
    cbbIsAutoAccount->setOnChange([this] { cbbIsAutoAccountChange(); });
    fmdctnryTEMPLATE->setOnValidate([this] { return fmdctnryTEMPLATEValidate(); });
    fmSourceCode->setOnChange([this] { fmSourceCodeChange(); });
    fmSourceCode->setOnValidate([this] { return fmSourceCodeValidate(); });
    fmSubResource->setOnChange([this] { fmSubResourceChange(); });
    fmSubResource->setOnValidate([this] { return fmSubResourceValidate(); });
    connect(btnOK, &QPushButton::clicked, this, &TAddAccountForm::btnOKClick);
    FormCreate();
}

// Runs at the end of the constructor because Refresh needs the data sources set there. No fund is
// chosen yet, so the combi list starts with the combis of all funds. The template list is
// refreshed by ShowAccountDialog instead.
void TAddAccountForm::FormCreate() {
    for (TfmListFrame* picker : {fmSourceCode, fmSubResource, fmdctnryBROKER, fmdctnryCHANNEL}) {
        picker->Refresh();
    }
}

// Mode and GroupId are assigned after construction, so the captions and the group's fields can be
// filled no earlier than here.
void TAddAccountForm::FormShow() {
    TbaseAddForm::FormShow();
    ShowModeCaption();
    initGroupInfo();
}

void TAddAccountForm::ShowModeCaption() {
    setWindowTitle(Mode == TEditMode::Add ? QStringLiteral("新增账户") : QStringLiteral("修改账户"));
    lblTitle->setText(Mode == TEditMode::Add ? QStringLiteral("新增账户信息") : QStringLiteral("修改账户信息"));
}

void TAddAccountForm::initGroupInfo() {
    const QString sql = QStringLiteral("select vc_account_group_code, vc_account_group_name from mavuaccountgroup "
                                       "where l_account_group_id = %1")
                            .arg(GroupId);
    WriteHostLog(5, QStringLiteral("[TAddAccountForm.initGroupInfo]刷新账户组SQL") + sql);
    ExecuteSQL(sql);
    const TQMQuery* query = SysPublicQuery();
    // Without a matching group row both fields keep what they had.
    if (!query->IsEmpty()) {
        edtGrpCode->setValueAsString(query->FieldByName(QStringLiteral("vc_account_group_code"))->AsString());
        edtGrpName->setValueAsString(query->FieldByName(QStringLiteral("vc_account_group_name"))->AsString());
    }
}

// Must run after AccountId is set and the template list is filled. When no row matches, it returns
// early and the fields, LoadedFundId and LoadedCombiId stay unchanged.
void TAddAccountForm::LoadAccount() {
    ExecuteSQL(QStringLiteral("select vc_account_code, vc_account_name, l_account_template_id, c_default_flag, "
                              "vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no from mavuaccount "
                              "where l_account_id = %1")
                   .arg(AccountId));
    const TQMQuery* query = SysPublicQuery();
    if (query->IsEmpty()) {
        return;
    }
    auto text = [query](const char* field) { return query->FieldByName(QString::fromLatin1(field))->AsString(); };
    // The whole row is copied into locals first, because the two id lookups below run statements
    // of their own through ExecuteSQL.
    const QString code = text("vc_account_code");
    const QString name = text("vc_account_name");
    const QString templateId = text("l_account_template_id");
    const QString flag = text("c_default_flag");
    const QString fundCode = text("vc_origin_account");
    const QString combiNo = text("vc_origin_subaccount");
    const QString broker = text("vc_broker_no");
    const QString channel = text("vc_channel_no");
    // The table stores the fund's code and the combi's number, while the pickers are keyed by id.
    // The translated ids are kept as the baseline for checkMapping and fmSubResourceChange, and
    // are set before the controls are filled.
    LoadedFundId = GetFundIdByCode(fundCode);
    LoadedCombiId = GetCombiIdByNo(combiNo);
    edtAccountCode->setValueAsString(code);
    edtAccountName->setValueAsString(name);
    fmdctnryTEMPLATE->SetValue(templateId);
    cbbIsAutoAccount->setValueAsString(flag);
    fmSourceCode->SetValue(LoadedFundId);
    // The combi list depends on the fund, so it is reloaded between setting the fund and setting
    // the combi.
    fmSubResource->Refresh();
    fmSubResource->SetValue(LoadedCombiId);
    fmdctnryBROKER->SetValue(broker);
    fmdctnryCHANNEL->SetValue(channel);
}

// Searches the whole of tfundinfo, whatever rights the operator holds, so it can return a fund
// that rightFunds does not list.
QString TAddAccountForm::GetFundIdByCode(const QString& code) {
    return ExecuteSQL(QStringLiteral("select l_fund_id from tfundinfo where vc_fund_code = ") + QuotedStr(code))
        .toString();
}

// Tests neither status nor fund, so a combi with status "2", which openCombis leaves out, is still
// found.
QString TAddAccountForm::GetCombiIdByNo(const QString& number) {
    return ExecuteSQL(QStringLiteral("select l_combi_id from tcombi where vc_combi_no = ") + QuotedStr(number))
        .toString();
}

// The mode and ids must be set before LoadAccount and ShowModal, which read them. Whatever ends
// the dialog other than acceptance returns 2. The id of a new account stays in the form and is not
// handed back.
int ShowAccountDialog(TEditMode mode, int groupId, int accountId) {
    TAddAccountForm dialog;
    dialog.Mode = mode;
    dialog.GroupId = groupId;
    dialog.AccountId = accountId;
    dialog.fmdctnryTEMPLATE->Refresh();
    if (mode == TEditMode::Modify) {
        dialog.LoadAccount();
    }
    return dialog.ShowModal() == QDialog::Accepted ? 1 : 2;
}
