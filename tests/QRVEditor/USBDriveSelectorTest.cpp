#include "QRVEditor/USBDriveSelector.h"

#include "QRVEditor/FileLocations.h"

#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

class USBDriveSelectorTest : public EditorSettingsFixture
{
};

TEST_F(USBDriveSelectorTest, WithoutAChosenFolderTheDriveIsTheHomeFolderUnplugged)
{
    cUSBDriveSelector selector;
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");

    cKVNetTestSystem system;
    cUSBHotPlugFileManager manager(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory());
    EXPECT_EQ(manager.GetUSBDriveDirectory(), cFileLocations::USBDriveDirectory());
    EXPECT_TRUE(manager.IsPolling());
}

TEST_F(USBDriveSelectorTest, AChosenFolderIsWatchedUntilItGoes)
{
    const QString folder = mFolder.path() + "/stick";
    ASSERT_TRUE(QDir().mkpath(folder));
    cKVNetTestSystem system;
    cUSBHotPlugFileManager manager(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory());
    QSignalSpy reports(&manager, &cUSBHotPlugFileManager::USBHotplugChanged);

    cUSBDriveSelector selector;
    QSignalSpy changes(&selector, &cUSBDriveSelector::currentDriveChanged);
    selector.setUSBLocation(QUrl::fromLocalFile(folder));
    manager.SetUSBFileLocations(folder, folder);
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.currentDrivePath(), folder);
    EXPECT_EQ(manager.GetUSBDriveDirectory(), folder + "/");
    EXPECT_FALSE(manager.IsUSBPresent()) << "absent until the next poll";
    QTRY_VERIFY_WITH_TIMEOUT(manager.IsUSBPresent(), 1500);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(selector.currentDrivePath(), folder + " (Unplugged)");
    QTRY_VERIFY_WITH_TIMEOUT(!manager.IsUSBPresent(), 1500);
    ASSERT_EQ(reports.count(), 2);
    EXPECT_FALSE(reports.last().first().toBool());

    cUSBDriveSelector later;
    EXPECT_EQ(later.currentDrive(), QUrl::fromLocalFile(folder)) << "every read goes to the setting";
    later.setUSBLocation(QUrl(QStringLiteral("http://example.com/stick")));
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(system.Log().CountErrors("is not a local folder"), 1);
}

// A folder that cannot be stored is not taken: the page is told why, nothing says the drive
// changed, and the next choice that is stored clears the message.
TEST_F(USBDriveSelectorTest, AChoiceThatCannotBeStoredChangesNothingAndIsTold)
{
    const QString folder = mFolder.path() + "/stick";
    ASSERT_TRUE(QDir().mkpath(folder));
    cUSBDriveSelector selector;
    QSignalSpy changes(&selector, &cUSBDriveSelector::currentDriveChanged);
    QSignalSpy errors(&selector, &cUSBDriveSelector::settingsErrorChanged);
    ASSERT_TRUE(QDir().mkpath(QSettings().fileName()));

    EXPECT_FALSE(selector.setUSBLocation(QUrl::fromLocalFile(folder)));
    EXPECT_EQ(selector.settingsError(),
              "The change was not saved: the settings file " + QSettings().fileName() + " cannot be written.");
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");

    ASSERT_TRUE(QDir(QSettings().fileName()).removeRecursively());
    EXPECT_TRUE(selector.setUSBLocation(QUrl::fromLocalFile(folder)));
    EXPECT_TRUE(selector.settingsError().isEmpty());
    EXPECT_EQ(errors.count(), 2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(selector.currentDrivePath(), folder);
}

} // namespace
