/*
 * Builds the counterparty window from four tab pages and shows each by the operator's extra rights
 * for the menu. The constructor creates the pages and their frames first, then applies the rights,
 * then initialises the frames with the host's parameters. The group page is filled only when its
 * right is held; from then on the signals of the group list drive the member list below it. The
 * newest window is remembered in a guarded pointer for other code to find.
 */
#include "counterparties/TradeRivalAllMgnt.h"

#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/z9/Z9Public.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "counterparties/groups/TraderivalGroupSetFrame.h"
#include "counterparties/rivals/RivalBondPreferSetFrame.h"
#include "counterparties/rivals/TradeRivalMgntFrame.h"
#include "counterparties/templates/RivalgroupTemplateSetFrame.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// QPointer turns null by itself when the window is destroyed, so no destructor has to reset it. A
// second window replaces the first here, and closing the second does not bring the first back.
QPointer<TTraderivalInfoFrm> g_current;

/// A widget filling `page` from edge to edge.
void fillPage(QWidget* page, QWidget* content) {
    // A widget holds one layout at a time, so this is meant to run once for each page.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(page);
    layout->addWidget(content);
}

// The tab is appended at the end, so the order of the calls is the order of the tabs.
QWidget* newPage(QTabWidget* pages, const char* name, const QString& caption) {
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, caption);
    return page;
}

} // namespace

// Members are initialised in the order the class declares them. That order puts the tabs in the
// sequence ts1, ts3, ts2 and ensures that each page exists before the frame or splitter that takes
// it as parent.
TTraderivalInfoFrm::TTraderivalInfoFrm(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), fmTradeRival(new TfmTradeRivalMgntFrame(tbsBase)),
      ts1(newPage(pgBase, "ts1", QStringLiteral("交易对手分类维护"))), splGroups(new QSplitter(Qt::Vertical, ts1)),
      ts3(newPage(pgBase, "ts3", QStringLiteral("交易对手使用设置"))), fmTemplate(new TRivalgroupTemplateSet(ts3)),
      ts2(newPage(pgBase, "ts2", QStringLiteral("债券排券偏好设置"))), fmBondPrefer(new TRivalBondPreferSet(ts2)) {
    setObjectName(QStringLiteral("TraderivalInfoFrm"));
    setWindowTitle(QStringLiteral("交易对手综合信息维护"));
    resize(1100, 640);
    pgBase->setTabText(pgBase->indexOf(tbsBase), QStringLiteral("交易对手基础信息"));
    fmTradeRival->setObjectName(QStringLiteral("fmTradeRival"));
    fmBondPrefer->setObjectName(QStringLiteral("fmBondPrefer"));
    fmTemplate->setObjectName(QStringLiteral("fmTemplate"));
    fillPage(ts3, fmTemplate);
    fillPage(tbsBase, fmTradeRival);
    fillPage(ts2, fmBondPrefer);
    splGroups->setObjectName(QStringLiteral("splGroups"));
    fillPage(ts1, splGroups);
    FormCreate();
    InitFrames(params);
    g_current = this;
}

void TTraderivalInfoFrm::FormCreate() {
    // Each page depends on one character of the rights text: with "07" only the rival list and the
    // groups are visible.
    const QString rights = MenuRight().GetExtraRight(QStringLiteral("1604"));
    pgBase->setTabVisible(pgBase->indexOf(tbsBase), rights.contains(u'0'));
    if (rights.contains(u'7')) {
        pgBase->setTabText(pgBase->indexOf(ts1), QStringLiteral("交易对手分类"));
        buildGroupPage();
    } else {
        // fmGroup and fmGroupDetail stay null in this case, so code outside this class must test
        // them before use.
        pgBase->setTabVisible(pgBase->indexOf(ts1), false);
    }
    pgBase->setTabVisible(pgBase->indexOf(ts3), rights.contains(u'9'));
    pgBase->setTabVisible(pgBase->indexOf(ts2), rights.contains(u'b'));
}

void TTraderivalInfoFrm::buildGroupPage() {
    fmGroup = new TTraderivalGroupSet(splGroups);
    fmGroup->setObjectName(QStringLiteral("fmGroup"));
    fmGroupDetail = new TTradeRivalDetailSet(splGroups);
    fmGroupDetail->setObjectName(QStringLiteral("fmGroupDetail"));
    splGroups->addWidget(fmGroup);
    splGroups->addWidget(fmGroupDetail);
    const std::pair<QToolButton*, const char*> captions[] = {
        {fmGroupDetail->btnAdd, " 新增(&I) "},    {fmGroupDetail->btnModify, " 修改(&G) "},
        {fmGroupDetail->btnDelete, " 删除(&L) "}, {fmGroupDetail->btnPreview, " 打印(&R) "},
        {fmGroupDetail->btnExport, " 导出(&O) "}, {fmGroupDetail->btnSelectFields, "字段选择(&Q)"},
        {fmGroupDetail->btnQuery, "查询(&F)"}};
    for (const auto& [button, caption] : captions) {
        button->setText(QString::fromUtf8(caption));
    }
    // Both frames must exist before these connections, since FollowGroup uses the two of them
    // without a null test.
    connect(fmGroup->queryInfo, &TQmDataSet::scrolled, this, &TTraderivalInfoFrm::FollowGroup);
    connect(fmGroup->queryInfo, &TQmDataSet::dataChanged, this, &TTraderivalInfoFrm::FollowGroup);
}

void TTraderivalInfoFrm::FollowGroup() {
    TQMQuery* groups = fmGroup->queryInfo;
    if (!groups->Active() || fmGroup->FPreviewing) {
        return;
    }
    // An empty list clears the members even while a group is being modified; otherwise the members
    // stay as they are until the modification ends.
    if (groups->IsEmpty()) {
        fmGroupDetail->SetGroup(QString());
    } else if (!fmGroup->FModifying) {
        fmGroupDetail->SetGroup(groups->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString());
    }
}

TTraderivalInfoFrm* CurrentTraderivalInfoFrm() {
    return g_current.data();
}

QWidget* CreateTraderivalInfoFrm(QWidget* owner, const QString& params) {
    return new TTraderivalInfoFrm(owner, params);
}
