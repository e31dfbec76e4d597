#include "KVNet/QT/ConnectionBaseQt.h"
#include "QRVCommon/TestDottedIPAddress.h"
#include "tests/support/PrivateLoopback.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The KVNet port is fixed: each case listens, or makes sure nothing listens, on a loopback of
// its own.
class TestDottedIPAddressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = EnterPrivateLoopback();
        if (!why.empty())
            GTEST_SKIP() << "the KVNet port needs a network namespace of the test's own: " << why;
    }
};

TEST_F(TestDottedIPAddressTest, AUnitThatRefusesIsGivenUpUnansweredAfterFourSeconds)
{
    QElapsedTimer timer;
    timer.start();
    cTestDottedIPAddress tester("127.0.0.1");
    EXPECT_FALSE(tester.IsFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tester.IsFinished(); }, 6000));
    EXPECT_GE(timer.elapsed(), cTestDottedIPAddress::kTimeoutMs - 50);
    EXPECT_FALSE(tester.IsAnswered());

    // The text is tried as it is given, by any IP protocol.
    cTestDottedIPAddress named("localhost");
    ASSERT_TRUE(QTest::qWaitFor([&] { return named.IsFinished(); }, 6000));
    EXPECT_FALSE(named.IsAnswered());
    EXPECT_EQ(cTestDottedIPAddress("192.168.100.100.7").GetAddress(), "192.168.100.100");
}

TEST_F(TestDottedIPAddressTest, AUnitThatAcceptsIsToldByeAndAnswersTheTester)
{
    // The utility frame: its start byte, a 16-bit length, the text and its end byte.
    EXPECT_EQ(cConnectionBaseQt::GetByeMessage(), QByteArray("\xE0\x00\x03"
                                                             "BYE\xE7",
                                                             7));
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QHostAddress::LocalHost), cTestDottedIPAddress::kKVNetPort));
    cTestDottedIPAddress tester("127.0.0.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return unit.hasPendingConnections(); }, 3000));
    QTcpSocket* connection = unit.nextPendingConnection();
    ASSERT_NE(connection, nullptr);
    QByteArray received;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            received += connection->readAll();
            return received.size() >= 7 || connection->state() != QAbstractSocket::ConnectedState;
        },
        3000));
    received += connection->readAll();
    EXPECT_EQ(received, cConnectionBaseQt::GetByeMessage());
    connection->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tester.IsFinished(); }, 3000));
    EXPECT_TRUE(tester.IsAnswered());
}

} // namespace
