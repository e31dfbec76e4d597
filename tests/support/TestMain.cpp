#include "tests/support/ThreadStartRecord.h"
#include "tests/support/TraceOutputPerTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

// The leak checker of the sanitizer build reads these. QThread::wait() returns once a thread's run
// has finished, but Qt frees the thread's data only in the thread's own exit handlers, after that:
// a test that ends right after joining a thread can be checked before they ran, on a busy machine.
// Objects of ours that own a thread are still checked, being allocated by our code.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QThread::QThread\n";
}

// Threads with event loops (the action tick, connections) need an application instance.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RecordThreadStartsOfEverySuite(argv[0]);
    ResetTraceOutputBeforeEveryTest();
    return RUN_ALL_TESTS();
}
