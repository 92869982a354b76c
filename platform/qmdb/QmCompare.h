#pragma once

#include <vector>

#include <QString>

#include "platform/dataset/FieldType.h"

namespace mavu::qmdb {

/// One sort field of a sort list: the field's type and position, and its direction.
struct TQmSortField {
    TFieldType DataType = ftUnknown;
    int FieldIndex = 0;
    bool Ascending = true;
};
using TQmSortList = std::vector<TQmSortField>;

/// Comparisons of value texts by type. Each gives -1, 0 or 1, negated while the comparer is set to
/// descending order; the last result is kept until ResetResult.
class TQmCompare {
public:
    void SetAscending(bool ascending) { m_ascending = ascending; }
    bool Ascending() const { return m_ascending; }
    void ResetResult() { m_result = 0; }
    int Result() const { return m_result; }

    /// Texts; with `partial`, a `right` ending in "*" matches every `left` that starts with the part before it.
    int qmDbStrComp(const QString& left, const QString& right, bool caseInsensitive = false, bool partial = false);
    /// Texts read as integers (an unreadable text counts as 0).
    int qmDbIntegerComp(const QString& left, const QString& right);
    /// Texts read as floating values (an unreadable text counts as 0).
    int qmDbFloatComp(const QString& left, const QString& right);
    /// Texts read as booleans ("True" or a non-zero number is true; false sorts first).
    int qmDbBooleanComp(const QString& left, const QString& right);
    /// `mask` over `text`: "*" or "%" any run of characters, "?" or "_" one character.
    static bool qmDbMaskMatch(const QString& text, const QString& mask, bool caseInsensitive = false);

private:
    int finish(int order);

    bool m_ascending = true;
    int m_result = 0;
};

} // namespace mavu::qmdb
