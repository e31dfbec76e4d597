#include "Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/EastPageArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SouthConfigManagerArchiverRestorer.h"
#include "Surface/Core/SouthConfigManager.h"
#include "tests/Surface/ShowManagement/MemberRoundTrip.h"
#include "tests/Surface/ShowManagement/StoreTargetStandIn.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <string>

// The members that keep the surface's layout in a show: the bank switcher manager's settings,
// both screens' south panel views and the east panel pages.

namespace {

using cSouth = cSouthConfigManagerArchiverRestorer;

std::vector<UBYTE> BankRecord(UBYTE value)
{
    std::vector<UBYTE> record(cBankSwitcherManagerArchiverRestorer::kRecordLength, 0);
    record[0] = 3;
    record[5] = value;
    return record;
}

std::vector<UBYTE> SouthStatus(cSouthConfigManager& manager)
{
    cKVNetMessage message;
    manager.CreateStatusMessage(message);
    return PayloadOf(message);
}

class SurfaceLayoutMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    // The soft rotary control manager's two page parameters linked with the member, as the
    // system builder links them: synchronised towards the member, plain back.
    void LinkPages(cEastPageArchiverRestorer& member)
    {
        for (UWORD page : {0, 1}) {
            AddListener(mShows.mSystem, mRotaries, UWORD(0x1006 + page), member, UWORD(0x1000 + page), true);
            AddListener(mShows.mSystem, member, UWORD(0x1000 + page), mRotaries, UWORD(0x1006 + page), false);
        }
    }

    cShowFixture mShows;
    cRecordingNetObject mRotaries{"Soft Rotaries Control Manager", 8};
};

TEST_F(SurfaceLayoutMembersTest, EveryMemberBringsItsTargetBackAndAPartialRecallToo)
{
    cStoreTargetStandIn bankSwitcher("Bank Switcher Manager", BankRecord(0));
    cSouthConfigManager processing(cSouthConfigManager::kProcessingName, cSouthConfigManager::SOUTH_PROCESSING_SCREEN,
                                   mShows.Folder("Data"));
    cSouthConfigManager settings(cSouthConfigManager::kSettingsName, cSouthConfigManager::SOUTH_SETTINGS_SCREEN,
                                 mShows.Folder("Data"));
    cEastPageArchiverRestorer* eastPage = nullptr;
    auto members = [&](cShowFileManager&) {
        sShowMembers set;
        set.mMainSet.push_back(std::make_unique<cBankSwitcherManagerArchiverRestorer>());
        set.mMainSet.push_back(
            std::make_unique<cSouth>("South Processing Config Archive Restorer", cSouth::SOUTH_PROCESSING_SCREEN));
        set.mMainSet.push_back(
            std::make_unique<cSouth>("South Settings Config Archive Restorer", cSouth::SOUTH_SETTINGS_SCREEN));
        auto page = std::make_unique<cEastPageArchiverRestorer>();
        eastPage = page.get();
        set.mMainSet.push_back(std::move(page));
        return set;
    };
    auto setSouth = [&](cSouthConfigManager& manager, int value) {
        SendParameterBytes(mShows.mSystem, manager, PARAMETER_BASE, {2, 3, UBYTE(value), 5, 15});
    };
    auto getSouth = [&](cSouthConfigManager& manager) {
        const std::vector<UBYTE> status = SouthStatus(manager);
        return status.size() == 5 ? int(status[2]) : -1;
    };
    const std::vector<sMemberCase> cases = {
        {"bank switcher", true, [&](int value) { bankSwitcher.mRecord = BankRecord(UBYTE(value)); },
         [&] { return int(bankSwitcher.mRecord.at(5)); }},
        {"south processing", true, [&](int value) { setSouth(processing, value); }, [&] { return getSouth(processing); }},
        {"south settings", true, [&](int value) { setSouth(settings, value); }, [&] { return getSouth(settings); }},
        {"east page", true,
         [&](int value) { SendParameterBytes(mShows.mSystem, mRotaries, 0x1006, {UBYTE(value + 2)}); },
         [&] { return int(mRotaries.Value(6)) - 2; }},
    };
    RunMemberRoundTrip(mShows, members, cases, [&] { LinkPages(*eastPage); });

    const QString show = mShows.UserShows() + "Round Trip.tar.gz";
    EXPECT_EQ(StoredShowFile(show, "EastPage/EastPage.dat"), "1\n3\n0\n");
    EXPECT_EQ(StoredShowFile(show, "SouthConfig/SouthConfigProcessing.dat"), "1\n2,3,1,5,15,\n");
    EXPECT_EQ(StoredShowFile(show, "SouthConfig/SouthConfigSettings.dat"), "1\n2,3,1,5,15,\n");
    EXPECT_EQ(StoredShowFile(show, "BankSwitcher/BankSwitcher.dat"),
              "1\n3,0,0,0,0,1," + QString("0,").repeated(28) + "\n");
    // Every recall that found the file reset the freeze in the layers.
    EXPECT_EQ(bankSwitcher.mOther.size(), 2u);
}

TEST_F(SurfaceLayoutMembersTest, ARecordFileIsReadWithinItsFormAndTheFreezeIsResetOnceRead)
{
    cStoreTargetStandIn bankSwitcher("Bank Switcher Manager", BankRecord(7));
    cBankSwitcherManagerArchiverRestorer member;
    mShows.mSystem.DeliverAll();
    ASSERT_TRUE(member.IsTargetFound());
    const QString file = TreeFile("BankSwitcher/BankSwitcher.dat");
    struct sCase
    {
        const char* mText;
        std::vector<UBYTE> mRestored; // empty: nothing sent
        bool mTraced;
    };
    QByteArray longLine = "1\n";
    for (int byte = 0; byte < 35; ++byte)
        longLine += "1,";
    const sCase cases[] = {
        {"1\n3,1,2,\n", {3, 1, 2}, false},
        // What follows the last "," is not part of the record.
        {"1\n3,1,2", {3, 1}, false},
        {"1\n3,,x,300,\n", {3, 0, 0, 44}, false},
        {"2\n3,1,2,\n", {}, true},
        {"one\n3,1,2,\n", {}, true},
        {longLine.constData(), {}, true},
    };
    for (const sCase& test : cases) {
        WriteMemberFile(file, test.mText);
        bankSwitcher.mSets = 0;
        bankSwitcher.mOther.clear();
        bankSwitcher.mRecord.clear();
        mShows.mSystem.Log().Clear();
        member.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        EXPECT_EQ(bankSwitcher.mSets, test.mRestored.empty() ? 0 : 1) << test.mText;
        EXPECT_EQ(bankSwitcher.mRecord, test.mRestored) << test.mText;
        EXPECT_EQ(mShows.mSystem.Log().HasError("Invalid Version"), test.mTraced) << test.mText;
        // The freeze is reset after every file read, accepted or not.
        ASSERT_EQ(bankSwitcher.mOther.size(), 1u) << test.mText;
        EXPECT_EQ(bankSwitcher.mOther[0].mMethod, 0x1007);
        EXPECT_EQ(bankSwitcher.mOther[0].GetLength(), 0);
    }

    // No file: nothing at all.
    QFile::remove(file);
    bankSwitcher.mOther.clear();
    member.Restore(Tree(), 10);
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(bankSwitcher.mOther.empty());
}

TEST_F(SurfaceLayoutMembersTest, AnArchiveTakesOnlyItsTargetsAnswerToItsRequest)
{
    cStoreTargetStandIn south("South Settings Config Manager", {2, 3, 2, 5, 15});
    cStoreTargetStandIn stranger("Stranger", {2, 9});
    cSouth member("South Settings Config Archive Restorer", cSouth::SOUTH_SETTINGS_SCREEN);
    mShows.mSystem.DeliverAll();
    const QString file = TreeFile("SouthConfig/SouthConfigSettings.dat");

    south.mAnswer = cStoreTargetStandIn::ANSWER_NOTHING;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_FALSE(member.GetArchiveComplete());
    // Another object's answer is no record of this member's.
    PostToObject(mShows.mSystem, member, M_REPLY_OK, {2, 9}, stranger.GetHandle());
    EXPECT_FALSE(member.GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(file));

    // A refusal stores the show without the file.
    south.mAnswer = cStoreTargetStandIn::ANSWER_FAIL;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Archive Failure"));
    EXPECT_FALSE(QFile::exists(file));

    south.mAnswer = cStoreTargetStandIn::ANSWER_RECORD;
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_EQ(ReadMemberFile(file), "1\n2,3,2,5,15,\n");

    // A record longer than the object's form is not written.
    south.mRecord.assign(cSouth::kMaximumRecordLength + 1, 1);
    member.Archive(Tree());
    mShows.mSystem.DeliverAll();
    EXPECT_TRUE(member.GetArchiveFailed());
    EXPECT_EQ(ReadMemberFile(file), "1\n2,3,2,5,15,\n");
}

TEST_F(SurfaceLayoutMembersTest, AMemberWithoutItsTargetCompletesAtOnceWithoutAFile)
{
    cBankSwitcherManagerArchiverRestorer member;
    mShows.mSystem.DeliverAll();
    EXPECT_FALSE(member.IsTargetFound());
    member.Archive(Tree());
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("cBankSwitcherManagerArchiverRestorer::Seek Failed / Incomplete."));
    EXPECT_FALSE(QDir(TreeFile("BankSwitcher")).exists());
}

TEST_F(SurfaceLayoutMembersTest, TheEastPagesFollowTheSurfaceAndOnlyChangedPagesAreInformed)
{
    cEastPageArchiverRestorer member;
    LinkPages(member);
    SendParameterBytes(mShows.mSystem, mRotaries, 0x1006, {3});
    SendParameterBytes(mShows.mSystem, mRotaries, 0x1007, {2});
    EXPECT_EQ(member.GetProcessingEastPage(), 3);
    EXPECT_EQ(member.GetSettingsEastPage(), 2);
    member.Archive(Tree());
    EXPECT_EQ(ReadMemberFile(TreeFile("EastPage/EastPage.dat")), "1\n3\n2\n");

    struct sCase
    {
        const char* mText;
        std::vector<std::pair<UWORD, UBYTE>> mInformed;
    };
    const sCase cases[] = {
        {"1\n3\n0\n", {{0x1007, 0}}},
        {"0\n4\n2\n", {{0x1006, 4}}},
        {"2\n4\n0\n", {}},
        {"1\n3\n2", {}},
        {"1\n123456789012\n0\n", {}},
    };
    for (const sCase& test : cases) {
        SendParameterBytes(mShows.mSystem, mRotaries, 0x1006, {3});
        SendParameterBytes(mShows.mSystem, mRotaries, 0x1007, {2});
        mRotaries.ClearReceived();
        WriteMemberFile(TreeFile("EastPage/EastPage.dat"), test.mText);
        member.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        std::vector<std::pair<UWORD, UBYTE>> informed;
        for (const cKVNetMessage& message : mRotaries.Received())
            informed.emplace_back(message.mMethod, message.GetDataBufferUBYTE(0));
        EXPECT_EQ(informed, test.mInformed) << test.mText;
    }
}

} // namespace
