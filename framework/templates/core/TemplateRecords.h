#pragma once

#include <cstdint>

#include <QList>
#include <QString>

/// What the edit dialog is shown for; the values are the mode numbers of the edit-dialog interface.
enum class TEditMode : int {
    Add = 1,
    Modify = 2,
    /// Modify an entry awaiting review.
    ModifyPending = 4,
    /// Review an entry awaiting review: approve or refuse it.
    Check = 5,
    /// Add a copy of the current row.
    Copy = 7,
};

/// Whether `mode` is one of the modes above: a mode number from outside may be any integer.
constexpr bool IsEditMode(TEditMode mode) {
    switch (mode) {
    case TEditMode::Add:
    case TEditMode::Modify:
    case TEditMode::ModifyPending:
    case TEditMode::Check:
    case TEditMode::Copy:
        return true;
    }
    return false;
}

/// Which list the query dialog is shown for; the values are the interface's mode numbers.
enum class TQueryMode : int { MainList = 0, CheckList = 3 };

/// What a list frame hands to its query-dialog function.
struct TQueryDlgParams {
    TQueryMode Mode = TQueryMode::MainList;
    QString EntityCaption;
    /// The frame's component name: the key of the operator's saved conditions.
    QString ConfigKey;
    QString DialogText;
};

/// The operation-log settings of a frame.
struct TMgntLogs {
    /// The kind of the log row; 0 writes none.
    std::uint8_t LogKind = 0;
    /// One per operation; the frame sets them to -1 and nothing reads them.
    int AddTag = -1;
    int ModifyTag = -1;
    int DeleteTag = -1;
    /// The detail of the log row, built for each save.
    QString Detail;
};

/// The statements the edit dialog builds before each save.
struct TMgntOptSqls {
    QString AddSQL;
    QString CheckAddSQL;
    QString ModifySQL;
    QString CheckModifySQL;
    QString RemoveSQL;
    QString DupCountSQL;
    QString PendingDupCountSQL;
};

/// The SQL parts of a list frame.
struct TMgntBaseSqls {
    QString ListSelect;
    QString ListFilter;
    QString ListWhere;
    QString ListExtraWhere;
    QString ListOrderBy;
    QString CheckSelect;
    QString CheckStateFilter;
    QString CheckWhere;
    QString CheckExtraWhere;
    QString CheckOrderBy;
};

/// Print settings of one grid, the columns of the same names in ttemplatequeryconfig.
struct TPrevewConfig {
    QString Orientation; ///< "1" landscape, "2" portrait
    QString TitleAllPage;
    QString AdjustSize;
    QString PrintCenter;
    QString Title;
    QString TitleFont; ///< a FontToText text
    QString LeftSubtitle;
    QString CenterSubtitle;
    QString RightSubtitle;
    /// Three further texts that nothing fills or reads.
    QString Reserved1;
    QString Reserved2;
    QString Reserved3;
};

/// One fixed condition of a list.
struct TFieldValue {
    QString FieldName;
    QString Operator;
    QString Value;
};
using TFieldsValue = QList<TFieldValue>;

/// A key field value of a table, taken from the source row when the edit dialog is shown.
struct TKeyword {
    QString Table;
    QString Field;
    QString Value;
};
using TKeywords = QList<TKeyword>;
