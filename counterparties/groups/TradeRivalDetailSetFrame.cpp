/*
 * Sets up the member list of one rival group and its review list on top of the template frame.
 * description() hands the base class the two selects, columns, dialogs and review settings, and
 * the constructor then adds the tick menu, the import button and a status bar before
 * connectCommands routes the clicks to this class. SetGroup narrows the list to a group and
 * refreshes it. After an add, a delete or a successful import a message about ttraderival is sent.
 */
#include "counterparties/groups/TradeRivalDetailSetFrame.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/TradeRivalDetailCheckEdit.h"
#include "counterparties/groups/TradeRivalDetailEdit.h"
#include "counterparties/groups/TradeRivalDetailQuery.h"
#include "counterparties/groups/objTradeRivalDetailImport.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/ReviewTicks.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ParserLaunch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"

namespace {

const char* const kMemberFields = "D.L_GROUP_ID,D.L_RIVAL_ID,D.L_ADD_OPERATOR_NO,D.L_ADD_DATE,A.VC_OPERATOR_NAME,"
                                  "R.VC_NAME";

// The constant tick and the two constant words give plain members the same status columns as
// review entries. A member needs its rival row to be listed, but one whose operator is gone still
// appears, without a name.
QString listSelect() {
    return QStringLiteral(" select 0 ISCHECK,") + QLatin1String(kMemberFields) +
           QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from TTRADERIVALGROUPDETAIL D,TTRADERIVAL R,"
                          "TOPERATOR A where D.L_RIVAL_ID = R.L_RIVAL_ID and D.L_ADD_OPERATOR_NO=A.L_OPERATOR_NO(+) ");
}

// Only pending entries (0) can be ticked; every other carries 2.
QString checkSelect() {
    // TOPERATOR is joined three times, for the person who added the member, the one who entered
    // the request and the one who decided it. The last must be an outer join, because a pending
    // entry has no deciding operator yet and would otherwise vanish from the list.
    return QStringLiteral(" select decode(checktable.c_check_flag,'1',0,2) ischeck ,") + QLatin1String(kMemberFields) +
           QLatin1Char(',') +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(",inputop.vc_operator_name INPUTOPERATORNAME,"
                          "checkop.vc_operator_name CHECKOPERATORNAME,") +
           CheckDateSQL(QStringLiteral("checktable.l_input_date")) + QStringLiteral(" VC_INPUT_DATE,") +
           CheckTimeSQL(QStringLiteral("checktable.l_input_time")) + QStringLiteral(" VC_INPUT_TIME,") +
           CheckDateSQL(QStringLiteral("checktable.l_check_date")) + QStringLiteral(" VC_CHECK_DATE,") +
           CheckTimeSQL(QStringLiteral("checktable.l_check_time")) +
           QStringLiteral(" VC_CHECK_TIME,checktable.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
                          "checktable.l_input_operator,checktable.l_check_operator "
                          "from TCHECKTRADERIVALGROUPDETAIL D,TTRADERIVAL R,TOPERATOR A,toperator inputop,"
                          "toperator checkop,tcheck checktable where D.L_RIVAL_ID = R.L_RIVAL_ID(+) "
                          "and D.L_ADD_OPERATOR_NO=A.L_OPERATOR_NO(+) and D.l_input_no = checktable.l_input_no "
                          "and checktable.l_input_operator = inputop.l_operator_no(+) "
                          "and checktable.l_check_operator = checkop.l_operator_no(+) ");
}

QList<TColumnEh> memberColumns() {
    return {GridColumn(u"分类序号", "L_GROUP_ID", 70),       GridColumn(u"交易对手序号", "L_RIVAL_ID", 80),
            GridColumn(u"交易对手名称", "VC_NAME", 160),     GridColumn(u"录入人员编号", "L_ADD_OPERATOR_NO", 90),
            GridColumn(u"录入人员", "VC_OPERATOR_NAME", 80), GridColumn(u"录入日期", "L_ADD_DATE", 80)};
}

QList<TColumnEh> checkColumns() {
    QList<TColumnEh> columns = {GridColumn(u"批量复核", "ISCHECK", 60), GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
                                GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)};
    // The member columns are reused in the middle, so a column added there shows up in both lists.
    columns << memberColumns() << GridColumn(u"录入时间", "VC_INPUT_TIME", 70)
            << GridColumn(u"复核操作员", "CHECKOPERATORNAME", 80) << GridColumn(u"复核日期", "VC_CHECK_DATE", 80)
            << GridColumn(u"复核时间", "VC_CHECK_TIME", 70);
    return columns;
}

/// A yyyymmdd integer as "0000-00-00"; empty when empty.
TFieldText addDateText() {
    return [](const QString& value, const TRowField&) {
        // Short values are padded on the left so that the cuts at 4 and 6 stay in place:
        // "12345678" gives "1234-56-78" and "345678" gives "0034-56-78". The empty case is tested
        // on the unpadded text, since padding would turn it into eight zeros.
        const QString digits = value.trimmed().rightJustified(8, u'0');
        return value.trimmed().isEmpty() ? QString()
                                         : digits.left(4) + u'-' + digits.mid(4, 2) + u'-' + digits.mid(6, 2);
    };
}

// Both selects end inside their where clause and the order is kept apart in orderBy, so a
// condition that begins with " and ", like the one SetGroup sets, can follow the select. The key
// is group plus rival, as a rival may belong to several groups. The modify button is among those
// omitted.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("TradeRivalDetailSet"),
        .listSQL = listSelect(),
        .checkSQL = checkSelect(),
        .table = DescribeTable("TTRADERIVALGROUPDETAIL", "L_GROUP_ID,L_RIVAL_ID", "L_ADD_OPERATOR_NO,L_ADD_DATE"),
        .columns = memberColumns() << GridColumn(u"操作类型", "VC_INPUT_FLAG", 70)
                                   << GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
        .checkColumns = checkColumns(),
        .fieldTexts = {{QStringLiteral("l_add_date"), addDateText()}},
        .dialogs = {ShowRivalMemberQueryDlg, ShowRivalMemberEditDlg, ShowRivalMemberCheckDlg},
        .caption = QStringLiteral("交易对手分类明细"),
        .orderBy = QStringLiteral(" order by l_group_id,l_rival_id "),
        .reviewParameter = 60725,
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnLogout, &TfmBaseMgntTemplateFrame::btnBaseCopy,
                           &TfmBaseMgntTemplateFrame::btnModify},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TTradeRivalDetailSet)

TTradeRivalDetailSet::TTradeRivalDetailSet(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), pmSelect(new QMenu(this)),
      mniSelectAll(pmSelect->addAction(QStringLiteral("全选"))),
      mniNotSelect(pmSelect->addAction(QStringLiteral("反选"))),
      mniNoneSelect(pmSelect->addAction(QStringLiteral("全不选"))),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral("交易对手分类明细导入"))) {
    // The menu actions are created in the initialiser list from pmSelect, and this works because
    // the header declares pmSelect before them. Members are initialised in declaration order,
    // whatever the list says.
    pmSelect->setObjectName(QStringLiteral("pmSelect"));
    dbgridEhChkInfo->setPopupMenu(pmSelect);
    // Several members can be selected at once, which the batch delete described in the status bar
    // note relies on.
    dbgridEhInfo->setMultiSelect(true);
    btnExport->setVisible(true);
    auto* status = new QStatusBar(tabInfo);
    status->setObjectName(QStringLiteral("stat1"));
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("交易对手分类明细"), status));
    status->addWidget(
        new QLabel(QStringLiteral("备注：本界面支持 shift + 鼠标左键 或 Ctrl+鼠标左键 实现批量删除功能。 "), status),
        1);
    tabInfo->layout()->addWidget(status);
    connectCommands();
}

void TTradeRivalDetailSet::connectCommands() {
    const std::pair<QToolButton*, void (TTradeRivalDetailSet::*)()> buttons[] = {
        {btnCheck, &TTradeRivalDetailSet::btnCheckClick},
        {btnDelete, &TTradeRivalDetailSet::btnDeleteClick},
        {btnExport, &TTradeRivalDetailSet::btnExportClick},
        {btnImport, &TTradeRivalDetailSet::btnImportClick}};
    for (const auto& [button, handler] : buttons) {
        // Connections from this button to the frame are removed first, so that one click runs one
        // handler and not an earlier one as well. The handler pointer is captured by value,
        // because the table is gone when the click comes.
        disconnect(button, &QToolButton::clicked, this, nullptr);
        connect(button, &QToolButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    ConnectTickMenu(this, mniSelectAll, mniNoneSelect, mniNotSelect,
                    [this](int (*change)(int)) { changeTicks(change); });
    // The count belongs to the ticks of the review list and starts again from zero whenever the
    // tab changes.
    connect(pgClient, &QTabWidget::currentChanged, this, [this] { FCheckedCount = 0; });
    disconnect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhChkInfoDblClick(); }));
    // OnCellClick holds a single callback, so this is an assignment and needs no disconnect before
    // it.
    dbgridEhChkInfo->OnCellClick = [this](int column) { dbgridEhChkInfoCellClick(column); };
}

void TTradeRivalDetailSet::DoInit(const QString& params) {
    // The base runs first so that the settings below have the last word. ReviewRight must be set
    // before CanCheck, which is worked out from it.
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
    ContinueAdd = true;
    ReviewRight = QStringLiteral("8");
    CanCheck = HaveExtraRight(QStringLiteral("1604"), ReviewRight);
    FCheckedCount = 0;
}

void TTradeRivalDetailSet::btnDeleteClick() {
    const TWaitCursor wait;
    // The class name is needed here: the method without parameters hides the base one that takes a
    // bool. The wait cursor lasts until this call returns.
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}

void TTradeRivalDetailSet::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("交易对手分类明细导入出错:")};
    // The function passed in creates the importer with this frame as its owner, and the pointer is
    // kept in FImport. If the launch returns false, neither the message nor the refresh follows.
    if (LaunchImportParser(
            FImport, [this] { return new TTradeRivalDetailImport(this); }, launch)) {
        SysSendMsg(QStringLiteral("ttraderival"), 0);
        RefreshQuery();
    }
}

void TTradeRivalDetailSet::SetGroup(const QString& groupId) {
    DialogText = groupId;
    // The condition must be in place before RefreshQuery. For an empty group 1=2 is true for no
    // row, so the list comes back empty instead of showing the members of all groups.
    ListExtraWhere = groupId.isEmpty() ? QStringLiteral(" and 1=2")
                                       : QStringLiteral(" and (l_group_id = ") + ColumnLiteral(false, groupId) + u')';
    btnAdd->setEnabled(!groupId.isEmpty());
    RefreshQuery();
    // The add button is set once more after the refresh, so its state depends on the group alone,
    // whatever the refresh did to it.
    btnAdd->setEnabled(!groupId.isEmpty());
    syncContainer();
}

// The message names ttraderival rather than the member table, the same as after an import, so
// listeners see one kind of change. The key is not needed for it.
void TTradeRivalDetailSet::DoAfterAdd(const QString&) {
    SysSendMsg(QStringLiteral("ttraderival"), 0);
}

void TTradeRivalDetailSet::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("ttraderival"), 0);
}

// This sends the same message as the add, so a new kind of change to the members should send it
// too.
void TTradeRivalDetailSet::DoAfterDelete() {
    SysSendMsg(QStringLiteral("ttraderival"), 0);
}
