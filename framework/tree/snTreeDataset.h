#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "framework/tree/snTreePub.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Param.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/dataset/Strings.h"

class TQmGridTreeEx;

enum TLSAutoUpdateMode { apUserProgram, apAfterPost, apBeforeClose };
enum TSortType { STNone, STASC, STDESC };

/// A sort definition of the tree dataset: fields and descending fields, each a ";"-separated list.
struct TIndexDef {
    QString Name;
    QString Fields;
    QString DescFields;
    QString CaseInsFields;
    int GroupingLevel = 0;
};

/// The [TreeQueryGate] switches of the trading client's ini: kept for a write-back of posted rows,
/// which no operation of the tree dataset performs.
struct TTreeQueryGate {
    bool WriteSQL = false;
    bool ShowStatus = false;
    /// Either switch is on.
    bool Set = false;
};
/// Reads the switches from an ini file; a file that cannot be read raises MavuError.
TTreeQueryGate ReadTreeQueryGate(const QString& path);
/// The switches of ".\dealdesk.ini" in the working directory, read once when the first tree dataset is made.
const TTreeQueryGate& TreeQueryGate();

/// Options of Locate.
struct TLocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false;
};

/// A field definition given by OnInitFields; the dataset keeps them aside and reads none of them.
struct TTreeFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    bool Required = false;
    int Size = 0;
    TFieldKind FieldKind = fkData;
};
using TAddFieldProc =
    std::function<void(const QString& name, TFieldType dataType, bool required, int size, TFieldKind fieldKind)>;
using TOnInitFields = std::function<void(const TAddFieldProc& addFieldProc)>;
using TDataSetNotifyEvent = std::function<void(TsnTreeDataSet* dataSet)>;

using TNodeExpandingEvent = std::function<void(QObject* sender, TsnTreeNode* node, bool& allow)>;
using TNodeExpandedEvent = std::function<void(QObject* sender, TsnTreeNode* node)>;
using TOnFieldUpdateData =
    std::function<void(TTreeField* sender, QString& text, QVariant& value, bool& useText, bool& canEdit)>;

/// A tree shown as a flat list of records: every visible node below the root is one record, in
/// pre-order. Data rows take their values from the source dataset QueryData, group rows aggregate
/// their children (the engine is the root node, RootNode(), which also carries the tree's events:
/// BeginBuildTree, OnGetFieldGroupType, OnShareValue, OnGetFieldValue, OnGetGroupValue,
/// OnFreeRowNode, OnNodeSort, OnBeforeEditValue, OnAfterEditValue).
///
/// A record holds no copy of its values: reads go to the node's row cache, positions come from the
/// node counts. Edits are applied to the rows when posted (a group's grouped field is shared over its
/// children); nothing is written to a database. Inserting is refused and deleting keeps the row.
/// The tree grid decorator (TQmGridTreeEx) draws and drives a grid over the dataset as a tree.
///
/// Calculated fields are computed by OnCalcFields for each record read; internal-calculated fields
/// once per row at opening (OnCalcFields with the row as the root's CurrentRow), their values kept
/// in the rows. A master dataset (setDataSource) fills the parameters of SQL from its same-named
/// fields and reopens the tree when its record changes; the open detail trees of a master tree
/// (SetMasterTree) get a delete of each of their records before a master record is deleted (a delete
/// fires its events and, as every delete of a tree, keeps the rows).
class TsnTreeDataSet : public QObject {
    Q_OBJECT
public:
    /// `root` is the tree's root, of the application's root class; a plain TDBTreeNode when null.
    explicit TsnTreeDataSet(QObject* owner = nullptr, std::unique_ptr<TDBTreeNode> root = nullptr);
    ~TsnTreeDataSet() override;

    /// Fields are made while the dataset is closed; the first is the tree column (the node captions).
    TTreeField* AddField(const QString& name, TFieldType type, int size = 0);
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    TTreeField* Fields(int i) const { return m_fields.at(static_cast<size_t>(i)).get(); }
    /// Case-insensitive; null when there is no such field.
    TTreeField* FindField(const QString& name) const;
    /// Raises "Field '<name>' not found".
    TTreeField* FieldByName(const QString& name) const;
    TTreeQueryFieldBufferDefs& BufferDefs() { return m_bufferDefs; }
    TDBTreeNode* RootNode() const { return m_root.get(); }

    TQmDataSet* QueryData() const { return m_queryData; }
    void setQueryData(TQmDataSet* dataSet);
    TDBGridEh* LinkDBGridEh() const { return m_linkGrid; }
    void setLinkDBGridEh(TDBGridEh* grid) { m_linkGrid = grid; }
    TQmGridTreeEx* GridTree() const { return m_gridTree.get(); }

    /// The statement text; every change parses its `:name` parameters into Params, keeping the values
    /// of parameters that stay.
    TStrings& SQL() { return m_sql; }
    /// The parameters of SQL, each first given the value of the master dataset's same-named field
    /// when the master is open.
    const std::vector<std::unique_ptr<TParam>>& Params();
    /// With or without the ':', any letter case; raises "Parameter '<name>' not found".
    TParam* ParamByName(const QString& name);
    /// The master dataset: its record moving or its reopening reopens an open tree.
    TQmDataSet* DataSource() const { return m_dataSource; }
    void setDataSource(TQmDataSet* master);
    TsnTreeDataSet* MasterTree() const { return m_masterTree; }
    /// Joins the master tree's DetailTrees (leaving the previous master's).
    void SetMasterTree(TsnTreeDataSet* master);
    /// The open ones among them get a delete of each record before a record of this tree is deleted.
    QList<TsnTreeDataSet*> DetailTrees() const;
    /// The definitions OnInitFields gave at the last opening.
    const std::vector<TTreeFieldDef>& InitFieldDefs() const { return m_initFieldDefs; }

    void Open();
    void Close();
    bool Active() const { return m_state != dsInactive; }
    TDataSetState State() const { return m_state; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    int RecNo() const;
    void setRecNo(int recNo);
    int RecordCount() const { return m_root->RecordCount(); }
    bool IsEmpty() const { return RecordCount() == 0; }

    QByteArray GetBookmark() const;
    /// Raises "Bookmark not found" when the bookmark's row is not a record.
    void GotoBookmark(const QByteArray& bookmark);
    bool BookmarkValid(const QByteArray& bookmark);
    static int CompareBookmarks(const QByteArray& bookmark1, const QByteArray& bookmark2);

    void Edit();
    void Post();
    void Cancel();
    /// Starts a record and cancels it at once, after OnNewRecord: the tree never holds a new record.
    void Append();
    void Insert() { Append(); }
    /// Leaves the row in the tree; only the current position is kept within the records.
    void Delete();
    void Refresh();

    /// Switching the filter runs the root's filter hooks and moves to the first record.
    bool Filtered() const { return m_filtered; }
    void setFiltered(bool filtered);
    QString Filter() const { return m_filter; }
    void setFilter(const QString& text);
    TLocateFilterOptions FilterOptions() const { return m_filterOptions; }
    void setFilterOptions(const TLocateFilterOptions& options);

    QString IndexName() const { return m_indexName; }
    /// Raises "<name>: IndexName '<value>' not found." for a name that IndexDefs lacks.
    void setIndexName(const QString& value);
    QString IndexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& value);
    std::vector<TIndexDef>& IndexDefs() { return m_indexDefs; }
    void DefineIndex(const QString& name, const QString& fields, int groupingLevel, const QString& caseInsFields,
                     const QString& descFields);
    /// Deletes the first definition of that name, ignoring case.
    void DeleteIndex(const QString& name);

    /// Moves to the first record, in pre-order over the whole tree, whose key fields hold the values
    /// (a list for several fields), expanding its ancestors.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    /// The values of `resultFields` (a list for several) on the record Locate finds without options;
    /// null when none is found.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);
    /// The condition Locate searches with: "[f]='v'" terms joined by " and ", "[f] IS NULL" for a null value.
    QString BuildLocateExpression(const QString& keyFields, const QVariant& keyValues, bool partialKey) const;

    TsnTreeNode* CurrentNode() const;
    int CurrentLevel() const;
    bool IsCurrentLastChild() const;
    bool IsCurrentExpanded() const;
    void SetCurrentExpanded(bool expanded);
    void CollapseCurrent(bool recursive);
    void ExpandCurrent(bool recursive);
    int GetCurrentCheckState() const;
    bool IsCurrentChecked() const { return GetCurrentCheckState() == 1; }
    void SetCurrentChecked(bool checked);
    double GetFloatOfRow(TTreeField* field, TTreeRowData* row);
    qlonglong GetIntegerOfRow(TTreeField* field, TTreeRowData* row);
    QString GetStringOfRow(TTreeField* field, TTreeRowData* row);
    void BeginUpdate();
    void EndUpdate();
    void DeleteNode(TsnTreeNode* node);
    void RemoveDataRows();
    /// Group nodes below the root reached through visible group nodes only.
    int AllVisableGoupChildCount() const;
    int AllChildCount() const { return m_root->AllCount; }
    int StockDataCount() const { return m_root->GetStockDataCount(); }
    /// Whether groups start expanded; the tree's DefaultExpand.
    TExpandFlag DefaulExpandFlag() const { return m_root->GetDefaultExpand(); }
    void setDefaulExpandFlag(TExpandFlag flag) { m_root->SetDefaultExpand(flag); }

    bool ShowGroupNodeName = true;
    bool DrawColorToBackGround = false;
    bool CloseFooterDraw = false;
    bool ReadOnly = false;
    QString DefaultGroupNullChar = QStringLiteral("-");
    bool TreeCheckBoxs = false;
    QString DefaultSortField;
    TSortType DefaultSortType = STASC;
    TLSAutoUpdateMode AutoUpdateMode = apUserProgram;
    /// Internal-calculated fields are computed for every row at opening.
    bool InnerPreCalcAll = true;
    /// Calculated fields are computed again after each field change of an edit.
    bool AutoCalcFields = true;

    std::function<void(TsnTreeNode* sender)> OnNodeCheckChange;
    TDataSetNotifyEvent OnNewRecord;
    TDataSetNotifyEvent OnCalcFields;
    TDataSetNotifyEvent BeforeOpen;
    TDataSetNotifyEvent BeforeDelete;
    TOnInitFields OnInitFields;
    TNodeExpandingEvent OnExpanding;
    TNodeExpandingEvent OnCollapsing;
    TNodeExpandedEvent OnExpanded;
    TNodeExpandedEvent OnCollapsed;
    TOnFieldUpdateData OnFieldUpdateData;

signals:
    /// The records changed: opened, closed, re-sorted, expanded, collapsed, posted.
    void dataChanged();
    /// The current record changed.
    void scrolled();
    /// A control showing `field` should take the focus (a required field left blank).
    void focusControl(TTreeField* field);

private:
    friend class TTreeField;
    struct RecordBuffer {
        TTreeRowData* row = nullptr;
        std::vector<int> changed;
        std::vector<QVariant> values;
    };

    QVariant fieldValue(const TTreeField* field);
    QVariant rowFieldValue(const TTreeField* field, const RecordBuffer& buffer);
    void setFieldValue(TTreeField* field, const QVariant& value);
    /// The buffer field reads and writes go to: the one being calculated, the edited one, or the
    /// computed values of the row being read.
    RecordBuffer* activeBuffer();
    RecordBuffer newBuffer(TTreeRowData* row) const;
    /// Whether some field is of one of the kinds.
    bool hasFieldOfKind(std::initializer_list<TFieldKind> kinds) const;
    bool hasCalcFields() const { return hasFieldOfKind({fkCalculated, fkLookup, fkInternalCalc}); }
    /// Runs OnCalcFields with `buffer` as the record being calculated.
    void calculateFields(RecordBuffer& buffer);
    void initFieldDefs();
    void preCalculate();
    void DoBeforeDelete();
    /// After a post to a filtered or indexed tree: the filter hook again and a re-sort when one is due,
    /// then back to the posted record.
    void repositionAfterPost();
    /// The filter text or options were set: an open filtered tree runs the filter hook when they changed.
    void filterChanged(bool changed);
    void reopenFromMaster();
    void parseParams();
    QVariant textToValue(const TTreeField* field, const QString& text) const;
    bool StoreFieldValue(TTreeField* field, const QVariant& value, TTreeRowData* row);
    TTreeRowData* currentRow() const;
    int currentIndex() const;
    void checkBrowseMode();
    void moveTo(int index);
    void resync();
    void notify();
    void ApplyIndex(const TIndexDef* def);
    void ApplyIndexFieldNames(const QString& value);
    void ApplyDefaultSort();
    /// Sorts by `sortFields` (name and ascending), returning to the record that was current.
    void sortKeepingPlace(const std::vector<std::pair<QString, bool>>& sortFields);

    std::vector<std::unique_ptr<TTreeField>> m_fields;
    TTreeQueryFieldBufferDefs m_bufferDefs;
    std::unique_ptr<TDBTreeNode> m_root;
    std::unique_ptr<TQmGridTreeEx> m_gridTree;
    QPointer<TQmDataSet> m_queryData;
    QPointer<TDBGridEh> m_linkGrid;
    TDataSetState m_state = dsInactive;
    int m_currentIndex = -1;
    bool m_bof = true;
    bool m_eof = true;
    RecordBuffer m_buffer;
    QByteArray m_savedBookmark;
    bool m_filtered = false;
    QString m_indexName;
    QString m_indexFieldNames;
    QString m_lastIndexName;
    QString m_lastIndexFieldNames;
    std::vector<TIndexDef> m_indexDefs;
    int m_updateCount = 0;
    /// The computed values of the row last read outside an edit, as a record buffer holds them.
    RecordBuffer m_display;
    /// The record being calculated by OnCalcFields; null outside a calculation.
    RecordBuffer* m_calcBuffer = nullptr;
    bool m_preCalcMode = false;
    std::vector<QVariant> m_preCalcValues;
    QString m_filter;
    TLocateFilterOptions m_filterOptions{false, false};
    TStrings m_sql;
    std::vector<std::unique_ptr<TParam>> m_params;
    QPointer<TQmDataSet> m_dataSource;
    QPointer<TsnTreeDataSet> m_masterTree;
    QList<QPointer<TsnTreeDataSet>> m_detailTrees;
    std::vector<TTreeFieldDef> m_initFieldDefs;
    /// The row that field reads use instead of the current record's (GetFloatOfRow and the like).
    TTreeRowData* m_rowOverride = nullptr;
};
