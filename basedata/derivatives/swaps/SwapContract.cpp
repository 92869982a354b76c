/*
 * Shows broker-side swap contracts above the investor-side contracts that belong to them. The
 * constructor builds both lists and links them by signals; from then on a move or data change in
 * the upper list runs SyncInvestContracts, which gives the lower list a new filter, dialog text
 * and add-button state and queries it again.
 */
#include "basedata/derivatives/swaps/SwapContract.h"

#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/derivatives/swaps/SwapContractSetFrame.h"
#include "basedata/derivatives/swaps/SwapInvestContractSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A frame filling `parent`.
template <class Frame> Frame* newFrame(QWidget* owner, QWidget* parent) {
    // The window is handed to the frame's constructor, but setParent then makes the tab page its
    // Qt parent, which also destroys it. The page must not have a layout yet, since a widget takes
    // only one.
    auto* frame = new Frame(owner);
    frame->setParent(parent);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return frame;
}

} // namespace

QString& SwapContractParams() {
    // One string for the whole module, created on the first call; callers get a reference and can
    // assign to it.
    static QString params;
    return params;
}

TfrmSwapContract::TfrmSwapContract(QWidget* owner, const QString& params) : TfrmBaseMgntTemplate(owner, params) {
    setObjectName(QStringLiteral("frmSwapContract"));
    // FormCreate comes first so that the frames exist and their signals are connected before
    // InitFrames; an opening of the upper list during it already reaches the lower one.
    FormCreate();
    InitFrames(params);
}

void TfrmSwapContract::FormCreate() {
    // The right is looked up under the part of InitParams before the first ';'.
    const bool canEdit = HaveExtraRight(SplitField(InitParams, 0, u';'), QStringLiteral("1"));
    for (const char* name : {"btnAdd", "btnModify", "btnDelete"}) {
        if (auto* button = pnlBar->findChild<QToolButton*>(QString::fromLatin1(name))) {
            button->setEnabled(canEdit);
        }
    }
    pgBase->setTabText(pgBase->indexOf(tbsBase), QStringLiteral("券商端SWAP合约"));
    auto* layout = new QVBoxLayout(tbsBase);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Vertical, tbsBase);
    splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(splitter);
    pgSwapContract = new QTabWidget(splitter);
    pnlSwapContract = new QWidget(pgSwapContract);
    pnlSwapContract->setObjectName(QStringLiteral("pnlSwapContract"));
    pgSwapContract->addTab(pnlSwapContract, QStringLiteral("券商端SWAP合约"));
    pgInvestment = new QTabWidget(splitter);
    tsInvestment = new QWidget(pgInvestment);
    tsInvestment->setObjectName(QStringLiteral("tsInvestment"));
    pgInvestment->addTab(tsInvestment, QStringLiteral("投资端SWAP合约"));
    splitter->addWidget(pgSwapContract);
    splitter->addWidget(pgInvestment);
    fmSwapContract = newFrame<TSwapContractSetFrameForm>(this, pnlSwapContract);
    fmSwapInvestContract = newFrame<TSwapInvestContractSetFrameForm>(this, tsInvestment);
    // Every move of the broker list, and each opening of it, hands its current contract down.
    connect(fmSwapContract->queryInfo, &TQmDataSet::scrolled, this, &TfrmSwapContract::SyncInvestContracts);
    connect(fmSwapContract->queryInfo, &TQmDataSet::dataChanged, this, &TfrmSwapContract::SyncInvestContracts);
    // Shortcut keys of their own, apart from the upper list's.
    fmSwapInvestContract->btnAdd->setText(QStringLiteral(" 新增(&I) "));
    fmSwapInvestContract->btnModify->setText(QStringLiteral(" 修改(&G) "));
    fmSwapInvestContract->btnDelete->setText(QStringLiteral(" 删除(&L) "));
    fmSwapInvestContract->btnPreview->setText(QStringLiteral(" 打印(&R) "));
    fmSwapInvestContract->btnSelectFields->setText(QStringLiteral("字段选择(&Q)"));
}

void TfrmSwapContract::FormShow() {
    TfrmBaseMgntTemplate::FormShow();
    pgBase->setCurrentIndex(0);
}

void TfrmSwapContract::SyncInvestContracts() {
    TQMQuery* brokers = fmSwapContract->queryInfo;
    // A closed list has no current row to read, so the lower list stays as it is.
    if (!brokers->Active()) {
        return;
    }
    TfmBaseMgntTemplateFrame* investors = fmSwapInvestContract;
    // A condition left from the previous contract could hide rows of the new one.
    investors->ListCondition.clear();
    if (brokers->IsEmpty()) {
        investors->DialogText.clear();
        // This condition is false for every row, so the lower list opens empty, and adding is
        // barred because there is no broker-side contract to attach to.
        investors->ListWhere = QStringLiteral(" and 1=2");
        investors->btnAdd->setEnabled(false);
    } else {
        const QString contract = brokers->FieldByName(QStringLiteral("L_CONTRACT_ID"))->AsString();
        // The parts have a fixed order of contract, fund and currency: contract 12 of fund 3 in
        // USD gives "12|3|USD".
        investors->DialogText = contract + u'|' + brokers->FieldByName(QStringLiteral("L_FUND_ID"))->AsString() + u'|' +
                                brokers->FieldByName(QStringLiteral("VC_CURRENCY_NO"))->AsString();
        // The condition starts with " and" because it continues an existing where clause; contract
        // 12 gives " and (L_CONTRACT_ID = '12')".
        investors->ListWhere = QStringLiteral(" and (L_CONTRACT_ID = ") + QuotedStr(contract) + QStringLiteral(")");
        // The add button follows the edit right again once broker-side contracts are listed.
        investors->btnAdd->setEnabled(investors->CanEdit);
    }
    // The new filter takes effect only with this query, so every move in the upper list costs one.
    investors->RefreshQuery();
}
