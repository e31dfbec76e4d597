#include "Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/VirtualSoundCheckArchiverRestorer.h"
#include "tests/Surface/ShowManagement/MemberRoundTrip.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The members that keep the rack's virtual soundcheck mode and MIDI channel in a show.

namespace {

class RackSettingsMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    // The channel mapper's mode linked with the member as the system builder links them.
    void LinkMode(cVirtualSoundCheckArchiverRestorer& member)
    {
        AddListener(mShows.mSystem, mChannelMapper, 0x1086, member, 0x1000, true);
        AddListener(mShows.mSystem, member, 0x1000, mChannelMapper, 0x1086, false);
    }
    // The channel mapper's mode as last informed to it.
    int Mode() const { return mChannelMapper.Value(0x86); }

    cShowFixture mShows;
    cRecordingNetObject mChannelMapper{"Channel Mapper", 0x87};
};

TEST_F(RackSettingsMembersTest, BothComeBackWithAFullRecallOnly)
{
    cVirtualSoundCheckArchiverRestorer* soundCheck = nullptr;
    auto members = [&](cShowFileManager& manager) {
        sShowMembers set;
        auto member = std::make_unique<cVirtualSoundCheckArchiverRestorer>(std::string());
        soundCheck = member.get();
        set.mMainSet.push_back(std::move(member));
        set.mMainSet.push_back(std::make_unique<cMIDISettingsArchiverRestorer>(*manager.Services().mRackDiscovery));
        return set;
    };
    const std::vector<sMemberCase> cases = {
        {"virtual soundcheck", false,
         [&](int value) { SendParameterBytes(mShows.mSystem, mChannelMapper, 0x1086, {UBYTE(value)}); },
         [&] { return Mode(); }},
        {"MIDI channel", false, [&](int value) { mShows.mRackDiscovery->SetMIDIChannelNumber(UBYTE(value + 9)); },
         [&] { return mShows.mRackDiscovery->GetMIDIChannelNumber() - 9; }},
    };
    RunMemberRoundTrip(mShows, members, cases, [&] { LinkMode(*soundCheck); });

    const QString show = mShows.UserShows() + "Round Trip.tar.gz";
    EXPECT_EQ(StoredShowFile(show, "VirtualSoundCheck/VirtualSoundCheck.dat"), "1\n1\n");
    EXPECT_EQ(StoredShowFile(show, "MIDI/MIDISettings.dat"), "2\n10\n");
}

TEST_F(RackSettingsMembersTest, TheSoundCheckModeIsOffForAShowWithoutItAndKeptForAnUnknownVersion)
{
    cVirtualSoundCheckArchiverRestorer member{std::string()};
    LinkMode(member);
    struct sCase
    {
        const char* mText; // null: no file
        int mMode;
        bool mTraced;
    };
    const sCase cases[] = {
        {nullptr, 0, false},
        {"1\n2\n", 2, false},
        {"2\n1\n", 2, true},
        {"1\n123456789012\n", 2, true},
    };
    for (const sCase& test : cases) {
        SendParameterBytes(mShows.mSystem, mChannelMapper, 0x1086, {2});
        mShows.mSystem.Log().Clear();
        const QString file = TreeFile("VirtualSoundCheck/VirtualSoundCheck.dat");
        QFile::remove(file);
        if (test.mText != nullptr)
            WriteMemberFile(file, test.mText);
        member.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        EXPECT_EQ(Mode(), test.mMode) << (test.mText ? test.mText : "no file");
        EXPECT_EQ(mShows.mSystem.Log().HasError("Invalid Revavir AzaviVezuz Version"), test.mTraced);
    }
}

TEST_F(RackSettingsMembersTest, TheMIDIChannelFollowsTheFilesVersion)
{
    cMIDISettingsArchiverRestorer member(*mShows.mRackDiscovery);
    struct sCase
    {
        const char* mText; // null: no file
        int mChannel;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"2\n12\n", 12, nullptr},
        {"1\n12\n", 0, nullptr},
        {"1\n7", 7, nullptr},
        {"3\n4\n", 5, nullptr},
        {nullptr, 5, "Could not open file"},
        {"2\n123456789012\n", 5, "Invalid MIDI Settings Version"},
    };
    for (const sCase& test : cases) {
        mShows.mRackDiscovery->SetMIDIChannelNumber(5);
        mShows.mSystem.Log().Clear();
        const QString file = TreeFile("MIDI/MIDISettings.dat");
        QFile::remove(file);
        if (test.mText != nullptr)
            WriteMemberFile(file, test.mText);
        member.Restore(Tree(), 10);
        EXPECT_EQ(mShows.mRackDiscovery->GetMIDIChannelNumber(), test.mChannel) << (test.mText ? test.mText : "none");
        if (test.mTrace != nullptr)
            EXPECT_TRUE(mShows.mSystem.Log().HasError(test.mTrace)) << test.mTrace;
        else
            EXPECT_FALSE(mShows.mSystem.Log().HasErrorEvents()) << test.mText;
    }
}

} // namespace
