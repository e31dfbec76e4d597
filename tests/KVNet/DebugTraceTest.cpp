#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eLevel = cRecordingEventLogger::eLevel;

TEST(DebugTrace, EachTraceWritesItsLineAndLogsAtItsLevel)
{
    cRecordingEventLogger log;
    struct sCase
    {
        void (*trace)(const char*, int, const char*, const char*, ...);
        const char* printed; // null: prints nothing
        bool logged;
        eLevel level;
        const char* loggedText;
        // Traced while handling a connection's message.
        bool outsideInput = false;
    };
    const sCase cases[] = {
        {DebugErrTrace, "ERROR: x=5\t(a:12)\n", true, eLevel::Error, "ERROR: x=5\t(a:12)"},
        // An error of outside input is the input's doing: printed as an error still, logged as a
        // refusal (below); one the program owns whoever set it off stays an error.
        {DebugErrTrace, "ERROR: x=5\t(a:12)\n", true, eLevel::Event, "x=5\t(a:12)", true},
        {DebugInternalErrTrace, "ERROR: x=5\t(a:12)\n", true, eLevel::Error, "ERROR: x=5\t(a:12)", true},
        {DebugNotifTrace, "Notification: x=5\t(a:12)\n", true, eLevel::Notification, "x=5"},
        {DebugHistoryTrace, "Notification: x=5\t(a:12)\n", true, eLevel::History, "x=5"},
        {DebugDiagnosticTrace, nullptr, true, eLevel::Event, "x=5"},
        {DebugTrace, "x=5\t(a:12)\n", false, eLevel::Event, nullptr},
        // A refusal no fault of the program is not called an error, and is logged as a plain event
        // with its place, so that it raises no error status; a refused message of the program's
        // own parts stays an error.
        {DebugRefusalTrace, "Refused: x=5\t(a:12)\n", true, eLevel::Event, "x=5\t(a:12)"},
        {DebugRefusalTrace, "Refused: x=5\t(a:12)\n", true, eLevel::Event, "x=5\t(a:12)", true},
        // One the person was shown is the History's plain row, whatever set it off.
        {DebugToldRefusalTrace, "Refused: x=5\t(a:12)\n", true, eLevel::History, "x=5"},
        {DebugToldRefusalTrace, "Refused: x=5\t(a:12)\n", true, eLevel::History, "x=5", true},
        {DebugInputRefusalTrace, "ERROR: x=5\t(a:12)\n", true, eLevel::Event, "x=5\t(a:12)", true},
        {DebugInputRefusalTrace, "ERROR: x=5\t(a:12)\n", true, eLevel::Error, "ERROR: x=5\t(a:12)", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.loggedText != nullptr ? c.loggedText : "plain");
        log.Clear();
        const cOutsideInputTraceScope outsideInput(c.outsideInput);
        testing::internal::CaptureStdout();
        c.trace("a", 12, "void f()", "x=%d", 5);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, c.printed != nullptr ? c.printed : "");
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(entries[0].mLevel, c.level);
            EXPECT_EQ(entries[0].mText, c.loggedText);
        }
    }
}

TEST(DebugTrace, LongTextsAreCutTo511Characters)
{
    cRecordingEventLogger log;
    const std::string longText(600, 'z');
    testing::internal::CaptureStdout();
    DebugNotifTrace("a", 1, "f", "%s", longText.c_str());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].mText, std::string(511, 'z'));
}

// A box's text of several lines is one line of output and one row of the History.
TEST(DebugTrace, ATextShownOnSeveralLinesIsToldOnOne)
{
    cRecordingEventLogger log;
    testing::internal::CaptureStdout();
    DebugToldRefusalTrace("a", 1, "f", "%s", "Not stored.\nCheck the folder.\r\nThen again.");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Refused: Not stored. Check the folder.  Then again.\t(a:1)\n");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].mText, "Not stored. Check the folder.  Then again.");
}

TEST(DebugTrace, WithoutALoggerTracesOnlyPrint)
{
    testing::internal::CaptureStdout();
    DebugErrTrace("b", 3, "f", "alone");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: alone\t(b:3)\n");
}

} // namespace
