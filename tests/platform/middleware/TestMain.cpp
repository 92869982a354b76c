#include <gtest/gtest.h>

#include <QCoreApplication>

// An application object, so that asynchronous service calls have an event loop to go to.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
