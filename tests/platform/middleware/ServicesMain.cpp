/*
 * Runs the binary as a booking host when it gets exactly five arguments and the first equals
 * kBookingHostArgument, and otherwise as a GoogleTest run, with the application object already
 * built.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "tests/platform/middleware/BookingHost.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 6 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kBookingHostArgument)) {
        return runBookingHost(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt(),
                              QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
