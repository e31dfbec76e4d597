#include <gtest/gtest.h>

#include <QCoreApplication>

// Threads with event loops (the action tick, connections) need an application instance.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
