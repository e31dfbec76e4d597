#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/LinkAreasFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using MixingLinksTest = LinkAreasTest;

std::vector<UWORD> LocalParams(const cRecordedLinkRequests& requests)
{
    std::vector<UWORD> params;
    for (const sRecordedLinkRequest& request : requests.All())
        params.push_back(EndsOf(request).mLocalParam);
    return params;
}

// Every area's count for a rack alone and with a live surface, both ends of every request in the
// offline roots, and the system builder told of each request.
TEST_F(MixingLinksTest, EveryAreaLinksObjectsOfTheRoots)
{
    const sAreaLinkCount areas[] = {
        {"PEQ attributes", MakePEQAttributesRemoteParameterLink, 2, 2},
        {"names and colours", MakeNameAndColourRemoteParameterLink, 992, 1056},
        {"FX units", MakeFXManagerRemoteParameterLink, 16 * 53 + 1, 16 * 53 + 1},
        {"DCA", MakeDCALevelsAndMutesRemoteParameterLink, 446, 446},
        {"direct outputs", MakeDirectOutputRemoteParameterLink, 4, 4},
        {"signal generator", MakeSignalGenRemoteParameterLink, 4, 4},
        {"monitor mixer", MakeMonitorMixerRemoteParameterLink, 7, 7},
        {"talkback", MakeTalkbackSettingsRemoteParameterLink, 4, 5},
        {"monitor manager", MakeMonitorManagerRemoteParameterLink, 2, 2},
        {"dynamics", MakeDynamicsRemoteParameterLink, 4032, 4032},
        {"source select", MakeSourceSelectRemoteParameterLink, 20 * 65, 20 * 65},
        {"auto mic mixer", MakeAutoMicMixerRemoteParameterLink, 534, 534},
        {"follow pan", MakeFollowPanSettingsRemoteParameterLink, 1, 1},
        {"global metering sources", MakeMeteringSourcesGlobalRemoteParameterLink, 3, 3},
        {"ganging", MakeChannelGangingRemoteParameterLink, 16, 16},
    };
    for (const sAreaLinkCount& area : areas)
        ExpectAreaLinks(area);
}

// PAFL's count follows the mains of the rack's configuration: the trims and delays, then ten
// gains of each block per active main.
TEST_F(MixingLinksTest, PAFLLinksTheGainsOfTheActiveMains)
{
    const size_t mains = sRoots->Discovery().GetMixerConfiguration().GetNumberOfActiveMainMixChannels();
    ASSERT_GT(mains, 0u);
    ExpectAreaLinks({"PAFL", MakePAFLSettingsRemoteParameterLink, 8 + 20 * mains, 8 + 20 * mains});
}

// The issue order decides the order in which synchronised values arrive.
TEST_F(MixingLinksTest, ObjectsAreLinkedInIssueOrder)
{
    const std::vector<UWORD> dca = LocalParams(Record(MakeDCALevelsAndMutesRemoteParameterLink, kNoSurface));
    ASSERT_EQ(dca.size(), 446u);
    EXPECT_EQ(std::vector<UWORD>(dca.begin(), dca.begin() + 14),
              (std::vector<UWORD>{0x1000, 0x1020, 0x1040, 0x1041, 0x1042, 0x1043, 0x1044, 0x1045, 0x1046, 0x1047,
                                  0x1048, 0x1049, 0x11B2, 0x1001}));
    EXPECT_EQ(std::vector<UWORD>(dca.end() - 6, dca.end()),
              (std::vector<UWORD>{0x1188, 0x11A6, 0x11B0, 0x1189, 0x11A7, 0x11B1}));
    for (UWORD unlinked = 0x118A; unlinked <= 0x119D; ++unlinked)
        EXPECT_EQ(std::count(dca.begin(), dca.end(), unlinked), 0) << std::hex << unlinked;

    const std::vector<UWORD> fx = LocalParams(Record(MakeFXManagerRemoteParameterLink, kNoSurface));
    EXPECT_EQ(std::vector<UWORD>(fx.begin(), fx.begin() + 3), (std::vector<UWORD>{0x1067, 0x1001, 0x1002}));
    EXPECT_EQ(std::vector<UWORD>(fx.begin() + 50, fx.begin() + 54), (std::vector<UWORD>{0x1062, 0x1063, 0x1064, 0x1067}));

    const cRecordedLinkRequests dynamics = Record(MakeDynamicsRemoteParameterLink, kNoSurface);
    EXPECT_EQ(EndsOf(dynamics[0]).mLocal, "Dynamics Unit 01");
    EXPECT_EQ(EndsOf(dynamics[3]).mLocalParam, 0x1006);
    EXPECT_EQ(EndsOf(dynamics[4031]).mLocal, "Dynamics Unit 64");
    EXPECT_EQ(EndsOf(dynamics[4031]).mLocalParam, 0x1041);

    const std::vector<UWORD> select = LocalParams(Record(MakeSourceSelectRemoteParameterLink, kNoSurface));
    EXPECT_EQ(std::vector<UWORD>(select.begin(), select.begin() + 8),
              (std::vector<UWORD>{0x1000, 0x1001, 0x1002, 0x1016, 0x102A, 0x1003, 0x1017, 0x102B}));
    EXPECT_EQ(std::vector<UWORD>(select.begin() + 62, select.begin() + 65), (std::vector<UWORD>{0x103E, 0x103F, 0x1041}));

    // Names ascending, then colours.
    const cRecordedLinkRequests names = Record(MakeNameAndColourRemoteParameterLink, kSurfacePrefix);
    EXPECT_EQ(EndsOf(names[0]).mLocal, "Input Channel Name Colour Manager");
    EXPECT_EQ(EndsOf(names[255]).mLocalParam, 0x10FF);
    EXPECT_EQ(EndsOf(names[256]).mLocal, "Mono Group Channel Name Colour Manager");
    const sLinkEnds midi = EndsOf(names[names.Size() - 1]);
    EXPECT_EQ(midi.mUnitPrefix + midi.mRemote, "Desk/MIDI Strip Name Colour Manager");
    EXPECT_EQ(midi.mLocalParam, 0x103F);
}

// The rows marked without the initial copy or one-way, and the one link of the auto mic mixer
// that always takes the live value.
TEST_F(MixingLinksTest, MarkedRowsKeepTheirFlagsAndDirection)
{
    struct sCase
    {
        tRemoteParameterLinkFactory mFactory;
        const char* mObject;
        UWORD mParam;
        UBYTE mSync;
        bool mBidirectional;
        bool mLiveIsSourceWhenLocalIsMaster;
    };
    const sCase cases[] = {
        {MakeAutoMicMixerRemoteParameterLink, "AutoMicMixer", 0x1081, 0, true, false},
        {MakeAutoMicMixerRemoteParameterLink, "AutoMicMixer", 0x1189 + 127, 0, true, false},
        {MakeAutoMicMixerRemoteParameterLink, "AutoMicMixer", 0x1291, 0, true, false},
        {MakeAutoMicMixerRemoteParameterLink, "AutoMicMixer", 0x1495, 1, true, false},
        {MakeAutoMicMixerRemoteParameterLink, "AutoMicMixer", 0x1000, 1, false, true},
        {MakeTalkbackSettingsRemoteParameterLink, "Talkback Highpass Filter", 0x1000, 0, true, false},
        {MakeTalkbackSettingsRemoteParameterLink, "Talkback Highpass Filter", 0x1002, 1, true, false},
        {MakeTalkbackSettingsRemoteParameterLink, "Talkback Settings", 0x1000, 1, true, false},
        {MakeDCALevelsAndMutesRemoteParameterLink, "DCA Levels and Mutes", 0x11D1, 1, true, false},
    };
    for (const bool localIsMaster : {false, true}) {
        for (const sCase& c : cases) {
            SCOPED_TRACE(std::string(c.mObject) + (localIsMaster ? ", editor master" : ""));
            std::vector<sLinkEnds> found;
            const cRecordedLinkRequests requests = Record(c.mFactory, kSurfacePrefix, localIsMaster);
            for (const sRecordedLinkRequest& request : requests.All()) {
                const sLinkEnds ends = EndsOf(request);
                if (ends.mLocal == c.mObject && ends.mLocalParam == c.mParam) {
                    found.push_back(ends);
                    EXPECT_EQ(request.mCommand.mSync, c.mSync);
                    EXPECT_EQ(request.mBidirectional, c.mBidirectional);
                }
            }
            ASSERT_EQ(found.size(), 1u) << std::hex << c.mParam;
            EXPECT_EQ(found[0].mLocalIsSource, localIsMaster && !c.mLiveIsSourceWhenLocalIsMaster);
        }
    }
}

// The main PAFL gains follow the configuration: the removal takes down what the last creation
// made, with the configuration of then, and the creation reads the new one.
TEST_F(MixingLinksTest, AConfigurationChangeRemakesTheMainPAFLGains)
{
    const sMixerConfigurationSettings original = sRoots->Discovery().GetMixerConfiguration();
    sMixerConfigurationSettings threeMains = original;
    threeMains.mMainMixMode = MAIN_MIX_MODE_LCR;
    sMixerConfigurationSettings twoMains = original;
    twoMains.mMainMixMode = MAIN_MIX_MODE_LR;
    sRoots->StoreMixerConfiguration(threeMains);

    cRecordedLinkRequests requests;
    std::unique_ptr<cRemoteParameterLink> area = MakePAFLSettingsRemoteParameterLink(sRemoteParameterLinkContext());
    area->SetLinkRequestRecorder(requests.Recorder());
    area->RemoveMixerConfigurationDependentAssignments();
    EXPECT_EQ(requests.Size(), 0u) << "nothing is taken down before a creation pass";
    area->CreateAssignments(kRackPrefix, kNoSurface, false);
    EXPECT_EQ(requests.ForLocalObject("Main PAFL Gains").size(), 60u);

    sRoots->StoreMixerConfiguration(twoMains);
    const auto passParams = [&](UBYTE remove) {
        std::set<UWORD> params;
        for (const sRecordedLinkRequest& request : requests.All()) {
            EXPECT_EQ(EndsOf(request).mLocal, "Main PAFL Gains");
            EXPECT_EQ(request.mCommand.mRemove, remove);
            params.insert(request.mCommand.mDestParam);
        }
        EXPECT_EQ(params.size(), requests.Size());
        return params;
    };
    const auto range = [](std::set<UWORD> params, UWORD first, UWORD last) {
        for (UWORD param = first; param <= last; ++param)
            params.insert(param);
        return params;
    };
    requests.Clear();
    area->RemoveMixerConfigurationDependentAssignments();
    EXPECT_EQ(passParams(1), range(range({}, 0x1000, 0x101D), 0x103C, 0x1059));
    requests.Clear();
    area->CreateMixerConfigurationDependentAssignments();
    EXPECT_EQ(passParams(0), range(range({}, 0x1000, 0x1013), 0x103C, 0x104F));
    sRoots->StoreMixerConfiguration(original);
}

// Metering is made last and alone: the areas' pass leaves it out, and its own pass has the
// editor's repeater queue its six datagram links from the live rack, whatever the master flag.
TEST_F(MixingLinksTest, MeteringIsLinkedOnlyThroughItsOwnPass)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    cRemoteParameterLinkManager manager(nullptr);
    cRecordedLinkRequests requests;
    manager.SetLinkRequestRecorder(requests.Recorder());
    manager.CreateAssignments(kRackPrefix, kSurfacePrefix, true, false);
    for (const sRecordedLinkRequest& request : requests.All())
        EXPECT_EQ(EndsOf(request).mLocal.find("Metering Repeater"), std::string::npos);

    ASSERT_FALSE(builder->IsBusy());
    const ULONG before = builder->GetLinksRequested();
    manager.CreateMeteringAssignments(kRackPrefix, kSurfacePrefix, true);
    EXPECT_EQ(builder->GetLinksRequested() - before, 6u);
    const sParameterLinkingCommand head = builder->GetHead();
    EXPECT_STREQ(head.mSourcePath, "Korvo/Metering Sources");
    EXPECT_STREQ(head.mDestinationPath, "Metering Repeater");
    EXPECT_EQ(head.mSourceParam, 0x1001);
    EXPECT_EQ(head.mDestParam, 0x1000);
    EXPECT_NE(head.mDataGram, 0);
    EXPECT_EQ(head.mSync, 0);
    EXPECT_EQ(head.mBidirect, 0);
    builder->AbortAllLinksAndExitbusy();
    sRoots->DeliverAll();
}

} // namespace
