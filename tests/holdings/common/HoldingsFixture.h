#pragma once

#include <utility>

#include <QtGlobal>

#include "common/comm/qmComm.h"
#include "tests/support/CachedDatabaseFixture.h"

/// The module's database made of the schema and a script's rows, by default data/holdings.sql: securities with
/// prices, holdings and asset rows of three funds, rates on two days, three markets.
class HoldingsFixture : public testsupport::CachedDatabaseFixture {
protected:
    explicit HoldingsFixture(QString rows = QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/holdings.sql"))
        : CachedDatabaseFixture(std::move(rows)) {}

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
