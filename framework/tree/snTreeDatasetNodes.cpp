/*
 * Works on the tree's current node, reads fields for arbitrary rows, batches change notices and
 * removes rows. The current node is not stored here but looked up from the current index on each
 * call. Operations that expand, collapse or delete change the tree first and end with resync.
 */
#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"

TsnTreeNode* TsnTreeDataSet::CurrentNode() const {
    const int index = currentIndex();
    return index < 0 ? nullptr : m_root->GetVisibleNode(index);
}

int TsnTreeDataSet::CurrentLevel() const {
    const TsnTreeNode* node = CurrentNode();
    return node ? node->Level : 0;
}

bool TsnTreeDataSet::IsCurrentLastChild() const {
    const TsnTreeNode* node = CurrentNode();
    return node && node->IsLastShownChild();
}

bool TsnTreeDataSet::IsCurrentExpanded() const {
    const TsnTreeNode* node = CurrentNode();
    if (!node) {
        throw MavuError(QStringLiteral("GetExpanded 错误，"));
    }
    return node->IsExpanded();
}

void TsnTreeDataSet::SetCurrentExpanded(bool expanded) {
    TsnTreeNode* node = CurrentNode();
    if (!node) {
        throw MavuError(QString());
    }
    node->SetExpanded(expanded);
    resync();
}

void TsnTreeDataSet::CollapseCurrent(bool recursive) {
    checkBrowseMode();
    // Looked up only after checkBrowseMode, because posting a pending edit may change which node
    // is current.
    if (TsnTreeNode* node = CurrentNode()) {
        node->CollapseAll(recursive);
        resync();
    }
}

void TsnTreeDataSet::ExpandCurrent(bool recursive) {
    checkBrowseMode();
    if (TsnTreeNode* node = CurrentNode()) {
        node->ExpandAll(recursive);
        resync();
    }
}

int TsnTreeDataSet::GetCurrentCheckState() const {
    const TsnTreeNode* node = CurrentNode();
    if (!node || !node->RowData) {
        throw MavuError(QStringLiteral("找不到节点:%1").arg(RecNo() - 1));
    }
    return NodeCheckState(node->RowData.get());
}

void TsnTreeDataSet::SetCurrentChecked(bool checked) {
    const TsnTreeNode* node = CurrentNode();
    if (!node || !node->RowData) {
        throw MavuError(QStringLiteral("找不到节点:%1").arg(RecNo() - 1));
    }
    SetNodeChecked(node->RowData.get(), checked);
    notify();
}

namespace {

// Reads a field for `row` with the row set as the dataset's override, cleared again also on error.
template <typename Read> auto readOfRow(TTreeRowData*& rowOverride, TTreeRowData* row, const Read& read) {
    rowOverride = row;
    struct Reset {
        // A reference to the dataset's own member, so the destructor clears that and not a copy.
        // It sets null rather than the earlier row, so one such read must not be nested inside
        // another.
        TTreeRowData*& slot;
        ~Reset() { slot = nullptr; }
    } reset{rowOverride};
    // The result is produced before the destructor clears the slot, and auto returns it by value.
    return read();
}

} // namespace

double TsnTreeDataSet::GetFloatOfRow(TTreeField* field, TTreeRowData* row) {
    return readOfRow(m_rowOverride, row, [field] { return field->Value().toDouble(); });
}

qlonglong TsnTreeDataSet::GetIntegerOfRow(TTreeField* field, TTreeRowData* row) {
    return readOfRow(m_rowOverride, row, [field] { return field->Value().toLongLong(); });
}

QString TsnTreeDataSet::GetStringOfRow(TTreeField* field, TTreeRowData* row) {
    return readOfRow(m_rowOverride, row, [field] { return field->AsString(); });
}

void TsnTreeDataSet::BeginUpdate() {
    ++m_updateCount;
}

// Pairs may nest: after two BeginUpdate calls the first EndUpdate lowers the count to 1 silently
// and the second emits. An unmatched call at zero does nothing.
void TsnTreeDataSet::EndUpdate() {
    if (m_updateCount > 0 && --m_updateCount == 0) {
        emit dataChanged();
    }
}

void TsnTreeDataSet::DeleteNode(TsnTreeNode* node) {
    if (!node) {
        return;
    }
    // Must precede the deletion, since it needs the node while that is still in the tree.
    m_root->MarkSummariesDirty(node);
    m_root->DeleteDataNode(node);
    resync();
}

void TsnTreeDataSet::RemoveDataRows() {
    const int recNo = Active() ? RecNo() : -1;
    m_root->DeleteDataRows();
    m_root->RefreshValues();
    // The position is kept by number, not by node: record 3 of 5 remaining is restored, while
    // record 7 is out of range and no move is made.
    if (recNo >= 1 && recNo <= RecordCount()) {
        moveTo(recNo - 1);
    }
    resync();
}

namespace {

int visibleGroups(const TsnTreeNode* node) {
    int count = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TsnTreeNode* child = node->GetChild(i);
        // A child that fails this test is skipped with everything below it. Expansion is not
        // considered, so groups inside a collapsed visible group count too: two top groups, one
        // holding a third, give 2 + 1 = 3.
        if (child->Visible && child->RowData && child->RowData->IsGroup) {
            count += 1 + visibleGroups(child);
        }
    }
    return count;
}

} // namespace

int TsnTreeDataSet::AllVisableGoupChildCount() const {
    return visibleGroups(m_root.get());
}
