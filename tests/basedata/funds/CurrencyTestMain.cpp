#include <gtest/gtest.h>

#include <QApplication>

#include "tests/basedata/funds/CurrencyReviewerHost.h"

// Widgets run offscreen without a display; with the reviewer argument the binary is a second host.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kReviewerHostArgument)) {
        return runReviewerHost(QString::fromLocal8Bit(argv[2]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
