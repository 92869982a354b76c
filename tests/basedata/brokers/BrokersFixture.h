/*
 * Prepares the broker tests in a fixed order: the shared services first, then the broker rows,
 * then the log-in, which therefore sees the loaded data.
 */
#pragma once

#include <QFile>
#include <QStringList>

#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) on the base seed and data/brokers.sql, operator 1001
/// logged in.
class BrokersFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile data(QStringLiteral(MAVU_BROKERS_TEST_DATA "/brokers.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    void setParameter(int number, const char* value) {
        database().execute(QStringLiteral("update tsysparameter set vc_value = '%1' where l_serial_no = %2")
                               .arg(QString::fromLatin1(value))
                               .arg(number)
                               .toStdString());
        // The update goes straight to the database, so the memory tables are emptied to keep an
        // earlier reading from answering with the old value.
        mavu::memtable::clearAll();
    }
};
