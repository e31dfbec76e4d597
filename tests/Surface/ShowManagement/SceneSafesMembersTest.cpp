#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/ShowManagement/StageBoxSceneSafesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceSceneSafesArchiverRestorer.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <string>

// The twelve members that keep both sides' global and role scene safes in a show.

namespace {

// A scene safe manager of the rack (nine parts) or the surface (one): it answers a request for
// its record, unless told to stay silent, and keeps every record part it is sent.
class cSafeManagerStandIn : public cNetObject
{
public:
    cSafeManagerStandIn(const std::string& name, bool rack) : cNetObject(name.c_str(), 0, false, false), mRack(rack)
    {
        mRackSafes.mInput[3].mMute = true;
        mSurfaceSafes.mOther.mSurfaceIllumination = true;
    }
    ~cSafeManagerStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_SET_CURRENT_STORE) {
            mSets.push_back(message);
            return;
        }
        if (message.mMethod != M_ALL_GET_CURRENT_STORE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mRequests;
        if (!mSilent)
            Answer(message.mSource, mRack ? 9 : 1);
    }

    // Sends the first parts of the record to the member.
    void Answer(UWORD member, int parts)
    {
        for (int part = 0; part < parts; ++part) {
            cKVNetMessage reply = Part(part);
            reply.mConnectionId = LOCAL_CONNECTION_ID;
            reply.mDestination = member;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            SyscallSendMessage(reply);
        }
    }

    cKVNetMessage Part(int part) const
    {
        cKVNetMessage message(1);
        message.SetDataBufferUBYTE(1, 0);
        if (!mRack) {
            message.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength() + 1));
            message.SetDataBufferUBYTE(1, 0);
            int offset = 1;
            mSurfaceSafes.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
            return message;
        }
        using tAdd = void (cStageBoxSceneSafesOrRecallFilter::*)(cKVNetMessage&) const;
        const tAdd parts[] = {
            nullptr,
            &cStageBoxSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
            &cStageBoxSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
        };
        if (parts[part] != nullptr)
            (mRackSafes.*parts[part])(message);
        return message;
    }

    bool mRack;
    bool mSilent = false;
    int mRequests = 0;
    std::vector<cKVNetMessage> mSets;
    cStageBoxSceneSafesOrRecallFilter mRackSafes;
    cSurfaceSceneSafesOrRecallFilter mSurfaceSafes;
};

class SceneSafesMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString SafesFile(const char* name) const { return mShows.Folder(QString("Show/SceneSafes/") + name); }

    cShowFixture mShows;
};

TEST_F(SceneSafesMembersTest, TheRacksRecordIsWrittenOnlyOnceAllNinePartsAreIn)
{
    cSafeManagerStandIn manager("Scene safe manager", true);
    manager.mSilent = true;
    cStageBoxSceneSafesArchiverRestorer member("StageBox Scene Safe Archiver Restorer", "Scene safe manager",
                                               "StageBoxSceneSafes.dat");
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.IsTargetFound());

    // A reply nobody asked for is no part of a record.
    manager.Answer(member.GetHandle(), 1);
    mShows.mSystem.DeliverAll();
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_EQ(manager.mRequests, 1);
    manager.Answer(member.GetHandle(), 8);
    mShows.mSystem.DeliverAll();
    EXPECT_FALSE(member.GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(SafesFile("StageBoxSceneSafes.dat")));
    // The ninth (the mixer configuration) comes.
    cKVNetMessage last = manager.Part(8);
    last.mConnectionId = LOCAL_CONNECTION_ID;
    last.mDestination = member.GetHandle();
    last.mSource = manager.GetHandle();
    last.mMethod = M_REPLY_OK;
    SyscallSendMessage(last);
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    QFile file(SafesFile("StageBoxSceneSafes.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 2);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);
    file.close();

    // Restored: the version, then the eight parts as the manager gave them.
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    ASSERT_EQ(manager.mSets.size(), 9u);
    EXPECT_EQ(manager.mSets[0].GetLength(), 1);
    EXPECT_EQ(manager.mSets[0].GetDataBufferUBYTE(0), 1);
    for (int part = 1; part < 9; ++part)
        EXPECT_EQ(PayloadOf(manager.mSets[size_t(part)]), PayloadOf(manager.Part(part))) << part;

    // A file of another version sends nothing.
    QByteArray other = bytes;
    other[0] = 2;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(other);
    file.close();
    manager.mSets.clear();
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(manager.mSets.empty());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Invalid StageBox Global Scene Safes Version: 2"));
}

TEST_F(SceneSafesMembersTest, TheSurfacesRecordIsOneMessageAndARefusalFailsTheMember)
{
    cSafeManagerStandIn manager("Surface Scene Safe Manager", false);
    cSurfaceSceneSafesArchiverRestorer member("Surface Scene Safe Archiver Restorer", "Surface Scene Safe Manager",
                                              "SurfaceSceneSafes.dat");
    mShows.mSystem.DeliverAll();
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.GetArchiveComplete());
    EXPECT_TRUE(member.GetSafes().mOther.mSurfaceIllumination);
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    ASSERT_EQ(manager.mSets.size(), 1u);
    EXPECT_EQ(manager.mSets[0].GetLength(), cSurfaceSceneSafesOrRecallFilter::GetMessageLength() + 1);
    EXPECT_EQ(PayloadOf(manager.mSets[0]), PayloadOf(manager.Part(0)));

    // Without a file (shows of older versions) nothing is sent, and nothing traced.
    ASSERT_TRUE(QFile::remove(SafesFile("SurfaceSceneSafes.dat")));
    manager.mSets.clear();
    mShows.mSystem.Log().Clear();
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(manager.mSets.empty());
    EXPECT_EQ(mShows.mSystem.Log().ErrorCount(), 0);

    // The manager refuses: complete, failed, no file.
    manager.mSilent = true;
    member.Archive(Tree());
    cKVNetMessage refusal(0);
    refusal.mConnectionId = LOCAL_CONNECTION_ID;
    refusal.mDestination = member.GetHandle();
    refusal.mSource = manager.GetHandle();
    refusal.mMethod = M_REPLY_FAIL;
    SyscallSendMessage(refusal);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_TRUE(member.GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(SafesFile("SurfaceSceneSafes.dat")));

    // A refusal with no archive waiting is only told.
    mShows.mSystem.Log().Clear();
    SyscallSendMessage(refusal);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(mShows.mSystem.Log().HasError("M_REPLY_FAIL, in State 0"));
    EXPECT_TRUE(member.GetArchiveComplete());
    // It went no further: the member still has its manager and archives again.
    manager.mSilent = false;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_TRUE(QFile::exists(SafesFile("SurfaceSceneSafes.dat")));
}

TEST_F(SceneSafesMembersTest, AShowHoldsTwelveSafesFilesAndAPartialRecallRestoresTheSurfaces)
{
    std::vector<std::unique_ptr<cSafeManagerStandIn>> managers;
    managers.push_back(std::make_unique<cSafeManagerStandIn>("Scene safe manager", true));
    managers.push_back(std::make_unique<cSafeManagerStandIn>("Surface Scene Safe Manager", false));
    for (int role = 1; role <= 5; ++role) {
        managers.push_back(std::make_unique<cSafeManagerStandIn>("Role Scene Safe Manager " + std::to_string(role), true));
        managers.push_back(
            std::make_unique<cSafeManagerStandIn>("Surface Role Scene Safe Manager " + std::to_string(role), false));
    }
    mShows.Build();
    mShows.Command(cShowFileManager::CMD_ARCHIVE, UserKey("Safes"));
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cShowFileManager::P_ARCHIVE_COMPLETE).empty(); }));
    ASSERT_EQ(mShows.LastByte(cShowFileManager::P_ARCHIVE_COMPLETE), cShowFileManager::ARCHIVE_STORED);
    for (const auto& manager : managers)
        EXPECT_EQ(manager->mRequests, 1) << manager->GetName();

    const QString tree = mShows.Folder("Unpacked");
    ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + "Safes.tar.gz", tree, sArchiveExtractLimits::ForShow()));
    QStringList files = QDir(tree + "/Show/SceneSafes").entryList(QDir::Files);
    files.sort();
    QStringList expected = {"StageBoxSceneSafes.dat", "SurfaceSceneSafes.dat"};
    for (int file = 0; file < 5; ++file)
        expected << QString("StageBoxRoleSceneSafes%1.dat").arg(file) << QString("SurfaceRoleSceneSafes%1.dat").arg(file);
    expected.sort();
    EXPECT_EQ(files, expected);

    mShows.mClient.ClearReceived();
    mShows.Recall(UserKey("Safes"), false, true);
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cShowFileManager::P_RECALL_COMPLETED).empty(); }));
    for (const auto& manager : managers)
        EXPECT_EQ(manager->mSets.size(), manager->mRack ? 0u : 1u) << manager->GetName();
}

} // namespace
