/*
 * Builds the broker window: the broker list on the left and the branches of the selected broker on
 * the right of the first tab, then the tabs granted by the menu's extra rights. Signals of the
 * broker dataset lead to SyncBranchFrame, which rewrites the branch list's filter and dialog text
 * and reopens it. Two flags on the broker frame, Printing and SuppressBranchRefresh, hold that
 * reaction back. SetBroker must fill BrokerParams before it constructs the window, because the
 * constructor already reads the menu code from it.
 */
#include "basedata/brokers/BrokerSecru.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/brokers/BrokerSetFrame.h"
#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/SecuritiesBranchSetFrame.h"
#include "basedata/brokers/counter/AccountMgntfrm.h"
#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/FrameRegistry.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

QString BrokerParams;

namespace {

/// A widget filling `page` from edge to edge.
void fillPage(QWidget* page, QWidget* content) {
    if (!page->layout()) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    content->setParent(page);
    page->layout()->addWidget(content);
    content->setVisible(true);
}

} // namespace

// The order matters: FormCreate hides and fills panels that buildBrokerPage makes, and InitFrames
// runs when the frames exist.
TfrmBrokerSecru::TfrmBrokerSecru(QWidget* owner, const QString& params) : TfrmBaseMgntTemplate(owner, params) {
    setObjectName(QStringLiteral("frmBrokerSecru"));
    resize(1100, 560);
    buildBrokerPage();
    FormCreate();
    InitFrames(params);
}

void TfrmBrokerSecru::buildBrokerPage() {
    auto* layout = new QHBoxLayout(tbsBase);
    layout->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Horizontal, tbsBase);
    spl1->setObjectName(QStringLiteral("spl1"));
    layout->addWidget(spl1);
    pnlbroker = new QWidget(spl1);
    pnlbroker->setObjectName(QStringLiteral("pnlbroker"));
    pnlbroker->resize(500, pnlbroker->height());
    pnlsecru = new QWidget(spl1);
    pnlsecru->setObjectName(QStringLiteral("pnlsecru"));
    spl1->addWidget(pnlbroker);
    spl1->addWidget(pnlsecru);
    spl1->setSizes({500, 600});
    pgcSec = new QTabWidget(pnlsecru);
    pgcSec->setObjectName(QStringLiteral("pgcSec"));
    tsSec = new QWidget(pgcSec);
    tsSec->setObjectName(QStringLiteral("tsSec"));
    pgcSec->addTab(tsSec, QStringLiteral("营业部信息"));
    fillPage(pnlsecru, pgcSec);
}

// The first tab is hidden, not removed, so it keeps index 0 and the appended tabs start at 1, as
// PlanBrokerPages assumes. Rights "25" give a hidden tab 0, tabs 1 and 2, and tab 1 shown first.
void TfrmBrokerSecru::FormCreate() {
    FirstPageIndex = -1;
    const bool dealer = IsBrokerDealerSite();
    const QString rights = MenuRight().GetExtraRight(SplitField(BrokerParams, 0, u';'));
    pgBase->setTabVisible(0, false);
    pnlsecru->hide();
    const TBrokerPagePlan plan = PlanBrokerPages(rights, BrokerSiteType());
    if (plan.brokerPage) {
        pgBase->setTabVisible(0, true);
        pnlsecru->show();
        pgBase->setTabText(0, dealer ? QStringLiteral("经纪商信息维护") : QStringLiteral("券商信息维护"));
        if (dealer) {
            pgcSec->setTabText(0, QStringLiteral("分仓通道信息"));
        }
        createBrokerFrames();
    }
    // Pages whose frames are not provided yet stay empty, so that the page indexes hold.
    for (const TBrokerPage& page : plan.pages) {
        auto* tab = new QWidget(pgBase);
        tab->setObjectName(page.name);
        pgBase->addTab(tab, page.caption);
        if (QWidget* frame = CreateFrameClass(page.className, this)) {
            fillPage(tab, frame);
            if (auto* verify = qobject_cast<TMAVUAccountVerifyFrameForm*>(frame)) {
                verify->LoadAccountTree();
            } else if (auto* accounts = qobject_cast<TFrmAccountMgnt*>(frame)) {
                accounts->FrameParams = BrokerParams;
                accounts->CreateAccountFrame();
            }
        }
    }
    FirstPageIndex = plan.firstPageIndex;
}

void TfrmBrokerSecru::createBrokerFrames() {
    BrokerFrame = new TBrokerSetFrameForm(this);
    fillPage(pnlbroker, BrokerFrame);
    // The signals are connected before the branch frame is made, which is one reason why
    // SyncBranchFrame tests that pointer.
    connect(BrokerFrame->queryInfo, &TQmDataSet::scrolled, this, reported([this] { SyncBranchFrame(); }));
    connect(BrokerFrame->queryInfo, &TQmDataSet::dataChanged, this, reported([this] { SyncBranchFrame(); }));
    BrokerFrame->OnExtraReFresh = [this](const QString& message) { return BrokerListExtraRefresh(message); };
    SecuritiesBranchFrame = new TSecuritiesBranchSetFrameForm(this);
    fillPage(tsSec, SecuritiesBranchFrame);
    // Both lists share one window, and Qt treats a mnemonic held by two buttons as ambiguous, so
    // the branch buttons get the keys I, G, L, R and Q.
    SecuritiesBranchFrame->btnAdd->setText(QStringLiteral(" 新增(&I) "));
    SecuritiesBranchFrame->btnModify->setText(QStringLiteral(" 修改(&G) "));
    SecuritiesBranchFrame->btnDelete->setText(QStringLiteral(" 删除(&L) "));
    SecuritiesBranchFrame->btnPreview->setText(QStringLiteral(" 打印(&R) "));
    SecuritiesBranchFrame->btnSelectFields->setText(QStringLiteral("字段选择(&Q)"));
}

void TfrmBrokerSecru::FormShow() {
    TfrmBaseMgntTemplate::FormShow();
    if (FirstPageIndex >= 0) {
        pgBase->setCurrentIndex(FirstPageIndex);
    }
}

void TfrmBrokerSecru::SyncBranchFrame() {
    TQMQuery* brokers = BrokerFrame->queryInfo;
    // The preview raises Printing so that row moves during it do not requery the branches.
    if (!brokers->Active() || BrokerFrame->Printing || !SecuritiesBranchFrame) {
        return;
    }
    if (brokers->RecordCount() == 0) {
        emptyBranchFrame();
        return;
    }
    const QString brokerNo = brokers->FieldByName(QStringLiteral("vc_broker_no"))->AsString();
    // TSecuritiesBranchEditForm::DoAddInit splits this text again: broker 0012 of type 2 gives
    // "0012|2", from which the add dialog presets broker, counter interface and directions.
    SecuritiesBranchFrame->DialogText = brokerNo + u'|' + brokers->FieldByName(QStringLiteral("c_type"))->AsString();
    // The brackets keep the "or" inside the list's other conditions; the row with serial number 0
    // is listed under whichever broker is selected.
    SecuritiesBranchFrame->ListWhere =
        QStringLiteral(" and (vc_broker_no = ") + QuotedStr(brokerNo) + QStringLiteral(" or l_serial_no = '0')");
    // An empty broker list took the add button away; a broker to add branches to brings it back.
    SecuritiesBranchFrame->btnAdd->setEnabled(SecuritiesBranchFrame->CanEdit);
    // While a handler of the broker list runs, the new filter is stored but not queried;
    // withBranchRefresh reopens the list once at the end and picks it up.
    if (!BrokerFrame->SuppressBranchRefresh) {
        SecuritiesBranchFrame->RefreshQuery();
    }
}

// The message is ignored and the answer is empty; a list with rows needs nothing here, as the
// scroll signals serve it.
QString TfrmBrokerSecru::BrokerListExtraRefresh(const QString&) {
    if (BrokerFrame->queryInfo->RecordCount() == 0) {
        emptyBranchFrame();
    }
    return QString();
}

void TfrmBrokerSecru::emptyBranchFrame() {
    if (!SecuritiesBranchFrame) {
        return;
    }
    // The condition matches no row, so the reopened grid loses the branches of the broker shown
    // before.
    SecuritiesBranchFrame->ListWhere = QStringLiteral(" and 1=2");
    SecuritiesBranchFrame->btnAdd->setEnabled(false);
    SecuritiesBranchFrame->RefreshQuery();
}

QWidget* SetBroker(QWidget* owner, const QString& params) {
    BrokerParams = params;
    return new TfrmBrokerSecru(owner, params);
}
