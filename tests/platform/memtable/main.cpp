/*
 * Runs the tests or, given kChildArgument and one more argument, acts as the child host and
 * returns its result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "CrossHostChild.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kChildArgument)) {
        return runCrossHostChild(QString::fromLocal8Bit(argv[2]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
