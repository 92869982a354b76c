#pragma once

#include <QFile>
#include <QStringList>

#include "tests/common/MessagingFixture.h"

/// The shared services' fixture (service calls recorded) with the rows of data/securities.sql: markets 1, 2 (China),
/// b (XNYS) and c (XLON), their security types, a few securities and the vendors' securities MSFT (XNYS), VOD (XLON)
/// and ZZZ (an exchange of no market).
class SecuritiesFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_SECURITIES_DATA_DIR "/securities.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }

    /// The rows of a select, each its fields joined by '|'.
    QStringList rows(const QString& sql) {
        const mavu::sql::ResultSet result = database().query(sql.toStdString());
        QStringList lines;
        for (size_t r = 0; r < result.rowCount(); ++r) {
            QStringList fields;
            for (size_t c = 0; c < result.columnCount(); ++c) {
                fields.append(mavu::sql::cellString(result, r, c));
            }
            lines.append(fields.join(QLatin1Char('|')));
        }
        return lines;
    }
};
