#include "KVNet/Core/EventLogger.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVEditor/FileLocations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

TEST(EventLoggerFactory, TheEditorLogsIntoItsPersistentDataFolder)
{
    QTemporaryDir home;
    cFileLocations::SetRootDirectory(home.path());
    {
        std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger());
        ASSERT_NE(cEventLogger::Instance(), nullptr);
        cEventLogger::Instance()->EventLoggerReportEvent("System Started");
    }
    QFile log(cFileLocations::EventLogDirectory() + "VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains(" :: System Started :: 3 :: -1"));
    EXPECT_TRUE(cFileLocations::EventExportDirectory().endsWith("/ExportedEventLogs/Vantor/"));
    EXPECT_TRUE(cFileLocations::EventLogsTarTempFilePath().startsWith(cFileLocations::DataDirectory()));
    cFileLocations::SetRootDirectory(QString());
}

} // namespace
