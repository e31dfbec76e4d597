#include "KVNet/Core/UnitConversions.h"
#include "tests/Surface/ShowManagement/OptionMembersFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <functional>

// Each member's area set on its object, stored in a show, changed, and brought back by a recall;
// a partial recall brings back only the surface's own.

namespace {

using cManager = cShowFileManager;

std::vector<UBYTE> BallisticsRecord(UWORD hold)
{
    const UWORD attack = GainToUWORD(2000);
    const UWORD decay = GainToUWORD(-100);
    return {1, UBYTE(attack >> 8), UBYTE(attack), UBYTE(decay >> 8), UBYTE(decay), UBYTE(hold >> 8), UBYTE(hold)};
}

class OptionMembersRoundTripTest : public OptionMembersTest
{
protected:
    struct sCase
    {
        const char* mArea;
        std::function<void()> mSet;
        std::function<void()> mChange;
        std::function<bool()> mIsBack;
        bool mPartial;
    };

    sCase Record(const char* target, QByteArray stored, bool partial)
    {
        cRackObjectStandIn* object = &Rack(target);
        return {target,
                [object, stored] { object->mRecord = stored; },
                [object] {
                    object->mRecord = QByteArray("\1\0", 2);
                    object->mSets.clear();
                },
                [object, stored] { return !object->mSets.empty() && object->mSets.back() == stored; }, partial};
    }
    sCase Flag(const char* holder, UWORD index)
    {
        cRackObjectStandIn* object = &Rack(holder);
        return {holder, [object, index] { object->SetFlag(index, true); },
                [object, index] { object->SetFlag(index, false); }, [object, index] { return object->Flag(index); }, false};
    }

    std::vector<sCase> Cases()
    {
        cRackObjectStandIn* followPan = &Rack("Follow Pan Settings");
        cStageBoxDiscoveryObjectBase* discovery = mShows.mRackDiscovery.get();
        cMeteringRepeaterBase* repeater = mRepeater.get();
        cKVNetTestSystem* system = &mShows.mSystem;
        return {
            Record("Audio Clock Source", QByteArray("\1\2", 2), false),
            Record("Word Clock Out", QByteArray("\1\1", 2), false),
            Record("Surface AES Sample Rate", QByteArray("\2\3", 2), true),
            Record("Surface Word Clock BNC controller", QByteArray("\1\1", 2), true),
            Record("StageBox Word Clock BNC controller", QByteArray("\1\1", 2), false),
            Record("Input Type PEQ Attributes", QByteArray("\1\1", 2), false),
            Record("Mix Type PEQ Attributes", QByteArray("\1\1", 2), false),
            Record("Global Metering Sources", QByteArray("\3\5\x0F\2", 4), false),
            Record("Signal Generator Manager", QByteArray("\1\2\3\xE8\xFF\xF6\0", 7), false),
            {"signal generator assign 9", [discovery] { discovery->SetSigGenAssign(9, true); },
             [discovery] { discovery->SetSigGenAssign(9, false); }, [discovery] { return discovery->GetSigGenAssign(9); },
             false},
            Flag("PreAmp Option Manager", 7),
            Flag("Processing Ordering Select, Input Channel 100", 0),
            Flag("Digital Attenuator Input Channel 03", 3),
            Flag("Digital Attenuator, Mono Group Channel 02 ", 3),
            {"follow pan", [followPan] { followPan->Set(0, QByteArray("\5\0\1\0", 4)); },
             [followPan] { followPan->Set(0, QByteArray("\5\0\0\0", 4)); },
             [followPan] { return followPan->Value(0) == QByteArray("\5\0\1\0", 4); }, false},
            {"metering ballistics",
             [system, repeater] { PostToObject(*system, *repeater, M_ALL_SET_CURRENT_STORE, BallisticsRecord(40)); },
             [system, repeater] { PostToObject(*system, *repeater, M_ALL_SET_CURRENT_STORE, BallisticsRecord(60)); },
             [repeater] { return repeater->GetHold() == 40; }, true},
        };
    }

    bool Recall(bool partial)
    {
        mShows.mClient.ClearReceived();
        mShows.Recall(UserKey("Gig"), false, partial);
        if (!partial)
            mShows.GrantAndReport();
        return mShows.RunUntil([&] { return !mShows.Received(cManager::P_RECALL_COMPLETED).empty(); }) &&
               mShows.LastByte(cManager::P_LAST_SHOW_RECALLED) == cManager::RECALL_COMPLETE;
    }
};

TEST_F(OptionMembersRoundTripTest, EveryAreaComesBackFromItsShowAndAPartialRecallBringsOnlyTheSurfaces)
{
    mShows.Build([this](cShowFileManager&) { return Members(); });
    mShows.Settle();
    const std::vector<sCase> cases = Cases();
    for (const sCase& c : cases)
        c.mSet();
    mShows.Settle();

    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Gig"));
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); }));
    ASSERT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);

    const QString check = R"(
import sys, tarfile
show = tarfile.open(sys.argv[1], 'r:gz')
def lines(name):
    return show.extractfile('Show/' + name).read().decode('ascii').split('\n')
records = {
    'AudioClockSource/AudioClockSource.dat': '1,2,', 'WordClockOut/WordClockOut.dat': '1,1,',
    'SurfaceAESSampleRate/SurfaceAESSampleRate.dat': '2,3,',
    'WordClockBNCController/SurfaceWordClockBNCController.dat': '1,1,',
    'WordClockBNCController/StageBoxWordClockBNCController.dat': '1,1,',
    'PEQAttributes/Input Type PEQ Attributes.dat': '1,1,', 'PEQAttributes/Mix Type PEQ Attributes.dat': '1,1,',
    'MeteringSourcesGlobal/MeteringSourcesGlobal.dat': '3,5,15,2,',
    'MeteringRepeater/MeteringRepeater.dat': '1,%s,%s,40,' % (sys.argv[2], sys.argv[3]),
}
for name, record in records.items():
    assert lines(name) == ['1', record, ''], (name, lines(name))
generator = lines('SignalGenerator/SignalGenerator.dat')
assert len(generator) == 67 and generator[:2] == ['1', '1,2,3,232,255,246,0,'], generator
assert [n for n, flag in enumerate(generator[2:66]) if flag == 'true'] == [9], generator
assert all(flag in ('true', 'false') for flag in generator[2:66])
def flags(name, count):
    values = lines(name)
    assert len(values) == count + 2 and values[0] == '1' and values[-1] == '', (name, len(values))
    return [n for n, flag in enumerate(values[1:-1]) if flag == 'true']
assert flags('PreAmpOption/PreAmpOption.dat', 128) == [7]
assert flags('ProcessingOrdering/InputProcessingOrdering.dat', 128) == [99]
assert flags('GainTracking/GainTracking.dat', 192) == [2, 128 + 1]
assert lines('FollowPanSettings/FollowPanSettings.dat') == ['1', '5,0,1,0', '']
print('ok')
)";
    EXPECT_EQ(RunPython(check, {mShows.UserShows() + "Gig.tar.gz", QString::number(GainToUWORD(2000)),
                                QString::number(GainToUWORD(-100))})
                  .toStdString(),
              "ok");

    for (const sCase& c : cases)
        c.mChange();
    mShows.Settle();
    for (const sCase& c : cases)
        ASSERT_FALSE(c.mIsBack()) << c.mArea;
    ASSERT_TRUE(Recall(false));
    for (const sCase& c : cases)
        EXPECT_TRUE(c.mIsBack()) << c.mArea;

    for (const sCase& c : cases)
        c.mChange();
    mShows.Settle();
    ASSERT_TRUE(Recall(true));
    for (const sCase& c : cases)
        EXPECT_EQ(c.mIsBack(), c.mPartial) << c.mArea;
}

} // namespace

namespace {

// Without the system builder: the other members' links would wait for objects of their own.
TEST(OptionMembersPlacesTest, TheShowHoldsTheseMembersInTheirPlaces)
{
    cShowFixture shows;
    shows.Build();
    const std::vector<std::unique_ptr<cArchiverRestorerBase>>& members = shows.mManager->MainSet();
    const struct
    {
        size_t mPlace;
        const char* mName;
        bool mPartial;
    } places[] = {
        {4, "Signal Generator Archiver Restorer", false},
        {6, "Input PEQ Attributes Archiver Restorer", false},
        {7, "Mix PEQ Attributes Archiver Restorer", false},
        {8, "Audio Clock Source Archiver Restorer", false},
        {9, "Word Clock Out Archiver Restorer", false},
        {10, "Metering Sources Global Archiver Restorer", false},
        {11, "Surface AES Sample Rate Archiver Restorer", true},
        {13, "Surface Word Clock BNC Controller Archiver Restorer", true},
        {14, "StageBox Word Clock BNC Controller Archiver Restorer", false},
        {16, "Gain Tracking Archiver Restorer", false},
        {17, "Follow Pan Settings Archiver Restorer", false},
        {35, "PreAmp Option Archiver Restorer", false},
        {39, "Processing Ordering Archiver Restorer", false},
    };
    ASSERT_EQ(members.size(), 46u);
    for (const auto& place : places) {
        EXPECT_STREQ(members[place.mPlace]->GetMemberName(), place.mName) << place.mPlace;
        EXPECT_EQ(members[place.mPlace]->IsPartialRecallRestorer(), place.mPartial) << place.mName;
    }
    EXPECT_EQ(shows.mManager->GetTotalProgressSteps(), 1049);
}

} // namespace
