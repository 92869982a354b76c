// The cell check of the share-capital import: numbers, dates, underwriters and dictionary items of a sheet row.
#include <set>
#include <tuple>

#include "basedata/securities/imports/GBxxColumns.h"
#include "basedata/securities/imports/GBxxRun.h"
#include "common/syspublic/SysPublic.h"
#include "import/ImportRunLog.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The numbers in these constants are zero-based positions in kGBxxColumns: 1 is 总股本, 7 is 日期 and
// 39 is 承销机构. A column inserted into that table shifts all later positions, and these constants
// have to move with it.
const std::set<int> kNumberColumns{1, 2, 3, 5, 6, 10, 11, 18, 19, 29, 30};
const std::set<int> kDateColumns{7, 15, 16, 17, 21};
constexpr int kDateColumn = 7;
constexpr int kUnderwriterColumn = 39;
constexpr int kCustomClassColumn = 45;
constexpr int kBusinessClassColumn = 48;

QString captionOf(int col) {
    return QString::fromUtf8(kGBxxColumns.at(std::size_t(col)).caption);
}

// An exception from the date check counts as an invalid date, so a bad cell leads to a row error
// and does not end the import.
bool validDate(const QString& text) {
    try {
        return IsValidDateInt(text);
    } catch (const std::exception&) {
        return false;
    }
}

/// The first item of the list that is not in the dictionary; "" when all are.
QString missingDictItem(int dictionary, const QString& list) {
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        // An entry without a name is how an unknown item shows itself here.
        if (DictionaryA(dictionary, item).vc_item_name.isEmpty()) {
            return item;
        }
    }
    return QString();
}

} // namespace

void TGBxxRun::rejectCell(int row, const QString& caption, const QString& value, const QString& message,
                          QString& cell) {
    // CellCheck passes the same string as value and as cell in several calls, so the error must be
    // logged before the cell is cleared; otherwise the log would show an empty value.
    RunLog().AddRowError(row, caption, value, message);
    // A row with several bad cells is added several times, which does no harm in an IN list.
    m_rejected += u',' + QString::number(row);
    cell.clear();
}

// Leaves right at true even for a rejected cell; the rejection is recorded in the log and in
// m_rejected instead. Each check that fails ends the method, so one cell yields at most one error.
void TGBxxRun::CellCheck(TQMInSertDbf1*, const QString&, QString& value, int row, int col, bool& right) {
    right = true;
    m_rowsRead = row;
    const QString text = value.trimmed();
    if (kNumberColumns.count(col) && !text.isEmpty() && !IsValidFloat(text)) {
        rejectCell(row, captionOf(col), value, captionOf(col) + QStringLiteral("不是一个有效的值"), value);
        return;
    }
    // An empty or "0" 日期 becomes the business date. In the other date columns the same two values
    // pass unchanged, and anything else must be a valid date.
    if (col == kDateColumn && (text.isEmpty() || text == u"0")) {
        value = m_businessDate;
    } else if (kDateColumns.count(col) && !text.isEmpty() && text != u"0" && !validDate(text)) {
        rejectCell(row, captionOf(col), value, captionOf(col) + QStringLiteral("格式不正确,格式应为：YYYYMMDD"), value);
        return;
    }
    if (col == kUnderwriterColumn && !text.isEmpty()) {
        const bool byCode = m_shared.UnBankImportByCode == u"1";
        const std::map<QString, QString>& issuers = byCode ? m_issuerByCode : m_issuerByName;
        QStringList ids;
        QStringList missing;
        // If a full-width comma occurs, it alone separates the items: "A，B,C" gives "A" and "B,C".
        // One unknown underwriter rejects the whole cell, and the message lists all the unknown
        // ones. Otherwise the names or codes are replaced by the issuer ids found.
        for (const QString& item : text.split(text.contains(u'，') ? u'，' : u',', Qt::SkipEmptyParts)) {
            const auto found = issuers.find(item.trimmed());
            if (found == issuers.end()) {
                missing << item.trimmed();
            } else {
                ids << found->second;
            }
        }
        if (!missing.isEmpty()) {
            rejectCell(row, captionOf(col), missing.join(u','), QStringLiteral("承销机构在发行人信息表均不存在"),
                       value);
            return;
        }
        value = ids.join(u',');
    }
    for (const auto& [column, dictionary, message] :
         {std::tuple{kCustomClassColumn, 60655, "自定义分类属性不存在,请参考数据字典项60655"},
          std::tuple{kBusinessClassColumn, 40396, "交易的业务分类属性不存在,请参考数据字典项40396"}}) {
        const QString missing = col == column ? missingDictItem(dictionary, text) : QString();
        if (!missing.isEmpty()) {
            rejectCell(row, captionOf(col), missing, QString::fromUtf8(message), value);
            return;
        }
    }
    // The rejected rows go into the condition in pieces, so that no IN list grows long.
    if (m_rejected.size() > 700) {
        m_condition += QStringLiteral(" or row_num in(") + m_rejected + u')';
        m_rejected = QStringLiteral("0");
    }
}
