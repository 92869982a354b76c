/*
 * Builds the list frame, edit dialog and query dialog that the interbank and the exchange-side
 * trader screens derive from, with the SQL and grid layout behind them. RivalTraderDescription
 * turns a family's table, caption and name into a list description, which the derived frame hands
 * to TRivalTradersFrameBase. The rival chosen through SetRivalId goes two ways: into the condition
 * of the list, and into DialogText, from which the edit dialog takes the rival of a new trader.
 * System parameter 61021 and the operator's organisation decide in all three classes whether
 * organisations are limited or shown. DoBeforeQuery and DoAfterQuery work as a pair around each
 * query.
 */
#include "counterparties/traders/RivalTraderLists.h"

#include <QFormLayout>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The select list of both families. The grid columns below refer to these names, so a column
// dropped here has to go there too.
const char* const kFields = "L_RIVAL_ID,VC_TRADER_ID,L_ORG_ID,VC_TRADER_NAME,VC_PHONE,VC_FAX,VC_EMAIL,VC_MSN,"
                            "VC_ADDRESS,VC_POSTCODE";

QString loginOrg() {
    return QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
}

// Asks for the parameter at each call, so the list, the dialogs and the organisation SQL follow
// the same switch.
bool orgIsolation() {
    return GetSysParameter(61021, false);
}

// Shows the organisation's short name in place of its number. A blank cell stays blank instead of
// being looked up as organisation 0, which toInt would give for it.
TFieldText orgText() {
    return [](const QString& value, const TRowField&) {
        return value.trimmed().isEmpty() ? QString() : OrganizationInfoA(value.toInt()).vc_org_shortname;
    };
}

// The blanks at both ends let clauses be strung together after the list's "where 1=1": for
// organisation 12 it gives "and  l_org_id =12" with a blank behind it.
QString orgClause(const QString& org) {
    return QStringLiteral("   and  l_org_id =") + org + u' ';
}

} // namespace

// The active status is asked for in both branches, so an operator whose own organisation is not
// active gets an empty list.
QString TraderOrganisationsSQL(const QString& org) {
    if (orgIsolation() && org != u"0") {
        return QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status = '1'  "
                              "and a.l_org_id =  ") +
               org + QStringLiteral(" order by a.l_org_id ");
    }
    return QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status = '1'   "
                          "order by a.l_org_id ");
}

TListFrameDescription RivalTraderDescription(const TTraderFamily& family, const TFrameDialogs& dialogs) {
    const QString table = QString::fromLatin1(family.table);
    // The two groups of names together are the ten columns of kFields. A new column needs its name
    // in both places, and a grid column to be seen.
    TSQLParam described = DescribeTable(family.table, "L_RIVAL_ID,VC_TRADER_ID,L_ORG_ID",
                                        "VC_TRADER_NAME,VC_PHONE,VC_FAX,VC_EMAIL,VC_MSN,VC_ADDRESS,VC_POSTCODE");
    // The operation type and check status come from the select as the constant '正常', not from the
    // table, so each row shows the same two words.
    return {
        .name = QString::fromLatin1(family.name),
        .listSQL = QStringLiteral(" select ") + QLatin1String(kFields) +
                   QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from ") + table +
                   QStringLiteral(" where 1=1 "),
        .table = described,
        .columns = {GridColumn(u"交易对手序号", "L_RIVAL_ID", 80), GridColumn(u"交易员ID", "VC_TRADER_ID", 90),
                    GridColumn(u"交易员名称", "VC_TRADER_NAME", 100), GridColumn(u"公司", "L_ORG_ID", 90),
                    GridColumn(u"电话", "VC_PHONE", 90), GridColumn(u"传真", "VC_FAX", 90),
                    GridColumn(u"EMail", "VC_EMAIL", 110), GridColumn(u"MSN", "VC_MSN", 100),
                    GridColumn(u"通讯地址", "VC_ADDRESS", 160), GridColumn(u"邮政编码", "VC_POSTCODE", 70),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70), GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)},
        .fieldTexts = {{QStringLiteral("l_org_id"), orgText()}},
        .dialogs = dialogs,
        .caption = QString::fromUtf8(family.caption),
        .orderBy = QStringLiteral(" order by L_RIVAL_ID "),
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnClose, &TfmBaseMgntTemplateFrame::btnExport,
                           &TfmBaseMgntTemplateFrame::btnBaseCopy, &TfmBaseMgntTemplateFrame::btnLogout,
                           &TfmBaseMgntTemplateFrame::btnCheck},
    };
}

TRivalTradersFrameBase::TRivalTradersFrameBase(QWidget* owner, const TListFrameDescription& described)
    : TfmBaseMgntTemplateFrame(owner, described) {
    pnlClose->setVisible(false);
}

void TRivalTradersFrameBase::DoInit(const QString&) {
    CanEdit = true;
    // Read once and kept, because limitByRights needs the digits again after each query.
    m_rights = MenuRight().GetExtraRight(QStringLiteral("1604"));
    FOrgId = loginOrg();
    // Organisation "0" sees the traders of all organisations even with isolation on.
    FOrgRestricted = orgIsolation() && FOrgId != u"0";
    if (FOrgRestricted) {
        ListWhere = orgClause(FOrgId);
    }
    if (!orgIsolation()) {
        // Left out rather than hidden, so that the column selection does not offer it either.
        QList<TColumnEh> columns = dbgridEhInfo->Columns();
        // Works on a copy of the columns, which setColumns then puts back. The comparison is
        // case-sensitive, so the name must be spelled as in RivalTraderDescription.
        columns.removeIf([](const TColumnEh& column) { return column.FieldName == u"L_ORG_ID"; });
        dbgridEhInfo->setColumns(columns);
    }
    // With no rival set, DoBeforeQuery adds no rival condition until SetRivalId names one.
    FRivalId.clear();
    limitByRights();
}

// Both fields must be set before the refresh, since DoBeforeQuery builds the condition from
// FRivalId.
void TRivalTradersFrameBase::SetRivalId(const QString& rivalId) {
    FRivalId = rivalId;
    DialogText = rivalId;
    RefreshQuery();
}

// Extends ListWhere for one query only. With organisation 12 and rival 7 it gains "and  l_org_id
// =12" and "and  l_rival_id =7". The rival id goes in without quotes, so it has to be a number.
void TRivalTradersFrameBase::DoBeforeQuery() {
    FSavedCondition = ListWhere;
    if (FOrgRestricted) {
        ListWhere += orgClause(FOrgId);
    }
    if (!FRivalId.isEmpty()) {
        ListWhere += QStringLiteral("   and  l_rival_id =") + FRivalId + u' ';
    }
}

void TRivalTradersFrameBase::DoAfterQuery() {
    // Without this step each refresh would add its clauses to those of the last, and a former
    // rival's clause would contradict the new one.
    ListWhere = FSavedCondition;
    limitByRights();
}

// Modify and delete are only ever switched off here, so a button already disabled for another
// reason stays so; add depends on the rights alone. With rights "13", add is on, modify keeps its
// state and delete is off.
void TRivalTradersFrameBase::limitByRights() {
    btnAdd->setEnabled(m_rights.contains(u'1'));
    btnModify->setEnabled(btnModify->isEnabled() && m_rights.contains(u'3'));
    btnDelete->setEnabled(btnDelete->isEnabled() && m_rights.contains(u'4'));
    syncContainer();
}

TRivalTraderEditBase::TRivalTraderEditBase(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    auto* form = new QFormLayout(pnlCtl);
    edtRivalId = NewBoundRow<TQmEdit>(form, u"交易对手序号:", "edtRivalId", "l_rival_id");
    edtTraderId = NewBoundRow<TQmEdit>(form, u"交易员ID:", "edtTraderId", "vc_trader_id");
    edtTraderName = NewBoundRow<TQmEdit>(form, u"交易员名称:", "edtTraderName", "vc_trader_name");
    fmOrg = NewBoundRow<TfmListFrame>(form, u"所属公司:", "fmOrg", "l_org_id");
    edtPhone = NewBoundRow<TQmEdit>(form, u"电话:", "edtPhone", "vc_phone");
    edtFax = NewBoundRow<TQmEdit>(form, u"传真:", "edtFax", "vc_fax");
    edtEmail = NewBoundRow<TQmEdit>(form, u"EMail:", "edtEmail", "vc_email");
    edtMsn = NewBoundRow<TQmEdit>(form, u"MSN:", "edtMsn", "vc_msn");
    edtAddress = NewBoundRow<TQmEdit>(form, u"地址:", "edtAddress", "vc_address");
    edtPostcode = NewBoundRow<TQmEdit>(form, u"邮政编码:", "edtPostcode", "vc_postcode");
    const std::pair<TQmEdit*, int> lengths[] = {{edtTraderId, 32}, {edtTraderName, 100}, {edtPhone, 32},
                                                {edtFax, 32},      {edtEmail, 32},       {edtMsn, 50},
                                                {edtAddress, 256}, {edtPostcode, 6}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    // The organisation is required even when DoFormInit hides its field, which is why DoFormInit
    // gives it a value first.
    RequireValues({edtTraderId, edtTraderName, fmOrg});
    edtRivalId->setEnabled(false);
}

// The operator's own organisation is preset. With isolation off the field is hidden, and this
// preset is what meets the required value on an add.
void TRivalTraderEditBase::DoFormInit() {
    const QString org = loginOrg();
    fmOrg->SetItems(SelectItems(TraderOrganisationsSQL(org)));
    fmOrg->SetValue(org);
    fmOrg->setVisible(orgIsolation());
}

void TRivalTraderEditBase::DoAddInit() {
    // Takes the part before the first bar: "7|ABC" and plain "7" both give 7. An empty text leaves
    // the rival empty, and btnOkClick then refuses the save.
    edtRivalId->setText(DialogText.section(u'|', 0, 0));
}

// The rival is tested first, then the family's own check; the template's save runs only when both
// have passed.
void TRivalTraderEditBase::btnOkClick(QObject* sender) {
    if (edtRivalId->text().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择一条交易对手信息后再进行新增"));
        return;
    }
    if (!CheckBeforeSave()) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

// The layout is kept as a member so that a derived query can append rows of its own through
// form().
TRivalTraderQueryBase::TRivalTraderQueryBase(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    edtTraderId = NewBoundRow<TQmEdit>(m_form, u"交易员ID:", "edtTraderId", "vc_trader_id|rightlike");
    edtTraderName = NewBoundRow<TQmEdit>(m_form, u"交易员名称:", "edtTraderName", "vc_trader_name|like");
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
}

void TRivalTraderQueryBase::DoFormInit() {
    const QString org = loginOrg();
    fmOrg->SetItems(SelectItems(TraderOrganisationsSQL(org)));
    // Only an operator of organisation "0" can choose here, as the list frame already limits the
    // others to their own organisation.
    fmOrg->setVisible(orgIsolation() && org == u"0");
}
