// Proves that reporting an event allocates nothing once the logger is running, so tracing from a
// busy thread never waits on the heap. Kept in its own executable because the allocation counter
// replaces the global operator new.

#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>

#include <memory>

TEST(EventReportAllocation, ReportingFromAnyThreadAllocatesNothing)
{
    QTemporaryDir folder;
    auto* logger = new cFileEventLogger(QDir(folder.path()), "VantorEventLog.log", QDir(folder.path() + "/Export"));
    std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger(logger));
    // Enough reports for the logger thread to take the pending buffers a few times, so both have
    // grown to their working size.
    for (int event = 0; event < 5 * cBaseEventLogger::kWakeAtPendingEvents; ++event)
        logger->EventLoggerReportEvent("warming up");

    // A list request makes the logger thread take what is still pending; then it is held while
    // the reports are counted, so only the reporting thread's allocations are, and fewer reports
    // than wake the logger are made.
    logger->RequestRecentEventList(0, 0, 0);
    QSemaphore holding;
    QSemaphore release;
    QMetaObject::invokeMethod(logger, [&] {
        holding.release();
        release.acquire();
    });
    holding.acquire();
    cAllocationCounter::Start();
    for (int event = 0; event < cBaseEventLogger::kWakeAtPendingEvents / 4; ++event) {
        logger->EventLoggerReportEvent("Scene 12 recalled by User 3 at the surface");
        logger->EventLoggerReportErrorEvent("ERROR: Bad conversion to boolean for UBYTE with value 0x2");
    }
    cAllocationCounter::Stop();
    release.release();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
}
