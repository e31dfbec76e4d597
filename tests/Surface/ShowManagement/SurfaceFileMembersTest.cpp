#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/ShowManagement/CustomMeteringArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreferencesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/QuickNameArchiverRestorer.h"
#include "tests/Surface/ShowManagement/MemberRoundTrip.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <memory>

// The members that carry the surface's own settings files: custom meters, quick names,
// preferences and the external screen.

namespace {

// The surface's settings owners over a scratch data folder, as the surface root wires them.
class SurfaceFileMembersTest : public ::testing::Test
{
protected:
    SurfaceFileMembersTest()
    {
        mFiles.mCustomMetersDirectory = Data("CustomMetering/");
        mFiles.mQuickNameDirectory = Data("QuickName/");
        mFiles.mPreferencesFilePath = mPreferences.GetFilePath();
        mFiles.mExternalAppTypePath = mScreenFiles.mAppTypePath;
        mFiles.mVGAViewportPositionPath = mScreenFiles.mViewportOffsetPath;
        mFiles.mLoadCustomMetering = [this](const QDir& folder) { mMeters.LoadFromShowFile(folder); };
        mFiles.mLoadQuickNames = [this](const QDir& folder) { mQuickNames.LoadFromShowFile(folder); };
        mFiles.mLoadPreferences = [this](QTextStream& stream) { mPreferences.LoadFromShowFile(stream); };
        mFiles.mReloadExternalScreen = [this] {
            ++mReloads;
            mScreen.ReloadVGAViewportOffsetAndAppType();
        };
    }

    void RemoveLiveMeters(std::initializer_list<int> numbers) const
    {
        for (int number : numbers)
            ASSERT_TRUE(
                QFile::remove(mFiles.mCustomMetersDirectory + cCustomMeteringArchiverRestorer::FileName(number)));
    }
    QString Data(const QString& relative) const { return mShows.Folder("Data/" + relative); }
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    static cExternalScreenNetObject::sFiles ScreenFiles(const QString& data)
    {
        cExternalScreenNetObject::sFiles files;
        files.mViewportOffsetPath = data + "VGAPosition";
        files.mAppTypePath = data + "ExternalAppSetting.dat";
        files.mMonitorConnectedFlagPath = data + "no-monitor";
        return files;
    }

    cShowFixture mShows;
    cCustomMeteringManager mMeters{Data("CustomMetering")};
    cQuickNameManager mQuickNames{Data("QuickName")};
    cPreferencesManager mPreferences{Data("Preferences")};
    cExternalScreenNetObject::sFiles mScreenFiles = ScreenFiles(Data(""));
    cExternalScreenNetObject mScreen{mScreenFiles};
    sSurfaceShowFiles mFiles;
    int mReloads = 0;
};

TEST_F(SurfaceFileMembersTest, EveryMemberBringsItsFileBackAndAPartialRecallToo)
{
    auto members = [&](cShowFileManager&) {
        sShowMembers set;
        set.mMainSet.push_back(std::make_unique<cCustomMeteringArchiverRestorer>(mFiles));
        set.mMainSet.push_back(std::make_unique<cQuickNameArchiverRestorer>(mFiles));
        set.mMainSet.push_back(std::make_unique<cPreferencesArchiverRestorer>(mFiles));
        set.mMainSet.push_back(std::make_unique<cExternalScreenArchiverRestorer>(mFiles));
        return set;
    };
    const std::vector<sMemberCase> cases = {
        {"custom metering", true,
         // One row of one strip: input number value.
         [&](int value) { SendParameterBytes(mShows.mSystem, mMeters, 0x1000, {1, 1, 1, UBYTE(value)}); },
         [&] {
             const cCustomMeteringManager::tSetup& setup = mMeters.GetSetup(0);
             return setup.size() == 1 && setup[0].size() == 1 ? int(setup[0][0].mChannelStripTypeNumber) : -1;
         }},
        {"quick names", true,
         [&](int value) { SendParameterBytes(mShows.mSystem, mQuickNames, 0x1000, {'Q', UBYTE('0' + value)}); },
         [&] { return mQuickNames.GetName(0).mid(1).toInt(); }},
        {"preferences", true,
         [&](int value) { SendParameterBytes(mShows.mSystem, mPreferences, 0x1000, {UBYTE(value - 1)}); },
         [&] { return mPreferences.GetValue(0x1000) + 1; }},
        {"external screen", true, [&](int value) { mScreen.SetVGAViewportOffsetAndAppType(UBYTE(value - 1), 0); },
         [&] { return mScreen.GetViewportOffset() + 1; }},
    };
    // Layouts 2 and 4 were never made.
    RemoveLiveMeters({2, 4});
    RunMemberRoundTrip(mShows, members, cases);

    const QString show = mShows.UserShows() + "Round Trip.tar.gz";
    // The show holds the live files as they were stored, which the last recall brought back.
    EXPECT_EQ(StoredShowFile(show, "QuickName/ChannelQuickName.dat").toLatin1(),
              ReadMemberFile(Data("QuickName/ChannelQuickName.dat")));
    EXPECT_EQ(StoredShowFile(show, "CustomMetering/Custom2.dat"), "ABSENT");
    EXPECT_NE(StoredShowFile(show, "CustomMetering/Custom1.dat"), "ABSENT");
    EXPECT_NE(StoredShowFile(show, "Preferences/Preferences.dat"), "ABSENT");
    EXPECT_EQ(StoredShowFile(show, "ExternalScreen/ExternalScreenVGAOffset.dat").toLatin1(),
              ReadMemberFile(mScreenFiles.mViewportOffsetPath));
    EXPECT_EQ(mReloads, 2);
}

TEST_F(SurfaceFileMembersTest, OnlyTheLiveFilesPresentAreArchived)
{
    QFile::remove(mFiles.mPreferencesFilePath);
    RemoveLiveMeters({2, 4});
    cCustomMeteringArchiverRestorer(mFiles).Archive(Tree());
    cPreferencesArchiverRestorer preferences(mFiles);
    preferences.Archive(Tree());
    EXPECT_EQ(QDir(TreeFile("CustomMetering")).entryList(QDir::Files),
              QStringList({"Custom1.dat", "Custom3.dat"}));
    EXPECT_FALSE(QFile::exists(TreeFile("Preferences/Preferences.dat")));
    // A show without preferences leaves them as they are.
    SendParameterBytes(mShows.mSystem, mPreferences, 0x1000, {1});
    preferences.Restore(Tree(), 10);
    EXPECT_EQ(mPreferences.GetValue(0x1000), 1);
}

TEST_F(SurfaceFileMembersTest, TheExternalScreensLiveFilesAreReplacedOnlyByWholeCopies)
{
    ASSERT_TRUE(mScreen.SetVGAViewportOffsetAndAppType(1, 3));
    const QByteArray liveAppType = ReadMemberFile(mScreenFiles.mAppTypePath);
    cExternalScreenArchiverRestorer member(mFiles);

    // A show with only the offset replaces only the offset; the screen rereads both.
    WriteMemberFile(TreeFile("ExternalScreen/ExternalScreenVGAOffset.dat"), ReadMemberFile(mScreenFiles.mViewportOffsetPath));
    ASSERT_TRUE(mScreen.SetVGAViewportOffsetAndAppType(0, 3));
    member.Restore(Tree(), 10);
    EXPECT_EQ(mScreen.GetViewportOffset(), 1);
    EXPECT_EQ(mScreen.GetAppType(), 3);
    EXPECT_EQ(mReloads, 1);

    // A copy that cannot be put in place leaves the live file whole, and the other is still done.
    WriteMemberFile(TreeFile("ExternalScreen/ExternalScreenAppType.dat"),
              QByteArray(int(cExternalScreenArchiverRestorer::kMaximumFileSize) + 1, '1'));
    ASSERT_TRUE(mScreen.SetVGAViewportOffsetAndAppType(0, 3));
    member.Restore(Tree(), 10);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Unable to copy External App Type file"));
    EXPECT_EQ(ReadMemberFile(mScreenFiles.mAppTypePath), liveAppType);
    EXPECT_EQ(mScreen.GetViewportOffset(), 1);

    sSurfaceShowFiles unwritable = mFiles;
    unwritable.mExternalAppTypePath = Data("no such folder/ExternalAppSetting.dat");
    WriteMemberFile(TreeFile("ExternalScreen/ExternalScreenAppType.dat"), "2\n");
    mShows.mSystem.Log().Clear();
    cExternalScreenArchiverRestorer(unwritable).Restore(Tree(), 10);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Unable to copy External App Type file"));
    EXPECT_EQ(mReloads, 3);

    // A live file that cannot be removed (here a folder that holds a file) stays and the show's
    // copy is not applied; the offset is still handled.
    sSurfaceShowFiles stuck = mFiles;
    stuck.mExternalAppTypePath = Data("stuck");
    WriteMemberFile(Data("stuck/kept"), "kept");
    mShows.mSystem.Log().Clear();
    ASSERT_TRUE(mScreen.SetVGAViewportOffsetAndAppType(0, 3));
    cExternalScreenArchiverRestorer(stuck).Restore(Tree(), 10);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Unable to remove existing External App Type file"));
    EXPECT_FALSE(mShows.mSystem.Log().HasError("Unable to copy External App Type file"));
    EXPECT_EQ(ReadMemberFile(Data("stuck/kept")), "kept");
    EXPECT_FALSE(QFile::exists(Data("stuck.new")));
    EXPECT_EQ(mScreen.GetViewportOffset(), 1);
}

} // namespace
