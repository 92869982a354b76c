#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/MarginQueryServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/cashmg.sql on the module's database component, the availability and margin
/// query services on the bus; operator 1001 logged in.
class CashMgFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/cashmg.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerServerServices();
        registerMarginQueryServices();
    }
    void TearDown() override {
        unregisterMarginQueryServices();
        unregisterServerServices();
        CommonFixture::TearDown();
    }

    /// The fields of every record of the query, each record's fields joined by '|'.
    static QStringList records(const TQMQuery& query, const QStringList& fields) {
        QStringList lines;
        for (int recNo = 1; recNo <= query.RecordCount(); ++recNo) {
            QStringList values;
            for (const QString& field : fields) {
                values.append(query.RecordText(recNo, query.FieldByName(field)->Index()));
            }
            lines.append(values.join(u'|'));
        }
        return lines;
    }

    /// Opens `query` on the statement.
    void open(TQMQuery& query, const QString& sql) {
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Clear();
        query.SQL().Add(sql);
        query.Open();
    }
};
