#include "basedata/brokers/counter/AccountMgntfrm.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/brokers/counter/CounterPublic.h"
#include "basedata/brokers/counter/SecHqAccountFrame.h"
#include "basedata/brokers/counter/SecHqSubscribeFrame.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"

namespace {

TListFrameDescription description() {
    // The template needs a table of its own; the page lists nothing itself.
    return {
        .name = QStringLiteral("FrmAccountMgnt"),
        .listSQL = QStringLiteral(" select A.VC_BROKER_NO,A.L_SECURITIES_BRANCH,A.C_ACCOUNT_TYPE,A.VC_CAPITAL_ACCOUNT "
                                  "FROM TMAVUCOUNTERACCOUNTINFO A WHERE 1 = 2 "),
        .table = DescribeTable(
            QStringLiteral("TMAVUCOUNTERACCOUNTINFO"),
            QStringLiteral("VC_BROKER_NO,L_SECURITIES_BRANCH,C_ACCOUNT_TYPE,VC_CAPITAL_ACCOUNT").split(u','), {}),
        .caption = QStringLiteral("柜员账号信息"),
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFrmAccountMgnt)

TFrmAccountMgnt::TFrmAccountMgnt(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    setObjectName(QStringLiteral("FrmAccountMgnt"));
    for (QWidget* collapsed : std::initializer_list<QWidget*>{pgClient, pnlQAMD, PnlPageGuid}) {
        collapsed->hide();
    }
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    tsZjAccount = new QWidget(PageControl1);
    tsZjAccount->setObjectName(QStringLiteral("tsZjAccount"));
    tsHqSubscribe = new QWidget(PageControl1);
    tsHqSubscribe->setObjectName(QStringLiteral("tsHqSubscribe"));
    PageControl1->addTab(tsZjAccount, QStringLiteral("资金账号维护"));
    PageControl1->addTab(tsHqSubscribe, QStringLiteral("现货行情订阅代码维护"));
    for (QWidget* page : {tsZjAccount, tsHqSubscribe}) {
        new QVBoxLayout(page);
        page->layout()->setContentsMargins(0, 0, 0, 0);
    }
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, PageControl1, 1);
    connect(PageControl1, &QTabWidget::currentChanged, this, reported([this] { PageControl1Change(); }));
}

void TFrmAccountMgnt::placeFrame(TfmBaseMgntTemplateFrame* frame, QWidget* page) {
    page->layout()->addWidget(frame);
    CaptionCounterButtons(frame);
    frame->InitFrame(FrameParams);
    frame->RefreshQuery();
}

void TFrmAccountMgnt::CreateAccountFrame() {
    if (AccountFrame) {
        return;
    }
    AccountFrame = new TfmSecHqAccountFrameMgnt(this);
    placeFrame(AccountFrame, tsZjAccount);
}

void TFrmAccountMgnt::PageControl1Change() {
    if (PageControl1->currentWidget() == tsHqSubscribe && !SubscribeFrame) {
        SubscribeFrame = new TfmSecHqSubscribeFrameMgnt(this);
        placeFrame(SubscribeFrame, tsHqSubscribe);
    } else if (PageControl1->currentWidget() == tsZjAccount) {
        CreateAccountFrame();
    }
}

void TFrmAccountMgnt::RefreshQuery() {
    for (TfmBaseMgntTemplateFrame* frame : {static_cast<TfmBaseMgntTemplateFrame*>(AccountFrame),
                                            static_cast<TfmBaseMgntTemplateFrame*>(SubscribeFrame)}) {
        if (frame) {
            frame->RefreshQuery();
        }
    }
}
