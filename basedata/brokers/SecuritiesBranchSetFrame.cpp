/*
 * Lists securities branches for maintenance and shows the accounts and quote subscriptions of the
 * selected branch in tabs. description() hands the SQL, table fields, display texts and dialogs to
 * the base template. DoInit settles the site's wording and the user's rights, then creates the
 * account frames. From then on a change of row or a finished query leads to
 * DataSourceInfoDataChange, which sets the buttons and passes the branch to the account frames
 * through followBranch. Deletion is first checked against the tables that refer to the branch, and
 * changes are announced through SysSendMsg.
 */
#include "basedata/brokers/SecuritiesBranchSetFrame.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/SecuritiesBranchEdit.h"
#include "basedata/brokers/SecuritiesBranchQuery.h"
#include "basedata/brokers/counter/CounterPublic.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/FrameRegistry.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

// A QPointer turns null when the frame it points to is destroyed, so test it before use.
QPointer<TSecuritiesBranchSetFrameForm> SecuritiesBranchFrame;

namespace {

// Only branches whose broker has a country number other than 'CN' are listed. The two flag columns
// are literals, so they read the same in every row. VC_BROKER_NAME has no grid column, but the
// display text of VC_BROKER_NO needs it. Sorting is kept apart in the description's orderBy.
const char* const kListSQL =
    " select  T.L_SERIAL_NO,T.VC_BRANCH_CODE,T.VC_BRANCH_NAME,T.VC_SEQUARE_CODE,T.VC_IPADDRESS,T.L_PORT,T.VC_ENTRUSTS,"
    "T.C_REALDEAL_TYPE,T.C_END_TYPE,T.C_END_DBF_LOAD,T.C_END_QUERY_LOAD,T.C_DISTRIBUTION,T.C_IMPORT_LIQUIDATE_FILE,"
    "T.C_REPORT_UNIT,T.C_NET_VALUE,T.VC_BROKER_NO,F.VC_BROKER_NAME,T.VC_ADDRESS,T.VC_PHONE_NO,T.VC_FAX_NO,"
    "T.C_FUTURES_INTERFACE,T.C_ENTRUST_TYPE,T.VC_IPADDRESS_RESERVE,T.L_PORT_RESERVE,T.VC_AUTH_CODE,T.C_CANCEL_TYPE,"
    "T.VC_SYS_BRANCH_CODE,T.VC_INVESTOR_ID,T.VC_QH_LICENCE,T.C_STOCK_INTERFACE,T.L_SH_REPORT_NUMBER_DIGITS,"
    "T.VC_SPECIAL_BUSIN,T.C_JS_INTERFACE,T.VC_ACCOUNTCOUNTER_IP,T.L_ACCOUNTCOUNTER_PORT,T.VC_ACCOUNTCOUNTER_IP_RESERVE,"
    "T.L_ACCOUNTCOUNTER_PORT_RESERVE,T.VC_OUTNET_IP,T.L_ORG_ID, '正常' vc_input_flag, '正常' vc_check_flag FROM "
    "TSECURITIESBRANCH T,TBROKER F WHERE T.VC_BROKER_NO = F.VC_BROKER_NO(+)   AND F.VC_COUNTRY_NO<>'CN'  ";

// The captions here carry the securities-branch wording; DoInit passes them through
// BrokerDealerText on a broker-dealer site. A column added here must also be in kListSQL to have a
// value to show.
QList<TColumnEh> columns() {
    // The authentication code is in the select (the dialogs load the row from it) but has no column: it is
    // neither shown, printed nor exported.
    return {GridColumn(u"营业部序号", "L_SERIAL_NO", 80),
            GridColumn(u"营业部代码", "VC_BRANCH_CODE", 80),
            GridColumn(u"系统营业部代码", "VC_SYS_BRANCH_CODE", 100),
            GridColumn(u"营业部名称", "VC_BRANCH_NAME", 140),
            GridColumn(u"结算参与人编号", "VC_SEQUARE_CODE", 100),
            GridColumn(u"所属券商", "VC_BROKER_NO", 120),
            GridColumn(u"现货柜台接口类型", "C_STOCK_INTERFACE", 110),
            GridColumn(u"期货柜台接口类型", "C_FUTURES_INTERFACE", 110),
            GridColumn(u"IP地址", "VC_IPADDRESS", 100),
            GridColumn(u"端口号", "L_PORT", 60),
            GridColumn(u"备用IP地址", "VC_IPADDRESS_RESERVE", 100),
            GridColumn(u"备用端口", "L_PORT_RESERVE", 60),
            GridColumn(u"支持的委托方向", "VC_ENTRUSTS", 140),
            GridColumn(u"成交查询方式", "C_REALDEAL_TYPE", 90),
            GridColumn(u"日终交易所数据导入状态", "C_END_DBF_LOAD", 90).hidden(),
            GridColumn(u"日终查询数据导入状态", "C_END_QUERY_LOAD", 90).hidden(),
            GridColumn(u"分仓标志", "C_DISTRIBUTION", 70),
            GridColumn(u"导入清算数据", "C_IMPORT_LIQUIDATE_FILE", 90),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden(),
            GridColumn(u"申报方式", "C_REPORT_UNIT", 70),
            GridColumn(u"净价回报", "C_NET_VALUE", 70),
            GridColumn(u"营业部地址", "VC_ADDRESS", 140),
            GridColumn(u"营业部电话", "VC_PHONE_NO", 90),
            GridColumn(u"营业部传真", "VC_FAX_NO", 90),
            GridColumn(u"委托方式", "C_ENTRUST_TYPE", 80),
            GridColumn(u"撤单查询方式", "C_CANCEL_TYPE", 110),
            GridColumn(u"上期经纪公司代码", "VC_INVESTOR_ID", 110),
            GridColumn(u"期货Licence", "VC_QH_LICENCE", 110),
            GridColumn(u"上海分仓申报编号位数", "L_SH_REPORT_NUMBER_DIGITS", 130),
            GridColumn(u"需要特殊处理的业务", "VC_SPECIAL_BUSIN", 120),
            GridColumn(u"结算柜台IP地址", "VC_ACCOUNTCOUNTER_IP", 100),
            GridColumn(u"结算柜台端口号", "L_ACCOUNTCOUNTER_PORT", 90),
            GridColumn(u"结算柜台备用IP地址", "VC_ACCOUNTCOUNTER_IP_RESERVE", 120),
            GridColumn(u"结算柜台备用端口号", "L_ACCOUNTCOUNTER_PORT_RESERVE", 120),
            GridColumn(u"日终数据接收方式", "C_END_TYPE", 110),
            GridColumn(u"结算柜台接口类型", "C_JS_INTERFACE", 110),
            GridColumn(u"外网IP", "VC_OUTNET_IP", 100),
            GridColumn(u"所属公司", "L_ORG_ID", 80)};
}

// Each item is "code|text": with "1|分仓" a stored 1 is displayed as 分仓. The literals are UTF-8 and
// must be converted as such, or the Chinese text would be garbled.
TFieldText texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromUtf8(item));
    }
    return ItemText(list);
}

// L_SERIAL_NO is the key and the long list names the table's other fields. VC_BROKER_NAME and the
// two flag columns are left out of it because they are not columns of TSECURITIESBRANCH. The
// designated initializers must stay in the order in which the struct declares its members.
TListFrameDescription description() {
    const TFieldText loaded = texts({"0|未导入", "1|已导入"});
    return {
        .name = QStringLiteral("fmSecuritiesBranchSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(
            QStringLiteral("TSECURITIESBRANCH"), {QStringLiteral("L_SERIAL_NO")},
            QStringLiteral("VC_BRANCH_CODE,VC_BRANCH_NAME,VC_SEQUARE_CODE,VC_IPADDRESS,L_PORT,VC_ENTRUSTS,"
                           "C_REALDEAL_TYPE,C_END_TYPE,C_END_DBF_LOAD,C_END_QUERY_LOAD,C_DISTRIBUTION,"
                           "C_IMPORT_LIQUIDATE_FILE,VC_BROKER_NO,C_REPORT_UNIT,C_NET_VALUE,VC_ADDRESS,VC_PHONE_NO,"
                           "VC_FAX_NO,C_FUTURES_INTERFACE,C_ENTRUST_TYPE,VC_IPADDRESS_RESERVE,L_PORT_RESERVE,"
                           "VC_AUTH_CODE,C_CANCEL_TYPE,VC_INVESTOR_ID,VC_SYS_BRANCH_CODE,VC_QH_LICENCE,"
                           "C_STOCK_INTERFACE,L_SH_REPORT_NUMBER_DIGITS,VC_SPECIAL_BUSIN,VC_ACCOUNTCOUNTER_IP,"
                           "L_ACCOUNTCOUNTER_PORT,VC_ACCOUNTCOUNTER_IP_RESERVE,L_ACCOUNTCOUNTER_PORT_RESERVE,"
                           "C_JS_INTERFACE,VC_OUTNET_IP,L_ORG_ID")
                .split(u',')),
        .columns = columns(),
        .fieldTexts = {{QStringLiteral("c_realdeal_type"), texts({"1|全部汇总", "2|增量分笔", "3|全部分笔"})},
                       {QStringLiteral("c_end_type"), texts({"1|交易所接口", "2|查询方式"})},
                       {QStringLiteral("c_end_dbf_load"), loaded},
                       {QStringLiteral("c_end_query_load"), loaded},
                       {QStringLiteral("c_distribution"), texts({"0|非分仓", "1|分仓"})},
                       {QStringLiteral("c_import_liquidate_file"), texts({"0|不导入", "1|导入"})},
                       {QStringLiteral("c_report_unit"), texts({"1|按张申报", "2|按手申报"})},
                       {QStringLiteral("c_net_value"), texts({"1|是", "2|否"})},
                       {QStringLiteral("vc_broker_no"),
                        [](const QString& value, const TRowField& row) {
                            // The text comes from another field of the same row, so the grid shows
                            // the broker's name in place of its number without a further query. An
                            // empty number gives an empty cell.
                            return value.isEmpty() ? QString() : row(QStringLiteral("VC_BROKER_NAME"));
                        }},
                       {QStringLiteral("c_futures_interface"), DictionaryText(60038)},
                       {QStringLiteral("c_js_interface"), DictionaryText(60038)},
                       {QStringLiteral("c_stock_interface"), DictionaryText(60177)},
                       {QStringLiteral("c_entrust_type"), DictionaryText(60061)},
                       {QStringLiteral("c_cancel_type"), texts({"1|通过委托查撤单", "2|通过成交查撤单"})}},
        .dialogs = TemplateDialogs<TSecuritiesBranchEditForm, TSecuritiesBranchQueryForm>(),
        .caption = QStringLiteral("营业部信息维护"),
        .orderBy = QStringLiteral("order by l_serial_no "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TSecuritiesBranchSetFrameForm)

TSecuritiesBranchSetFrameForm::TSecuritiesBranchSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("fmSecuritiesBranchSet"));
    buildAccountPanel();
    // Drops the connections from this click to the frame before adding its own. If an inherited
    // one stayed, a single click would run two handlers, and the inherited one would not go
    // through the usage check in btnDeleteClick.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    // Both signals are needed: the selection can move without the data changing, and the data can
    // change under an unmoved selection.
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { DataSourceInfoDataChange(); }));
    connect(queryInfo, &TQmDataSet::dataChanged, this, reported([this] { DataSourceInfoDataChange(); }));
}

// Creates the tab pages empty; setUpAccountPage later puts frames into two of them, once the site
// type has been checked.
void TSecuritiesBranchSetFrameForm::buildAccountPanel() {
    pnlAccount = new QWidget(this);
    pnlAccount->setObjectName(QStringLiteral("pnlAccount"));
    auto* layout = new QVBoxLayout(pnlAccount);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcAccount = new QTabWidget(pnlAccount);
    pgcAccount->setObjectName(QStringLiteral("pgcAccount"));
    layout->addWidget(pgcAccount);
    // Each entry holds the address of a member pointer, so the loop can create the page and store
    // it in the right member.
    const std::pair<QWidget**, std::pair<const char*, const char*>> tabs[] = {
        {&tsAccount, {"tsAccount", "交易账号维护"}},
        {&tsHqAccount, {"tsHqAccount", "资金账号维护"}},
        {&tsHqSubscribe, {"tsHqSubscribe", "现货行情订阅代码维护"}}};
    for (const auto& [tab, names] : tabs) {
        *tab = new QWidget(pgcAccount);
        (*tab)->setObjectName(QString::fromLatin1(names.first));
        pgcAccount->addTab(*tab, QString::fromUtf8(names.second));
    }
    // Index 0 is the first entry of the table above, tsAccount. Reordering the table would hide a
    // different page.
    pgcAccount->setTabVisible(0, false);
    // The explicit this is required, because the local variable layout hides the member function
    // of the same name.
    this->layout()->addWidget(pnlAccount);
}

// The rights and wording are set before the account page is built, because initializing its frames
// may already lead to code that reads them.
void TSecuritiesBranchSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const bool dealer = IsBrokerDealerSite();
    // The word goes into the caption and the later messages: a dealer site gets 分仓通道信息维护, other
    // sites 营业部信息维护.
    BranchWord = dealer ? QStringLiteral("分仓通道") : QStringLiteral("营业部");
    BrokerWord = dealer ? QStringLiteral("经纪商") : QStringLiteral("券商");
    EntityCaption = BranchWord + QStringLiteral("信息维护");
    ExtraRights = MenuRight().GetExtraRight(MenuCodeOf(params));
    // The rights are tested character by character. '1' allows editing branches, while '4', tested
    // in followBranch, allows editing the accounts under them.
    CanEdit = ExtraRights.contains(u'1');
    ShowCopy = true;
    CopyText = QStringLiteral("L_SERIAL_NO|VC_BRANCH_CODE|VC_SYS_BRANCH_CODE|VC_BRANCH_NAME");
    setUpAccountPage(params);
    const bool noChannels = BrokerSiteType() == u"7";
    for (int i = 0; i < dbgridEhInfo->Columns().size(); ++i) {
        // Taken by reference, so the caption and the hidden state are changed in the grid's own
        // list.
        TColumnEh& column = dbgridEhInfo->Column(i);
        if (dealer) {
            column.Caption = BrokerDealerText(column.Caption);
        }
        if (noChannels && column.FieldName == u"VC_OUTNET_IP") {
            column = column.hidden();
        }
    }
    // Hands the edited list back once, after the loop, so that the grid takes up all the changes
    // together.
    dbgridEhInfo->setColumns(dbgridEhInfo->Columns());
}

// On site types 7 and 9 the panel is hidden and no account frame is created, so the frame pointers
// must be tested before use elsewhere.
void TSecuritiesBranchSetFrameForm::setUpAccountPage(const QString& params) {
    const QString site = BrokerSiteType();
    if (site == u"7" || site == u"9") {
        pnlAccount->hide();
        return;
    }
    const std::pair<TfmBaseMgntTemplateFrame**, std::pair<const char*, QWidget*>> frames[] = {
        {&HqAccountFrame, {"TfmSecHqAccountFrameMgnt", tsHqAccount}},
        {&HqSubscribeFrame, {"TfmSecHqSubscribeFrameMgnt", tsHqSubscribe}}};
    for (const auto& [frame, made] : frames) {
        // A frame that exists is kept. This lets the method run again without making a second
        // frame or a second layout on the same page.
        if (*frame) {
            continue;
        }
        *frame = qobject_cast<TfmBaseMgntTemplateFrame*>(CreateFrameClass(QString::fromLatin1(made.first), this));
        // The cast gives null if nothing was created or the object is not a template frame. The
        // page then stays empty and the other one is still set up.
        if (!*frame) {
            continue;
        }
        auto* page = new QVBoxLayout(made.second);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(*frame);
        CaptionCounterButtons(*frame);
        (*frame)->InitFrame(params);
    }
    // The first tab is hidden, so the fund account page is the one to open on.
    pgcAccount->setCurrentWidget(tsHqAccount);
}

// An empty string means that no branch is selected, whether the query is closed or has no rows.
// The callers rely on this instead of checking the query themselves.
QString TSecuritiesBranchSetFrameForm::currentSerial() const {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        return QString();
    }
    return queryInfo->FieldByName(QStringLiteral("l_serial_no"))->AsString();
}

// Branch 0 can be selected but neither modified nor deleted, and it is treated like no selection
// for the accounts. Without right '1' the two buttons are left as they were.
void TSecuritiesBranchSetFrameForm::DataSourceInfoDataChange() {
    const QString serial = currentSerial();
    if (ExtraRights.contains(u'1')) {
        const bool editable = !serial.isEmpty() && serial != u"0";
        btnModify->setEnabled(editable);
        btnDelete->setEnabled(editable);
        syncContainer();
    }
    for (TfmBaseMgntTemplateFrame* frame : {HqAccountFrame, HqSubscribeFrame}) {
        if (frame) {
            followBranch(frame, serial);
        }
    }
}

// Ties an account frame to the selected branch. For serial 12 of broker B01, DialogText becomes
// "12|B01" and the filter asks for branch 12 and that broker. The serial goes into the SQL
// unquoted, so it must be numeric.
void TSecuritiesBranchSetFrameForm::followBranch(TfmBaseMgntTemplateFrame* frame, const QString& serial) {
    const bool branch = !serial.isEmpty() && serial != u"0";
    if (branch) {
        const QString brokerNo = queryInfo->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString();
        frame->DialogText = serial + u'|' + brokerNo;
        frame->ListWhere = QStringLiteral(" and l_securities_branch =") + serial +
                           QStringLiteral(" and vc_broker_no = ") + QuotedStr(brokerNo);
    } else {
        // Without a real branch, the leftovers of the previous one are cleared and the condition 1
        // = 2 matches no row, so the list comes up empty instead of showing the accounts of all
        // branches.
        frame->DialogText.clear();
        frame->ListCondition.clear();
        frame->ListWhere = QStringLiteral(" and 1 = 2");
    }
    const bool accounts = branch && ExtraRights.contains(u'4');
    for (QToolButton* button : {frame->btnAdd, frame->btnModify, frame->btnDelete}) {
        button->setEnabled(accounts);
    }
    // The refresh must come after the new filter is set, and the row count is only meaningful
    // after the refresh. With no rows there is nothing to modify or delete, but adding stays
    // possible for a user with right '4'.
    frame->RefreshQuery();
    if (frame->queryInfo->RecordCount() == 0) {
        frame->btnModify->setEnabled(false);
        frame->btnDelete->setEnabled(false);
    }
}

// Brings the buttons and accounts in line with the new result, including an empty one, where no
// row is left to select.
void TSecuritiesBranchSetFrameForm::DoAfterQuery() {
    TfmBaseMgntTemplateFrame::DoAfterQuery();
    DataSourceInfoDataChange();
}

// Refuses to delete a branch that is still referred to. With no row selected the check is skipped
// and the click goes straight to the base.
void TSecuritiesBranchSetFrameForm::btnDeleteClick() {
    const QString serial = currentSerial();
    if (serial.isEmpty()) {
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
        return;
    }
    // The round trip through a number leaves plain digits for the SQL text: "0012" becomes "12",
    // and text that is not a number becomes "0".
    const QString number = QString::number(serial.toLongLong());
    // Each referring row adds one to the count, so two seats and one asset give 3; only whether it
    // is above zero matters. An asset row counts once even if both of its branch columns match. A
    // new table that refers to branches needs its own part in this union.
    const int used =
        ExecuteSQL(QStringLiteral("select Count(*) from ( (SELECT '1' kk FROM tseat a WHERE a.l_securities_branch=") +
                   QuotedStr(number) + QStringLiteral(")") +
                   QStringLiteral(" union ALL (SELECT '2' kk FROM tasset b WHERE b.L_SECURITIES_BRANCH=") + number +
                   QStringLiteral(" or b.L_SECURITIES_BRANCH_QH=") + number + QStringLiteral(")") +
                   QStringLiteral(" union ALL (SELECT '3' kk  FROM TJJDXZLK c WHERE c.yybdm=") + QuotedStr(number) +
                   QStringLiteral(")") + QStringLiteral(")"))
            .toInt();
    if (used > 0) {
        ShowInfoBox(QStringLiteral("该") + BranchWord + QStringLiteral("已使用，不能删除！"));
        return;
    }
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}

void TSecuritiesBranchSetFrameForm::DoAfterAdd(const QString& key) {
    TfmBaseMgntTemplateFrame::DoAfterAdd(key);
    // The serial is taken from the key of the saved record, since the list's current row need not
    // be the new one. The message is "TSecuritiesBranch|" plus the serial, and the last argument
    // differs by action: 1 after adding, 3 after modifying, 2 after deleting.
    SysSendMsg(QStringLiteral("TSecuritiesBranch|") + KeyTextValue(key, QStringLiteral("l_serial_no")), 1);
}

void TSecuritiesBranchSetFrameForm::DoAfterModify(const QString& key) {
    TfmBaseMgntTemplateFrame::DoAfterModify(key);
    SysSendMsg(QStringLiteral("TSecuritiesBranch|") + currentSerial(), 3);
    // The menu name is read from the table, so the reminder quotes the name stored there even if
    // it has been changed.
    const QString menu =
        ExecuteSQL(QStringLiteral("SELECT VC_MENU_NAME FROM TMENUITEM WHERE VC_MENU_NO=1502")).toString();
    ShowInfoBox(BranchWord + QStringLiteral("信息有变更,请注意核对") + u'"' + menu + u'"' + QStringLiteral("配置，") +
                QStringLiteral("\"AR\"") + QStringLiteral("配置和") + QStringLiteral("\"交易转换机\"") +
                QStringLiteral("配置"));
}

void TSecuritiesBranchSetFrameForm::DoAfterDelete() {
    TfmBaseMgntTemplateFrame::DoAfterDelete();
    SysSendMsg(QStringLiteral("TSecuritiesBranch|") + currentSerial(), 2);
}
