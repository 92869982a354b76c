#pragma once

#include "tests/basedata/securities/SecuritiesFixture.h"

/// The securities fixture with the rows of data/newissues.sql: code ranges and trading times of the markets,
/// the OTC market 6, the new-issue types a, d, k and 3, and the issuers MOF (1) and GXKJ (5).
class NewIssueFixture : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_SECURITIES_DATA_DIR "/newissues.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};
