/*
 * Runs the add and modify dialog for account templates, where the account type steers the other
 * fields. Type "1" is described by markets alone, "2" by markets and future kinds, "3" by markets
 * and option kinds. Changing the type reloads and empties the markets and enables at most one kind
 * picker; choosing markets then narrows that picker's list. The field validators run while the
 * operator edits and again from DoCheckInput. In add mode the id is drawn from a sequence when OK
 * is pressed.
 */
#include "basedata/brokers/trading/MAVUAccountTemplateEdit.h"

#include <QFormLayout>

#include "basedata/brokers/trading/AccountMngrSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

namespace {

/// The market kinds the market picker offers for an account type.
QString marketKinds(const QString& type) {
    // Types "2" and "3" have market kinds of their own; every other type, "1" included, falls
    // through to the last list.
    if (type == u"2") {
        return QStringLiteral("4");
    }
    if (type == u"3") {
        return QStringLiteral("r");
    }
    return QStringLiteral("!1A7BCLRVWs");
}

/// The kinds of tfuturekind of `type` ('1' futures, '2' options); with markets, only those of the markets.
QString kindListSQL(const char* type, const QString& markets) {
    // The numbering here is that of tfuturekind, one below the account type: account type "2" asks
    // for c_type '1' and account type "3" for '2'.
    QString sql = QStringLiteral("select vc_kind_code, vc_kind_name from tfuturekind where c_type = '") +
                  QLatin1String(type) + u'\'';
    // Only a null string means no market filter. An empty but non-null string still adds the
    // condition.
    if (!markets.isNull()) {
        // The commas around both sides make whole codes match. With markets "A,BC" the text
        // searched is ",A,BC,", so market BC is found but B is not.
        sql += QStringLiteral(" and instr(") + QuotedStr(u',' + markets + u',') +
               QStringLiteral(", ',' || C_MARKET_NO || ',') > 0");
    }
    return sql + QStringLiteral(" order by vc_kind_code");
}

} // namespace

TMAVUAccountTemplateEditForm::TMAVUAccountTemplateEditForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("frmMAVUAccountTemplateEdit"));
    auto* form = new QFormLayout(pnlCtl);
    QmEdtTEMPLATE_ID = NewBoundRow<TQmEdit>(form, u"账户模板序号:", "QmEdtTEMPLATE_ID", "L_ACCOUNT_TEMPLATE_ID");
    QmEdtTEMPLATE_CODE = NewBoundRow<TQmEdit>(form, u"账户模板代码:", "QmEdtTEMPLATE_CODE", "VC_ACCOUNT_TEMPLATE_CODE");
    QmEdtTEMPLATE_NAME = NewBoundRow<TQmEdit>(form, u"账户模板名称:", "QmEdtTEMPLATE_NAME", "VC_ACCOUNT_TEMPLATE_NAME");
    fmdctnryGROUP_ID = NewBoundRow<TfmListFrame>(form, u"账户组序号:", "fmdctnryGROUP_ID", "L_ACCOUNT_GROUP_ID");
    fmdctnryACCOUNT_TYPE = NewBoundRow<TfmDictionary>(form, u"账户类型:", "fmdctnryACCOUNT_TYPE", "C_ACCOUNT_TYPE");
    fmrktExch = NewBoundRow<TfmListFrame>(form, u"交易市场:", "fmrktExch", "VC_MARKET_NO");
    fmdctnryFUTURE = NewBoundRow<TfmListFrame>(form, u"期货品种:", "fmdctnryFUTURE", "VC_FUTURE_TYPE");
    fmdctnryOPTION = NewBoundRow<TfmListFrame>(form, u"期权品种:", "fmdctnryOPTION", "VC_OPTION_TYPE");
    fmdctnrySTATUS = NewBoundRow<TfmListFrame>(form, u"账户类型状态:", "fmdctnrySTATUS", "C_ACCOUNT_TYPE_STATUS");
    // The creation date gets no form row. The hidden edit exists only to carry the bound
    // L_CREATE_DATE value.
    QmEdtDATE = NewBoundControl<TQmEdit>(pnlCtl, "QmEdtDATE", "L_CREATE_DATE");
    QmEdtDATE->hide();
    // The kind pickers are left out because which of them is required depends on the account type;
    // DoCheckInput tests them.
    RequireValues({QmEdtTEMPLATE_CODE, QmEdtTEMPLATE_NAME, fmdctnryACCOUNT_TYPE, fmrktExch});
    for (TQmEdit* edit : {QmEdtTEMPLATE_CODE, QmEdtTEMPLATE_NAME}) {
        edit->SetMaxLength(128);
    }
    fmdctnryGROUP_ID->setToolTip(QStringLiteral("账户组序号:-1 公共"));
    fmdctnryACCOUNT_TYPE->setToolTip(QStringLiteral("账户类型:\n现货：选择交易市场\n期货：选择期货交易市场和期货品种\n"
                                                    "期权：选择期权交易市场和期权品种"));
    fmrktExch->SetMultiSelect(true);
    // The source reads the account type each time it runs, so the market list follows a type
    // change only after a Refresh.
    fmrktExch->SetDataSource([this] { return ForeignMarketPairs(marketKinds(fmdctnryACCOUNT_TYPE->GetValue())); });
    fmdctnryFUTURE->SetMultiSelect(true);
    fmdctnryOPTION->SetMultiSelect(true);
    fmdctnryACCOUNT_TYPE->setOnChange([this] { fmdctnryACCOUNT_TYPEValidate(); });
    fmrktExch->setOnValidate([this] { return fmrktExchValidate(); });
    fmdctnryFUTURE->setOnValidate([this] { return fmdctnryFUTUREValidate(); });
    fmdctnryOPTION->setOnValidate([this] { return fmdctnryOPTIONValidate(); });
    QmEdtTEMPLATE_CODE->setOnValidate([this] { return QmEdtTEMPLATE_CODEValidate(); });
    QmEdtTEMPLATE_NAME->setOnValidate([this] { return QmEdtTEMPLATE_NAMEValidate(); });
}

void TMAVUAccountTemplateEditForm::DoFormInit() {
    // The one group offered is -1, so the overlap checks run within that group for new templates.
    fmdctnryGROUP_ID->SetItems({QStringLiteral("-1|公用")});
    fmdctnryGROUP_ID->SetValue(QStringLiteral("-1"));
    GreyControl(QmEdtTEMPLATE_ID);
    fmdctnryACCOUNT_TYPE->SetDictionaryNo(60360);
    fmdctnrySTATUS->SetItems({QStringLiteral("1|有效"), QStringLiteral("0|无效")});
    fmdctnryFUTURE->SetItems(SelectItems(kindListSQL("1", QString())));
    fmdctnryOPTION->SetItems(SelectItems(kindListSQL("2", QString())));
    fmdctnryACCOUNT_TYPE->SetValue(QStringLiteral("1"));
    // Both kind pickers start locked and empty, which matches the initial type "1".
    enableKinds(fmdctnryFUTURE, false);
    enableKinds(fmdctnryOPTION, false);
    // Must follow the setting of the type, since the market source reads it.
    fmrktExch->Refresh();
}

void TMAVUAccountTemplateEditForm::DoAddInit() {
    // A placeholder only: btnOkClick replaces it with a real number, and ownId does not read it in
    // add mode.
    QmEdtTEMPLATE_ID->setValueAsString(QStringLiteral("[自动生成]"));
    QmEdtDATE->setValueAsString(GetServerSysDate().toString(QStringLiteral("yyyyMMdd")));
    fmdctnrySTATUS->SetValue(QStringLiteral("1"));
}

// Relies on the type picker already holding the record's type. It unlocks the matching kind picker
// and changes no value, whereas fmdctnryACCOUNT_TYPEValidate would empty the record's markets.
void TMAVUAccountTemplateEditForm::DoModifyInit() {
    const QString type = fmdctnryACCOUNT_TYPE->GetValue();
    if (type == u"2") {
        fmdctnryFUTURE->SetReadOnly(false);
        fmdctnryFUTURE->setEnabled(true);
    } else if (type == u"3") {
        fmdctnryOPTION->SetReadOnly(false);
        fmdctnryOPTION->setEnabled(true);
    }
}

void TMAVUAccountTemplateEditForm::enableKinds(TfmListFrame* picker, bool enabled) {
    picker->SetReadOnly(!enabled);
    picker->setEnabled(enabled);
    // A locked picker must not keep a choice. Switching from type "2" to "3" would otherwise leave
    // future kinds in an options template.
    if (!enabled) {
        picker->SetValue(QString());
    }
}

void TMAVUAccountTemplateEditForm::fmdctnryACCOUNT_TYPEValidate() {
    const QString type = fmdctnryACCOUNT_TYPE->GetValue();
    enableKinds(fmdctnryFUTURE, type == u"2");
    enableKinds(fmdctnryOPTION, type == u"3");
    // The market list is rebuilt for the new type first, then the selection is dropped because it
    // was made from the former type's markets.
    fmrktExch->Refresh();
    fmrktExch->SetValue(QString());
}

int TMAVUAccountTemplateEditForm::ownId() const {
    // Callers take 0 as "no template to leave out".
    return Mode == TEditMode::Modify ? QmEdtTEMPLATE_ID->valueAsString().toInt() : 0;
}

bool TMAVUAccountTemplateEditForm::checkOverlap(TfmListFrame* picker, const char* column, const QString& type,
                                                const QString& warning) {
    // The template being modified is passed along by its id so that its own stored items do not
    // count as taken by another one.
    const QString inUse =
        TemplateItemsInUse(QLatin1String(column), type, fmdctnryGROUP_ID->GetValue().toInt(), ownId());
    if (FirstOverlappingItem(inUse, picker->GetValue()).isEmpty()) {
        return true;
    }
    ShowWarningBox(warning);
    return false;
}

// Refuses only for type "1". Futures and options templates may share a market, because they are
// compared by kind instead; for them this step reloads the kind list for the chosen markets.
bool TMAVUAccountTemplateEditForm::fmrktExchValidate() {
    const QString type = fmdctnryACCOUNT_TYPE->GetValue();
    if (type == u"2" || type == u"3") {
        TfmListFrame* kinds = type == u"2" ? fmdctnryFUTURE : fmdctnryOPTION;
        // The chosen kinds are read before the list is replaced and set again afterwards, so that
        // a change of market does not simply discard them.
        const QString kept = kinds->GetValue();
        kinds->SetItems(SelectItems(kindListSQL(type == u"2" ? "1" : "2", fmrktExch->GetValue())));
        kinds->SetValue(kept);
        return true;
    }
    if (type != u"1") {
        return true;
    }
    return checkOverlap(fmrktExch, "vc_market_no", type, QStringLiteral("该类型的账户模板不可以有重复的交易市场!"));
}

bool TMAVUAccountTemplateEditForm::fmdctnryFUTUREValidate() {
    // An empty choice passes here, since the picker is empty for other account types. DoCheckInput
    // refuses it when the type needs it.
    return fmdctnryFUTURE->GetValue().isEmpty() ||
           checkOverlap(fmdctnryFUTURE, "VC_FUTURE_TYPE", QStringLiteral("2"),
                        QStringLiteral("该类型的账户模板不可以有重复的期货品种!"));
}

bool TMAVUAccountTemplateEditForm::fmdctnryOPTIONValidate() {
    return fmdctnryOPTION->GetValue().isEmpty() ||
           checkOverlap(fmdctnryOPTION, "vc_option_type", QStringLiteral("3"),
                        QStringLiteral("该类型的账户模板不可以有重复的期权品种!"));
}

// Counts over the whole table, whatever the template's group, type or status, unlike checkOverlap.
bool TMAVUAccountTemplateEditForm::checkUnique(TQmEdit* edit, const char* column, const QString& caption) {
    QString sql = QStringLiteral("select count(*) from mavuaccounttemplate where ") + QLatin1String(column) +
                  QStringLiteral(" = ") + QuotedStr(edit->valueAsString());
    // When template 12 is modified the query ends in "<> 12". Without that, its own row would give
    // a count of 1 and an unchanged code could never be saved.
    if (ownId() != 0) {
        sql += QStringLiteral(" and l_account_template_id <> %1").arg(ownId());
    }
    if (ExecuteSQL(sql).toInt() == 0) {
        return true;
    }
    ShowInfoBox(caption + QStringLiteral(":[") + edit->valueAsString() + QStringLiteral("]已存在,请重新录入!"));
    return false;
}

bool TMAVUAccountTemplateEditForm::QmEdtTEMPLATE_CODEValidate() {
    return checkUnique(QmEdtTEMPLATE_CODE, "vc_account_template_code", QStringLiteral("账户模板代码"));
}

bool TMAVUAccountTemplateEditForm::QmEdtTEMPLATE_NAMEValidate() {
    return checkUnique(QmEdtTEMPLATE_NAME, "vc_account_template_name", QStringLiteral("账户模板名称"));
}

int TMAVUAccountTemplateEditForm::DoCheckInput() {
    // The field checks run again here: a value the operator never left (or one set by code) has not been checked.
    if (!QmEdtTEMPLATE_CODEValidate() || !QmEdtTEMPLATE_NAMEValidate() || !fmrktExchValidate() ||
        !fmdctnryFUTUREValidate() || !fmdctnryOPTIONValidate()) {
        // 0 refuses the input and 1 accepts it. The checks above stop at the first refusal, so the
        // operator gets one message at a time.
        return 0;
    }
    const QString type = fmdctnryACCOUNT_TYPE->GetValue();
    if (type == u"2" && fmdctnryFUTURE->GetValue().isEmpty()) {
        ShowWarningBox(QStringLiteral("期货品种不可以为空!"));
        return 0;
    }
    if (type == u"3" && fmdctnryOPTION->GetValue().isEmpty()) {
        ShowWarningBox(QStringLiteral("期权品种不可以为空!"));
        return 0;
    }
    return 1;
}

// The sequence number has to be in the id field before the base handler runs, or the handler would
// meet the placeholder text. Each press in add mode draws a new number, so ids may have gaps.
void TMAVUAccountTemplateEditForm::btnOkClick(QObject* sender) {
    if (Mode == TEditMode::Add) {
        QmEdtTEMPLATE_ID->setValueAsString(
            ExecuteSQL(QStringLiteral("select seq_mavuaccount_template_id.nextval from dual")).toString());
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
