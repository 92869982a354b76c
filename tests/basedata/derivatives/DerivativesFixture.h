#pragma once

#include <QFile>
#include <QStringList>

#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) on the base seed and data/derivatives.sql, operator
/// 1001 logged in.
class DerivativesFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/derivatives.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
};
