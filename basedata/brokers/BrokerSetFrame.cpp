/*
 * Shows the foreign brokers and wraps the template's add, modify, delete and preview handlers so
 * that the branch list beside them is reopened once per action. A delete runs in stages that share
 * the m_deleted members: btnDeleteClick checks for use and notes what will vanish, GetDeleteSQL
 * adds the dependent rows to the statement block, and DoAfterDelete announces what was noted.
 * DoInit adapts rights, captions and columns to the menu and the site.
 */
#include "basedata/brokers/BrokerSetFrame.h"

#include <QToolButton>

#include "basedata/brokers/BorkerQuery.h"
#include "basedata/brokers/BrokerEdit.h"
#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/SecuritiesBranchSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The outer join keeps brokers without a TMAVUBROKER row and shows their DMA control as '0'. A
// broker whose country is null is left out too, since a comparison with null is not true in SQL.
// The two status texts are constants, and their grid columns are hidden.
const char* const kListSQL = "select A.*,\n"
                             "       NVL(B.C_DMA_TIME_CONTROL, '0') C_DMA_TIME_CONTROL,\n"
                             "       '正常' vc_input_flag,\n"
                             "       '正常' vc_check_flag,\n"
                             "       NVL(B.vc_broker_alias, '') vc_broker_alias\n"
                             "  FROM TBROKER A,TMAVUBROKER B\n"
                             "    where A.VC_BROKER_NO = B.VC_BROKER_NO(+)\n"
                             "    and A.VC_COUNTRY_NO <> 'CN'";

/// "0" and "1" by their two texts, any other value blank.
TFieldText flagText(const char* no, const char* yes) {
    // flagText("不支持", "支持") yields the items "0|不支持" and "1|支持"; the texts are UTF-8 literals and
    // must be decoded as such.
    return ItemText({QStringLiteral("0|") + QString::fromUtf8(no), QStringLiteral("1|") + QString::fromUtf8(yes)});
}

// DoInit later edits this list: it looks for VC_TRADE_MEMBER_NY by name and rewrites the captions
// on a broker-dealer site, so a renamed field must be changed there as well.
QList<TColumnEh> columns() {
    return {GridColumn(u"券商编号", "VC_BROKER_NO", 80),
            GridColumn(u"上层券商编号", "VC_PARENT_BROKER_NO", 90),
            GridColumn(u"券商名称", "VC_BROKER_NAME", 140),
            GridColumn(u"国家/地区", "VC_COUNTRY_NO", 80),
            GridColumn(u"银行识别码", "VC_BIC_CODE", 90),
            GridColumn(u"券商类型", "C_TYPE", 80),
            GridColumn(u"盈亏计入可用方式", "C_PROFIT_AVAILABLE", 110),
            GridColumn(u"交易会员号(中金)", "VC_TRADE_MEMBER", 110),
            GridColumn(u"交易会员号(上期)", "VC_TRADE_MEMBER_SQ", 110),
            GridColumn(u"交易会员号(郑商)", "VC_TRADE_MEMBER_ZZ", 110),
            GridColumn(u"交易会员号(大商)", "VC_TRADE_MEMBER_DL", 110),
            GridColumn(u"交易会员号(能源)", "VC_TRADE_MEMBER_NY", 110),
            GridColumn(u"券商外部编号", "VC_EXTERNAL_BROKER_NO", 90),
            GridColumn(u"OMGEO编码类型", "VC_OMGEO_BROKER_TYPE", 100),
            GridColumn(u"OMGEO编号", "VC_OMGEO_BROKER_CODE", 90),
            GridColumn(u"OMGEO券商组编号", "VC_OMGEO_BRMG", 110),
            GridColumn(u"是否支持成交分配通过FIX发送", "C_FIX_ALLOCATION", 170),
            GridColumn(u"能否返回正确确认号", "C_RIGHT_CONFIRM", 120),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden(),
            GridColumn(u"同一证券多业务分类汇总方式", "C_ACCOUNTCHECK_TYPE", 160),
            GridColumn(u"签约@JJ@", "VC_SIGN_FUNDS", 100),
            GridColumn(u"申报代码类型", "VC_REPORTCODE_TYPE", 90),
            GridColumn(u"是否支持合笔委托", "C_ENTRUSTS_COMBI", 110),
            GridColumn(u"是否支持改单", "C_MODIFYORDER_FLAG", 90),
            GridColumn(u"客户编号", "VC_CLIENT_ID", 90),
            GridColumn(u"价格模式", "VC_PRICE_TYPE", 140),
            GridColumn(u"DMA委托时间控制方式", "c_dma_time_control", 130)};
}

// The table part names fields of TBROKER alone. The DMA control and the alias come from
// TMAVUBROKER through the join, so they are missing from it although the list selects them.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmBrokerSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable("TBROKER", "VC_BROKER_NO",
                               "VC_PARENT_BROKER_NO,VC_BROKER_NAME,VC_COUNTRY_NO,VC_BIC_CODE,C_FIX_ALLOCATION,"
                               "VC_OMGEO_BROKER_TYPE,VC_OMGEO_BROKER_CODE,VC_OMGEO_BRMG,VC_TRADE_MEMBER,C_TYPE,"
                               "C_PROFIT_AVAILABLE,VC_EXTERNAL_BROKER_NO,C_RIGHT_CONFIRM,C_ACCOUNTCHECK_TYPE,"
                               "VC_SIGN_FUNDS,C_ENTRUSTS_COMBI,VC_REPORTCODE_TYPE,VC_CLIENT_ID,VC_TRADE_MEMBER_SQ,"
                               "VC_TRADE_MEMBER_ZZ,VC_TRADE_MEMBER_DL,VC_PRICE_TYPE,VC_TRADE_MEMBER_NY,"
                               "C_MODIFYORDER_FLAG"),
        .columns = columns(),
        .fieldTexts = {{QStringLiteral("vc_country_no"), DictionaryText(110002)},
                       {QStringLiteral("c_type"), DictionaryText(60632)},
                       {QStringLiteral("c_profit_available"), DictionaryText(60026)},
                       {QStringLiteral("vc_reportcode_type"), DictionaryText(60063)},
                       {QStringLiteral("c_dma_time_control"), DictionaryText(60365)},
                       {QStringLiteral("c_fix_allocation"), flagText("不支持", "支持")},
                       {QStringLiteral("c_entrusts_combi"), flagText("不支持", "支持")},
                       {QStringLiteral("c_modifyorder_flag"), flagText("不支持", "支持")},
                       {QStringLiteral("c_right_confirm"), flagText("不能", "能")},
                       {QStringLiteral("c_accountcheck_type"),
                        ItemText({QStringLiteral("1|汇总核对"), QStringLiteral("2|按业务分类核对")})},
                       {QStringLiteral("vc_price_type"),
                        [](const QString& value, const TRowField&) {
                            // An empty price type means no restriction and gets a text of its own;
                            // other values appear as stored.
                            return value.isEmpty() ? QStringLiteral("支持所有价格模式") : value;
                        }}},
        .dialogs = TemplateDialogs<TBrokerEditForm, TBrokerQueryForm>(),
        .caption = QStringLiteral("券商信息"),
        .orderBy = QStringLiteral(" order by vc_broker_no"),
        .logKind = 5,
    };
}

/// The branches of a broker, for the statements of its delete.
QString branchesOf(const QString& quotedNo) {
    // The argument must already be quoted. The result carries its own brackets, so callers can put
    // it straight behind "in".
    return QStringLiteral("(select a.l_serial_no from tsecuritiesbranch a where a.vc_broker_no = ") + quotedNo +
           QStringLiteral(")");
}

} // namespace

MAVU_REGISTER_FRAME(TBrokerSetFrameForm)

TBrokerSetFrameForm::TBrokerSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("fmBrokerSet"));
    // A click must reach one handler: whatever the base constructor connected from these buttons
    // to this frame is dropped before the frame's own handlers are attached. Without this an
    // action could run twice, once without the branch handling.
    for (QToolButton* button : {btnAdd, btnModify, btnDelete, btnPreview}) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
    }
    connect(btnAdd, &QToolButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnModify, &QToolButton::clicked, this, reported([this] { btnModifyClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnPreview, &QToolButton::clicked, this, reported([this] { btnPreviewClick(); }));
    dbgridEhInfo->OnDblClick = [this] { reportErrors([this] { dbgridEhInfoDblClick(); }); };
}

// The base runs first, so the caption and the edit right set here are the ones that stay. Extra
// right '1', which also grants the broker page, is what permits editing.
void TBrokerSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const bool dealer = IsBrokerDealerSite();
    EntityCaption = dealer ? QStringLiteral("经纪商信息") : QStringLiteral("券商信息");
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'1');
    Printing = false;
    for (int i = 0; i < dbgridEhInfo->Columns().size(); ++i) {
        TColumnEh& column = dbgridEhInfo->Column(i);
        // The column is hidden unless system parameter 60942 is on; the comparison ignores case
        // because field names are written in both cases in the column list.
        if (column.FieldName.compare(u"VC_TRADE_MEMBER_NY", Qt::CaseInsensitive) == 0 &&
            !GetSysParameter(60942, false)) {
            column = column.hidden();
        }
        // "券商编号" becomes "经纪商编号". A second run changes nothing more, since the new text no longer
        // contains the old word.
        if (dealer) {
            column.Caption = BrokerDealerText(column.Caption);
        }
    }
    // The loop changed the columns through references; handing the list back makes the grid take
    // them over.
    dbgridEhInfo->setColumns(dbgridEhInfo->Columns());
}

// The template's handlers may reopen and scroll the broker list several times, and each scroll
// would query the branches. The flag stops that, and one refresh follows with the filter
// SyncBranchFrame last stored. If the handler throws, the flag is lowered and the error passed on
// without a refresh; a flag left raised would freeze the branch list.
void TBrokerSetFrameForm::withBranchRefresh(const std::function<void()>& handler) {
    SuppressBranchRefresh = true;
    try {
        handler();
    } catch (...) {
        SuppressBranchRefresh = false;
        throw;
    }
    SuppressBranchRefresh = false;
    if (SecuritiesBranchFrame) {
        SecuritiesBranchFrame->RefreshQuery();
    }
}

void TBrokerSetFrameForm::btnAddClick() {
    withBranchRefresh([this] { TfmBaseMgntTemplateFrame::btnAddClick(); });
}

void TBrokerSetFrameForm::btnModifyClick() {
    withBranchRefresh([this] { TfmBaseMgntTemplateFrame::btnModifyClick(); });
}

// The button's state decides whether a double-click may modify, so hiding or disabling it closes
// this way too. The template's handler is called directly, because the frame's own btnModifyClick
// would nest withBranchRefresh and lower the flag early.
void TBrokerSetFrameForm::dbgridEhInfoDblClick() {
    withBranchRefresh([this] {
        if (btnModify->isVisible() && btnModify->isEnabled()) {
            TfmBaseMgntTemplateFrame::btnModifyClick();
        }
    });
}

// The flag is lowered on both ways out; if it stayed raised after an error, SyncBranchFrame would
// ignore each later scroll.
void TBrokerSetFrameForm::btnPreviewClick() {
    Printing = true;
    try {
        TfmBaseMgntTemplateFrame::btnPreviewClick();
    } catch (...) {
        Printing = false;
        throw;
    }
    Printing = false;
}

// Looks for uses that forbid a delete, the seats first and then the asset units, and returns the
// text of the first one found. It changes nothing, so it can run before the operator is asked.
QString TBrokerSetFrameForm::deleteRefusal(const QString& brokerNo) {
    const QString quoted = QuotedStr(brokerNo);
    if (ExecuteSQL(QStringLiteral("select count(*) from tseat a where a.vc_company_no = ") + quoted).toInt() > 0) {
        return SiteText(QStringLiteral("该券商在席位表中已使用，不能删除！"));
    }
    const QString branches = branchesOf(quoted);
    // An asset unit can refer to a branch in two columns, and a hit in either one blocks the
    // delete.
    if (ExecuteSQL(QStringLiteral("select count(*) from tasset a where (a.l_securities_branch in ") + branches +
                   QStringLiteral(" or a.l_securities_branch_qh in ") + branches + QStringLiteral(")"))
            .toInt() > 0) {
        return SiteText(QStringLiteral("该券商在资产单元表中已使用，不能删除！"));
    }
    return QString();
}

// Refuses a broker in use; otherwise it notes the dependent rows and hands over to the template,
// which calls back into GetDeleteSQL and DoAfterDelete.
void TBrokerSetFrameForm::btnDeleteClick() {
    // Without a current row there is no broker number to read, so the template deals with this
    // case alone.
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
        return;
    }
    const QString brokerNo = queryInfo->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString();
    const QString refusal = deleteRefusal(brokerNo);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    const QString quoted = QuotedStr(brokerNo);
    // The rows must be read now, as they are gone once the delete has run. An account is kept as
    // "branch|account", for example "12|A1", which DoAfterDelete sends as "tyybzjzhxx|12|A1".
    QStringList accounts;
    FillStringsFromSQL(QStringLiteral("select a.l_branch_no,a.vc_capital_account from tyybzjzhxx a where "
                                      "a.l_branch_no in ") +
                           branchesOf(quoted),
                       accounts, u'|', 0);
    QStringList branches;
    FillStringsFromSQL(QStringLiteral("select a.L_SERIAL_NO from tsecuritiesbranch a where a.vc_broker_no = ") + quoted,
                       branches, u'|', 0);
    // The members are overwritten on each attempt, so the notes of a delete that was not carried
    // out cannot reach the next one.
    m_deletedAccounts = accounts;
    m_deletedBranches = branches;
    m_deletedBroker = brokerNo;
    withBranchRefresh([this] { TfmBaseMgntTemplateFrame::btnDeleteClick(false); });
}

// Appends to the block instead of replacing it. The accounts must go before the branches: their
// condition selects from tsecuritiesbranch and would find nothing once those rows were deleted.
void TBrokerSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    const QString quoted = QuotedStr(dataSet->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString());
    // The branches and their capital accounts go in the broker's own block, and so only once it is confirmed.
    sql += QStringLiteral(" delete from tyybzjzhxx a where a.l_branch_no in ") + branchesOf(quoted) + u';';
    sql += QStringLiteral(" delete from tsecuritiesbranch a where a.vc_broker_no = ") + quoted + u';';
    // Type "2" is the futures broker, the type that keeps margin templates.
    if (dataSet->FieldByName(QStringLiteral("C_TYPE"))->AsString() == u"2") {
        sql += QStringLiteral("delete from Tfutureratiotemplet where vc_broker_no = ") + quoted + u';';
    }
    sql += QStringLiteral("delete from TMAVUBROKER where VC_BROKER_NO = ") + quoted + u';';
}

// The hook runs after the base has finished, so it sees the reopened list and its row count; the
// window uses it to empty the branch list when no broker is left.
void TBrokerSetFrameForm::DoAfterQuery() {
    TfmBaseMgntTemplateFrame::DoAfterQuery();
    if (OnExtraReFresh) {
        OnExtraReFresh(QString());
    }
}

// The broker number is taken from the second part of the key. In this frame the message's last
// argument is 1 for an add, 2 for a delete and 3 for a change.
void TBrokerSetFrameForm::DoAfterAdd(const QString& key) {
    TfmBaseMgntTemplateFrame::DoAfterAdd(key);
    SysSendMsg(QStringLiteral("tbroker|") + SplitField(key, 1, u'|'), 1);
}

// The number comes from the current row of the list, not from the key.
void TBrokerSetFrameForm::DoAfterModify(const QString& key) {
    TfmBaseMgntTemplateFrame::DoAfterModify(key);
    SysSendMsg(QStringLiteral("tbroker|") + queryInfo->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString(), 3);
}

// Announces accounts, then branches, then the broker, so that dependents are reported before their
// owner. It relies on the lists btnDeleteClick filled, since the tables no longer hold these rows.
void TBrokerSetFrameForm::DoAfterDelete() {
    TfmBaseMgntTemplateFrame::DoAfterDelete();
    for (const QString& account : std::as_const(m_deletedAccounts)) {
        SysSendMsg(QStringLiteral("tyybzjzhxx|") + account, 2);
    }
    for (const QString& branch : std::as_const(m_deletedBranches)) {
        SysSendMsg(QStringLiteral("tsecuritiesbranch|") + branch, 2);
    }
    SysSendMsg(QStringLiteral("tbroker|") + m_deletedBroker, 2);
}
