#pragma once

#include <QtGlobal>

#include "common/qmComm.h"
#include "tests/support/CachedDatabaseFixture.h"

/// The module's database made of the schema and data/holdings.sql: securities with prices, holdings and asset rows
/// of three funds, rates on two days, three markets.
class HoldingsFixture : public testsupport::CachedDatabaseFixture {
protected:
    HoldingsFixture() : CachedDatabaseFixture(QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/holdings.sql")) {}

    void SetUp() override {
        CachedDatabaseFixture::SetUp();
        qputenv("MAVU_DB", m_file.toUtf8());
        qmCommInitialize();
    }
    void TearDown() override {
        qmCommFinalize();
        qunsetenv("MAVU_DB");
        CachedDatabaseFixture::TearDown();
    }
};
