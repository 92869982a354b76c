/*
 * Compares result rows with a record's expected ones and reads the time of clock records.
 */
#include "tests/platform/sql/logic/Runner.h"

#include <algorithm>

#include <QString>

namespace mavu::sql::logic {

// Rowsort sorts both sides as whole lines, so the file may list its rows in any order.
std::optional<Failure> compareRows(const Record& r, std::vector<std::string> actual) {
    std::vector<std::string> expected = r.expected;
    if (r.rowsort) {
        std::sort(actual.begin(), actual.end());
        std::sort(expected.begin(), expected.end());
    }
    if (actual != expected)
        return Failure{"wrong result", expected, actual};
    return std::nullopt;
}

// Whole-second text with an optional fraction of which milliseconds are kept (QDateTime's precision).
QDateTime parseClock(const std::string& text) {
    const QString s = QString::fromStdString(text);
    const qsizetype dot = s.indexOf('.');
    QDateTime t = QDateTime::fromString(s.left(dot), "yyyy-MM-dd HH:mm:ss");
    if (dot < 0)
        return t;
    const QString fraction = s.mid(dot + 1);
    const bool digits = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (fraction.isEmpty() || fraction.size() > 6 || !digits)
        return {};
    // Padding to three digits makes the fraction milliseconds: "5" becomes "500", "05" becomes
    // "050", and "123456" is cut to "123". An invalid time stays invalid.
    return t.addMSecs((fraction + "00").left(3).toInt());
}

} // namespace mavu::sql::logic
