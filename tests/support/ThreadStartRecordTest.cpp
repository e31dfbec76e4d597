#include "tests/support/ThreadStartRecord.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <pthread.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

TEST(ThreadStartRecordTest, RecordNamesMatchTheTestGroupsOfCMake)
{
    // cmake/VantorTestGroups.cmake names the same files: letters, digits, '_', '.' and '-' kept.
    struct sCase
    {
        const char* executable;
        const char* suite;
        const char* record;
    };
    const sCase cases[] = {
        {"StageBoxRootTests", "RKBoxTest", "StageBoxRootTests.RKBoxTest"},
        {"KVNetTests", "LoopbackPeers/LoopbackNoLoss", "KVNetTests.LoopbackPeers_LoopbackNoLoss"},
        {"FakeTests", "Typed/0", "FakeTests.Typed_0"},
        {"a-b", "c d", "a-b.c_d"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ThreadStartRecordName(c.executable, c.suite), c.record) << c.suite;
}

// Where the clang tree's run records thread starts, the counter must see every kind of start: a
// counter that saw none would let the thread sanitiser's run leave out every suite.
TEST(ThreadStartRecordTest, ThePreloadedCounterSeesEveryThreadStarted)
{
    if (std::getenv("VANTOR_RECORD_THREAD_STARTS") == nullptr)
        GTEST_SKIP() << "thread starts are recorded only where scripts/run-tests.sh preloads the counter";
    const tThreadsStarted threadsStarted = PreloadedThreadStartCounter();
    ASSERT_NE(threadsStarted, nullptr) << "libThreadStartCounter.so is not preloaded";

    const tThreadsStarted qtThreadsStarted = PreloadedQtThreadStartCounter();
    ASSERT_NE(qtThreadsStarted, nullptr);

    const unsigned long before = threadsStarted();
    const unsigned long qtBefore = qtThreadsStarted();
    std::thread standard([] {});
    standard.join();
    EXPECT_EQ(threadsStarted(), before + 1);

    // Started through Qt Core, but by the program: not one of Qt's own.
    std::unique_ptr<QThread> qt(QThread::create([] {}));
    qt->start();
    qt->wait();
    EXPECT_EQ(threadsStarted(), before + 2);
    QThreadPool pool;
    pool.start([] {});
    pool.waitForDone();
    EXPECT_EQ(threadsStarted(), before + 3);
    EXPECT_EQ(qtThreadsStarted(), qtBefore);
}

// A thread Qt starts for its own work, here the QML engine's loader, is told apart from the
// program's: an executable whose suites start no others leaves the thread sanitiser's run.
TEST(ThreadStartRecordTest, ThePreloadedCounterTellsQtsOwnThreadsApart)
{
    if (std::getenv("VANTOR_RECORD_THREAD_STARTS") == nullptr)
        GTEST_SKIP() << "thread starts are recorded only where scripts/run-tests.sh preloads the counter";
    const tThreadsStarted threadsStarted = PreloadedThreadStartCounter();
    const tThreadsStarted qtThreadsStarted = PreloadedQtThreadStartCounter();
    ASSERT_NE(threadsStarted, nullptr) << "libThreadStartCounter.so is not preloaded";
    ASSERT_NE(qtThreadsStarted, nullptr);

    const unsigned long before = threadsStarted();
    const unsigned long qtBefore = qtThreadsStarted();
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_NE(object, nullptr);
    }
    const unsigned long started = threadsStarted() - before;
    EXPECT_GE(started, 1u);
    EXPECT_EQ(qtThreadsStarted() - qtBefore, started);
}

// The waiting threads are told apart by the names they end with: a QThread's object name, or
// the name a thread gives itself.
TEST(ThreadStartRecordTest, ThePreloadedCounterNamesTheThreadsThatEnded)
{
    if (std::getenv("VANTOR_RECORD_THREAD_STARTS") == nullptr)
        GTEST_SKIP() << "thread starts are recorded only where scripts/run-tests.sh preloads the counter";
    const tThreadsEndedAs endedAs = PreloadedThreadEndCounter();
    ASSERT_NE(endedAs, nullptr) << "libThreadStartCounter.so is not preloaded";

    std::unique_ptr<QThread> named(QThread::create([] {}));
    named->setObjectName(QStringLiteral("Record test Qt"));
    named->start();
    named->wait();
    // wait() returns as Qt's part of the thread ends, a moment before the counter's.
    for (int tries = 0; tries < 500 && endedAs("Record test Qt") == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(endedAs("Record test Qt"), 1u);

    std::thread own([] { pthread_setname_np(pthread_self(), "Record test own"); });
    own.join();
    EXPECT_EQ(endedAs("Record test own"), 1u);
    EXPECT_EQ(endedAs("Never started"), 0u);
}

} // namespace
