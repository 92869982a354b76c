/*
 * Lists the quote subscriptions with their broker and branch names and opens the dialogs that
 * query and edit them. A description hands the base frame its SQL, columns and dialog functions,
 * and the constructor replaces the base's query, modify and double-click connections with this
 * frame's own handlers. DialogText is the link to the dialogs: a query needs it to name a branch,
 * and a modify first overwrites it with the current row's keys. DoInit sets the edit right and the
 * rights filter from the menu and the login operator.
 */
#include "basedata/brokers/counter/SecHqSubscribeFrame.h"

#include <QToolButton>

#include "basedata/brokers/counter/CounterPublic.h"
#include "basedata/brokers/counter/SecHqAccountFrame.h"
#include "basedata/brokers/counter/SecHqSubscribeEdit.h"
#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The list SQL ends inside its where clause, so further conditions can be appended with "and".
// Both joins are inner joins: a subscription whose broker or branch has no matching record does
// not appear. The input and check flags are constant texts in the select, and their columns are
// hidden.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmSecHqSubscribeFrameMgnt"),
        .listSQL = QStringLiteral(" select  A.VC_BROKER_NO,A.L_SECURITIES_BRANCH,A.VC_CAPITAL_ACCOUNT,A.VC_INTER_CODE,"
                                  "A.C_STOCK_CODE_FLAG,A.C_STATUS,B.VC_BROKER_NAME,C.VC_BRANCH_NAME, '正常' "
                                  "vc_input_flag, '正常' vc_check_flag FROM TMAVUSTOCKHQSUBSCRIBE A,TBROKER B, "
                                  "TSECURITIESBRANCH C WHERE A.VC_BROKER_NO = B.VC_BROKER_NO\n"
                                  "  AND A.L_SECURITIES_BRANCH = C.L_SERIAL_NO   "),
        .table =
            DescribeTable("TMAVUSTOCKHQSUBSCRIBE", "VC_BROKER_NO,L_SECURITIES_BRANCH,VC_CAPITAL_ACCOUNT,VC_INTER_CODE",
                          "C_STOCK_CODE_FLAG,C_STATUS"),
        .columns = {GridColumn(u"券商编号", "VC_BROKER_NO", 70), GridColumn(u"券商名称", "VC_BROKER_NAME", 100),
                    GridColumn(u"营业部编号", "L_SECURITIES_BRANCH", 80),
                    GridColumn(u"营业部名称", "VC_BRANCH_NAME", 120),
                    GridColumn(u"柜台行情帐号", "VC_CAPITAL_ACCOUNT", 100),
                    GridColumn(u"证券内码", "VC_INTER_CODE", 80), GridColumn(u"代码类型", "C_STOCK_CODE_FLAG", 70),
                    GridColumn(u"记录状态", "C_STATUS", 70), GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden()},
        .dialogs = {QueryCounterAccounts, EditSubscription},
        .caption = QStringLiteral("现货行情订阅代码"),
        .orderBy = QStringLiteral(" order by VC_BROKER_NO,l_securities_branch "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TfmSecHqSubscribeFrameMgnt)

TfmSecHqSubscribeFrameMgnt::TfmSecHqSubscribeFrameMgnt(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("fmSecHqSubscribeFrameMgnt"));
    // Drops every connection from these two buttons to this frame before the new ones are made. If
    // an earlier one stayed, a single click would run two handlers.
    for (QObject* sender : {static_cast<QObject*>(btnQuery), static_cast<QObject*>(btnModify)}) {
        disconnect(sender, nullptr, this, nullptr);
    }
    // Only the double-click signal is cut here, so other connections from the grid to this frame
    // remain.
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnModify, &QToolButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhInfoDblClick(); }));
}

void TfmSecHqSubscribeFrameMgnt::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Editing depends on the character '4' being among the extra rights of the menu named in the
    // parameters.
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'4');
    pnlSearch->hide();
    RightsCondition = SignedForeignBrokerCondition(GetLoginOperNo());
    // The rights stand apart from the list condition, which the query dialog and the branch list replace.
    ListFilter = RightsCondition;
}

QString TfmSecHqSubscribeFrameMgnt::rowDialogText() const {
    QStringList fields;
    // The order is a contract with the dialogs, which split the text by position: branch 12,
    // broker B7 and account A100 give "12|B7|A100". EditSubscription's form takes the account from
    // the third field, and having three fields also keeps its account list from being narrowed to
    // one branch.
    for (const char* field : {"L_SECURITIES_BRANCH", "VC_BROKER_NO", "VC_CAPITAL_ACCOUNT"}) {
        fields.append(queryInfo->FieldByName(QString::fromLatin1(field))->AsString());
    }
    return fields.join(u'|');
}

void TfmSecHqSubscribeFrameMgnt::btnQueryClick() {
    // Both an empty text and "0" count as no branch chosen, and the query dialog is then not
    // opened.
    if (DialogText.isEmpty() || DialogText == u"0") {
        ShowPlainMessage(QStringLiteral("请先选择营业部！"));
        return;
    }
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

void TfmSecHqSubscribeFrameMgnt::btnModifyClick() {
    // FieldByName needs a current row. Without one the dialog text stays as it was, and the base
    // handler deals with the click.
    if (queryInfo->Active() && queryInfo->RecordCount() > 0) {
        DialogText = rowDialogText();
    }
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TfmSecHqSubscribeFrameMgnt::dbgridEhInfoDblClick() {
    // A double-click stands in for the modify button, so it works only while that button is
    // visible and enabled. Otherwise it would open the dialog where the button itself could not be
    // used.
    if (queryInfo->Active() && queryInfo->RecordCount() > 0 && btnModify->isVisible() && btnModify->isEnabled()) {
        btnModifyClick();
    }
}
