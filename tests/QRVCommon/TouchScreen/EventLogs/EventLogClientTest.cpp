#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"
#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <string>
#include <vector>

namespace {

std::vector<UBYTE> Bytes(std::initializer_list<UBYTE> head, const std::string& text = std::string(),
                         bool terminated = true)
{
    std::vector<UBYTE> bytes(head);
    bytes.insert(bytes.end(), text.begin(), text.end());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}

class EventLogClientTest : public ::testing::Test
{
protected:
    cEventLogTestSystem mUnits;
    cEventLogClient mClient{"Vantor Event Log Client"};
    QSignalSpy mEvents{&mClient, &cEventLogClient::EventOccurred};
    QSignalSpy mRecent{&mClient, &cEventLogClient::RecentEventsOccurred};
    QSignalSpy mHistoric{&mClient, &cEventLogClient::HistoricEventsOccurred};
    QSignalSpy mCopied{&mClient, &cEventLogClient::EventLogsCopied};
    QSignalSpy mReceived{&mClient, &cEventLogClient::EventLogsReceived};
};

TEST_F(EventLogClientTest, TakesTheServersListsOnceAndSendsItsRequests)
{
    // Lines of about 470 bytes: 200 of them fill three parts.
    for (int event = 0; event < 200; ++event)
        mUnits.mLogger->EventLoggerReportEvent(QString("event %1 ").arg(event).append(QString(450, 'x')).toUtf8());
    mClient.LinkToServer(cEventLogServer::kObjectName, true, true);
    ASSERT_TRUE(mUnits.Until([&] { return !mRecent.isEmpty() && mRecent.last().at(1).toBool(); }));
    ASSERT_EQ(mRecent.size(), 3);
    int events = 0;
    for (int part = 0; part < mRecent.size(); ++part) {
        EXPECT_EQ(mRecent.at(part).at(1).toBool(), part == 2);
        events += mRecent.at(part).at(0).value<QList<sTraceEvent>>().size();
    }
    EXPECT_EQ(events, 200);
    EXPECT_STREQ(mRecent.last().at(0).value<QList<sTraceEvent>>().last().mText,
                 QString("event 199 ").append(QString(450, 'x')).toUtf8().constData());

    // A later list of the same kind is not taken.
    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kRecentListParameter, Bytes({1, 0, 0}));
    EXPECT_EQ(mRecent.size(), 3);

    mUnits.mLogger->EventLoggerReportNotification("fader 3 :: stuck");
    ASSERT_TRUE(mUnits.Until([&] {
        return !mEvents.isEmpty() && qstrcmp(mEvents.last().at(0).value<sTraceEvent>().mText, "fader 3 :: stuck") == 0;
    }));
    const sTraceEvent event = mEvents.last().at(0).value<sTraceEvent>();
    EXPECT_EQ(event.mLevel, EventLogger::EVENT_LOG_NOTIFICATION);

    mClient.SafeCopyEvents();
    ASSERT_TRUE(mUnits.Until([&] { return !mCopied.isEmpty(); }));
    EXPECT_EQ(mUnits.mLogger->Copies(), 1);
}

// Parts a peer sends that do not hold what they claim are refused whole, and leave the list
// open for a sound part.
TEST_F(EventLogClientTest, RefusesPartsThatDoNotHoldWhatTheyClaim)
{
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    };
    const std::string line = "Tue Dec 15 2026 21:54:46.123 :: text :: 3 :: -1\n";
    const std::vector<sCase> cases = {
        {"a list part without its count", cEventLogClient::kRecentListParameter, {1, 0}, "is short"},
        {"an unterminated list", cEventLogClient::kHistoricListParameter, Bytes({1, 0, 1}, line, false),
         "unterminated"},
        {"a count beyond the events", cEventLogClient::kRecentListParameter, Bytes({1, 0, 2}, line),
         "claims 2 events but holds 1"},
        {"a count beyond the events, big", cEventLogClient::kHistoricListParameter, Bytes({1, 0xFF, 0xFF}),
         "claims 65535 events but holds 0"},
        {"an unterminated event", cEventLogClient::kNewEventParameter, Bytes({}, line, false), "unterminated"},
        {"an archive part without its count", cEventLogClient::kArchivePartParameter, {0, 0, 0}, "is short"},
    };
    for (const sCase& refused : cases) {
        SCOPED_TRACE(refused.mWhat);
        mUnits.mSystem.Log().Clear();
        PostToObject(mUnits.mSystem, mClient, refused.mMethod, refused.mPayload);
        mUnits.Settle(2);
        EXPECT_TRUE(mUnits.mSystem.Log().HasError(refused.mTrace));
    }
    EXPECT_TRUE(mEvents.isEmpty());
    EXPECT_TRUE(mRecent.isEmpty());
    EXPECT_TRUE(mHistoric.isEmpty());
    EXPECT_TRUE(mReceived.isEmpty());

    // Sound parts: an empty one, then one event in the last part.
    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kHistoricListParameter, Bytes({0, 0, 0}));
    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kHistoricListParameter, Bytes({1, 0, 1}, line));
    ASSERT_EQ(mHistoric.size(), 2);
    EXPECT_TRUE(mHistoric.at(0).at(0).value<QList<sTraceEvent>>().isEmpty());
    EXPECT_FALSE(mHistoric.at(0).at(1).toBool());
    ASSERT_EQ(mHistoric.at(1).at(0).value<QList<sTraceEvent>>().size(), 1);
    EXPECT_STREQ(mHistoric.at(1).at(0).value<QList<sTraceEvent>>().first().mText, "text");
    EXPECT_TRUE(mHistoric.at(1).at(1).toBool());
}

TEST_F(EventLogClientTest, WritesTheRequestedArchivePartByPart)
{
    // The remote connection links the archive request for the clients that copy logs.
    AddListener(mUnits.mSystem, mClient, cEventLogClient::kGetArchiveParameter, *mUnits.mServer,
                cEventLogServer::kGetArchiveParameter, false);
    const QString path = mUnits.mFolder.path() + "/Archive.tar.gz";

    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kArchivePartParameter, {0, 0, 0, 0, 'x'});
    mUnits.Settle(2);
    EXPECT_TRUE(mUnits.mSystem.Log().HasError("Received unexpected event log data"));

    struct sCase
    {
        const char* mWhat;
        int mBytes;
    };
    for (const sCase& archive : {sCase{"one part", 1000}, sCase{"three parts", 100000}}) {
        SCOPED_TRACE(archive.mWhat);
        mReceived.clear();
        QByteArray bytes(archive.mBytes, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        mUnits.mLogger->SetArchive(bytes);
        mClient.GetEventLogs(path);
        ASSERT_TRUE(mUnits.Until([&] { return !mReceived.isEmpty(); }));
        EXPECT_TRUE(mReceived.last().at(0).toBool());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }

    // A file that cannot be made fails that request only; the server without an archive fails.
    mReceived.clear();
    mClient.GetEventLogs(mUnits.mFolder.path() + "/missing/folder/Archive.tar.gz");
    ASSERT_TRUE(mUnits.Until([&] { return !mReceived.isEmpty(); }));
    EXPECT_FALSE(mReceived.last().at(0).toBool());
    EXPECT_TRUE(mUnits.mSystem.Log().HasError("Unable to open event log temp file"));
    mReceived.clear();
    mClient.GetEventLogs(path);
    ASSERT_TRUE(mUnits.Until([&] { return !mReceived.isEmpty(); }));
    EXPECT_TRUE(mReceived.last().at(0).toBool());
    mReceived.clear();
    mUnits.mLogger->SetArchive(QByteArray());
    mClient.GetEventLogs(path);
    ASSERT_TRUE(mUnits.Until([&] { return !mReceived.isEmpty(); }));
    EXPECT_FALSE(mReceived.last().at(0).toBool());
}

} // namespace
