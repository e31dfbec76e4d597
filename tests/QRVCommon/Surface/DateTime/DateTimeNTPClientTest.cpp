#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <cstdlib>
#include <functional>
#include <ctime>
#include <memory>

namespace {

constexpr quint16 kNTPPort = 123;
constexpr qint64 kUnixToNTPSeconds = 2208988800LL;
constexpr const char* kClientName = "Touch ScreenDate Time NTP Client";
// Enough to deliver a lookup and a link; a link to a rack that is not there retries for ever.
constexpr ULONG kMessagesToSettle = 50;
constexpr const char* kSkewEvent = "Clock Skew Detected, Resetting Korvo Date/Time";

void SetTimeZone(const QByteArray& zone)
{
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// The server's side of one exchange: a reply to the request with the given transmit time, its
// origin stamp echoing the request's transmit stamp.
QByteArray ServerReply(const QByteArray& request, qint64 transmitMsSince1970, UBYTE stratum = 2)
{
    QByteArray reply(48, 0);
    reply[0] = char(0x24);
    reply[1] = char(stratum);
    if (request.size() >= 48)
        reply.replace(24, 8, request.mid(40, 8));
    const quint64 seconds = quint64(transmitMsSince1970 / 1000 + kUnixToNTPSeconds);
    const quint64 fraction = (quint64(transmitMsSince1970 % 1000) << 32) / 1000;
    const quint64 stamp = (seconds << 32) | fraction;
    for (int n = 0; n < 8; ++n)
        reply[40 + n] = char(stamp >> (56 - 8 * n));
    return reply;
}

// SNTP's port is fixed, so every case runs in a network namespace of its own (the test must be
// allowed to make one), answering on its loopback with a responder of its own or with chronyd.
class DateTimeNTPClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = EnterPrivateLoopback();
        if (!why.empty())
            GTEST_SKIP() << "SNTP's port needs a network namespace of the test's own: " << why;
        mSavedZone = qgetenv("TZ");
        mZoneWasSet = qEnvironmentVariableIsSet("TZ");
        SetTimeZone("UTC");
        mSystem = std::make_unique<cKVNetTestSystem>();
    }

    void TearDown() override
    {
        mClient.reset();
        mSystem.reset();
        SetTimeZone(mZoneWasSet ? mSavedZone : QByteArray());
    }

    void BindResponder() { ASSERT_TRUE(mResponder.bind(QHostAddress(QHostAddress::LocalHost), kNTPPort)); }

    cDateTimeNTPClient& MakeClient(const char* peerPrefix, bool setRackClock)
    {
        mUpdates.reset();
        mClient.reset();
        mClient = std::make_unique<cDateTimeNTPClient>(kClientName, peerPrefix, setRackClock);
        mUpdates = std::make_unique<QSignalSpy>(mClient.get(), &cDateTimeNTPClient::TimeUpdated);
        return *mClient;
    }

    // The next request the responder received; a null datagram when none came in time.
    QNetworkDatagram TakeRequest(int timeoutMs = 2000)
    {
        if (!mResponder.hasPendingDatagrams())
            mResponder.waitForReadyRead(timeoutMs);
        return mResponder.hasPendingDatagrams() ? mResponder.receiveDatagram() : QNetworkDatagram();
    }

    // Asks for the time and answers the request with the reply built from it.
    template <typename MakeReply>
    void Exchange(MakeReply makeReply, QUdpSocket* via = nullptr)
    {
        mClient->SyncTime();
        const QNetworkDatagram request = TakeRequest();
        ASSERT_TRUE(request.isValid());
        (via != nullptr ? via : &mResponder)
            ->writeDatagram(makeReply(request.data()), request.senderAddress(), quint16(request.senderPort()));
    }

    bool WaitForUpdates(int count) { return QTest::qWaitFor([&] { return mUpdates->count() >= count; }, 3000); }

    QByteArray mSavedZone;
    bool mZoneWasSet = false;
    std::unique_ptr<cKVNetTestSystem> mSystem;
    QUdpSocket mResponder;
    std::unique_ptr<cDateTimeNTPClient> mClient;
    std::unique_ptr<QSignalSpy> mUpdates;
};

TEST_F(DateTimeNTPClientTest, TheRacksStampMovesTheClockAndEveryTriggerAsksAgain)
{
    BindResponder();
    cDateTimeNTPClient& client = MakeClient("Rack/", false);
    EXPECT_TRUE(client.GetHostAddress().isNull()) << "no connection to that host";
    EXPECT_FALSE(TakeRequest(200).isValid());

    client.SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    const QNetworkDatagram first = TakeRequest();
    ASSERT_EQ(first.data().size(), 48);
    EXPECT_EQ(first.data().left(4), QByteArray("\xE3\x00\x06\xEC", 4));

    const qint64 worked = QDateTime(QDate(2023, 12, 28), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + 500;
    mResponder.writeDatagram(ServerReply(first.data(), worked), first.senderAddress(), quint16(first.senderPort()));
    ASSERT_TRUE(WaitForUpdates(1));
    EXPECT_NEAR(double(client.GetDateTime().toMSecsSinceEpoch()), double(worked), 1000.0);

    // The rack's date-time manager reports a change of its clock.
    cRecordingNetObject rackDateTime("Rack Date Time Stand-In", 1);
    LinkAsSource(client, rackDateTime, cDateTimeNTPClient::kDateTimeChangedParameter);
    cKVNetMessage changed(4);
    changed.mConnectionId = 0;
    changed.mSource = rackDateTime.GetHandle();
    changed.mDestination = client.GetHandle();
    changed.mMethod = cDateTimeNTPClient::kDateTimeChangedParameter;
    SyscallSendMessage(changed);
    mSystem->DeliverAll(kMessagesToSettle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeRequest().isValid());

    client.SetHostAddress(QHostAddress());
    EXPECT_EQ(client.GetOffsetMs(), 0);
    EXPECT_FALSE(TakeRequest(200).isValid()) << "no address, no request";
}

TEST_F(DateTimeNTPClientTest, ARackClockOf1970Or2015IsResetNotFollowed)
{
    BindResponder();
    const qint64 hourAhead = QDateTime::currentMSecsSinceEpoch() + 3600000;
    const qint64 unset1970 = 86400000;
    const qint64 unset2015 = QDateTime(QDate(2015, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    for (const bool setRackClock : {false, true}) {
        SCOPED_TRACE(setRackClock ? "setting the rack's clock" : "following the rack's clock");
        cRecordingNetObject manager(cDateTimeNTPClient::kDateTimeManagerName);
        cDateTimeNTPClient& client = MakeClient("", setRackClock);
        client.SetHostAddress(QHostAddress(QHostAddress::LocalHost));
        ASSERT_TRUE(TakeRequest().isValid());
        mSystem->DeliverAll(kMessagesToSettle);
        QCoreApplication::processEvents();

        Exchange([&](const QByteArray& request) { return ServerReply(request, hourAhead); });
        ASSERT_TRUE(WaitForUpdates(1));
        if (setRackClock) {
            EXPECT_EQ(client.GetOffsetMs(), 0) << "the first reply answers a clock that is being set";
            Exchange([&](const QByteArray& request) { return ServerReply(request, hourAhead); });
            ASSERT_TRUE(WaitForUpdates(2));
        }
        EXPECT_NEAR(double(client.GetOffsetMs()), 3600000.0, 1000.0);
        const int updates = mUpdates->count();

        const auto skews = [&] { return mSystem->Log().CountEntries(cRecordingEventLogger::eLevel::Event, kSkewEvent); };
        for (const qint64 unset : {unset1970, unset2015}) {
            const int before = skews();
            // A rack whose clock was never set answers as an unsynchronised server.
            Exchange([&](const QByteArray& request) { return ServerReply(request, unset, UBYTE(unset == unset1970 ? 0 : 2)); });
            ASSERT_TRUE(QTest::qWaitFor([&] { return skews() > before; }, 3000));
            EXPECT_EQ(client.GetOffsetMs(), 0);
        }
        QTest::qWait(50);
        EXPECT_EQ(mUpdates->count(), updates) << "an unset clock is no time update";

        mSystem->DeliverAll(kMessagesToSettle);
        const std::vector<cKVNetMessage> sets = manager.ReceivedWithMethod(cDateTimeNTPClient::kSetDateTimeMethod);
        ASSERT_EQ(sets.size(), setRackClock ? 2u : 0u);
        for (const cKVNetMessage& set : sets) {
            ASSERT_EQ(set.GetLength(), 4);
            EXPECT_NEAR(double(set.GetDataBufferULONG(0)), double(QDateTime::currentSecsSinceEpoch()), 5.0);
        }
        mClient.reset();
    }
}

TEST_F(DateTimeNTPClientTest, SetDateTimeWaitsUntilTheManagerIsFound)
{
    BindResponder();
    cRecordingNetObject manager(cDateTimeNTPClient::kDateTimeManagerName);
    cDateTimeNTPClient& client = MakeClient("Elsewhere/", true);
    client.SetDateTime(1700000000);
    mSystem->DeliverAll(kMessagesToSettle);
    EXPECT_TRUE(manager.ReceivedWithMethod(cDateTimeNTPClient::kSetDateTimeMethod).empty());
}

TEST_F(DateTimeNTPClientTest, RepliesThatDoNotAnswerTheRequestAreIgnoredWithATrace)
{
    BindResponder();
    QUdpSocket otherAddress;
    ASSERT_TRUE(otherAddress.bind(QHostAddress("127.0.0.2"), kNTPPort));
    QUdpSocket otherPort;
    ASSERT_TRUE(otherPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const qint64 hourAhead = QDateTime::currentMSecsSinceEpoch() + 3600000;
    const auto good = [&](const QByteArray& request) { return ServerReply(request, hourAhead); };
    struct sCase
    {
        const char* mWhat;
        std::function<QByteArray(const QByteArray&)> mReply;
        QUdpSocket* mVia;
    };
    const sCase cases[] = {
        {"from another address", good, &otherAddress},
        {"from another port", good, &otherPort},
        {"47 bytes", [&](const QByteArray& request) { return good(request).left(47); }, nullptr},
        {"a client's packet",
         [&](const QByteArray& request) { return good(request).replace(0, 1, "\xE3"); }, nullptr},
        {"the answer to an earlier request",
         [&](const QByteArray& request) {
             // Flipped, not overwritten: a fixed byte would match the random nonce one time in 256.
             QByteArray earlier(request);
             earlier[47] = char(earlier[47] ^ 0x5A);
             return good(earlier);
         },
         nullptr},
    };
    cDateTimeNTPClient& client = MakeClient("", false);
    client.SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(TakeRequest().isValid());
    for (const sCase& test : cases) {
        // Whatever the network sends is no fault of the unit: refused as a plain event.
        const int refusals = mSystem->Log().CountRefusals("ignored");
        Exchange(test.mReply, test.mVia);
        EXPECT_TRUE(QTest::qWaitFor([&] { return mSystem->Log().CountRefusals("ignored") > refusals; }, 3000))
            << test.mWhat;
        EXPECT_EQ(mSystem->Log().CountErrors("ignored"), 0) << test.mWhat;
        EXPECT_EQ(client.GetOffsetMs(), 0) << test.mWhat;
        EXPECT_EQ(mUpdates->count(), 0) << test.mWhat;
    }
    Exchange(good);
    EXPECT_TRUE(WaitForUpdates(1)) << "a good reply still counts";
}

// chronyd serves this machine's clock; the rack's clock is read as local wall-clock time, so the
// offset is the local zone's distance from UTC, negated.
TEST_F(DateTimeNTPClientTest, AgainstChronyTheOffsetIsTheLocalZonesDistanceFromUTC)
{
    const QString chronyd = QStandardPaths::findExecutable("chronyd", {"/usr/sbin", "/sbin", "/usr/bin"});
    ASSERT_FALSE(chronyd.isEmpty()) << "chrony is installed by scripts/install-deps.sh";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile conf(folder.filePath("chrony.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("bindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\n"
                              "pidfile %1/chronyd.pid\ndriftfile %1/chrony.drift\n")
                   .arg(folder.path())
                   .toUtf8());
    conf.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(chronyd, {"-x", "-d", "-u", "root", "-f", conf.fileName()});
    ASSERT_TRUE(server.waitForStarted());

    for (const char* zone : {"UTC", "Europe/Berlin"}) {
        SetTimeZone(zone);
        cDateTimeNTPClient& client = MakeClient("", false);
        // chronyd answers once it has bound its port; until then requests go unanswered.
        for (int attempt = 0; attempt < 50 && mUpdates->count() == 0; ++attempt) {
            client.SetHostAddress(QHostAddress(QHostAddress::LocalHost));
            if (QTest::qWaitFor([&] { return mUpdates->count() > 0; }, 100))
                break;
        }
        ASSERT_EQ(mUpdates->count(), 1) << zone << "\n" << server.readAll().toStdString();
        // The reply's time in flight is the error: a few milliseconds, more on a busy machine.
        const double expected = -1000.0 * QDateTime::currentDateTime().offsetFromUtc();
        EXPECT_NEAR(double(client.GetOffsetMs()), expected, 250.0) << zone;
        EXPECT_NEAR(double(client.GetDateTime().toMSecsSinceEpoch()),
                    double(QDateTime::currentMSecsSinceEpoch()) + expected, 300.0)
            << zone;
    }
    server.kill();
    server.waitForFinished();
}

} // namespace
