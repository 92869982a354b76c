/*
 * Shows account groups and their members beside a tree of group types, each list paired with a
 * review list. The template frame supplies the group list from the description built here, while
 * this class adds the member grids and queries, and swaps the template's button handlers for its
 * own. DoInit reads rights, system parameters and the type filter, and from these fixes what may
 * be edited, which columns show and how the lists are limited. The hooks after an add, modify or
 * delete then broadcast the change and rebuild the tree.
 */
#include "structure/groups/AccountGroupMgntFrame.h"

#include <memory>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/ColumnCaptions.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/groups/AccountGroupMgntSQL.h"
#include "structure/groups/AccountGroupQuery.h"
#include "structure/groups/SAccountProductEdit.h"

namespace {

/// Names by id of a select's first two columns, read once per list load.
using TNames = std::shared_ptr<QHash<QString, QString>>;

// Refills the hash in place instead of replacing it, so cell texts that already hold the shared
// pointer see the new names. If an id comes twice, the last row wins.
void loadNames(const TNames& names, const QString& sql) {
    names->clear();
    for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
        names->insert(query->Fields(0)->AsString(), query->Fields(1)->AsString());
    }
}

// The lambda keeps its own share of the hash, so it stays valid as long as the grid uses it. An id
// that is not in the hash shows as an empty cell.
TFieldText namesText(const TNames& names) {
    return [names](const QString& text, const TRowField&) { return text.isEmpty() ? text : names->value(text); };
}

// Turns a stored fraction into a percentage with six decimals: "0.015" shows as "1.500000". An
// empty value stays empty rather than becoming zero.
TFieldText percentText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? text : QString::number(text.toDouble() * 100, 'f', 6);
    };
}

TFieldText dateText() {
    return [](const QString& text, const TRowField&) { return DateIntToText(text); };
}

TFieldText operatorText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? text : OperatorA(text.toInt()).vc_operator_name;
    };
}

/// The member grids' code and name cells: "全部" for -1, the cached texts otherwise.
TFieldTexts memberTexts() {
    // Wraps a name lookup by id. The test for "-1" comes before the lookup, so the marker for a
    // whole level is never looked up as an id.
    const auto byId = [](auto name) -> TFieldText {
        return [name](const QString& text, const TRowField&) {
            return text.isEmpty() ? text : text == u"-1" ? QStringLiteral("全部") : name(text.toInt());
        };
    };
    return {{QStringLiteral("vc_fund_code"), byId([](int id) { return FundInfoA(id).vc_fund_code; })},
            {QStringLiteral("vc_fund_name"), byId([](int id) { return FundInfoA(id).vc_fund_name; })},
            {QStringLiteral("vc_asset_name"), byId([](int id) { return AssetA(id).vc_asset_name; })},
            {QStringLiteral("vc_combi_name"), byId([](int id) { return CombiA(id).vc_combi_name; })}};
}

// The operation and review flags have to stay the last two columns, because memberReviewColumns
// cuts off the last two and puts its own copies in front.
QList<TColumnEh> memberColumns() {
    const QString fund = GetFundCaption();
    return {GridColumn(u"账户组序号", "L_GROUP_ID", 80),
            GridColumn(fund + QStringLiteral("序号"), "L_FUND_ID", 70),
            GridColumn(fund + QStringLiteral("代码"), "VC_FUND_CODE", 80),
            GridColumn(fund, "VC_FUND_NAME", 140),
            GridColumn(u"资产单元ID", "L_ASSET_ID", 80),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
            GridColumn(u"组合ID", "L_BASECOMBI_ID", 70),
            GridColumn(u"组合", "VC_COMBI_NAME", 120),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)};
}

QList<TColumnEh> memberReviewColumns() {
    // The ticks change only through the cell click and the popup, on any row.
    TColumnEh tick = GridColumn(u"复核", "ISCHECK", 40).checkboxes();
    tick.ReadOnly = true;
    QList<TColumnEh> columns{tick, GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
                             GridColumn(u"操作类型", "VC_INPUT_FLAG", 70)};
    QList<TColumnEh> keys = memberColumns();
    // Drops the two flag columns at the end, which already stand right after the tick column;
    // without this they would appear twice.
    keys.removeLast();
    keys.removeLast();
    columns += keys;
    columns += {GridColumn(u"录入员", "InputOperatorName", 80), GridColumn(u"录入日期", "VC_INPUT_DATE", 80),
                GridColumn(u"录入时间", "VC_INPUT_TIME", 70),   GridColumn(u"复核员", "CheckOperatorName", 80),
                GridColumn(u"复核日期", "VC_CHECK_DATE", 80),   GridColumn(u"复核时间", "VC_CHECK_TIME", 70)};
    return columns;
}

QList<TColumnEh> groupColumns() {
    return {GridColumn(u"所属公司", "L_ORG_ID", 100),
            GridColumn(u"账户组序号", "L_GROUP_ID", 80),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
            GridColumn(u"分组类型", "VC_TYPE_NAME", 100),
            GridColumn(u"账户组名称", "VC_GROUP_NAME", 140),
            GridColumn(u"投资类型", "VC_INVEST_TYPES", 80),
            GridColumn(u"清算流程模板", "C_LIQUIDATE_TEMPLATE", 100),
            GridColumn(u"创建者", "L_OPERATOR_NO", 80),
            GridColumn(u"创建日期", "L_SETUP_DATE", 90),
            GridColumn(u"专户产品代码", "VC_SACCOUNT_NO", 100),
            GridColumn(u"定向产品代码", "VC_PRODUCT_NO", 100),
            GridColumn(u"定向产品名称", "VC_PRODUCT_NAME", 120),
            GridColumn(u"投资团队简介", "VC_TEAM_INTRODUCTION", 120),
            GridColumn(u"投资团队联系方式", "VC_TEAM_ADDRESS", 120),
            GridColumn(u"最低投资金额", "EN_MIN_INVEST_BALANCE", 100).aligned(2),
            GridColumn(u"最低保留金额", "EN_MIN_RETAIN_BALANCE", 100).aligned(2),
            GridColumn(u"业绩比较基准", "VC_PERFORMANCE_BASELINE", 120),
            GridColumn(u"目标回报率(%)", "EN_TARGET_RETURN_RATE", 100).aligned(2),
            GridColumn(u"风险水平", "C_RISK_LEVEL", 70),
            GridColumn(u"建仓期起始日期", "L_ESTABLISH_BEGIN_DATE", 100),
            GridColumn(u"建仓期终止日期", "L_ESTABLISH_END_DATE", 100),
            GridColumn(u"投资范围", "VC_INVEST_RANGE", 120),
            GridColumn(u"投资限制", "VC_INVEST_LIMIT", 120),
            GridColumn(u"管理费费率(%)", "EN_MGNT_FEE_RATE", 100).aligned(2),
            GridColumn(u"托管费费率(%)", "EN_HOST_FEE_RATE", 100).aligned(2),
            GridColumn(u"绩效分成费率", "VC_DIVID_FEE_RATE", 100),
            GridColumn(u"绩效分成收取日期", "VC_DIVID_FEE_DATE", 110),
            GridColumn(u"绩效分成计算方法", "VC_DIVID_FEE_CALC", 110),
            GridColumn(u"其他费用", "EN_OTHER_FEE", 90),
            GridColumn(u"客户指示", "C_CUSTOMER_INSTRUCTION", 70),
            GridColumn(u"备注1", "VC_REMARK1", 100),
            GridColumn(u"备注2", "VC_REMARK2", 100),
            GridColumn(u"备注3", "VC_REMARK3", 100),
            GridColumn(u"币   种", "VC_CURRENCY_NO", 60)};
}

/// The organisation and flow-template names of the group lists, reloaded before each load.
struct TGroupNames {
    TNames Orgs = std::make_shared<QHash<QString, QString>>();
    TNames Templates = std::make_shared<QHash<QString, QString>>();
};

// One set of names for the whole process: every frame instance shares it, and a reload by one of
// them changes the texts of all.
TGroupNames& groupNames() {
    static TGroupNames names;
    return names;
}

TFieldTexts groupTexts() {
    const TGroupNames& names = groupNames();
    return {
        {QStringLiteral("l_org_id"), namesText(names.Orgs)},
        {QStringLiteral("c_liquidate_template"), namesText(names.Templates)},
        {QStringLiteral("l_operator_no"), operatorText()},
        {QStringLiteral("l_setup_date"), dateText()},
        {QStringLiteral("l_establish_begin_date"), dateText()},
        {QStringLiteral("l_establish_end_date"), dateText()},
        {QStringLiteral("en_target_return_rate"), percentText()},
        {QStringLiteral("en_mgnt_fee_rate"), percentText()},
        {QStringLiteral("en_host_fee_rate"), percentText()},
        {QStringLiteral("c_risk_level"),
         ItemText({QStringLiteral("1|低"), QStringLiteral("2|中"), QStringLiteral("3|高")})},
        {QStringLiteral("c_customer_instruction"), ItemText({QStringLiteral("1|可以"), QStringLiteral("2|不可以")})}};
}

/// `sql` with the login operator's number in place of ":SOPERATOR".
QString forLoginOperator(QString sql) {
    static const QRegularExpression placeholder(QStringLiteral(":SOPERATOR"),
                                                QRegularExpression::CaseInsensitiveOption);
    return sql.replace(placeholder, GetLoginOperNo());
}

/// The group list of the login operator, limited to his organisation's groups unless it is 0.
QString loginGroupListSQL() {
    const QString login = GetLoginOperNo();
    QString sql = GroupListSQL();
    if (ExecuteSQL(QStringLiteral("SELECT L_ORG_ID FROM TOPERATOR WHERE ") + login + QStringLiteral(" =L_OPERATOR_NO"))
            .toString() != u"0") {
        sql += QStringLiteral("and a.l_org_id IN (SELECT L_ORG_ID FROM TOPERATOR WHERE ") + login +
               QStringLiteral(" =L_OPERATOR_NO)");
    }
    // The placeholder is filled last, over the whole statement.
    return forLoginOperator(sql);
}

// Runs while the base class is being constructed, before the frame's own members exist, so it may
// use nothing of the frame. It already queries the database for the login operator's organisation.
TListFrameDescription description() {
    QList<TColumnEh> checkColumns = groupColumns();
    // Changes a copy, so the shorter caption appears in the review list while the group list keeps
    // its own.
    SetColumnCaption(checkColumns, u"C_LIQUIDATE_TEMPLATE", QStringLiteral("清算模板"));
    return {
        .name = QStringLiteral("fmAccountGroupMgntFrame1"),
        .listSQL = loginGroupListSQL(),
        .checkSQL = forLoginOperator(GroupReviewSQL()),
        .table = DescribeTable(QStringLiteral("TACCOUNTGROUP"), {QStringLiteral("L_GROUP_ID")},
                               AccountGroupFields().remove(QStringLiteral("A.")).split(u',')),
        .columns = groupColumns(),
        .checkColumns = checkColumns + CheckEntryColumns(),
        .fieldTexts = groupTexts(),
        .dialogs = {ShowAccountGroupQueryDialog, ShowAccountGroupEditDialog},
        .caption = QStringLiteral("账户组信息"),
        .orderBy = QStringLiteral(" order by l_group_id "),
        .logKind = 5,
    };
}

/// A handler of the frame run through reportErrors.
auto frameHandler(TfmAccountGroupMgntFrame* frame, void (TfmAccountGroupMgntFrame::*handler)()) {
    return reported([frame, handler] { (frame->*handler)(); });
}

} // namespace

MAVU_REGISTER_FRAME(TfmAccountGroupMgntFrame)

TfmAccountGroupMgntFrame::TfmAccountGroupMgntFrame(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // The order matters: connectHandlers uses the check box, tree, grids and reject button that
    // the two build steps create.
    buildTreePanel();
    buildMemberPages();
    connectHandlers();
}

// Builds the tree panel and puts it with the template's pages into a splitter. The frame's layout
// must be a QVBoxLayout that directly holds pgClient, since the cast result is used at once.
void TfmAccountGroupMgntFrame::buildTreePanel() {
    pnlTradeRivalFunds = new QWidget(this);
    pnlTradeRivalFunds->setObjectName(QStringLiteral("pnlTradeRivalFunds"));
    auto* column = new QVBoxLayout(pnlTradeRivalFunds);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(new QLabel(QStringLiteral("账户分组信息："), pnlTradeRivalFunds));
    chkSelf = new QCheckBox(QStringLiteral("只显示自己创建的分组"), pnlTradeRivalFunds);
    chkSelf->setObjectName(QStringLiteral("chkSelf"));
    column->addWidget(chkSelf);
    tvFundsList = new QTreeWidget(pnlTradeRivalFunds);
    tvFundsList->setObjectName(QStringLiteral("tvFundsList"));
    tvFundsList->setHeaderHidden(true);
    column->addWidget(tvFundsList, 1);
    // The tree stands left of the template's pages, a splitter between them.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    // The position is read before the removal, because afterwards indexOf would give -1 and the
    // splitter would land at the end of the layout.
    const int index = layout->indexOf(pgClient);
    layout->removeWidget(pgClient);
    spl1 = new QSplitter(Qt::Horizontal, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    spl1->addWidget(pnlTradeRivalFunds);
    spl1->addWidget(pgClient);
    // Just the pages have a stretch factor, so extra width goes to them and the tree keeps its
    // size, starting from 220 to 780.
    spl1->setStretchFactor(1, 1);
    spl1->setSizes({220, 780});
    layout->insertWidget(index, spl1, 1);
}

void TfmAccountGroupMgntFrame::buildMemberPages() {
    // Creates one sheet with a grid on its own query. Grid and query come in as references to the
    // member pointers, so the call fills those members while it returns the sheet.
    const auto page = [this](const char* name, TDBGridEh*& grid, const char* gridName, TQMQuery*& query) {
        auto* sheet = new QWidget(pgClient);
        sheet->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        // The frame owns the query while the sheet owns the grid, so the query does not depend on
        // the sheet's lifetime.
        query = new TQMQuery(this);
        grid = new TDBGridEh(sheet);
        grid->setObjectName(QString::fromLatin1(gridName));
        grid->setDataSet(query);
        layout->addWidget(grid, 1);
        return sheet;
    };
    tsFundCombi = page("tsFundCombi", dbgridGroupFundCombi, "dbgridGroupFundCombi", qmqryFree);
    tsChkFundCombi = page("tsChkFundCombi", dbgridChkFundCombi, "dbgridChkFundCombi", queryChkFundCombi);
    StatusBar = new QWidget(tsFundCombi);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* panels = new QHBoxLayout(StatusBar);
    panels->setContentsMargins(4, 0, 4, 0);
    for (QLabel*& panel : StatusPanels) {
        panel = new QLabel(StatusBar);
        panels->addWidget(panel);
    }
    panels->addStretch();
    tsFundCombi->layout()->addWidget(StatusBar);
    // Inserting shifts the tabs from this index on by one. The page constants count the final
    // order, so the review tab is renamed after both member tabs are in place.
    pgClient->insertTab(MemberPage, tsFundCombi, QStringLiteral("账户分组明细"));
    pgClient->addTab(tsChkFundCombi, QStringLiteral("账户分组明细复核表"));
    pgClient->setTabText(GroupReviewPage, QStringLiteral("账户分组复核表"));
    // The member list works on marked rows and needs multiple selection; the review list works on
    // its tick column instead.
    dbgridGroupFundCombi->setMultiSelect(true);
    dbgridGroupFundCombi->setColumns(memberColumns());
    dbgridGroupFundCombi->model().setFieldTexts(memberTexts());
    dbgridChkFundCombi->setColumns(memberReviewColumns());
    dbgridChkFundCombi->model().setFieldTexts(memberTexts());
    // One menu serves both member grids. MarkAllRows receives 1 to select all, 2 to select none
    // and 3 to invert.
    popmenu = new QMenu(this);
    popmenu->setObjectName(QStringLiteral("popmenu"));
    popmenu->addAction(QStringLiteral("全选"), this, [this] { MarkAllRows(1); })
        ->setObjectName(QStringLiteral("MenuItem1"));
    popmenu->addAction(QStringLiteral("全不选"), this, [this] { MarkAllRows(2); })->setObjectName(QStringLiteral("N2"));
    popmenu->addAction(QStringLiteral("反选"), this, [this] { MarkAllRows(3); })->setObjectName(QStringLiteral("N3"));
    dbgridGroupFundCombi->setPopupMenu(popmenu);
    dbgridChkFundCombi->setPopupMenu(popmenu);
    gridAccountpreview = new TPrintDBGridEh(dbgridGroupFundCombi, this);
    gridChkAccountPreview = new TPrintDBGridEh(dbgridChkFundCombi, this);
    btnChkReject = NewBarButton(tbrOtherBtn, QStringLiteral("btnChkReject"), QStringLiteral(" 复核拒绝(&R) "));
    btnChkReject->setVisible(false);
}

void TfmAccountGroupMgntFrame::connectHandlers() {
    // The frame's own handlers stand in for the template's on every page.
    for (QToolButton* button : {btnAdd, btnModify, btnDelete, btnQuery, btnMode, btnCheck, btnPreview}) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
    }
    disconnect(pgClient, &QTabWidget::currentChanged, this, nullptr);
    // The template's double-click connection goes as well; OnDblClick, set further down, takes its
    // place.
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(btnAdd, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnAddClick));
    connect(btnModify, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnModifyClick));
    connect(btnDelete, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnDeleteClick));
    connect(btnQuery, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnQueryClick));
    connect(btnMode, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnModeClick));
    connect(btnCheck, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnCheckClick));
    connect(btnChkReject, &QToolButton::clicked, this,
            frameHandler(this, &TfmAccountGroupMgntFrame::btnChkRejectClick));
    connect(btnPreview, &QToolButton::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::btnPreviewClick));
    connect(pgClient, &QTabWidget::currentChanged, this, frameHandler(this, &TfmAccountGroupMgntFrame::pgClientChange));
    connect(tvFundsList, &QTreeWidget::currentItemChanged, this,
            frameHandler(this, &TfmAccountGroupMgntFrame::tvFundsListChange));
    // clicked fires on user action and not on setChecked, so code may set the box without starting
    // the handler.
    connect(chkSelf, &QCheckBox::clicked, this, frameHandler(this, &TfmAccountGroupMgntFrame::chkSelfClick));
    // A double click counts as Modify just when the list is open and has rows and the button is
    // visible and enabled. CheckMaintainRight(3) is asked last, and a true result stops the edit.
    dbgridEhInfo->OnDblClick = reported([this] {
        if (queryInfo->Active() && !queryInfo->IsEmpty() && btnModify->isVisible() && btnModify->isEnabled() &&
            !CheckMaintainRight(3)) {
            btnModifyClick();
        }
    });
    dbgridChkFundCombi->OnCellClick = [this](int column) {
        reportErrors([&] { dbgridChkFundCombiCellClick(column); });
    };
    // Moving to another row of the group list runs DataSourceInfoDataChange.
    connect(queryInfo, &TQmDataSet::scrolled, this,
            frameHandler(this, &TfmAccountGroupMgntFrame::DataSourceInfoDataChange));
}

// Sets up the frame from the host's text, with the type list in field 2: "1531;;4,5" limits it to
// types 4 and 5. Later steps rely on earlier ones: the rights are settled before the columns are
// hidden, and the queries get their database before the first one is opened.
void TfmAccountGroupMgntFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    LoginOperator = GetLoginOperNo();
    LoginOrg = QString::number(OperatorA(LoginOperator.toInt()).l_org_id);
    // False in one case alone: parameter 60673 is on and the operator lacks extra right 1 of menu
    // 1531.
    RiskTypeEditable =
        !GetSysParameter(60673, false) || MenuRight().HaveExtraRight(QStringLiteral("1531"), QStringLiteral("1"));
    GroupTypeFilter = SplitField(params, 2, u';');
    // Any non-empty value of the parameter switches review on.
    ReviewOn = !GetSysParameter(60614, QString()).isEmpty();
    // Removes the drop-down, so that a press on the button goes straight to btnQueryClick.
    btnQuery->setMenu(nullptr);
    btnQuery->setPopupMode(QToolButton::DelayedPopup);
    // Must come before loadDefaultMemberReviewCondition and the openList call below, which open
    // these queries.
    for (TQMQuery* query : {qmqryFree, queryChkFundCombi}) {
        query->setDatabaseName(GetMainDatabaseName());
    }
    MemberSelect = MemberSelectSQL();
    MemberCondition.clear();
    MemberOrder = QStringLiteral("  order by l_fund_id,l_basecombi_id ");
    FixedCheckFilter = false;

    MemberReviewSelect = MemberReviewSelectSQL();
    // The same default filter in two forms, the item text and the SQL made for it; they have to be
    // changed together. The call after them overwrites both if the operator has saved a condition,
    // so it has to come last.
    MemberReviewQueryText = QStringLiteral("c_check_flag|in|") + QStringLiteral("'1'");
    MemberReviewCondition = QStringLiteral(" and c_check_flag in ('1') ");
    loadDefaultMemberReviewCondition();
    MemberTable = DescribeTable("TGROUPFUNDCOMBI", "L_GROUP_ID,L_FUND_ID,L_BASECOMBI_ID,L_ASSET_ID", "");
    // Collects the group types where the operator's rights text contains a '2'. An empty result
    // takes away the edit right further down.
    MaintainTypes = QryFieldToString(QStringLiteral(" select a.c_group_type  from topgrouptyperight a where  "
                                                    "a.l_operator_no=") +
                                         LoginOperator + QStringLiteral(" and instr(a.vc_rights,'2')>0 "),
                                     0, QString());
    // Organisation 0 is not limited, even with one of the two parameters on.
    const bool orgLimited = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && LoginOrg != u"0";
    if (!GroupTypeFilter.isEmpty()) {
        pnlClose->setVisible(false);
        btnClose->setVisible(false);
        // Keeps groups whose type occurs in the filter text: with "4,5", type 5 gives instr 3 and
        // passes, while type 1 gives 0 and drops out.
        ListFilter = QStringLiteral(" and instr (") + QuotedStr(GroupTypeFilter) + QStringLiteral(",c_group_type)>0");
        if (orgLimited) {
            ListFilter += QStringLiteral("and l_org_id=") + LoginOrg;
        }
        QStringList allowed;
        // Keeps the filter's types that the operator may also maintain: filter "4,5" with only 5
        // maintainable leaves "5". Empty parts must be skipped, because contains is true for an
        // empty string.
        for (const QString& code : GroupTypeFilter.split(u',', Qt::SkipEmptyParts)) {
            if (MaintainTypes.contains(code)) {
                allowed.append(code);
            }
        }
        AllowedTypes = allowed.join(u',');
        // With no type left in common, clearing the list makes the CanEdit step below turn editing
        // off.
        if (allowed.isEmpty()) {
            MaintainTypes.clear();
        }
    }
    // Can only take the edit right away, never grant it. It has to run before the flag columns are
    // decided below.
    CanEdit = CanEdit && !MaintainTypes.isEmpty();
    // Unless parameter 60103 is on, the product details are hidden in both the group list and its
    // review list.
    if (!GetSysParameter(60103, false)) {
        for (const char* field : {"VC_SACCOUNT_NO",
                                  "VC_PRODUCT_NO",
                                  "VC_PRODUCT_NAME",
                                  "VC_TEAM_INTRODUCTION",
                                  "VC_TEAM_ADDRESS",
                                  "EN_MIN_INVEST_BALANCE",
                                  "EN_MIN_RETAIN_BALANCE",
                                  "VC_PERFORMANCE_BASELINE",
                                  "EN_TARGET_RETURN_RATE",
                                  "C_RISK_LEVEL",
                                  "L_ESTABLISH_BEGIN_DATE",
                                  "L_ESTABLISH_END_DATE",
                                  "VC_INVEST_RANGE",
                                  "VC_INVEST_LIMIT",
                                  "EN_MGNT_FEE_RATE",
                                  "EN_HOST_FEE_RATE",
                                  "VC_DIVID_FEE_RATE",
                                  "VC_DIVID_FEE_DATE",
                                  "VC_DIVID_FEE_CALC",
                                  "EN_OTHER_FEE",
                                  "C_CUSTOMER_INSTRUCTION",
                                  "VC_REMARK1",
                                  "VC_REMARK2",
                                  "VC_REMARK3"}) {
            for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
                // A local copy is changed, so nothing shows in the grid until setColumns hands it
                // back.
                QList<TColumnEh> columns = grid->Columns();
                for (TColumnEh& shown : columns) {
                    if (shown.FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0) {
                        shown.Visible = false;
                    }
                }
                grid->setColumns(columns);
            }
        }
    }
    // The flags show just when review is on and the operator may edit or check; someone who may
    // check but not edit still sees them. The review grids are left alone, as they always need the
    // flags.
    if (!ReviewOn || (!CanEdit && !CanCheck)) {
        for (TDBGridEh* grid : {dbgridEhInfo, dbgridGroupFundCombi}) {
            QList<TColumnEh> columns = grid->Columns();
            for (TColumnEh& shown : columns) {
                if (shown.FieldName == u"VC_INPUT_FLAG" || shown.FieldName == u"VC_CHECK_FLAG") {
                    shown.Visible = false;
                }
            }
            grid->setColumns(columns);
        }
    }
    openList(qmqryFree, MemberSelect);
    BuildGroupTree();
    // No node is selected yet: the root's pages, the group list and its review list.
    ShowPagePair(MemberPage, false);
    ShowPagePair(GroupPage, true);
}

// Replaces the default review filter with the operator's saved one. With nothing saved it returns
// early and the values set by DoInit stay, so those must be assigned before the call.
void TfmAccountGroupMgntFrame::loadDefaultMemberReviewCondition() {
    QString saved;
    LoadQueryConfigs(QStringLiteral("fmAccountFundCombi"), QStringLiteral("2"), nullptr, saved);
    if (saved.isEmpty()) {
        return;
    }
    // The review list's fields name the items a saved condition may use.
    openList(queryChkFundCombi, QStringLiteral("select * from (") + MemberReviewSelect + QStringLiteral(") where 1=0"));
    // Keeps the saved text beside the SQL derived from it, so both forms describe the same filter.
    MemberReviewQueryText = FavoriteField(saved, QStringLiteral("Value"));
    MemberReviewCondition = ConditionToSQL(MemberReviewQueryText, GetFieldList(queryChkFundCombi, 0).split(u','));
}

// Closes the query before its text is replaced and opens it with the new one. The wait cursor is a
// local object, so it ends with the function, also when Open throws.
void TfmAccountGroupMgntFrame::openList(TQMQuery* query, const QString& sql) {
    const TWaitCursor wait;
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
}

// Appends to sql the statements that remove what hangs on the current group; the group's own row
// is not among them. Each statement ends with a semicolon so that they can run together as a
// block.
void TfmAccountGroupMgntFrame::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    const QString id = dataSet->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString();
    const QString type = dataSet->FieldByName(QStringLiteral("C_GROUP_TYPE"))->AsString();
    if (!IsProductType(type)) {
        sql += QStringLiteral(" delete TGroupFundCombi where l_group_id = ") + id + QStringLiteral(";");
        return;
    }
    // For product types the group id serves as l_product_id, and this subselect finds the
    // parameter ids stored under it.
    const QString params =
        QStringLiteral(" (select l_param_id from tcombibaseparam where l_product_id = ") + id + QStringLiteral(")");
    // Detail parameters and combis go first because both find their rows through tcombibaseparam.
    // If that table were emptied earlier, the subselect would return nothing and their rows would
    // stay behind.
    sql += QStringLiteral(" delete from tcombidetailparam a where a.l_param_id in ") + params + QStringLiteral(";") +
           QStringLiteral(" delete from tcombi a where a.l_param_id in") + params + QStringLiteral(";") +
           QStringLiteral(" delete from tcombibaseparam where l_product_id = ") + id + QStringLiteral(";");
}

// Reloads the names before the rows are shown and builds the extra condition from scratch, so
// nothing remains from the previous node. With type "4", the box ticked and operator 1001 it reads
// " and c_group_type = '4' and L_OPERATOR_NO=1001". With no type selected the box has no effect.
void TfmAccountGroupMgntFrame::DoBeforeQuery() {
    loadNames(groupNames().Orgs, QStringLiteral("select l_org_id, vc_org_name from torganizationinfo"));
    loadNames(groupNames().Templates, QStringLiteral("select L_TEMP_ID, VC_TEMP_NAME from TMAVUFUNDFLOWTEMPLATE"));
    ListExtraWhere.clear();
    if (!SelectedGroupType.isEmpty()) {
        ListExtraWhere = QStringLiteral(" and c_group_type = ") + QuotedStr(SelectedGroupType);
        if (chkSelf->isChecked()) {
            ListExtraWhere += QStringLiteral(" and L_OPERATOR_NO=") + LoginOperator;
        }
    }
}

// Leaves just the current row of the member list marked, so that marks from an earlier load are
// not carried into an action on marked rows. An empty or closed list is left alone.
void TfmAccountGroupMgntFrame::DoAfterQuery() {
    if (qmqryFree->Active() && !qmqryFree->IsEmpty()) {
        dbgridGroupFundCombi->ClearSelection();
        dbgridGroupFundCombi->MarkRow(qmqryFree->RecNo());
    }
}

// The new group's id is field 1 of the key, so "a|12" sends "taccountgroup|12". The second
// argument gives the kind of change: 1 here, 3 after a modify and 2 after a delete. The tree is
// rebuilt whether or not parameter 60276 allows the message.
void TfmAccountGroupMgntFrame::DoAfterAdd(const QString& key) {
    if (GetSysParameter(60276, true)) {
        SysSendMsg(QStringLiteral("taccountgroup|") + SplitField(key, 1, u'|'), 1);
    }
    BuildGroupTree();
}

// The template's own follow-up runs first; the id is then taken from currentGroupId(), not from
// the key.
void TfmAccountGroupMgntFrame::DoAfterModify(const QString& key) {
    TfmBaseMgntTemplateFrame::DoAfterModify(key);
    if (GetSysParameter(60276, true)) {
        SysSendMsg(QStringLiteral("taccountgroup|") + currentGroupId(), 3);
    }
    BuildGroupTree();
}

void TfmAccountGroupMgntFrame::DoAfterDelete() {
    if (GetSysParameter(60276, true)) {
        SysSendMsg(QStringLiteral("taccountgroup|") + currentGroupId(), 2);
        // Deleting a group also deletes its member rows, so the member table is announced too,
        // without an id because many rows may be affected.
        SysSendMsg(QStringLiteral("Tgroupfundcombi"), 0);
    }
    BuildGroupTree();
}

// The delete has only been queued for review, so the user is told this; no change message is sent
// and the tree stays as it is.
void TfmAccountGroupMgntFrame::DoAfterDeleteQueued() {
    TfmBaseMgntTemplateFrame::DoAfterDeleteQueued();
    ShowInfoBox(QStringLiteral("该操作需要复核！"));
}

// The template's refresh serves just the group list; any other page goes to RefreshSecondaryPage.
void TfmAccountGroupMgntFrame::RefreshQuery() {
    if (pgClient->currentIndex() == GroupPage) {
        TfmBaseMgntTemplateFrame::RefreshQuery();
    } else {
        RefreshSecondaryPage();
    }
}
