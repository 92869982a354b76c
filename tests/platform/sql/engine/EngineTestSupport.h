#pragma once

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "platform/sql/Database.h"

namespace mavu::sql::test {

/// The rows of a query as lines of '|'-separated cells (NULL as "NULL"), for whole-result comparisons.
inline std::vector<std::string> rowsOf(Database& db, std::string_view sql, const Binds& binds = {}) {
    const ResultSet rs = db.query(sql, binds);
    std::vector<std::string> rows;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
        std::string line;
        for (size_t c = 0; c < rs.columnCount(); ++c) {
            if (c > 0)
                line += '|';
            line += rs.isNull(r, c) ? "NULL" : rs.value(r, c).toText();
        }
        rows.push_back(line);
    }
    return rows;
}

inline int64_t scalar(Database& db, std::string_view sql, const Binds& binds = {}) {
    return db.query(sql, binds).integer(0, 0);
}

/// A database file in a directory of its own, removed afterwards.
class TempDatabase {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("test.db")); }

private:
    QTemporaryDir m_dir;
};

} // namespace mavu::sql::test
