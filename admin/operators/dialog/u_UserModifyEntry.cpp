// The operator dialog's entry routine: the tabs by the caller's rights, the defaults of an addition, the
// operator's row of a modification, and the first showing.
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

// Trimming lets a blank-padded column value still match the codes compared below, such as u"1",
// and the codes looked up in the boxes.
QString field(TQMQuery& query, const char* name) {
    return query.FieldByName(QString::fromLatin1(name))->AsString().trimmed();
}

void selectCode(TQmComboBox* box, const QString& code) {
    box->SetItemIndex(box->FindRow(code, 0));
}

} // namespace

// Has to run before the dialog is shown. m_settingUp is true from construction until the end of
// FormShow, so eventFilter loads no tab while the controls are being filled here.
void TFrmUserModify::Setup(int actionCode, int operatorCode, bool isAdd, const QString& tabRights) {
    m_actionCode = actionCode;
    // An addition has no number yet, so 0 is kept whatever the caller passed, and the rights tabs
    // opened in that state are queried with 0.
    m_code = isAdd ? 0 : operatorCode;
    m_isAdd = isAdd;
    m_fundRightsBefore.clear();
    const std::pair<QWidget*, QChar> shownBy[] = {{TabSheet2, u'1'},   {TabSheet3, u'8'},
                                                  {TabSheet6, u'7'},   {TabSheet9, u'9'},
                                                  {tsBusiRight, u'A'}, {tabInvestContractType, u'B'}};
    // One digit governs one tab: with tabRights "17" TabSheet2 and TabSheet6 are visible and the
    // other four of the table are hidden. Tabs outside the table are not touched here.
    for (const auto& [sheet, digit] : shownBy)
        pg_user->setTabVisible(pg_user->indexOf(sheet), tabRights.contains(digit));
    FTabRights = tabRights;
    // Digit 2 governs the OK button, not a tab. ShowOperatorDialog can only take this permission
    // away afterwards, never grant it.
    qmbtnok->setEnabled(tabRights.contains(u'2'));
    FFundSource = QStringLiteral("tfundinfo");
    FMenuItemSource = QStringLiteral(" TMENUITEM ");
    FMenuRightSource = QStringLiteral("tmenurights");
    FOldOrg.clear();
    FCurOrg.clear();
    m_deptAsLoaded.clear();
    // The fallback value 1 also differs from 3, so item "5" is excluded unless the parameter is
    // explicitly 3. The exclusion is in place before the list is refreshed and before loadOperator
    // picks a value from it.
    if (GetSysParameter(40112, 1) != 3)
        fmDicFundRights->SetExcludeItems(QStringLiteral("5"));
    fmDicFundRights->Refresh();
    // The hint is meant for additions; loadOperator hides the label again.
    lbl4->setText(QStringLiteral("提示:新增人员默认密码为") + GetDefaultOperatorPassword());
    if (isAdd) {
        applyAddDefaults();
    } else {
        createMessageRightForm(QString::number(operatorCode));
        loadOperator(operatorCode);
    }
    // Taken after both branches, since either may change the organisation picked; an earlier
    // reading would record the state before the defaults or the operator's row were applied.
    m_orgAtLoading = orgPicked();
    if (siteWithOrgCodes())
        edtOpNo->setToolTip(QStringLiteral("操作员编号格式：前4位为") + m_companyWord +
                            QStringLiteral("代码，后4位为数字；操作员编号不允许重复"));
    m_generatedNumbers = true;
    // Comes last because the layout goes by what is hidden at this moment, and the branches above
    // may have shown dicUserType or hidden lbl4.
    layOutGeneral();
}

// Each parameter works alone, and an unset one leaves its control as built. With 60760 = 0 and
// 60761 = 8 the password type stays untouched and the minimum length becomes 8.
void TFrmUserModify::applyPasswordDefaults() {
    if (const int type = GetSysParameter(60760, 0); type != 0)
        selectCode(qmcbopass, QString::number(type));
    if (const int length = GetSysParameter(60761, 0); length > 0)
        edtPassMinLen->SetAsInteger(length);
    if (const int days = GetSysParameter(60762, 0); days > 0)
        qmedtdays->SetAsInteger(days);
}

void TFrmUserModify::applyAddDefaults() {
    applyPasswordDefaults();
    // With parameter 61021 off the organisation is fixed to "0". With it on the picker keeps what
    // it has, which may be nothing, hence the check for an empty value below.
    if (!GetSysParameter(61021, false))
        fmdctnryorg_id->SetValue(QStringLiteral("0"));
    const QString org = orgPicked();
    if (!org.isEmpty()) {
        fillDepartments(org);
        // Items have the form code|name, and only the part before the first bar is the value:
        // "12|Sales" would select "12". The list must be filled first, and an empty one leaves the
        // department unset.
        if (GetSysParameter(61068, "0") == u"0" && !fmdctnrydept->Items().isEmpty())
            fmdctnrydept->SetValue(fmdctnrydept->Items().first().section(u'|', 0, 0));
        ApplyOrganisation(org);
        FCurOrg = org;
    }
    if (userTypeShown()) {
        dicUserType->show();
        dicUserType->Refresh();
        dicUserType->SetValue(QStringLiteral("0"));
    }
    // Set even when the user type is not offered, so that the starting value is "0" for every
    // addition.
    m_userTypeAsLoaded = QStringLiteral("0");
    dicPosition->Refresh();
}

void TFrmUserModify::loadOperator(int code) {
    lbl4->hide();
    const std::unique_ptr<TQMQuery> row =
        ExecuteSQLQuery(QStringLiteral("Select * from TOPERATOR Where l_operator_no=") + QString::number(code));
    // Without a row only lbl4 has changed: the number field stays enabled, and FCurOrg and
    // m_asLoaded stay empty.
    if (row->IsEmpty())
        return;
    TQMQuery& q = *row;
    FOldOrg = FCurOrg = field(q, "l_org_id");
    ApplyOrganisation(FCurOrg);
    qmedtoperid->SetAsString(field(q, "l_operator_no"));
    // The number identifies the row being changed, so it can't be edited. FormShow also relies on
    // this state to put the focus elsewhere.
    qmedtoperid->setEnabled(false);
    m_nameAsLoaded = field(q, "vc_operator_name");
    qmedtopername->setText(m_nameAsLoaded);
    selectCode(qmcbopass, field(q, "c_password_type"));
    selectCode(qmcbokind, field(q, "c_card_type"));
    qmedtaddress->setText(field(q, "vc_address"));
    qmedtemail->setText(field(q, "vc_email"));
    qmedtcode->setText(field(q, "vc_card_no"));
    qmedtphone->setText(field(q, "vc_tel_no"));
    edtFax->setText(field(q, "vc_fax"));
    edtTransStamp->setText(field(q, "vc_stamp"));
    edtPreStamp->setText(field(q, "vc_pre_stamp"));
    edtTellerCode->setText(field(q, "vc_teller_code"));
    // A stored 0, or text that is no number, means no validity date: the picker and its check mark
    // are left alone.
    if (const int validity = field(q, "l_fund_validity").toInt(); validity != 0) {
        dtpvalidity->SetDateInt(validity);
        dtpvalidity->SetChecked(true);
    }
    qmedtdays->SetAsString(field(q, "l_expire_days"));
    fmdctnryMANAGE_RIGHT->SetValue(field(q, "vc_manage_right"));
    edtDomain->setText(field(q, "vc_domain_name"));
    edtOpNo->setText(field(q, "vc_operator_no"));
    edtPassMinLen->SetAsString(field(q, "l_password_minlength"));
    selectCode(cboConnectType, field(q, "c_connect_type"));
    fmDicBusiClass->SetValue(field(q, "vc_busin_classes"));
    // With parameter 61021 off the picker shows "0" although FCurOrg keeps the row's own
    // organisation, so the two can differ.
    fmdctnryorg_id->SetValue(GetSysParameter(61021, false) ? FCurOrg : QStringLiteral("0"));
    m_deptAsLoaded = field(q, "l_dept_id");
    // The organisation must be set before this and the department after it: the list is filled for
    // the organisation picked, and the stored department is then selected from it.
    fillDepartments(orgPicked());
    fmdctnrydept->SetValue(m_deptAsLoaded);
    fmDicstktype->SetValue(field(q, "c_stockcode_type"));
    fmdicLoginType->SetValue(field(q, "c_login_type"));
    fmtransactor->SetValue(field(q, "l_transactor_no"));
    m_fundRightsBefore = field(q, "vc_fund_def_rights");
    fmDicFundRights->SetValue(m_fundRightsBefore);
    fmDicCombiRights->SetValue(field(q, "c_combi_asset_rights"));
    fmDicAddStockpoolRights->SetValue(field(q, "vc_add_stockpool_rights"));
    fmDicAddStockpoolType->SetValue(field(q, "vc_add_stockpool_type"));
    fmdicc_CARightAddbyF->SetValue(field(q, "c_carightaddbyf"));
    dicPosition->SetValue(field(q, "vc_operaptor_postion"));
    fmdicConnectOrg->SetValue(field(q, "l_mould_id"));
    const QString isAdmin = field(q, "c_isadmin");
    // "1" stands as the loaded type unless the picker is shown. For a row with c_isadmin "0" the
    // loaded type is "0" when user types are offered and "1" when they aren't.
    m_userTypeAsLoaded = QStringLiteral("1");
    if (userTypeShown() && isAdmin != u"1") {
        dicUserType->show();
        dicUserType->SetValue(isAdmin);
        m_userTypeAsLoaded = isAdmin;
    }
    qmchkflag->setChecked(field(q, "c_force_chg_password") == u"1");
    qmchkRef_shm->setChecked(field(q, "c_ref_shm") == u"1");
    ckAllowStationMSG->setChecked(field(q, "c_allow_sendinmsg") == u"1");
    // Must stay the last step. The snapshot is read back from the controls, so a field filled
    // after it would look like a change made by the user.
    m_asLoaded = currentValues();
}

void TFrmUserModify::FormShow() {
    TQMForm::FormShow();
    // Opens the first visible of the three tabs. Signals are blocked and pg_userChange is called
    // directly, so the page is handled exactly once, even when it is already current and the tab
    // widget would send no notice.
    for (QWidget* sheet : {TabSheet1, TabSheet2, TabSheet3}) {
        const int index = pg_user->indexOf(sheet);
        if (pg_user->isTabVisible(index)) {
            m_previousPage = index;
            const QSignalBlocker quiet(pg_user);
            pg_user->setCurrentIndex(index);
            pg_userChange(index);
            break;
        }
    }
    // The login times are loaded at once, whichever tab is opened first, and the flag records
    // that.
    RefreshTimeRight(QString::number(m_code));
    FTimesLoaded = true;
    if (qmedtoperid->isEnabled())
        qmedtoperid->setFocus();
    else if (edtOpNo->isEnabled() && edtOpNo->isVisible())
        edtOpNo->setFocus();
    fmdctnryorg_id->SetCaption(fmdctnryorg_id->GetCaption().replace(QStringLiteral("公司"), m_companyWord));
    m_stockPoolRightsBefore = fmDicAddStockpoolRights->GetValue();
    // The handler is attached only after the starting value has been stored, so filling the
    // control during setup does not run it.
    fmDicAddStockpoolRights->setOnChange(reported([this] { fmDicAddStockpoolRightsChange(); }));
    if (!siteWithOrgCodes() && FLoginOrg != u"0" && !m_isAdd)
        OrgChanged(false);
    // Cleared after all the loading above, so that only later edits count as changes to the menu
    // rights.
    FMenuRightsEdited = false;
    m_settingUp = false;
}

bool ShowOperatorDialog(QObject* receiver, int actionCode, int operatorCode, bool isAdd, const QString& tabRights,
                        bool readOnly) {
    TFrmUserModify dialog;
    dialog.Setup(actionCode, operatorCode, isAdd, tabRights);
    // The slot is looked up by its text at run time, so the receiver must declare
    // OperatorAdded(int) as a slot; a renamed one would still compile but not connect. A null
    // receiver skips the connection.
    if (receiver)
        QObject::connect(&dialog, SIGNAL(operatorAdded(int)), receiver, SLOT(OperatorAdded(int)));
    // Has to follow Setup, which sets the button's state from tabRights and would otherwise enable
    // it again.
    if (readOnly)
        dialog.qmbtnok->setEnabled(false);
    mavu::host::UiDriver::instance().execDialog(dialog);
    return dialog.Saved();
}
