#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "tests/Surface/ShowManagement/OptionMembersFixture.h"

#include <QFile>

// The members that mirror the rack's holders through links: the preamp options, gain tracking
// with its refit to a new mixer configuration, and the follow-pan list.

namespace {

QByteArray FlagFile(const char* version, int count, const QByteArray& flag = "false")
{
    QByteArray file = QByteArray(version) + "\n";
    for (int line = 0; line < count; ++line)
        file += flag + "\n";
    return file;
}

void StoreConfiguration(cStageBoxDiscoveryObjectBase& discovery, std::initializer_list<UBYTE> fields)
{
    cKVNetMessage configuration(12);
    int offset = 0;
    for (UBYTE field : fields)
        configuration.SetDataBufferUBYTE(field, offset++);
    ASSERT_TRUE(discovery.StoreMixerConfiguration(configuration));
}

TEST_F(OptionMembersTest, ThePreampMemberArchivesTheRacksValuesAndRestoresOnlyExactTrue)
{
    cRackObjectStandIn& manager = Rack("PreAmp Option Manager");
    manager.SetFlag(4, true);
    cPreAmpOptionArchiverRestorer member("");
    mShows.Settle();
    EXPECT_TRUE(member.GetFlag(4));
    member.Archive(Tree());
    const QList<QByteArray> lines = ReadTreeFile("PreAmpOption/PreAmpOption.dat").split('\n');
    ASSERT_EQ(lines.size(), 130);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[5], "true");
    EXPECT_EQ(lines.count("true"), 1);

    const struct
    {
        const char* mCase;
        QByteArray mFile;
        bool mSent;
    } cases[] = {
        {"another version", FlagFile("2", 128, "true"), false},
        {"a line past the bound", FlagFile("1", 3) + QByteArray(300, 't') + "\n", false},
        {"more lines than inputs", FlagFile("1", 130), false},
        {"True and 1 are false", FlagFile("1", 64, "True") + FlagFile("true", 63, "1").mid(5) + "true\n", true},
    };
    for (const auto& c : cases) {
        manager.SetFlag(4, true);
        mShows.Settle();
        manager.mInforms = 0;
        mShows.mSystem.Log().Clear();
        WriteTreeFile("PreAmpOption/PreAmpOption.dat", c.mFile);
        member.Restore(Tree(), 10);
        mShows.Settle();
        EXPECT_EQ(manager.mInforms, c.mSent ? 128 : 0) << c.mCase;
        if (!c.mSent) {
            EXPECT_TRUE(Traced("Invalid PreampOption Version")) << c.mCase;
            EXPECT_TRUE(manager.Flag(4)) << c.mCase;
        }
    }
    // Only the last line was exactly "true".
    for (UWORD input = 0; input < 127; ++input)
        ASSERT_FALSE(manager.Flag(input)) << input;
    EXPECT_TRUE(manager.Flag(127));
}

class GainTrackingTest : public OptionMembersTest
{
protected:
    cRackObjectStandIn& Input(int number) { return Rack(Named("Digital Attenuator Input Channel %02d", number)); }
    static std::string Named(const char* format, int number)
    {
        char name[96];
        std::snprintf(name, sizeof(name), format, number);
        return name;
    }
    // The attenuators the member is linked to.
    std::vector<cRackObjectStandIn*> Linked() const
    {
        std::vector<cRackObjectStandIn*> linked;
        for (const auto& object : mRack->mObjects) {
            if (std::string(object->GetName()).rfind("Digital Attenuator", 0) == 0 &&
                object->GetNumberOfInformListItems(PARAMETER_BASE + 3) > 0)
                linked.push_back(object.get());
        }
        return linked;
    }
    void SetAll(bool on)
    {
        for (cRackObjectStandIn* object : Linked())
            object->SetFlag(3, on);
        mShows.Settle();
    }
    bool AnyOn() const
    {
        for (cRackObjectStandIn* object : Linked()) {
            if (object->Flag(3))
                return true;
        }
        return false;
    }
};

TEST_F(GainTrackingTest, StereoBusesAreLinkedThroughTheirLeftMixAndTheFileStillHoldsEveryMix)
{
    StoreConfiguration(*mShows.mRackDiscovery, {0, 8, 0, 0, 0, 0, 1, 1, 0, 0, 0});
    mRack->AddMixAttenuators(mShows.mRackDiscovery->GetMixerConfiguration());
    cGainTrackingArchiverRestorer member(*mShows.mRackDiscovery);
    mShows.Settle();
    ASSERT_EQ(member.GetState(), cGainTrackingArchiverRestorer::Complete);
    const sMixerConfigurationSettings& configuration = mShows.mRackDiscovery->GetMixerConfiguration();
    int stereoLinked = 0;
    for (int mix = 0; mix < 64; ++mix) {
        if (!configuration.IsMixChannelStereo(UBYTE(mix)) || configuration.GetChannelStripTypeFromMixNumber(UBYTE(mix)) != CST_STEREO_GROUP)
            continue;
        EXPECT_EQ(member.IsMixLinked(mix), mix % 2 == 0) << mix;
        stereoLinked += member.IsMixLinked(mix) ? 1 : 0;
    }
    EXPECT_EQ(stereoLinked, 8);
    Rack("Digital Attenuator, Stereo Group Channel 02 Left").SetFlag(3, true);
    mShows.Settle();
    member.Archive(Tree());
    const QList<QByteArray> lines = ReadTreeFile("GainTracking/GainTracking.dat").split('\n');
    ASSERT_EQ(lines.size(), 1 + 128 + 64 + 1);
    EXPECT_EQ(lines.count("true"), 1);
}

TEST_F(GainTrackingTest, AShowWithoutAFileOfItsVersionTurnsTrackingOffEverywhere)
{
    cGainTrackingArchiverRestorer member(*mShows.mRackDiscovery);
    mShows.Settle();
    // 128 inputs, two mono groups and the mains.
    ASSERT_GE(Linked().size(), 131u);
    for (const QByteArray& file : {QByteArray(), FlagFile("2", 192, "true")}) {
        SetAll(true);
        QFile::remove(TreeFile("GainTracking/GainTracking.dat"));
        if (!file.isEmpty())
            WriteTreeFile("GainTracking/GainTracking.dat", file);
        member.Restore(Tree(), 10);
        mShows.Settle();
        EXPECT_TRUE(member.GetRestoreComplete());
        EXPECT_FALSE(AnyOn()) << file.left(2).toStdString();
    }
    // A file longer than its form changes nothing.
    SetAll(true);
    WriteTreeFile("GainTracking/GainTracking.dat", FlagFile("1", 200));
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_TRUE(Input(1).Flag(3));
}

TEST_F(GainTrackingTest, ARestoreWhileValuesArriveWaitsForTheLastOfThemWhicheverSideItIs)
{
    WriteTreeFile("GainTracking/GainTracking.dat", "1\ntrue\n" + FlagFile("false", 190).mid(6) + "true\n");
    // Input 128 answers only when it changes: the inputs complete last.
    Input(128).mSyncSilent = true;
    cGainTrackingArchiverRestorer member(*mShows.mRackDiscovery);
    mShows.Settle();
    ASSERT_EQ(member.GetState(), cGainTrackingArchiverRestorer::WaitingForValues);
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_FALSE(member.GetRestoreComplete());
    EXPECT_FALSE(Input(128).Flag(3));
    Input(128).SetFlag(3, false);
    mShows.Settle();
    EXPECT_TRUE(member.GetRestoreComplete());
    // Input 1 and the last mix number were "true"; the last mix is not linked here.
    EXPECT_TRUE(Input(1).Flag(3));
    EXPECT_FALSE(Input(2).Flag(3));

    // A refit to a new configuration: a restore waits for the new buses' values, and the old
    // buses are unlinked.
    cRackObjectStandIn& oldGroup = Rack("Digital Attenuator, Mono Group Channel 02 ");
    EXPECT_EQ(oldGroup.GetNumberOfInformListItems(PARAMETER_BASE + 3), 1);
    StoreConfiguration(*mShows.mRackDiscovery, {1, 0, 0, 0, 2, 0, 1, 1, 0, 0, 0});
    mRack->AddMixAttenuators(mShows.mRackDiscovery->GetMixerConfiguration());
    mShows.mRackDiscovery->GetMixerConfiguration();
    member.NewMixerConfiguration();
    member.Restore(Tree(), 10);
    EXPECT_FALSE(member.GetRestoreComplete());
    mShows.Settle();
    EXPECT_TRUE(member.GetRestoreComplete());
    EXPECT_EQ(oldGroup.GetNumberOfInformListItems(PARAMETER_BASE + 3), 0);
    EXPECT_EQ(Rack("Digital Attenuator, Mono Aux Channel 02 ").GetNumberOfInformListItems(PARAMETER_BASE + 3), 1);

    // The same configuration again changes nothing: a restore runs at once.
    member.NewMixerConfiguration();
    member.Restore(Tree(), 10);
    EXPECT_TRUE(member.GetRestoreComplete());
}

// The wait counts which values have arrived, not how many: an input reported twice while
// another has not answered yet must not let a held restore run on the rack's old values.
TEST_F(GainTrackingTest, AValueArrivingTwiceDoesNotEndTheWaitEarly)
{
    WriteTreeFile("GainTracking/GainTracking.dat", "1\ntrue\n" + FlagFile("false", 191).mid(6));
    Input(128).mSyncSilent = true;
    cGainTrackingArchiverRestorer member(*mShows.mRackDiscovery);
    mShows.Settle();
    ASSERT_EQ(member.GetState(), cGainTrackingArchiverRestorer::WaitingForValues);
    EXPECT_EQ(mShows.mSystem.Log().CountErrors("MixChannelComplete was received before InputChannelComplete"), 1)
        << "the mixes are in, input 128 is not";
    member.Restore(Tree(), 10);
    mShows.Settle();
    Input(5).SetFlag(3, true);
    mShows.Settle();
    Input(5).SetFlag(3, false);
    mShows.Settle();
    EXPECT_FALSE(member.GetRestoreComplete());
    EXPECT_FALSE(Input(1).Flag(3)) << "nothing restored yet";

    Input(128).SetFlag(3, true);
    mShows.Settle();
    EXPECT_TRUE(member.GetRestoreComplete());
    EXPECT_TRUE(Input(1).Flag(3));
    EXPECT_FALSE(Input(128).Flag(3)) << "the show's value, sent once every value was in";
}

TEST_F(OptionMembersTest, AFollowPanFileReplacesTheRacksList)
{
    cRackObjectStandIn& settings = Rack("Follow Pan Settings");
    settings.Set(0, QByteArray("\5\0\0\1\5\1\1\1", 8));
    cFollowPanSettingsArchiverRestorer member("");
    mShows.Settle();
    ASSERT_EQ(member.Settings().size(), 2u);
    member.Archive(Tree());
    EXPECT_EQ(ReadTreeFile("FollowPanSettings/FollowPanSettings.dat"), QByteArray("1\n5,0,0,1\n5,1,1,1\n"));

    QByteArray tooMany = "1\n";
    for (int entry = 0; entry < 65; ++entry)
        tooMany += "5,0,1,0\n";
    const struct
    {
        const char* mCase;
        QByteArray mFile;
        bool mSent;
        QByteArray mList;
        const char* mTrace;
    } cases[] = {
        {"one entry", "1\n5,0,1,0\n", true, QByteArray("\5\0\1\0", 4), nullptr},
        {"only the version", "1\n", true, QByteArray(), nullptr},
        {"no strip type past the last", "1\n20,1,1,1\n", true, QByteArray("\0\0\0\0", 4), "Invalid channel type 20"},
        {"not four parts", "1\n5,1,1\n", true, QByteArray("\0\0\0\0", 4), "Invalid input string"},
        {"a newer version", "2\n5,0,1,0\n", false, QByteArray(), "Invalid Follow Pan Settings Version"},
        {"more entries than mixes", tooMany, false, QByteArray(), "Invalid Follow Pan Settings Version"},
    };
    for (const auto& c : cases) {
        settings.Set(0, QByteArray("\5\3\1\1", 4));
        mShows.Settle();
        settings.mInforms = 0;
        mShows.mSystem.Log().Clear();
        WriteTreeFile("FollowPanSettings/FollowPanSettings.dat", c.mFile);
        member.Restore(Tree(), 10);
        mShows.Settle();
        EXPECT_EQ(settings.mInforms, c.mSent ? 1 : 0) << c.mCase;
        if (c.mSent) {
            EXPECT_EQ(settings.Value(0), c.mList) << c.mCase;
        }
        if (c.mTrace != nullptr) {
            EXPECT_TRUE(Traced(c.mTrace)) << c.mCase;
        }
    }
}

} // namespace
