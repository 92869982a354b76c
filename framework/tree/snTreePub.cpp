/*
 * Builds tree rows over a source data set and supplies the text of their cells. A data row reads
 * the source record it remembers, while a group row combines the texts of its children
 * recursively; the row stores the result so that it is not worked out on each call. An edit runs
 * the other way: a changed group value is spread over the children down to the data rows, and the
 * summaries above are marked dirty. BuildTree has to come before this, since it binds the fields
 * and gives the root the row that later steps dereference.
 */
#include "framework/tree/snTreePub.h"

#include <algorithm>
#include <limits>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/qmdb/QmDbPub.h"

using mavu::qmdb::FloatText;
using mavu::qmdb::TranBooleanToInt;
using mavu::qmdb::TranIntToBoolean;
using mavu::qmdb::TranStrToFloat;

namespace {

// A shared value at or below this stops the distribution; maxima and minima past it read as 0.
constexpr double NoValue = -1e17;
// As a double this literal is exactly 1e17, because neighbouring values there lie 16 apart, so
// -Bound equals NoValue. That is how aggregate recognises a start value that no text has replaced.
constexpr double Bound = 99999999999999999.99;

bool isNumericType(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftFloat || type == ftCurrency || type == ftAutoInc;
}

} // namespace

TDBTreeNode::TDBTreeNode() {
    SetCompare([this](TsnTreeNode*, TsnTreeNode* node1, TsnTreeNode* node2) { return CompareNodes(node1, node2); });
}

TDBTreeNode::~TDBTreeNode() {
    // Done here because in the base destructor NodeRemoving would resolve to the base version, and
    // OnFreeRowNode would not be called for the rows.
    Clear();
}

void TDBTreeNode::Clear() {
    SortFields.clear();
    ClearChildren();
    NodeRemoving(this);
    DataCount = 0;
}

void TDBTreeNode::NodeRemoving(TsnTreeNode* node) {
    TsnTreeNode::NodeRemoving(node);
    if (!node->RowData) {
        return;
    }
    // Reverses DataRowAdded. The chain of parents is still usable, since a node is removed before
    // its ancestors are gone.
    if (!node->RowData->IsGroup) {
        for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
            --up->DataCount;
        }
    }
    if (OnFreeRowNode) {
        OnFreeRowNode(node->RowData.get());
    }
    node->RowData.reset();
    node->Color.reset();
}

void TDBTreeNode::BuildTree() {
    // Restarting the numbering first gives the root row RowId 1. The callback comes last, when the
    // fields are bound and the root has its row.
    RowSequence = 0;
    BindFields();
    DataSet->BufferDefs().Build(DataSet);
    CreateRootRow();
    MarkBuilding();
    ResetCache();
    if (BeginBuildTree) {
        BeginBuildTree(this);
    }
}

std::unique_ptr<TTreeRowData> TDBTreeNode::newRow() {
    auto row = std::make_unique<TTreeRowData>(FieldOperType, DataSet);
    row->RowId = ++RowSequence;
    return row;
}

void TDBTreeNode::CreateRootRow() {
    SetRowData(newRow());
    Caption = QStringLiteral("全部汇总");
    RowData->Node = this;
    RowData->IsGroup = true;
}

TsnTreeNode* TDBTreeNode::AddRowNode(TsnTreeNode* parent, const QString& caption, int stockRec) {
    TsnTreeNode* node = AddChild(parent, caption);
    node->SetRowData(newRow());
    node->RowData->Node = node;
    // A stockRec of -1 means a row without a source record. For a data row IsGroup must be
    // cleared, as NodeRemoving uses it to decide whether to lower the DataCount raised here.
    if (stockRec != -1) {
        node->RowData->IsGroup = false;
        node->RowData->IsDataLayer = true;
        node->RowData->StockRec = stockRec;
        DataRowAdded(node);
    }
    return node;
}

void TDBTreeNode::DataRowAdded(TsnTreeNode* node) {
    for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
        ++up->DataCount;
    }
}

void TDBTreeNode::BindFields() {
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TTreeField* field = DataSet->Fields(i);
        TField* source = StockQry ? StockQry->FindField(field->FieldName) : nullptr;
        if (!field->Companion()) {
            field->SetCompanion(std::make_unique<TMultiField>(field, source));
        }
        field->Companion()->SourceField = source;
        field->Companion()->FieldIndex = field->Index();
        InitFieldGroupType(field);
    }
}

void TDBTreeNode::InitFieldGroupType(TTreeField* field) {
    TMultiField* companion = field->Companion();
    const QString name = companion->SourceField ? companion->SourceField->FieldName() : field->FieldName;
    if (OnGetFieldGroupType) {
        // The callback receives the current type and may leave it unchanged. Its answer is
        // narrowed to eight bits, so it has to lie between 0 and 255.
        int groupType = companion->GroupType;
        OnGetFieldGroupType(name, groupType);
        companion->GroupType = static_cast<quint8>(groupType);
    }
}

QString TDBTreeNode::GetNodeText(TsnTreeNode* node, TTreeField* field) {
    QString text;
    bool defaultGetValue = true;
    if (OnGetFieldValue) {
        OnGetFieldValue(node, field, text, defaultGetValue);
        // A text supplied by the callback is not stored in the row, so the callback is asked on
        // every call.
        if (!defaultGetValue) {
            return text;
        }
    }
    TTreeRowData* row = node->RowData.get();
    if (!row) {
        return {};
    }
    // The first field is composed afresh each time, since DataCount changes as rows come and go: a
    // group "A" above 3 data rows reads "A[3]" when ShowSubDataCount is set.
    if (field->Companion()->FieldIndex == 0) {
        text = node->Caption;
        if (row->IsGroup && ShowSubDataCount) {
            text += QStringLiteral("[%1]").arg(node->DataCount);
        }
        row->SetFieldText(field, text);
        return text;
    }
    if (!row->IsFieldLoaded(field)) {
        row->SetFieldText(field, GetSourceText(node, field));
    }
    return row->GetFieldText(field);
}

QString TDBTreeNode::GetSourceText(TsnTreeNode* node, TTreeField* field) {
    TTreeRowData* row = node->RowData.get();
    if (row->IsGroup) {
        return field->Companion()->GroupType != 0 ? GetGroupText(node, field) : QString();
    }
    if (!StockQry) {
        return isNumericType(field->DataType) ? QStringLiteral("0") : QString();
    }
    // StockRec is used as a record number with the filter off, and the filter stays off
    // afterwards. Reading a cell also moves the source's current record.
    if (StockQry->Filtered()) {
        StockQry->setFiltered(false);
    }
    if (row->StockRec != -1 && StockQry->RecordCount() >= row->StockRec) {
        StockQry->setRecNo(row->StockRec);
    }
    // Found afresh: the source's fields are made anew each time it is opened.
    const TField* source = field->Companion()->SourceField = StockQry->FindField(field->FieldName);
    if (!source) {
        throw MavuError(QStringLiteral("Field [%1] Not Find").arg(field->FieldName));
    }
    return source->IsNull() ? QString() : source->AsString();
}

QString TDBTreeNode::GetGroupText(TsnTreeNode* node, TTreeField* field) {
    if (NodeCalcType == CTVisible && !node->Visible) {
        return QStringLiteral("0");
    }
    TTreeRowData* row = node->RowData.get();
    if (!row->IsGroup) {
        return GetNodeText(node, field);
    }
    if (row->IsFieldLoaded(field)) {
        return row->GetFieldText(field);
    }
    QString text;
    bool defaultGetValue = true;
    if (OnGetGroupValue) {
        OnGetGroupValue(node, field, text, defaultGetValue);
    }
    // A text from the callback is not stored here. GetNodeText stores it when the call came from
    // there, but a parent's aggregate asks the callback again.
    if (defaultGetValue) {
        text = aggregate(node, field);
        row->SetFieldText(field, text);
    }
    return text;
}

QString TDBTreeNode::aggregate(TsnTreeNode* node, TTreeField* field) {
    if (!node->HasChildren()) {
        return QStringLiteral("0");
    }
    std::vector<QString> texts;
    int counted = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        TsnTreeNode* child = node->GetChild(i);
        if (NodeCalcType == CTAll || child->Visible) {
            texts.push_back(GetGroupText(child, field));
            ++counted;
        }
    }
    const int groupType = field->Companion()->GroupType;
    // These types give a value only when the children agree: "A" and "A" give "A", while "A" and
    // "B" give the mixed mark for a string field and an empty text for others. An empty first text
    // settles the result at once.
    if (groupType == 5 || groupType == 6) {
        if (texts.empty() || texts.front().isEmpty()) {
            return {};
        }
        const bool same = std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return t == texts.front(); });
        return same ? texts.front() : (field->DataType == ftString ? QStringLiteral("混合") : QString());
    }
    double result = 0;
    switch (groupType) {
    case 1:
    case 2:
        for (const QString& t : texts) {
            result += t.isEmpty() ? 0 : TranStrToFloat(t);
        }
        // Empty texts add 0 but count in the divisor: "4", "" and "8" give 12 / 3 = 4.
        if (groupType == 2 && counted != 0) {
            result /= counted;
        }
        break;
    case 3:
        // Empty texts are skipped, so "-3" and "" give -3 and not 0. If all are empty the start
        // value remains and is turned into 0.
        result = NoValue;
        for (const QString& t : texts) {
            if (!t.isEmpty()) {
                result = std::max(result, TranStrToFloat(t));
            }
        }
        result = result <= -Bound ? 0 : result;
        break;
    case 4:
        result = -NoValue;
        for (const QString& t : texts) {
            if (!t.isEmpty()) {
                result = std::min(result, TranStrToFloat(t));
            }
        }
        result = result < Bound ? result : 0;
        break;
    default:
        break;
    }
    return FloatText(result);
}

void TDBTreeNode::SetNodeFieldText(TTreeRowData* row, TTreeField* field, const QString& newText) {
    TsnTreeNode* node = row->Node;
    const QString current = GetNodeText(node, field);
    // An equal text ends the edit, which also stops the recursion from ShareValue at children
    // whose value does not change.
    if (Comparer.qmDbStrComp(current, newText) == 0) {
        return;
    }
    bool canEdit = true;
    QVariant newValue = newText;
    if (OnBeforeEditValue) {
        OnBeforeEditValue(node, field, canEdit, current, newValue);
    }
    if (!canEdit) {
        return;
    }
    row->SetFieldText(field, newValue.toString());
    if (OnAfterEditValue) {
        OnAfterEditValue(node, field, newValue);
    }
    if (field->Companion()->GroupType != 0) {
        // The flag is up while the children are written, because a child's own ShareValue calls
        // MarkFieldDirty on its ancestors, this row included.
        row->Sharing = true;
        ShareValue(row, field, current, newText);
        row->Sharing = false;
    }
}

void TDBTreeNode::ShareValue(TTreeRowData* row, TTreeField* field, const QString& oldText, const QString& newText) {
    const TOnShareValue builtIn = [](TsnTreeNode*, TsnTreeNode*, int, TTreeField*, double groupOld, double groupNew,
                                     double, double rowValue, double& newValue) {
        // Each child takes the change in proportion to its part of the old total: a group going
        // from 100 to 150 over children of 40 and 60 gives 40 + 50 x 0.4 = 60 and 90. An old total
        // of 0 has no proportions, so newValue keeps NoValue and the loop below stops.
        if (groupOld != 0) {
            newValue = rowValue + (groupNew - groupOld) * (rowValue / groupOld);
        }
    };
    const TOnShareValue& rule = OnShareValue ? OnShareValue : builtIn;
    const bool boolean = field->DataType == ftBoolean;
    const auto number = [boolean](const QString& text) -> double {
        return boolean ? TranBooleanToInt(text) : TranStrToFloat(text);
    };
    TsnTreeNode* node = row->Node;
    if ((OnShareValue || UseDefaultShare) && field->DataType != ftString && row->IsGroup) {
        double groupOld = number(oldText);
        const double groupNew = number(newText);
        double leave = groupNew - groupOld;
        for (int i = 0; i < node->ChildCount(); ++i) {
            TsnTreeNode* child = node->GetChild(i);
            double rowValue = number(GetNodeText(child, field));
            // With old and new group value both 1, the built-in rule gives 1 for every child; with
            // a new value of 0 it gives rowValue - rowValue = 0. The children thus all take the
            // group's state.
            if (boolean) {
                groupOld = 1;
                if (groupNew == 1) {
                    rowValue = 1;
                }
            }
            double newValue = NoValue;
            rule(node, child, field->Companion()->GroupType, field, groupOld, groupNew, leave, rowValue, newValue);
            if (newValue <= -Bound) {
                break;
            }
            SetNodeFieldText(child->RowData.get(), field,
                             boolean ? TranIntToBoolean(static_cast<int>(newValue)) : FloatText(newValue));
            leave -= newValue - rowValue;
        }
    }
    // A data row comes straight here, having nothing to share out. Every ancestor needs a row, the
    // root included.
    for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
        up->RowData->MarkFieldDirty(field);
    }
}

int TDBTreeNode::FindRecordIndex(int recNo, int rowId) {
    const auto rowIdAt = [this](int index) {
        TsnTreeNode* node = GetVisibleNode(index);
        return node && node->RowData ? node->RowData->RowId : -1;
    };
    // recNo is a 1-based guess, so 5 is tested at index 4. If the RowId there differs, all shown
    // rows are searched; a row inside a collapsed branch gives -1.
    if (recNo > 0 && recNo <= RowCount() && rowIdAt(recNo - 1) == rowId) {
        return recNo - 1;
    }
    for (int i = 0; i < RowCount(); ++i) {
        if (rowIdAt(i) == rowId) {
            return i;
        }
    }
    return -1;
}

TTreeRowData* TDBTreeNode::GetRowData(int index) {
    TsnTreeNode* node = GetVisibleNode(index);
    if (!node || !node->RowData) {
        throw MavuError(QStringLiteral("GetRowData出错！无对应行%1").arg(index));
    }
    return node->RowData.get();
}

void TDBTreeNode::MarkSummariesDirty(TsnTreeNode* node) {
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TTreeField* field = DataSet->Fields(i);
        if (field->Companion()->GroupType == 0) {
            continue;
        }
        for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
            if (up->RowData) {
                up->RowData->MarkFieldDirty(field);
            }
        }
    }
}

namespace {

template <typename Visit> void preOrder(TsnTreeNode* node, const Visit& visit) {
    // Returning false skips only what lies below this node; its siblings are still visited.
    if (!visit(node)) {
        return;
    }
    for (int i = 0; i < node->ChildCount(); ++i) {
        preOrder(node->GetChild(i), visit);
    }
}

} // namespace

void TDBTreeNode::RefreshValues() {
    preOrder(this, [this](TsnTreeNode* node) {
        if (node->RowData) {
            RefreshReadOnly ? node->RowData->ClearReadOnlyFields() : node->RowData->ClearAllFields();
        }
        return true;
    });
}

void TDBTreeNode::ForEachRow(const std::function<void(TsnTreeDataSet* dataSet)>& callback) {
    // The destructor clears CurrentRow even when the callback throws, so no pointer to a row stays
    // behind.
    struct Reset {
        TTreeRowData*& slot;
        ~Reset() { slot = nullptr; }
    } reset{CurrentRow};
    for (int i = 0; i < ChildCount(); ++i) {
        preOrder(GetChild(i), [this, &callback](TsnTreeNode* node) {
            CurrentRow = node->RowData.get();
            callback(DataSet);
            return true;
        });
    }
}

void TDBTreeNode::DeleteDataRows() {
    std::vector<TsnTreeNode*> dataNodes;
    // Nodes are collected first because deleting during the walk would change the child lists
    // being walked. Stopping at a data row ensures that no collected node lies below another, so
    // freeing one does not free a later entry.
    preOrder(this, [&dataNodes](TsnTreeNode* node) {
        if (node->RowData && node->RowData->IsDataLayer) {
            dataNodes.push_back(node);
            return false;
        }
        return true;
    });
    for (TsnTreeNode* node : dataNodes) {
        DeleteDataNode(node);
    }
}

TsnTreeNode* TDBTreeNode::FindNodeDeep(TsnTreeNode* from, const mavu::qmdb::TExprNode& expr,
                                       const TLocateFilterOptions& options) {
    TsnTreeNode* found = nullptr;
    TsnTreeNode* start = from ? from : this;
    for (int i = 0; i < start->ChildCount() && !found; ++i) {
        preOrder(start->GetChild(i), [&](TsnTreeNode* node) {
            // After a match the remaining siblings are still visited, but the condition is no
            // longer evaluated for them. The start node itself is not tested.
            if (!found && node->RowData && EvaluateCondition(node->RowData.get(), expr, options)) {
                found = node;
            }
            return !found;
        });
    }
    return found;
}
