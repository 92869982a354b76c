#pragma once

#include <QFile>
#include <QStringList>

#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) on the base seed, business date 2026-12-24 (a
/// Thursday), with the readers the funds windows' tests share.
class FundsFixture : public MessagingFixture {
protected:
    /// Runs the script of the data folder.
    void loadData(const QString& file) {
        QFile data(QStringLiteral(MAVU_FUNDS_TEST_DATA "/") + file);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
    }
};
