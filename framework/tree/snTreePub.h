#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>

#include "framework/tree/snTreeObjEx.h"
#include "platform/qmdb/QmCompare.h"
#include "platform/qmdb/QmExprParser.h"

class TQmDataSet;
class TDBTreeNode;

using TBeginBuildTree = std::function<void(TDBTreeNode* qmTreeObj)>;
using TOnFreeRowData = std::function<void(TTreeRowData* treeRowData)>;
using TGetFieldGroupType = std::function<void(const QString& fieldName, int& fieldGroupType)>;
using TOnShareValue = std::function<void(TsnTreeNode* node, TsnTreeNode* subNode, int fieldGroupType, TTreeField* field,
                                         double groupOldValue, double groupNewValue, double leaveValue, double rowValue,
                                         double& newValue)>;
using TOnGetFieldValue =
    std::function<void(TsnTreeNode* node, TTreeField* field, QString& value, bool& defaultGetValue)>;
using TOnBeforeEditValue = std::function<void(TsnTreeNode* node, TTreeField* field, bool& canEdit,
                                              const QVariant& oldValue, QVariant& newValue)>;
using TOnAfterEditValue = std::function<void(TsnTreeNode* node, TTreeField* field, const QVariant& editValue)>;
using TOnNodeSort =
    std::function<void(QObject* sender, TsnTreeNode* node1, TsnTreeNode* node2, bool& useDefaultSort, int& compare)>;

/// How a condition search compares texts.
struct TLocateFilterOptions {
    bool CaseInsensitive = false;
    bool NoPartialCompare = true;
    bool operator==(const TLocateFilterOptions&) const = default;
};

/// The root of the tree that the tree dataset shows, and its engine: it binds the dataset's fields,
/// makes the grand-total row, lets the application build the groups and data rows (BeginBuildTree),
/// gives the text of any field for any node (data rows from the source dataset StockQry, group rows
/// aggregated from their children), shares an edited group value over the children, sorts the tree
/// by sort fields and finds the first node that meets a condition.
class TDBTreeNode : public TsnTreeNode {
public:
    TDBTreeNode();
    ~TDBTreeNode() override;

    void Clear() override;

    void BuildTree();
    /// A node under `parent` (the root when null) with a row of its own. A `stockRec` of -1 makes a
    /// group row; any other a data row of the data layer bound to that source record.
    TsnTreeNode* AddRowNode(TsnTreeNode* parent, const QString& caption, int stockRec = -1);
    void DataRowAdded(TsnTreeNode* node);

    QString GetNodeText(TsnTreeNode* node, TTreeField* field);
    QString GetSourceText(TsnTreeNode* node, TTreeField* field);
    QString GetGroupText(TsnTreeNode* node, TTreeField* field);
    /// The grand total of a field: the text of the root's row.
    QString GetRootText(TTreeField* field) { return GetNodeText(this, field); }
    /// Applies an edited value to a row; a grouped field of a group row is shared over its children.
    void SetNodeFieldText(TTreeRowData* row, TTreeField* field, const QString& newText);
    void ShareValue(TTreeRowData* row, TTreeField* field, const QString& oldText, const QString& newText);

    void AddSortField(const QString& fieldName, bool ascending);
    void ClearSortFields() { SortFields.clear(); }
    void SortTree();
    int CompareNodes(TsnTreeNode* node1, TsnTreeNode* node2);

    /// The 1-based record of the first node, in pre-order over the whole tree, that meets `exprText`,
    /// after expanding its ancestors; 0 when none does.
    int LocateRecNo(const QString& exprText, const TLocateFilterOptions& options);
    TsnTreeNode* FindNodeDeep(TsnTreeNode* from, const mavu::qmdb::TExprNode& expr,
                              const TLocateFilterOptions& options);
    bool EvaluateCondition(TTreeRowData* row, const mavu::qmdb::TExprNode& expr, const TLocateFilterOptions& options);

    int FindRecordIndex(int recNo, int rowId);
    TTreeRowData* GetRowData(int index);
    void MarkSummariesDirty(TsnTreeNode* node);
    void RefreshValues();
    /// Calls `callback` for every node below the root, pre-order, with CurrentRow set to its row;
    /// CurrentRow is cleared afterwards, also when the callback raises.
    void ForEachRow(const std::function<void(TsnTreeDataSet* dataSet)>& callback);
    /// Filter hooks the tree dataset calls when its filter is switched on or changed, and off. The
    /// root hides no row; a root class of the application may.
    virtual void ApplyFilter() {}
    virtual void CancelFilter() {}
    void DeleteDataNode(TsnTreeNode* node) { delete node; }
    void DeleteDataRows();
    int GetStockDataCount() const { return DataCount; }
    int RecordCount() const { return RowCount(); }

    TFieldCreateModle FieldOperType = cmInitCreate;
    TQmDataSet* StockQry = nullptr;
    bool OnlySortDataNode = false;
    bool RefreshReadOnly = true;
    int RowSequence = 0;
    bool NeedsResort = false;
    TsnTreeDataSet* DataSet = nullptr;
    TNodeCalcType NodeCalcType = CTAll;
    mavu::qmdb::TQmSortList SortFields;
    mavu::qmdb::TQmCompare Comparer;
    bool ShowSubDataCount = true;
    bool UseDefaultShare = true;
    /// The row a whole-tree pass (ForEachRow) is visiting; null outside one.
    TTreeRowData* CurrentRow = nullptr;

    TOnFreeRowData OnFreeRowNode;
    TGetFieldGroupType OnGetFieldGroupType;
    TBeginBuildTree BeginBuildTree;
    TOnShareValue OnShareValue;
    TOnGetFieldValue OnGetFieldValue;
    TOnBeforeEditValue OnBeforeEditValue;
    TOnAfterEditValue OnAfterEditValue;
    TOnGetFieldValue OnGetGroupValue;
    TOnNodeSort OnNodeSort;

protected:
    void NodeRemoving(TsnTreeNode* node) override;

private:
    struct Operand {
        QString text;
        TFieldType type = ftUnknown;
    };
    void BindFields();
    void InitFieldGroupType(TTreeField* field);
    void CreateRootRow();
    std::unique_ptr<TTreeRowData> newRow();
    QString aggregate(TsnTreeNode* node, TTreeField* field);
    void sortDataParents(TsnTreeNode* node);
    Operand EvaluateOperand(TTreeRowData* row, const mavu::qmdb::TExprNode& expr, const TLocateFilterOptions& options);
    int compareOperands(const Operand& left, const Operand& right, TFieldType type, const TLocateFilterOptions& options,
                        bool partial);
};
