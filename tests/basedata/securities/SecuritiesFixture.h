#pragma once

#include <QFile>

#include "tests/framework/templates/TemplateFixture.h"

/// The templates' fixture with the rows of data/securities.sql: markets 1, 2, 5 (China), b (XNYS) and c (XLON),
/// their security types and models, a few securities, the vendors' securities MSFT (XNYS), VOD (XLON) and ZZZ
/// (an exchange of no market), calendar "00" of late December and operator 1001 showing SEDOL codes.
class SecuritiesFixture : public TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_SECURITIES_DATA_DIR "/securities.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};
