// A unit with its file event logger and a raw peer on loopback: what a peer sends must not cost
// the log its history, nor write lines of its own into it. These tests listen on the fixed KVNet
// ports, so CTest runs them one at a time.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/TraceOutputLimiter.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <string>

namespace {

using namespace LoopbackPeer;

const char* const kUnitLogName = "VantorEventLog.log";

class LoopbackEventLogTest : public LoopbackUnitTest
{
protected:
    // The log starts with earlier history on disk and logs as the program does: its own logger,
    // traces limited per call site.
    void StartLogger(int historyLines)
    {
        QDir().mkpath(LogFolder());
        QFile current(LogFolder() + '/' + kUnitLogName);
        ASSERT_TRUE(current.open(QIODevice::WriteOnly));
        QByteArray lines;
        for (int line = 0; line < historyLines; ++line) {
            sTraceEvent event;
            event.mDateTime = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(line);
            event.SetText(QByteArray("history ") + QByteArray::number(line));
            AppendEventLine(lines, event);
        }
        current.write(lines);
        current.close();
        mLogger = new cFileEventLogger(QDir(LogFolder()), kUnitLogName, QDir(mFolder.path() + "/Export"));
        mController.reset(cEventLoggerController::InitEventLogger(mLogger));
        ErrorTraceRateLimiter().Reset();
        ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    }
    // Flushes what is pending and closes the files.
    void StopLogger()
    {
        mController.reset();
        mLogger = nullptr;
    }
    QString LogFolder() const { return mFolder.path() + "/logs"; }
    // Every line of every log file, oldest file first.
    QStringList LogLines() const
    {
        QStringList lines;
        QDir folder(LogFolder());
        QStringList names = folder.entryList({QString(kUnitLogName) + '*'}, QDir::Files);
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        return lines;
    }
    static int LinesContaining(const QStringList& lines, const QString& text)
    {
        return int(lines.filter(text).size());
    }
    static int Occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }
    // Whether an event logged since the start holds the text, as the log server would list it.
    bool RecentEventsContain(const char* text)
    {
        bool answered = false;
        bool found = false;
        QObject receiver;
        QObject::connect(mLogger, &cBaseEventLogger::RecentEventList, &receiver,
                         [&](QList<sTraceEvent> events, UWORD, UWORD, UWORD) {
                             for (const sTraceEvent& event : events)
                                 found = found || QByteArray(event.mText).contains(text);
                             answered = true;
                         }, Qt::QueuedConnection);
        mLogger->RequestRecentEventList(0, 1, 0x1001);
        WaitWithEvents([&] { return answered; });
        return found;
    }
    void WriteAll(QTcpSocket& socket, const tBytes& bytes)
    {
        socket.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        ASSERT_TRUE(WaitWithEvents([&] {
            socket.waitForBytesWritten(10);
            return socket.bytesToWrite() == 0;
        }, 60000));
    }

    QTemporaryDir mFolder;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLoggerController> mController;
};

TEST_F(LoopbackEventLogTest, APeersFloodOfRefusedFramesLeavesTheHistoryOnDisk)
{
    StartLogger(300);
    StartServer();
    cRecordingNetObject target("Flood Target", 1);
    const UWORD handle = target.GetHandle();
    QTcpSocket peer;
    ConnectClient(peer, 1);

    // 20000 refused frames, two kinds taking turns: a link from a parameter the target does not
    // have, and a method the registry does not know. Then one the target takes.
    const tBytes link = Concatenate({Word(0x0909), Word(0x0044), Word(PARAMETER_BASE), Word(PARAMETER_BASE + 7), {0, 0}});
    const tBytes refusedLink = MessageFrame(9, handle, 0x0044, M_OBJECT_ADD_TO_INFORM_LIST, link);
    const tBytes unknownMethod = MessageFrame(9, 0, 0x0044, 0x7E7E, {});
    tBytes flood;
    for (int frame = 0; frame < 10000; ++frame) {
        flood.insert(flood.end(), refusedLink.begin(), refusedLink.end());
        flood.insert(flood.end(), unknownMethod.begin(), unknownMethod.end());
    }
    const tBytes accepted = MessageFrame(9, handle, 0x0055, PARAMETER_BASE, Word(0x1234));
    flood.insert(flood.end(), accepted.begin(), accepted.end());

    testing::internal::CaptureStdout();
    WriteAll(peer, flood);
    const bool arrived = WaitWithEvents([&] { return target.Value(0) == 0x1234; }, 60000);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(arrived);

    // Standard output takes its store of lines, refilled while the flood lasts, and counts the
    // rest; nothing was kept of the refusals.
    const int printedRefusals = Occurrences(printed, "Add Parameter out of range Object Name: \"Flood Target\"") +
                                Occurrences(printed, "Reg EntrypointMessage unknown method 0x7E7E") +
                                Occurrences(printed, ", Handle: 68, DestinationMethod: 4096, SourceMethod: 4103");
    EXPECT_GE(printedRefusals, cTraceOutputLimiter::kBurstLines / 2);
    EXPECT_LE(printedRefusals, cTraceOutputLimiter::kBurstLines + 60 * cTraceOutputLimiter::kLinesPerSecond);
    EXPECT_EQ(target.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(Occurrences(printed, "Message Pools Full"), 0);

    peer.disconnectFromHost();
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    StopLogger();
    const QStringList lines = LogLines();
    for (int line = 0; line < 300; ++line)
        ASSERT_EQ(LinesContaining(lines, QString(" :: history %1 :: ").arg(line)), 1) << line;
    const int floodLines = LinesContaining(lines, "Flood Target") + LinesContaining(lines, "unknown method 0x7E7E")
        + LinesContaining(lines, ", Handle: 68, DestinationMethod: 4096, SourceMethod: 4103");
    EXPECT_GE(floodLines, 2);
    EXPECT_LE(floodLines, cTraceRateLimiter::kOutsideInputLines) << "the outside input's store, shared by all sites";
    // The rest are counted together, up to the last flush.
    int suppressed = 0;
    for (const QString& line : lines.filter("traces of outside input suppressed")) {
        sTraceEvent event;
        ParseEventLine(line, event);
        // A plain event, as the refusals it counts.
        EXPECT_EQ(event.mLevel, int(EventLogger::EVENT_LOG_EVENT)) << event.mText;
        suppressed += QByteArray(event.mText).split(' ').front().toInt();
    }
    EXPECT_EQ(floodLines + suppressed, 30000) << "two lines for each refused link, one for each unknown method";
}

// A find of an object of a unit the table does not know makes the unit try that unit, and each
// try is logged: a peer's finds must not buy a line each.
TEST_F(LoopbackEventLogTest, APeersFindsOfAnUnknownUnitLeaveTheHistoryOnDisk)
{
    StartLogger(300);
    StartServer();
    cRecordingNetObject target("Find Flood Target", 1);
    QTcpSocket peer;
    ConnectClient(peer, 1);

    constexpr int kFinds = 2000;
    const tBytes find = MessageFrame(9, 0, 0x0044, M_REG_FIND_OBJECT, Text("/Show File Manager"));
    tBytes flood;
    for (int frame = 0; frame < kFinds; ++frame)
        flood.insert(flood.end(), find.begin(), find.end());
    const tBytes accepted = MessageFrame(9, target.GetHandle(), 0x0055, PARAMETER_BASE, Word(0x1234));
    flood.insert(flood.end(), accepted.begin(), accepted.end());
    WriteAll(peer, flood);
    ASSERT_TRUE(WaitWithEvents([&] { return target.Value(0) == 0x1234; }, 60000));

    peer.disconnectFromHost();
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    StopLogger();
    const QStringList lines = LogLines();
    for (int line = 0; line < 300; ++line)
        ASSERT_EQ(LinesContaining(lines, QString(" :: history %1 :: ").arg(line)), 1) << line;
    const int attempts = LinesContaining(lines, "Outgoing Remote Connection") + LinesContaining(lines, "Unsuccessful Connection");
    EXPECT_LE(attempts, cTraceRateLimiter::kOutsideInputLines) << "the outside input's store";
    EXPECT_LE(LinesContaining(lines, "traces of outside input suppressed"), 2);
}

TEST_F(LoopbackEventLogTest, ANameWithALineBreakFromAPeerStaysOneLine)
{
    StartLogger(0);
    StartServer();
    QTcpSocket peer;
    ConnectClient(peer, 1);
    // A find for an object of a unit the table does not know is refused, saying so with the host
    // name the peer gave.
    const char* const path = "forger\nMon Dec 28 2026 01:00:00.000 :: forged :: 2 :: -1/Fader";
    WriteAll(peer, MessageFrame(9, 0, 0x0044, M_REG_FIND_OBJECT, Text(path)));
    ASSERT_TRUE(WaitWithEvents([&] { return RecentEventsContain("forger"); }, 30000));

    peer.disconnectFromHost();
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }, 30000));
    StopLogger();
    const QStringList lines = LogLines();
    EXPECT_EQ(LinesContaining(lines, "forged"), LinesContaining(lines, "forger&#10;Mon Dec 28 2026")) << lines.join('\n').toStdString();
    EXPECT_GE(LinesContaining(lines, "forger&#10;Mon Dec 28 2026"), 1);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith("Mon Dec 28 2026 01:00:00.000")) << line.toStdString();
        sTraceEvent event;
        ParseEventLine(line, event);
        if (line.contains("forger")) {
            EXPECT_TRUE(QByteArray(event.mText).contains("forger\nMon Dec 28 2026")) << line.toStdString();
        }
    }
}

} // namespace
