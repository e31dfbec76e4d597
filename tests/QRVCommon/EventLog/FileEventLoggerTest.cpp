#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/TraceOutputLimiter.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "QRVCommon/EventLog/DateTimeInterface.h"
#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QVariant>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {

const char* const kLogName = "VantorEventLog.log";

sTraceEvent Event(const QString& text, int level = 3, int value = -1)
{
    sTraceEvent event;
    event.mDateTime = QDateTime(QDate(2026, 12, 15), QTime(21, 54, 46, 123));
    event.SetText(text.toUtf8());
    event.mLevel = level;
    event.mValue = value;
    return event;
}

QString LineOf(const sTraceEvent& event)
{
    QByteArray line;
    AppendEventLine(line, event);
    return QString::fromUtf8(line);
}

TEST(EventLogText, LinesCarryTheCLocaleDateAndEscapedText)
{
    EXPECT_EQ(LineOf(Event("a :: b & c", 2, 7)), "Tue Dec 15 2026 21:54:46.123 :: a&delim;b &amp; c :: 2 :: 7\n");
    EXPECT_EQ(LineOf(Event("&delim;")), "Tue Dec 15 2026 21:54:46.123 :: &amp;delim; :: 3 :: -1\n");

    // Line breaks and other controls are written as their codes, so no text makes a line of its
    // own; the tab before an error's source location stays as every error line has it.
    EXPECT_EQ(LineOf(Event("name\nTue Dec 15 2026 21:54:46.123 :: forged :: 2 :: -1")),
              "Tue Dec 15 2026 21:54:46.123 :: name&#10;Tue Dec 15 2026 21:54:46.123&delim;forged&delim;2&delim;-1 :: 3 :: -1\n");
    EXPECT_EQ(LineOf(Event("ERROR: a\r\x1b[2J\x7f\t(x.cpp:3)")),
              "Tue Dec 15 2026 21:54:46.123 :: ERROR: a&#13;&#27;[2J&#127;\t(x.cpp:3) :: 3 :: -1\n");
    EXPECT_EQ(LineOf(Event(QString::fromUtf8("C1\xc2\x85 LS\xe2\x80\xa8 \xc3\xa9"))),
              QString::fromUtf8("Tue Dec 15 2026 21:54:46.123 :: C1&#133; LS&#8232; \xc3\xa9 :: 3 :: -1\n"));

    for (const char* text : {"a :: b & c", "&delim;", "&amp;", " :: :: ", "plain", "ends in ::", " ::", "&colon;",
                             "a : ::", "two\nlines", "\r\n", "&#10;", "&#10", "& #10;", "ends in ::\n",
                             "\xc2\x9b\xe2\x80\xa9", "tab\tkept"}) {
        sTraceEvent read;
        ParseEventLine(LineOf(Event(QString::fromUtf8(text))).trimmed(), read);
        EXPECT_STREQ(read.mText, text);
        EXPECT_EQ(read.mDateTime, Event(text).mDateTime);
    }

    // Lines of earlier versions read as they always have: "&" was always escaped, so none of
    // them holds a code escape of its own.
    const struct
    {
        const char* mText;
        const char* mRead;
    } oldLines[] = {
        {"&amp;#10;", "&#10;"},
        {"a&delim;b &amp;amp; &colon;", "a :: b &amp; :"},
        {"&amp;delim;", "&delim;"},
        {"stray & and &#65; and &#0;", "stray & and &#65; and &#0;"},
    };
    for (const auto& line : oldLines) {
        sTraceEvent read;
        ParseEventLine(QString("Tue Dec 15 2026 21:54:46.123 :: ") + line.mText + " :: 2 :: -1", read);
        EXPECT_STREQ(read.mText, line.mRead) << line.mText;
    }
}

TEST(EventLogText, LinesOfOtherFieldCountsReadAsTheFormatSays)
{
    struct sCase
    {
        const char* mLine;
        const char* mText;
        int mLevel;
        int mValue;
        bool mDateSet;
    };
    const sCase cases[] = {
        {"Tue Dec 15 2026 21:54:46.123 :: text", "text", 0, -1, true},
        {"Tue Dec 15 2026 21:54:46.123 :: text :: 4", "text", 4, -1, true},
        {"Tue Dec 15 2026 21:54:46.123 :: text :: 4 :: 9", "text", 4, 9, true},
        // One or five fields: only the text is set, to empty; the rest stays as it was.
        {"just one field", "", 77, 88, false},
        {"a :: b :: 1 :: 2 :: 3", "", 77, 88, false},
    };
    for (const sCase& test : cases) {
        sTraceEvent event;
        event.SetText("previous");
        event.mLevel = 77;
        event.mValue = 88;
        ParseEventLine(test.mLine, event);
        EXPECT_STREQ(event.mText, test.mText) << test.mLine;
        EXPECT_EQ(event.mLevel, test.mLevel) << test.mLine;
        EXPECT_EQ(event.mValue, test.mValue) << test.mLine;
        EXPECT_EQ(event.mDateTime.isValid(), test.mDateSet) << test.mLine;
    }
}

TEST(EventLogText, LongTextsAreCutTo511BytesBetweenCharacters)
{
    EXPECT_EQ(qstrlen(Event(QString(600, 'x')).mText), 511u);
    // 255 two-byte characters and a half: the half is not kept.
    EXPECT_EQ(qstrlen(Event("y" + QString(300, QChar(0x00E9))).mText), 511u);
    EXPECT_EQ(qstrlen(Event(QString(300, QChar(0x00E9))).mText), 510u);
}

// The signals of the logger, recorded on the test's thread. The logger emits them on its own
// thread: QSignalSpy would record them there, beside the test reading its list.
class cArrivals : public QObject
{
public:
    template <typename tLogger, typename tSignalClass, typename... tArguments>
    cArrivals(tLogger* logger, void (tSignalClass::*signal)(tArguments...))
    {
        connect(logger, signal, this, [this](tArguments... arguments) {
            mCalls.append(QVariantList{QVariant::fromValue(arguments)...});
        }, Qt::QueuedConnection);
    }
    bool isEmpty() const { return mCalls.isEmpty(); }
    const QVariantList& front() const { return mCalls.front(); }
    QVariantList takeFirst() { return mCalls.takeFirst(); }

private:
    QList<QVariantList> mCalls;
};

bool Arrived(cArrivals& arrivals)
{
    return QTest::qWaitFor([&] { return !arrivals.isEmpty(); }, 60000);
}

class cFixedClock : public cDateTimeInterface
{
public:
    void SetDateTime(ULONG) override {}
    QDateTime GetDateTime() override { return QDateTime(QDate(2023, 12, 28), QTime(1, 2, 3, 4)); }
};

// A file logger run by its controller in a folder of the test's own.
class FileEventLoggerTest : public ::testing::Test
{
protected:
    QString LogPath(int number = 0) const
    {
        const QString path = mFolder.path() + "/logs/" + kLogName;
        return number > 0 ? path + '.' + QString::number(number) : path;
    }
    QString ExportPath() const { return mFolder.path() + "/ExportedEventLogs/Vantor"; }

    void Start()
    {
        mLogger = new cFileEventLogger(QDir(mFolder.path() + "/logs"), kLogName, QDir(ExportPath()));
        mController.reset(cEventLoggerController::InitEventLogger(mLogger));
    }
    void Stop()
    {
        mController.reset();
        mLogger = nullptr;
    }
    // The list the logger answers, as the log server would get it.
    QList<sTraceEvent> List(bool historic)
    {
        cArrivals spy(mLogger, historic ? &cBaseEventLogger::HistoricEventList : &cBaseEventLogger::RecentEventList);
        if (historic)
            mLogger->RequestHistoricEventList(0, 1, 0x1002);
        else
            mLogger->RequestRecentEventList(0, 1, 0x1001);
        if (!Arrived(spy))
            return {};
        return spy.front().front().value<QList<sTraceEvent>>();
    }
    static QStringList Texts(const QList<sTraceEvent>& events)
    {
        QStringList texts;
        for (const sTraceEvent& event : events)
            texts.append(QString::fromUtf8(event.mText));
        return texts;
    }
    void WriteLog(int number, const QStringList& texts, int padTo = 0)
    {
        QDir().mkpath(mFolder.path() + "/logs");
        QFile file(LogPath(number));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (const QString& text : texts)
            AppendEventLine(bytes, Event(text));
        if (padTo > bytes.size())
            bytes.append(QByteArray(padTo - bytes.size(), '\n'));
        file.write(bytes);
    }
    QStringList LogFiles() const
    {
        return QDir(mFolder.path() + "/logs").entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir mFolder;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLoggerController> mController;
};

// Reports wait in batches: the one that fills a batch carries it into the list through the queued
// AddEventSignal at once, without waiting for the flush timer; those before it wake nothing.
TEST(BaseEventLogger, TheReportThatFillsABatchCarriesItToTheList)
{
    struct cListingLogger : cBaseEventLogger
    {
        size_t Listed() const { return Events().size(); }
    } logger;
    int asked = 0;
    QObject::connect(&logger, &cBaseEventLogger::AddEventSignal, [&asked] { ++asked; });
    for (int report = 1; report < cBaseEventLogger::kWakeAtPendingEvents; ++report)
        logger.EventLoggerReportEvent("waiting");
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(logger.Listed(), 0u);
    logger.EventLoggerReportEvent("filling");
    logger.EventLoggerReportEvent("after");
    EXPECT_EQ(asked, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(logger.Listed(), size_t(cBaseEventLogger::kWakeAtPendingEvents) + 1);
}

TEST_F(FileEventLoggerTest, StartReadsTheNewestFilesBeforeInitReturns)
{
    WriteLog(2, {"two"});
    WriteLog(1, {"one"});
    WriteLog(0, {"current"});
    Start();
    EXPECT_EQ(cEventLogger::Instance(), mLogger);
    mLogger->EventLoggerReportEvent("after start");
    EXPECT_EQ(Texts(List(true)), (QStringList{"one", "current"}));
    EXPECT_EQ(Texts(List(false)), (QStringList{"after start"}));
    Stop();
    EXPECT_EQ(cEventLogger::Instance(), nullptr);

    QFile current(LogPath());
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = current.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains(" :: after start :: 3 :: -1")) << lines[1].toStdString();
}

TEST_F(FileEventLoggerTest, AFileIsRotatedOnlyAbove25000Bytes)
{
    for (int size : {25000, 25001}) {
        SCOPED_TRACE(size);
        QDir(mFolder.path() + "/logs").removeRecursively();
        WriteLog(0, {"current"}, size);
        Start();
        Stop();
        EXPECT_EQ(QFile::exists(LogPath(1)), size == 25001);
    }
}

TEST_F(FileEventLoggerTest, RotationDropsTheOldestAndReadsTheNewestOldFilesInNumericOrder)
{
    for (int number = 1; number <= 10; ++number)
        WriteLog(number, {QString("old %1").arg(number)});
    WriteLog(0, {"current"}, 25001);
    Start();
    // After the rotation there is no current file yet: the two newest are ".2" and ".1".
    EXPECT_EQ(Texts(List(true)).mid(0, 2), (QStringList{"old 1", "current"}));
    Stop();
    EXPECT_FALSE(QFile::exists(LogPath(11)));
    QFile oldest(LogPath(10));
    ASSERT_TRUE(oldest.open(QIODevice::ReadOnly));
    EXPECT_TRUE(oldest.readAll().contains("old 9")) << ".9 moved to .10, the old .10 is gone";
}

TEST_F(FileEventLoggerTest, TheLogFolderStaysBounded)
{
    Start();
    const QString text = QString(200, 'e');
    for (int event = 0; event < 3000; ++event)
        mLogger->EventLoggerReportEvent(text.toUtf8().constData());
    Stop();
    const QStringList files = LogFiles();
    EXPECT_EQ(files.size(), 11) << files.join(' ').toStdString();
    for (const QString& name : files)
        EXPECT_LE(QFileInfo(mFolder.path() + "/logs/" + name).size(), 25000 + 10 * 300) << name.toStdString();
}

TEST_F(FileEventLoggerTest, RemovingAllLogsDeletesLogsAndDumpsAndClearsTheErrorFlag)
{
    WriteLog(1, {"old"});
    WriteLog(0, {"current"});
    QFile(mFolder.path() + "/logs/crash.dmp").open(QIODevice::WriteOnly);
    QFile(mFolder.path() + "/logs/keep.txt").open(QIODevice::WriteOnly);
    Start();
    mLogger->EventLoggerReportErrorEvent("bad");
    EXPECT_TRUE(mLogger->HasErrorEvents());
    cArrivals cleared(mLogger, &cBaseEventLogger::EventLogsCleared);
    mLogger->PermanentlyRemoveAllLogs();
    ASSERT_TRUE(Arrived(cleared));
    EXPECT_FALSE(mLogger->HasErrorEvents());
    EXPECT_TRUE(List(true).isEmpty());
    EXPECT_EQ(LogFiles(), (QStringList{kLogName, "keep.txt"}));
    EXPECT_EQ(QFileInfo(LogPath()).size(), 0);
}

TEST_F(FileEventLoggerTest, CopiesGoToTheExportFolderAndASecondCopyReportsItsFailure)
{
    WriteLog(0, {"current"});
    QFile(mFolder.path() + "/logs/crash.dmp").open(QIODevice::WriteOnly);
    Start();
    mLogger->EventLoggerReportEvent("copied too");
    cArrivals copied(mLogger, &cBaseEventLogger::EventLogsCopied);
    mLogger->CopyEventLogs();
    ASSERT_TRUE(Arrived(copied));
    EXPECT_TRUE(copied.takeFirst().front().toBool());
    QFile exported(ExportPath() + '/' + kLogName);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("copied too")) << "pending events are flushed first";
    EXPECT_TRUE(QFile::exists(ExportPath() + "/crash.dmp"));
    EXPECT_FALSE(QFile::exists(mFolder.path() + "/logs/crash.dmp"));

    QFile(mFolder.path() + "/logs/crash2.dmp").open(QIODevice::WriteOnly);
    mLogger->CopyEventLogs();
    ASSERT_TRUE(Arrived(copied));
    EXPECT_FALSE(copied.takeFirst().front().toBool());
    EXPECT_TRUE(QFile::exists(mFolder.path() + "/logs/crash2.dmp")) << "a dump not copied is kept";

    cArrivals archived(mLogger, &cBaseEventLogger::EventLogsArchived);
    const QString archive = mFolder.path() + "/EventLogs.tar.gz";
    mLogger->ArchiveEventLogs(archive.toUtf8().constData());
    ASSERT_TRUE(Arrived(archived));
    EXPECT_TRUE(archived.takeFirst().front().toBool());
    EXPECT_FALSE(QFileInfo::exists(mFolder.path() + "/ExportedEventLogs"));
    QProcess tar;
    tar.start("tar", {"-tzf", archive});
    ASSERT_TRUE(tar.waitForFinished(180000));
    EXPECT_TRUE(tar.readAllStandardOutput().contains("ExportedEventLogs/Vantor/VantorEventLog.log"));

    mLogger->ArchiveEventLogs(archive.toUtf8().constData());
    ASSERT_TRUE(Arrived(archived));
    EXPECT_FALSE(archived.takeFirst().front().toBool()) << "nothing was copied to archive";
}

TEST_F(FileEventLoggerTest, TimeStampsFollowTheDateTimeSource)
{
    Start();
    cFixedClock clock;
    mLogger->SetDateTimeSource(&clock);
    const sTraceEvent event = mLogger->AddEvent("stamped", EventLogger::EVENT_LOG_EVENT, 5);
    mLogger->SetDateTimeSource(nullptr);
    EXPECT_EQ(event.mDateTime, clock.GetDateTime());
    const QList<sTraceEvent> recent = List(false);
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent.front().mDateTime, clock.GetDateTime());
    EXPECT_EQ(recent.front().mValue, 5);
}

TEST_F(FileEventLoggerTest, AFileThatCannotBeWrittenIsSaidOnceAndWrittenOnceItCanBe)
{
    struct sCase
    {
        const char* mName;
        const char* mTrace;
        const char* mWhy;
        // Said before the test listened: read from WriteFailure, as a screen made later would.
        bool mSaidAtStart;
    };
    const sCase cases[] = {
        // The folder cannot be made: a file stands where it should be.
        {"folder", "Failed to make the event log folder", "its folder", true},
        // The disk is full.
        {"disk", "Failed to write log file", "File too large", false},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mName);
        QDir(mFolder.path() + "/logs").removeRecursively();
        QFile::remove(mFolder.path() + "/logs");
        std::unique_ptr<cFileSizeLimit> full;
        if (std::string(test.mName) == "folder") {
            ASSERT_TRUE(QFile(mFolder.path() + "/logs").open(QIODevice::WriteOnly));
            Start();
        } else {
            Start();
            full = std::make_unique<cFileSizeLimit>(0);
            ASSERT_TRUE(full->IsSet());
        }
        cArrivals failed(mLogger, &cBaseEventLogger::EventLogWriteFailed);
        mLogger->EventLoggerReportEvent("kept while the file cannot be written");
        // Two flushes more: the failure is said once, not at every retry.
        QTest::qWait(2 * cBaseEventLogger::kFlushPeriodMs + 300);
        const QString failure = mLogger->WriteFailure();
        if (!test.mSaidAtStart) {
            ASSERT_FALSE(failed.isEmpty());
            EXPECT_EQ(failed.takeFirst().front().toString(), failure);
        }
        EXPECT_TRUE(failed.isEmpty());
        EXPECT_TRUE(failure.startsWith("The event log file " + LogPath() + " cannot be written: ")) << failure.toStdString();
        EXPECT_TRUE(failure.contains(test.mWhy)) << failure.toStdString();
        const QStringList recent = Texts(List(false));
        EXPECT_EQ(recent.filter(test.mTrace).size(), 1) << recent.join('\n').toStdString();
        // The person is told in the window: the refusal is an event, not an internal error.
        EXPECT_EQ(recent.filter("ERROR").size(), 0) << recent.join('\n').toStdString();

        // Once it can be written, what was missed is written, once, and the end of the failure is said.
        full.reset();
        QFile::remove(mFolder.path() + "/logs");
        QByteArray written;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QFile file(LogPath());
            written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return written.contains("is written again");
        }, 10000));
        EXPECT_EQ(written.count("kept while the file cannot be written"), 1) << written.toStdString();
        EXPECT_EQ(written.count(test.mTrace), 1) << written.toStdString();
        EXPECT_TRUE(mLogger->WriteFailure().isEmpty());
        Stop();
    }
}

// The limiter's clock, moved by the test: half an hour of flood in a few seconds.
std::atomic<int64_t> gFloodClockMs{0};

int64_t FloodClock()
{
    return gFloodClockMs.load();
}

TEST_F(FileEventLoggerTest, HalfAnHourOfFloodOverManySitesLeavesTheEarlierHistoryInTheFiles)
{
    QStringList history{"Vantor started"};
    for (int line = 0; line < 200; ++line)
        history.append(QString("history %1").arg(line));
    WriteLog(1, history.mid(0, 100));
    WriteLog(0, history.mid(100));
    Start();
    ErrorTraceRateLimiter().Reset();
    ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    gFloodClockMs = 1000000;
    ErrorTraceRateLimiter().SetClock(&FloodClock);

    // Every half second: 40 sites refuse a peer's input, and four of our own sites trace five
    // times each; once a second the logger says what it kept out, as its timer does.
    static const char* const kOutsideFiles[] = {"FloodRegistry.cpp", "FloodNetObject.cpp"};
    static const char* const kInsideFile = "FloodBuilder.cpp";
    constexpr int64_t kFloodMs = 30 * 60 * 1000;
    constexpr int64_t kStepMs = 500;
    ULONG traced = 0;
    testing::internal::CaptureStdout();
    for (int64_t elapsed = 0; elapsed < kFloodMs; elapsed += kStepMs) {
        {
            const cOutsideInputTraceScope outsideInput;
            for (int site = 0; site < 40; ++site, ++traced)
                DebugErrTrace(kOutsideFiles[site % 2], 100 + site, "f", "refused frame %d", site);
        }
        for (int site = 0; site < 4; ++site) {
            for (int trace = 0; trace < 5; ++trace, ++traced)
                DebugErrTrace(kInsideFile, 10 + site, "f", "busy %d", trace);
        }
        gFloodClockMs += kStepMs;
        if (elapsed % 1000 == 0)
            ReportSuppressedTraces(*mLogger);
    }
    Stop();
    const std::string printed = testing::internal::GetCapturedStdout();
    ErrorTraceRateLimiter().SetClock(nullptr);
    ErrorTraceRateLimiter().Reset();
    // Standard output takes its store of lines, an hour's worth, and says how many it dropped.
    const ULONG printedLines = ULONG(std::count(printed.begin(), printed.end(), '\n'));
    EXPECT_LE(printedLines, ULONG(cTraceOutputLimiter::kLinesPerHour * 3 / 2 + 30 * 60 + 1));
    EXPECT_GT(printedLines, ULONG(cTraceOutputLimiter::kBurstLines));
    EXPECT_NE(printed.find(" trace lines dropped, the last\t("), std::string::npos);

    QStringList lines;
    for (const QString& name : LogFiles()) {
        QFile file(mFolder.path() + "/logs/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    for (const QString& text : history)
        ASSERT_EQ(lines.filter(" :: " + text + " :: ").size(), 1) << text.toStdString();
    // Each of our sites costs a line a minute, the outside input its store and a line for each
    // refill; every trace is either a line or in a count.
    const QStringList flood = lines.filter("Flood");
    EXPECT_LE(flood.size(), 4 * (5 + 2 + 30 + 1) + cTraceRateLimiter::kOutsideInputLines + 15 + 1);
    ULONG accounted = 0;
    for (const QString& line : flood) {
        sTraceEvent event;
        ParseEventLine(line, event);
        QByteArray text(event.mText);
        // Our own sites' counts are errors, the outside input's a plain event.
        if (text.startsWith("ERROR: "))
            text = text.mid(7);
        accounted += text.contains("suppressed") ? text.split(' ').front().toULong() : 1;
    }
    EXPECT_EQ(accounted, traced);
}

} // namespace

// Floods at the other levels: each of two sites (lines 300 and 301) traces twice every quarter second for ten
// minutes, which unlimited would rotate the start of the log out of every file.
TEST_F(FileEventLoggerTest, FloodsAtEveryLevelLeaveTheEarlierHistoryInTheFiles)
{
    using namespace EventLogger;
    static const char* const kFloodFile = "FloodConnections.cpp";
    const auto connectionAttempts = [](int site, int trace) {
        if (site == 0)
            DebugDiagnosticTrace(kFloodFile, 300, "f", "Outgoing Remote Connection: %d - \"%s\"", 1 + trace % 70, "");
        else
            DebugDiagnosticTrace(kFloodFile, 301, "f", "Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"",
                                 1 + trace % 70, -2, "False", "");
    };
    const struct
    {
        const char* mName;
        bool mOutsideInput;
        std::function<void(int, int)> mTrace;
        // Per site: a part of its text, its level, whether it prints.
        const char* mTexts[2];
        int mLevels[2];
        bool mPrinted;
    } floods[] = {
        {"a peer's lookups try connections", true, connectionAttempts,
         {"Outgoing Remote Connection", "Unsuccessful Connection"}, {EVENT_LOG_EVENT, EVENT_LOG_EVENT}, false},
        {"a peer's answers make the unit try connections of its own", false, connectionAttempts,
         {"Outgoing Remote Connection", "Unsuccessful Connection"}, {EVENT_LOG_EVENT, EVENT_LOG_EVENT}, false},
        {"a peer answers as a controller of another model", true,
         [](int site, int) { DebugExplicitErrTrace(kFloodFile, 300 + site, "f", "Invalid IP Controller"); },
         {"Invalid IP Controller", "Invalid IP Controller"}, {EVENT_LOG_EXPLICIT_ERROR, EVENT_LOG_EXPLICIT_ERROR},
         false},
        {"the unit's own notes and history", false,
         [](int site, int trace) {
             if (site == 0)
                 DebugNotifTrace(kFloodFile, 300, "f", "Scene %d recalled", trace);
             else
                 DebugHistoryTrace(kFloodFile, 301, "f", "Communication lost to unit - %s", "Rack");
         },
         {"recalled", "Communication lost"}, {EVENT_LOG_NOTIFICATION, EVENT_LOG_HISTORY}, true},
    };
    constexpr int64_t kFloodMs = 10 * 60 * 1000;
    constexpr int64_t kStepMs = 250;
    const QStringList history{"Vantor started", "history 1", "history 2"};
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.mName);
        QDir(mFolder.path() + "/logs").removeRecursively();
        WriteLog(1, history.mid(0, 1));
        WriteLog(0, history.mid(1));
        Start();
        ErrorTraceRateLimiter().Reset();
        ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
        gFloodClockMs = 1000000;
        ErrorTraceRateLimiter().SetClock(&FloodClock);
        ULONG traced = 0;
        testing::internal::CaptureStdout();
        for (int64_t elapsed = 0; elapsed < kFloodMs; elapsed += kStepMs) {
            const cOutsideInputTraceScope outsideInput(flood.mOutsideInput);
            for (int site = 0; site < 2; ++site) {
                for (int trace = 0; trace < 2; ++trace, ++traced)
                    flood.mTrace(site, int(traced));
            }
            gFloodClockMs += kStepMs;
            if (elapsed % 1000 == 0)
                ReportSuppressedTraces(*mLogger);
        }
        Stop();
        const std::string printed = testing::internal::GetCapturedStdout();
        ErrorTraceRateLimiter().SetClock(nullptr);
        ErrorTraceRateLimiter().Reset();
        EXPECT_EQ(ULONG(std::count(printed.begin(), printed.end(), '\n')), flood.mPrinted ? traced : 0)
            << "standard output keeps every line it takes of a flood below its rate";

        QStringList lines;
        for (const QString& name : LogFiles()) {
            QFile file(mFolder.path() + "/logs/" + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        for (const QString& text : history)
            ASSERT_EQ(lines.filter(" :: " + text + " :: ").size(), 1) << text.toStdString();

        // Every trace is a line or in a count; counts are said at their site's level, the outside
        // input's as an error.
        int floodLines = 0;
        ULONG accounted = 0;
        for (const QString& line : lines) {
            sTraceEvent event;
            ParseEventLine(line, event);
            const QByteArray text(event.mText);
            // Site 0 traces from line 300, site 1 from 301.
            const int site = text.contains(flood.mTexts[0]) || text.contains(":300)") ? 0 : 1;
            if (text.contains("suppressed")) {
                ++floodLines;
                accounted += text.mid(text.startsWith("ERROR: ") ? 7 : 0).split(' ').front().toULong();
                // An outside input's count is an error only when it kept errors out.
                const int outsideLevel =
                    flood.mLevels[site] == EVENT_LOG_EXPLICIT_ERROR ? int(EVENT_LOG_ERROR) : int(EVENT_LOG_EVENT);
                EXPECT_EQ(event.mLevel, flood.mOutsideInput ? outsideLevel : flood.mLevels[site]) << text.constData();
            } else if (text.contains(flood.mTexts[0]) || text.contains(flood.mTexts[1])) {
                ++floodLines;
                ++accounted;
                EXPECT_EQ(event.mLevel, flood.mLevels[site]) << text.constData();
            }
        }
        EXPECT_EQ(accounted, traced);
        constexpr int kMinutes = int(kFloodMs / 60000);
        EXPECT_LE(floodLines, flood.mOutsideInput ? cTraceRateLimiter::kOutsideInputLines + kMinutes / 2 + 1
                                                  : 2 * (5 + 2 + kMinutes + 1));
        EXPECT_GE(floodLines, 2);
    }
}
