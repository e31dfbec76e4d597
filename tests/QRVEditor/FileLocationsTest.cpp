#include "QRVEditor/FileLocations.h"

#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileLocationsTest : public ::testing::Test
{
protected:
    void SetUp() override { cFileLocations::SetRootDirectory(mRoot.path()); }
    void TearDown() override { cFileLocations::SetRootDirectory(QString()); }

    // A path below the test's root, as the home folder would hold it.
    QString Home(const QString& relative) const { return mRoot.path() + "/Library/Application Support/Kelvane/" + relative; }

    QTemporaryDir mRoot;
};

TEST_F(FileLocationsTest, EveryPathLiesWhereTheProgramVersionKeepsIt)
{
    const QString data = "Kelvane/QRVV1.71/QRVData/Vantor/";
    const QString persistent = "Kelvane/QRVV1.71/QRVPersistentData/Vantor/";
    const struct
    {
        QString mPath;
        QString mExpected;
    } cases[] = {
        {cFileLocations::BootedDirectory(), Home("")},
        {cFileLocations::DataDirectory(), Home(data)},
        {cFileLocations::PersistentDataDirectory(), Home(persistent)},
        {cFileLocations::UserShowDirectory(), Home("Kelvane/QRV/QRVData/Vantor/Shows/User/")},
        {cFileLocations::UserLibraryFilePath(), Home("Kelvane/QRV/QRVData/Vantor/Libraries/User/Library.dat")},
        {cFileLocations::InternalShowDirectory(), Home(data + "Shows/Internal/")},
        {cFileLocations::ScenesDirectory(), Home(data + "Scenes/")},
        {cFileLocations::SurfaceScenesDirectory(), Home(data + "Scenes/Surface/")},
        {cFileLocations::StageBoxScenesDirectory(), Home(data + "Scenes/StageBox/")},
        {cFileLocations::LastLoadedCuelistFilePath(), Home(data + "Scenes/LastLoadedCuelist.dat")},
        {cFileLocations::USBDriveDirectory(), Home(data + "USB/")},
        {cFileLocations::USBHotplugFilePath(), Home(data + "usbpresent")},
        {cFileLocations::SurfaceSRAMFilePath(), Home(data + "SRAM/Surface SRAM")},
        {cFileLocations::AudioCoreSRAMFilePath(), Home(data + "SRAM/Audio Core SRAM")},
        {cFileLocations::PreferencesFilePath(), Home(data + "Preferences/Preferences.dat")},
        {cFileLocations::UserProfilesDirectory(), Home(persistent + "UserProfiles/")},
        {cFileLocations::UnitNameFilePath(), Home(persistent + "VantorUnitName.dat")},
        {cFileLocations::SurfaceHostNameFilePath(APP_TYPE_EDITOR), Home(persistent + "VantorSurfaceHostName.dat")},
        {cFileLocations::FirmwareHistoryFilePath(APP_TYPE_EDITOR), Home(persistent + "VantorFirmwareHistory.dat")},
        {cFileLocations::FirmwareHistoryFilePath(APP_TYPE_UNIFIED_SURFACE), Home(persistent + "UnifiedFirmwareHistory.dat")},
        {cFileLocations::EventLogDirectory(), Home(persistent + "EventLogs/")},
        {cFileLocations::SurfaceEventLogDirectory(), Home("Kelvane/QRVV1.71/QRVPersistentData/Surface/EventLogs/")},
        // The parent of the exports has no separator of its own; the folders below it do.
        {cFileLocations::EventExportParentDirectory(), Home(data + "ExportedEventLogs")},
        {cFileLocations::EventExportDirectory(), Home(data + "ExportedEventLogs/Vantor/")},
        {cFileLocations::StageBoxEventExportDirectory(), Home(data + "ExportedEventLogs/StageBox/")},
        {cFileLocations::EventLogFileName(), "VantorEventLog.log"},
        // Relative: the drive's folder goes in front.
        {cFileLocations::USBSaveDirectory(), "Kelvane-Orvex/"},
        {cFileLocations::USBShowDirectory(), "Kelvane-Orvex/Shows/"},
        {cFileLocations::USBLibraryFilePath(), "Kelvane-Orvex/Libraries/Library.dat"},
        {cFileLocations::HelpEnableEditFileUSBPath(), "Kelvane-Orvex/EnableHelpEdit.dat"},
        {cFileLocations::USBEventLogArchive(), "Kelvane-Orvex/EventLogs/All Logs %1.tar.gz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mPath, c.mExpected);
    EXPECT_FALSE(QDir(mRoot.path() + "/Library").exists()) << "no accessor creates a folder";
}

TEST_F(FileLocationsTest, FactoryContentLiesBesideTheProgram)
{
    QDir programFolder(QCoreApplication::applicationDirPath());
    programFolder.cdUp();
    const QString resources = programFolder.absolutePath() + "/Resources/";
    EXPECT_EQ(cFileLocations::FactoryDataDirectory(), resources);
    EXPECT_EQ(cFileLocations::EditorHelpManual(), resources + "Help/OrvexVantorHelp.pdf");
    EXPECT_EQ(cFileLocations::FactoryLibraryFilePath(), resources + "Factory Libraries/Library.dat");
    EXPECT_EQ(cFileLocations::RemkoFirmwarePath(), resources + "Device Firmware/RemkoFirmware.bin");
}

// The trees a show is assembled in and unpacked into lie outside the data folder (which may be
// read-only), in a folder of this process's own below the system's temporary folder that only
// its owner may enter, so that no one else can have made it or put anything in it.
TEST_F(FileLocationsTest, TemporaryTreesLieInAFolderOnlyThisProcessOwns)
{
    const QString folder = cFileLocations::TempDirectory();
    EXPECT_EQ(cFileLocations::TempShowDirectory(), folder + "TempShow/");
    EXPECT_EQ(cFileLocations::TempSceneImportDirectory(), folder + "SceneImport/");
    EXPECT_EQ(cFileLocations::SceneImportScenesDirectory(), folder + "SceneImport/Show/Scenes/");
    EXPECT_EQ(QFileInfo(QDir(folder).absolutePath()).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_FALSE(folder.startsWith(mRoot.path()));
    EXPECT_EQ(cFileLocations::TempDirectory(), folder) << "one folder for the process's life";
    struct stat status = {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode)) << "a folder, not a link to one";
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(status.st_uid, ::geteuid());
}

TEST_F(FileLocationsTest, AnUnknownProgramTypeGetsTheTypelessFileAndATrace)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(5), Home("Kelvane/QRVV1.71/QRVPersistentData/Vantor/SurfaceHostName.dat"));
    EXPECT_EQ(cFileLocations::FirmwareHistoryFilePath(-1), Home("Kelvane/QRVV1.71/QRVPersistentData/Vantor/FirmwareHistory.dat"));
    EXPECT_EQ(logger.CountErrors("SurfaceHostNameFilePath called with unknown eTouchScreenAppType: 5"), 1);
    EXPECT_EQ(logger.CountErrors("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: -1"), 1);
}

} // namespace
