#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/RKBoxFileSettings.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/support/KVNetTestSystem.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The rack side the program builds keeps its storage and its scenes where the file locations
// say, so that a jumper-0 start clears what the rack reads and nothing else; in a test, all of it
// lies in the folder the test chose.
TEST(RKBoxFileSettingsTest, TheRackBuiltFromTheFileLocationsKeepsItsFilesThere)
{
    QTemporaryDir folder;
    cFileLocations::SetRootDirectory(folder.path());
    const QString data = folder.path() + "/Library/Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/";
    EXPECT_EQ(cFileLocations::DataDirectory(), data);
    const QString persistent =
        folder.path() + "/Library/Application Support/Kelvane/Kelvane/QRVV1.71/QRVPersistentData/Vantor/";

    const sRKBoxSettings settings = RKBoxFileSettings();
    EXPECT_EQ(settings.mDataDirectory, data);
    EXPECT_EQ(settings.mAudioCoreSRAMFilePath, data + "SRAM/Audio Core SRAM");
    EXPECT_EQ(settings.mStageBoxScenesDirectory, data + "Scenes/StageBox/");
    EXPECT_EQ(settings.mUserProfilesDirectory, persistent + "UserProfiles/");
    EXPECT_EQ(settings.mLastRecalledShowFilePath, data + "StageBoxLastShowRecalled.dat");
    EXPECT_EQ(settings.mJumpers, (std::array<UBYTE, kNumberOfRackJumpers>{}));
    EXPECT_FALSE(settings.mOpenDevice);

    {
        cKVNetTestSystem system;
        cRackTestApplication application;
        application.mSettings = settings;
        auto root = std::make_unique<cRKBox>(application);
        EXPECT_EQ(root->GetBootStatus(), 0);
        EXPECT_TRUE(QFile::exists(settings.mAudioCoreSRAMFilePath));
        EXPECT_EQ(cSceneFolders::StageBoxScenesDirectory(), settings.mStageBoxScenesDirectory);
        EXPECT_EQ(cSceneFolders::ScenesDirectory(), cFileLocations::ScenesDirectory());
        root->DestroyTCPMIDIServerThread();
        gRegistryRouter->MessagesPollLock();
        root.reset();
        gRegistryRouter->MessagesPollUnLock();
        cSceneFolders::SetRoots(QString(), QString());
    }

    cFileLocations::SetRootDirectory(QString());
    EXPECT_FALSE(cFileLocations::DataDirectory().startsWith(folder.path()));
}

TEST(RKBoxFileSettingsTest, TheAdministratorsDefaultPasswordIsAnApplicationSettingBlankUnlessSet)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    EXPECT_TRUE(RKBoxFileSettings().mAdminDefaultPassword.isEmpty());
    QSettings().setValue(kAdminDefaultPasswordKey, "front-of-house");
    EXPECT_EQ(RKBoxFileSettings().mAdminDefaultPassword, "front-of-house");
    QSettings().remove(kAdminDefaultPasswordKey);
}

} // namespace
