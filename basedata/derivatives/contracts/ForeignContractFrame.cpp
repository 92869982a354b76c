/*
 * Replaces the template's delete handler with one that also reports the deletion to the valuation
 * interface. DoAfterDelete tells it, through m_rowDeleted, whether the row really went.
 */
#include "basedata/derivatives/contracts/ForeignContractFrame.h"

#include <QToolButton>

#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/dataset/QMQuery.h"

TForeignContractFrame::TForeignContractFrame(QWidget* owner, const TListFrameDescription& described)
    : TfmBaseMgntTemplateFrame(owner, described) {
    // Without this, a handler the template connected on this frame would run as well and delete a
    // second time.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClickValuation(); }));
}

void TForeignContractFrame::btnDeleteClickValuation() {
    // The row is built from the contract's current rows, so before they go.
    TContractValuationRow row;
    if (ContractValuationOn() && ListMode == u"1" && queryInfo->Active() && !queryInfo->IsEmpty()) {
        row = BuildContractValuationRow(queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString(),
                                        QStringLiteral("3"));
    }
    // Cleared first, so a delete that ends without DoAfterDelete pushes nothing.
    m_rowDeleted = false;
    btnDeleteClick(false);
    if (m_rowDeleted) {
        m_rowDeleted = false;
        // `row` is still empty if the condition above failed, and the push then returns at once.
        PushDeletedContractRow(row);
    }
}

void TForeignContractFrame::DoAfterDelete() {
    m_rowDeleted = true;
}
