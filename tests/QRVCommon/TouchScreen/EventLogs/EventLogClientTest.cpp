#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"
#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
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

// One archive part: the bytes still to come after it, then its own.
std::vector<UBYTE> ArchivePart(ULONG bytesToCome, int bytes, char fill = 'z')
{
    std::vector<UBYTE> part = {UBYTE(bytesToCome >> 24), UBYTE(bytesToCome >> 16), UBYTE(bytesToCome >> 8),
                               UBYTE(bytesToCome)};
    part.resize(part.size() + size_t(bytes), UBYTE(fill));
    return part;
}

// An archive beyond its bounds is refused at its first part past them, once: its file goes, one
// failure is told, one trace is written and the rest of its parts are dropped unread.
TEST_F(EventLogClientTest, RefusesAnArchiveBeyondItsBoundsOnceAndRemovesItsFile)
{
    struct sPart
    {
        ULONG mBytesToCome;
        int mBytes;
    };
    struct sCase
    {
        const char* mWhat;
        std::vector<sPart> mParts;
        const char* mRefusal;
    };
    // Its bytes to come shrink, but by one a part: only the sum of what came stops it.
    std::vector<sPart> flood;
    for (int part = 0; part < 16500; ++part)
        flood.push_back({ULONG(16499 - part), 65000});
    std::vector<sPart> crumbs;
    for (int part = 0; part <= cEventLogClient::kMaximumArchiveParts + 5; ++part)
        crumbs.push_back({ULONG(cEventLogClient::kMaximumArchiveParts + 5 - part), 1});
    const std::vector<sCase> cases = {
        {"an archive within its bounds", {{5, 3}, {0, 5}}, nullptr},
        {"16,500 parts of 65,000 bytes", flood, "larger than any log"},
        {"more parts than any log", crumbs, "more parts than any log"},
        {"a first part that claims more than any log", {{ULONG(5) << 20, 10}, {0, 10}}, "larger than any log"},
        {"bytes to come that stay", {{10, 5}, {10, 5}, {0, 10}}, "do not shrink"},
        {"bytes to come that grow", {{5, 5}, {9, 5}, {0, 9}}, "do not shrink"},
    };
    const QString path = mUnits.mFolder.path() + "/Archive.tar.gz";
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        mReceived.clear();
        mUnits.mSystem.Log().Clear();
        mClient.GetEventLogs(path);
        qint64 largest = 0;
        for (const sPart& part : test.mParts) {
            PostToObject(mUnits.mSystem, mClient, cEventLogClient::kArchivePartParameter,
                         ArchivePart(part.mBytesToCome, part.mBytes));
            largest = qMax(largest, QFileInfo(path).size());
        }
        mUnits.Settle(2);
        ASSERT_EQ(mReceived.size(), 1);
        EXPECT_EQ(mReceived.last().at(0).toBool(), test.mRefusal == nullptr);
        EXPECT_LE(largest, cEventLogClient::kMaximumArchiveBytes);
        if (test.mRefusal == nullptr) {
            EXPECT_EQ(QFileInfo(path).size(), 8);
            continue;
        }
        EXPECT_FALSE(QFile::exists(path)) << "a refused archive leaves no file";
        EXPECT_EQ(mUnits.mSystem.Log().CountErrors(test.mRefusal), 1);
        EXPECT_EQ(mUnits.mSystem.Log().ErrorCount(), 1) << "the rest of the parts are dropped unread";
    }

    // An archive that does not end in time is refused all the same.
    mReceived.clear();
    mClient.SetArchiveTimeoutMs(50);
    mClient.GetEventLogs(path);
    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kArchivePartParameter, ArchivePart(100, 10));
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_TRUE(mUnits.Until([&] { return !mReceived.isEmpty(); }));
    EXPECT_FALSE(mReceived.last().at(0).toBool());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(mUnits.mSystem.Log().HasError("did not arrive in time"));
    PostToObject(mUnits.mSystem, mClient, cEventLogClient::kArchivePartParameter, ArchivePart(0, 10));
    mUnits.Settle(2);
    EXPECT_EQ(mReceived.size(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
