#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/AvailabilityServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/availablecheck.sql on the module's database component, the availability,
/// margin, check and adjustment services on the bus; operator 1001 logged in.
class AvailableCheckFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/availablecheck.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerServerServices();
        registerAvailabilityServices();
    }
    void TearDown() override {
        unregisterAvailabilityServices();
        unregisterServerServices();
        CommonFixture::TearDown();
    }
};
