#pragma once

#include <QFile>

#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/BrokersFixture.h"

/// The brokers' fixture with data/mail.sql, operator 1001 logged in.
class MailFixture : public BrokersFixture {
protected:
    void SetUp() override {
        BrokersFixture::SetUp();
        QFile data(QStringLiteral(MAVU_MAIL_TEST_DATA "/mail.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    /// The values of a field over the rows of a query.
    static QStringList listed(TQMQuery* query, const char* field) {
        QStringList values;
        for (int row = 1; row <= query->RecordCount(); ++row) {
            values.append(query->RecordText(row, query->FieldByName(QString::fromLatin1(field))->Index()));
        }
        return values;
    }
    /// Makes the row whose field holds `value` current.
    static void locate(TQMQuery* query, const char* field, const QString& value) {
        for (query->First(); !query->Eof(); query->Next()) {
            if (query->FieldByName(QString::fromLatin1(field))->AsString() == value) {
                return;
            }
        }
        FAIL() << "no row " << field << " = " << value.toStdString();
    }
};
