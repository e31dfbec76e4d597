#include "Surface/Core/ShowManagement/ExternalDeviceManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"
#include "tests/Surface/ShowManagement/HolderStandIn.h"
#include "tests/Surface/ShowManagement/MemberRoundTrip.h"
#include "tests/Surface/ShowManagement/StoreTargetStandIn.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <memory>
#include <string>

// The members that keep the remote controllers' targets, the rack's external devices and both
// sides' roles in a show.

namespace {

using cIPCtlr = cIPCtlrArchiverRestorer;

std::vector<UBYTE> DeviceRecord(UBYTE value)
{
    std::vector<UBYTE> record(27);
    for (size_t index = 0; index < record.size(); ++index)
        record[index] = UBYTE(index * 9);
    record[26] = value;
    return record;
}

class RemoteMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    std::string Rack(const char* name) const { return std::string(mShows.mRackDiscovery->GetUnitPrefix()) + name; }

    cShowFixture mShows;
};

TEST_F(RemoteMembersTest, EveryMemberBringsItsTargetBackAndAPartialRecallOnlyTheSurfaces)
{
    cHolderStandIn holder("Surface IP Ctlr Manager Holder");
    cStoreTargetStandIn devices(Rack("External Device Manager").c_str(), DeviceRecord(0));
    cStoreTargetStandIn rackRoles(Rack("Role Manager").c_str(), {1, 0, 0});
    cStoreTargetStandIn surfaceRole("Surface Role Manager", {1, 0});
    auto members = [&](cShowFileManager& manager) {
        sShowMembers set;
        set.mMainSet.push_back(std::make_unique<cIPCtlr>("Surface IP Controller Archiver Restorer", std::string(),
                                                         "Surface IP Ctlr Manager Holder", "Surface"));
        set.mMainSet.push_back(
            std::make_unique<cExternalDeviceManagerArchiverRestorer>(manager.Services().mRackDiscovery->GetUnitPrefix()));
        set.mMainSet.push_back(std::make_unique<cRoleManagerArchiverRestorer>(&manager));
        return set;
    };
    const std::vector<sMemberCase> cases = {
        // Kind 2, slot 3 and the first GPIO unit.
        {"remote controller target", true,
         [&](int value) {
             holder.mNames[35] = "remko-" + std::to_string(value);
             holder.mNames[48] = "10.0.0." + std::to_string(value);
         },
         [&] {
             const std::string number = holder.mNames[35].substr(6);
             return holder.mNames[48] == "10.0.0." + number ? std::stoi(number) : -1;
         }},
        {"external devices", false, [&](int value) { devices.mRecord = DeviceRecord(UBYTE(value)); },
         [&] { return devices.mRecord.size() == 27 ? int(devices.mRecord[26]) : -1; }},
        {"rack roles", false, [&](int value) { rackRoles.mRecord = {1, UBYTE(value), 7}; },
         [&] { return int(rackRoles.mRecord.at(1)); }},
        {"surface role", true, [&](int value) { surfaceRole.mRecord = {1, UBYTE(value)}; },
         [&] { return int(surfaceRole.mRecord.at(1)); }},
    };
    RunMemberRoundTrip(mShows, members, cases);

    const QString show = mShows.UserShows() + "Round Trip.tar.gz";
    const QStringList lines = StoredShowFile(show, "IPController/Surface_IPControllers.dat").split('\n');
    ASSERT_EQ(lines.size(), 58);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1 + 35], "remko-1");
    EXPECT_EQ(lines[1 + 48], "10.0.0.1");
    EXPECT_EQ(lines[1], "");
    QString record;
    for (UBYTE byte : DeviceRecord(1))
        record += QString::number(byte) + ',';
    EXPECT_EQ(StoredShowFile(show, "ExternalDeviceManager/ExternalDeviceManager.dat"), "1\n" + record + "\n");
    EXPECT_EQ(StoredShowFile(show, "RoleManager/StageBoxRoleManagerData.dat"), "1\n1,1,7,\n");
    EXPECT_EQ(StoredShowFile(show, "RoleManager/SurfaceRoleManagerData.dat"), "1\n1,1,\n");
}

// A refused device record leaves the show without the file and the store going on; a file that
// cannot be opened is traced in the member's words.
TEST_F(RemoteMembersTest, TheExternalDevicesRefusalStoresNoFileAndAnUnopenableFileIsTraced)
{
    cStoreTargetStandIn devices(Rack("External Device Manager").c_str(), DeviceRecord(0));
    cExternalDeviceManagerArchiverRestorer member(mShows.mRackDiscovery->GetUnitPrefix());
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.IsTargetFound());
    devices.mAnswer = cStoreTargetStandIn::ANSWER_FAIL;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(TreeFile("ExternalDeviceManager/ExternalDeviceManager.dat")));

    ASSERT_TRUE(QDir().mkpath(TreeFile("ExternalDeviceManager/ExternalDeviceManager.dat")));
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Unable to open file"));
    EXPECT_EQ(devices.mSets, 0);
}

TEST_F(RemoteMembersTest, AHolderWithoutTargetsGivesTwoAndFiftySixEmptyLines)
{
    cHolderStandIn holder("Surface IP Ctlr Manager Holder");
    cHolderStandIn stranger("Stranger");
    cIPCtlr member("Surface IP Controller Archiver Restorer", std::string(), "Surface IP Ctlr Manager Holder",
                   "Surface");
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.IsPartialRecallRestorer());
    holder.mAnswers = 55;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    // Another object's reply is no answer of the holder's.
    PostToObject(mShows.mSystem, member, M_REPLY_OK, {'x', 0}, stranger.GetHandle());
    EXPECT_FALSE(member.GetArchiveComplete());
    EXPECT_EQ(member.GetArchiveActivity(), 55u);
    EXPECT_FALSE(QFile::exists(TreeFile("IPController/Surface_IPControllers.dat")));

    holder.mAnswers = 1000;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.GetArchiveComplete());
    EXPECT_EQ(ReadMemberFile(TreeFile("IPController/Surface_IPControllers.dat")), "2\n" + QByteArray(56, '\n'));
}

TEST_F(RemoteMembersTest, AHolderThatStopsAnsweringFailsTheStoreInBoundedTime)
{
    cHolderStandIn holder("Surface IP Ctlr Manager Holder");
    holder.mAnswers = 55;
    mShows.Build([](cShowFileManager&) {
        sShowMembers set;
        set.mMainSet.push_back(std::make_unique<cIPCtlr>("Surface IP Controller Archiver Restorer", std::string(),
                                                         "Surface IP Ctlr Manager Holder", "Surface"));
        return set;
    });
    mShows.Command(cShowFileManager::CMD_ARCHIVE, UserKey("Stalled"));
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cShowFileManager::P_ARCHIVE_COMPLETE).empty(); }));
    EXPECT_EQ(mShows.LastByte(cShowFileManager::P_ARCHIVE_COMPLETE), cShowFileManager::ARCHIVE_STORE_FAILED);
    EXPECT_GT(mShows.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Surface IP Controller Archiver Restorer did not complete"), 0);
    EXPECT_FALSE(QFile::exists(mShows.UserShows() + "Stalled.tar.gz"));
}

TEST_F(RemoteMembersTest, AShowsTargetsReachTheHolderOnlyAsHostNamesOfItsVersion)
{
    cHolderStandIn holder("Surface IP Ctlr Manager Holder");
    cIPCtlr member("Surface IP Controller Archiver Restorer", std::string(), "Surface IP Ctlr Manager Holder",
                   "Surface");
    mShows.mSystem.DeliverAll();
    auto file = [](int version, int lines, const QByteArray& first) {
        QByteArray text = QByteArray::number(version) + '\n' + first + '\n';
        for (int line = 1; line < lines; ++line)
            text += "remta-" + QByteArray::number(line) + '\n';
        return text;
    };
    struct sCase
    {
        QByteArray mText;
        int mSets;
        const char* mFirst; // what slot 0 of kind 0 holds afterwards
        const char* mTrace;
    };
    const sCase cases[] = {
        {file(2, 56, "192.168.1.20"), 56, "192.168.1.20", nullptr},
        {file(1, 32, "remta-0"), 32, "remta-0", nullptr},
        {file(3, 56, "remta-0"), 0, "old", "Invalid IP Controller Version"},
        {file(2, 56, "a;reboot"), 55, "old", "Invalid IP Controller target 0,0 refused"},
        {file(2, 56, "a..b"), 55, "old", "refused"},
        {file(2, 56, "seventeen-chars-x"), 0, "old", "too long"},
        // Lines missing at the end name no target.
        {file(2, 10, ""), 56, "", nullptr},
    };
    for (const sCase& test : cases) {
        for (std::string& name : holder.mNames)
            name = "old";
        holder.mSets = 0;
        mShows.mSystem.Log().Clear();
        WriteMemberFile(TreeFile("IPController/Surface_IPControllers.dat"), test.mText);
        member.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        EXPECT_EQ(holder.mSets, test.mSets) << test.mText.left(30).constData();
        EXPECT_EQ(holder.mNames[0], test.mFirst) << test.mText.left(30).constData();
        if (test.mSets == 32)
            EXPECT_EQ(holder.mNames[32], "old");
        if (test.mTrace != nullptr)
            EXPECT_TRUE(mShows.mSystem.Log().HasError(test.mTrace)) << test.mTrace;
    }
}

// A refusal fails the archive, so the show is not stored; each record is written as it comes, so
// a refusal by the rack leaves no role file and a recall of that tree changes neither manager.
TEST_F(RemoteMembersTest, ARefusedRoleArchiveFailsAndWritesOnlyTheRecordsBeforeIt)
{
    cStoreTargetStandIn rackRoles(Rack("Role Manager").c_str(), {1, 4, 4});
    cStoreTargetStandIn surfaceRole("Surface Role Manager", {1, 2});
    mShows.Build([](cShowFileManager&) { return sShowMembers(); });
    cRoleManagerArchiverRestorer member(mShows.mManager.get());
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.IsRackRoleManagerFound());
    ASSERT_TRUE(member.IsSurfaceRoleManagerFound());
    const struct
    {
        cStoreTargetStandIn* mRefusing;
        bool mRackFile;
    } cases[] = {{&rackRoles, false}, {&surfaceRole, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mRackFile ? "surface refuses" : "rack refuses");
        QDir(TreeFile("RoleManager")).removeRecursively();
        rackRoles.mAnswer = surfaceRole.mAnswer = cStoreTargetStandIn::ANSWER_RECORD;
        test.mRefusing->mAnswer = cStoreTargetStandIn::ANSWER_FAIL;
        member.Archive(Tree());
        mShows.mSystem.DeliverAll();
        EXPECT_TRUE(member.GetArchiveComplete());
        EXPECT_TRUE(member.GetArchiveFailed());
        EXPECT_EQ(QFile::exists(TreeFile("RoleManager/StageBoxRoleManagerData.dat")), test.mRackFile);
        EXPECT_FALSE(QFile::exists(TreeFile("RoleManager/SurfaceRoleManagerData.dat")));
        if (!test.mRackFile) {
            member.Restore(Tree(), 10);
            mShows.mSystem.DeliverAll();
            EXPECT_EQ(rackRoles.mSets + surfaceRole.mSets, 0);
        }
    }
}

// A refusal that answers nothing the member asked is traced and goes no further: the lookups of
// the role managers still under way find them, and a later archive stores both records.
TEST_F(RemoteMembersTest, AStrayRefusalEndsNeitherTheRoleLookupNorAnArchive)
{
    cStoreTargetStandIn rackRoles(Rack("Role Manager").c_str(), {1, 4, 4});
    cStoreTargetStandIn surfaceRole("Surface Role Manager", {1, 2});
    mShows.Build([](cShowFileManager&) { return sShowMembers(); });
    cRoleManagerArchiverRestorer member(mShows.mManager.get());
    PostToObject(mShows.mSystem, member, M_REPLY_FAIL, {});
    EXPECT_TRUE(mShows.mSystem.Log().HasError("M_REPLY_FAIL, in State 0"));
    ASSERT_TRUE(member.IsRackRoleManagerFound());
    ASSERT_TRUE(member.IsSurfaceRoleManagerFound());

    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_TRUE(QFile::exists(TreeFile("RoleManager/StageBoxRoleManagerData.dat")));
    EXPECT_TRUE(QFile::exists(TreeFile("RoleManager/SurfaceRoleManagerData.dat")));
}

} // namespace
