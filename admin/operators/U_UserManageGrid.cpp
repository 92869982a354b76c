// The operator list's columns, their display texts, the row colours and the columns the settings hide.
#include "admin/operators/U_UserManage.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Defines the operator list's columns and turns stored codes into what the user reads. Several
// codes appear twice, as a hidden raw column and a visible NEW_ column, so code can test the raw
// value while the user sees the text. setUpGrid binds the query, these columns and the display
// texts, and hooks up row colours and double click. applyColumnVisibility then finds columns by
// field name and shows or hides them by system parameters, so it needs setUpGrid to have run
// first.
QList<TColumnEh> operatorColumns(const QString& fundWord) {
    return {GridColumn(u"操作员代码", "L_OPERATOR_NO", 70),
            GridColumn(u"操作员编号", "VC_OPERATOR_NO", 80),
            GridColumn(u"操作员姓名", "VC_OPERATOR_NAME", 80),
            GridColumn(u"所属公司", "L_ORG_ID", 100),
            GridColumn(u"所属部门", "L_DEPT_ID", 100),
            GridColumn(u"域用户名", "VC_DOMAIN_NAME", 90),
            GridColumn(u"密码强度", "C_PASSWORD_TYPE", 60).hidden(),
            GridColumn(u"密码强度", "NEW_PASSWORD_TYPE", 70),
            GridColumn(u"密码最小长度", "L_PASSWORD_MINLENGTH", 80),
            GridColumn(u"密码修改日期", "L_MODI_PASSWORD", 80).hidden(),
            GridColumn(u"密码有效期", "L_EXPIRE_DAYS", 70),
            GridColumn(u"用户状态", "C_OPERATOR_STATUS", 60).hidden(),
            GridColumn(u"用户状态", "NEW_OPERATOR_STATUS", 60),
            GridColumn(u"证券类别权限", "VC_MANAGE_RIGHT", 90),
            GridColumn(u"证件类型", "C_CARD_TYPE", 60).hidden(),
            GridColumn(u"地址", "VC_ADDRESS", 120),
            GridColumn(u"电子邮件", "VC_EMAIL", 120),
            GridColumn(u"电话", "VC_TEL_NO", 90),
            GridColumn(u"传真", "VC_FAX", 90),
            GridColumn(u"证件类型", "NEW_CARD_TYPE", 70),
            GridColumn(u"证件号码", "VC_CARD_NO", 120),
            GridColumn(u"签章文件", "VC_STAMP", 100),
            GridColumn(u"备用签章文件", "VC_PRE_STAMP", 100),
            GridColumn(u"开基经办有效日期", "L_FUND_VALIDITY", 100),
            GridColumn(u"连接方式", "C_CONNECT_TYPE", 60).hidden(),
            GridColumn(u"业务类别", "VC_BUSIN_CLASSES", 90),
            GridColumn(u"注册日期", "L_REGISTER_DATE", 80),
            GridColumn(u"注销日期", "L_CANCEL_DATE", 80),
            GridColumn(u"首次登录修改密码", "NEW_FORCE_CHG_PASSWORD", 100),
            GridColumn(u"证券代码类型", "C_STOCKCODE_TYPE", 90),
            GridColumn(u"开基经办人", "L_TRANSACTOR_NO", 80),
            GridColumn(u"允许手工刷新后台共享内存", "C_REF_SHM", 140),
            GridColumn(u"柜员号", "VC_TELLER_CODE", 70),
            GridColumn(u"登录验证方式", "C_LOGIN_TYPE", 90),
            GridColumn(QStringLiteral("新增") + fundWord + QStringLiteral("默认赋值权限"), "VC_FUND_DEF_RIGHTS", 120),
            GridColumn(u"按资产单元权限赋组合权限", "C_COMBI_ASSET_RIGHTS", 140),
            GridColumn(u"新增股票池默认权限", "VC_ADD_STOCKPOOL_RIGHTS", 110),
            GridColumn(u"默认赋权的股票池类型", "VC_ADD_STOCKPOOL_TYPE", 130),
            GridColumn(u"赋基金权限同时赋组合权限", "C_CARIGHTADDBYF", 140),
            GridColumn(u"用户类型", "c_isadmin", 80),
            GridColumn(u"允许发送站内消息", "C_ALLOW_SENDINMSG", 100),
            GridColumn(u"连接数序号", "VC_MOULD_NAME", 80),
            GridColumn(u"操作员岗位", "VC_OPERAPTOR_POSTION", 80)};
}

// Anything but "1" reads as "否", an empty value included. Compare noWhenZero, where an empty value
// reads as "是"; the two are not interchangeable.
TFieldText yesWhenOne() {
    return [](const QString& text, const TRowField&) {
        return text == u"1" ? QStringLiteral("是") : QStringLiteral("否");
    };
}

// Only "0" reads as "否"; "1", an empty value and other texts give "是".
TFieldText noWhenZero() {
    return [](const QString& text, const TRowField&) {
        return text == u"0" ? QStringLiteral("否") : QStringLiteral("是");
    };
}

// The digits are looked for independently and the names come out in fixed order: "12" and "21"
// both give "增删改,查询", "2" gives "查询", and a text with neither digit gives an empty string.
QString stockPoolRights(const QString& text) {
    QStringList names;
    if (text.contains(u'1'))
        names.append(QStringLiteral("增删改"));
    if (text.contains(u'2'))
        names.append(QStringLiteral("查询"));
    return names.join(u',');
}

TFieldTexts operatorTexts() {
    return {
        {QStringLiteral("L_ORG_ID"),
         [](const QString& text, const TRowField&) { return OrganizationInfoA(text.toInt()).vc_org_shortname; }},
        {QStringLiteral("L_DEPT_ID"),
         [](const QString& text, const TRowField&) { return DepartmentInfoA(text.toInt()).vc_dept_shortname; }},
        {QStringLiteral("C_CONNECT_TYPE"), ItemText({QStringLiteral("1|长连接"), QStringLiteral("2|短连接")})},
        {QStringLiteral("L_FUND_VALIDITY"), [](const QString& text, const TRowField&) { return DateIntToText(text); }},
        {QStringLiteral("L_REGISTER_DATE"),
         [](const QString& text, const TRowField&) {
             // Zero, and text that is no number, is left as it stands, because it holds no date to
             // format.
             return text.toInt() != 0 ? qmIntToDate(text.toInt(), QStringLiteral("-")) : text;
         }},
        {QStringLiteral("C_STOCKCODE_TYPE"), DictionaryText(60020)},
        {QStringLiteral("C_REF_SHM"), yesWhenOne()},
        {QStringLiteral("C_ALLOW_SENDINMSG"), yesWhenOne()},
        {QStringLiteral("C_COMBI_ASSET_RIGHTS"), noWhenZero()},
        {QStringLiteral("C_CARIGHTADDBYF"), noWhenZero()},
        {QStringLiteral("C_LOGIN_TYPE"),
         ItemText({QStringLiteral("0|按系统设置"), QStringLiteral("1|域用户"), QStringLiteral("2|操作员代码"),
                   QStringLiteral("3|操作员姓名"), QStringLiteral("4|操作员编号")})},
        {QStringLiteral("VC_ADD_STOCKPOOL_RIGHTS"),
         [](const QString& text, const TRowField&) { return stockPoolRights(text); }},
        {QStringLiteral("VC_ADD_STOCKPOOL_TYPE"), DictionaryListText(10038)},
        {QStringLiteral("C_ISADMIN"), DictionaryText(60672)},
        {QStringLiteral("VC_OPERAPTOR_POSTION"), DictionaryText(60686)},
    };
}

// Ignores case because the column list itself mixes it, as in "c_isadmin". Gives -1 for an unknown
// field, and the callers index with the result directly, so the names they pass have to be in
// operatorColumns.
int columnOf(const TDBGridEh* grid, const char* field) {
    const QList<TColumnEh>& columns = grid->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void TFrmUserManager::setUpGrid() {
    dg_input->setDataSet(qmqry_user);
    dg_input->setSelectionBehavior(QAbstractItemView::SelectRows);
    dg_input->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dg_input->setColumns(operatorColumns(GetFundCaption()));
    dg_input->model().setFieldTexts(operatorTexts());
    pgPageGuidTemp->setPaging(true);
    pgPageGuidTemp->setPageSize(100);
    pgPageGuidTemp->setPageSizes({QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("500")});
    // Looked up once and captured by the colour callback. It stays right because
    // applyColumnVisibility changes columns in place; code that inserts or reorders columns has to
    // look it up again.
    const int status = columnOf(dg_input, "C_OPERATOR_STATUS");
    // The colour comes from the raw status, whose column is hidden but still readable by its
    // index. Status "2" turns the text blue and "3" red; other rows keep the colour they came
    // with.
    dg_input->OnGetCellParams = [this, status](int, int row, QFont&, QColor&, QColor& text) {
        const QString value = dg_input->Records()->cellText(row, status).trimmed();
        if (value == u"2")
            text = QColor(Qt::blue);
        else if (value == u"3")
            text = QColor(Qt::red);
    };
    // Double click takes the same path as the edit button, so a cancelled operator gets the same
    // refusal. reportErrors wraps the call because it does not come through the button.
    dg_input->OnDblClick = [this] { reportErrors([this] { btnEditClick(); }); };
}

void TFrmUserManager::applyColumnVisibility() {
    // Works on a copy of the list and hands the whole list back, since Columns() gives read access
    // only. The other columns keep their settings and their positions.
    const auto show = [this](const char* field, bool on) {
        const int column = columnOf(dg_input, field);
        TColumnEh changed = dg_input->Columns()[column].shown(on);
        QList<TColumnEh> columns = dg_input->Columns();
        columns[column] = changed;
        dg_input->setColumns(columns);
    };
    // The tests differ in direction: this column shows only while 40416 is "0", whereas the teller
    // code below shows only while 60301 is something other than "0".
    show("C_REF_SHM", GetSysParameter(40416, "0") == u"0");
    show("VC_TELLER_CODE", GetSysParameter(60301, "0") != u"0");
    // Only "1" hides this column; "0" and other values show it.
    show("C_COMBI_ASSET_RIGHTS", GetSysParameter(61054, "0") != u"1");
    show("L_DEPT_ID", GetSysParameter(61068, "0") != u"0");
    // One switch drives two columns in opposite ways, so exactly one of company and VC_MOULD_NAME
    // is visible.
    const bool isolation = GetSysParameter(61021, false);
    show("L_ORG_ID", isolation);
    show("VC_MOULD_NAME", !isolation);
    const QString siteType = GetSysParameter(61022, "0");
    if (siteType == u"9") {
        // Copied afresh because the show calls above have replaced the grid's list; an older copy
        // would undo them when set.
        QList<TColumnEh> columns = dg_input->Columns();
        TColumnEh& org = columns[columnOf(dg_input, "L_ORG_ID")];
        // "所属公司" becomes "所属营业部". Running this again changes nothing, as the new caption no longer
        // holds the word replaced.
        org.Caption = ReplaceAllStr(org.Caption, QStringLiteral("公司"), QStringLiteral("营业部"));
        dg_input->setColumns(columns);
    }
    // Types "9" and "7" both hide the login type, but only "9" also renames the company column.
    // Other types leave its visibility untouched.
    if (siteType == u"9" || siteType == u"7")
        show("C_LOGIN_TYPE", false);
}
