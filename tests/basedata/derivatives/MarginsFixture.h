#pragma once

#include "tests/basedata/derivatives/DerivativesFixture.h"

/// The derivatives fixture with the funds, asset units, institutions and securities of data/margins.sql.
class MarginsFixture : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/margins.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
};
