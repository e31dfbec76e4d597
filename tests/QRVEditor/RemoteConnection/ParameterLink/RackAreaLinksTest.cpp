#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/RecordedLinkRequests.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

namespace {

sMixerConfigurationSettings Mixer(eMainMixMode mode, bool mainStereo)
{
    sMixerConfigurationSettings mixer = {};
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfMonoFXSends = 1;
    mixer.mNumberOfStereoFXSends = 1;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoAuxes = 1;
    mixer.mMainMixMode = mode;
    mixer.mMainLRStereo = mainStereo;
    mixer.mNumberOfStereoMatrices = 1;
    mixer.mNumberOfMonoMatrices = 1;
    mixer.mNumberOfPAFLs = 2;
    return mixer;
}

// Two mono groups, one stereo group, a mono and a stereo FX send, two mono auxes, a stereo aux,
// a mono and a stereo matrix and two PAFL buses, with two mains or six.
const sMixerConfigurationSettings kTwoMains = Mixer(MAIN_MIX_MODE_LR, false);
const sMixerConfigurationSettings kSixMains = Mixer(MAIN_MIX_MODE_5_1, false);

// The rack side built through its root as the editor runs it offline, with the rack discovery
// object holding the configurations the links are made for. Built once for the suite: every case
// sets the configuration it links.
class RackAreaLinksTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sRack = new cRKBoxTestRack;
        sRack->Build();
        cDiscovery::Instance()->Connect("", nullptr, false);
        sRack->DeliverAll();
    }
    static void TearDownTestSuite()
    {
        cDiscovery::DeleteInstance();
        delete sRack;
        sRack = nullptr;
    }

    // What the links are made for, as the connection's synchronisation leaves it in the rack
    // discovery object.
    static void SetConfiguration(const sMixerConfigurationSettings& mixer, std::initializer_list<int> stereoPairs = {})
    {
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // The configuration's record and the show recall flag after it.
        cKVNetMessage mixerMessage(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mixer.PackKVNetMessage(mixerMessage, 0);
        rack.StoreMixerConfiguration(mixerMessage);
        cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
        Inputs(stereoPairs).PackKVNetMessage(inputMessage, 0);
        rack.StoreInputStereoConfiguration(inputMessage);
        ASSERT_TRUE(rack.GetMixerConfiguration() == mixer);
    }

    // The rack itself reconfigured as a user would, so that its objects are those of the
    // configuration, and its discovery object told of the result.
    static void ReconfigureRack(const sMixerConfigurationSettings& mixer, std::initializer_list<int> stereoPairs)
    {
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        const sInputConfigurationSettings inputs = Inputs(stereoPairs);
        rack.SendMixerConfigurationSetMessage(&mixer, false);
        rack.SendInputConfigurationSetMessage(&inputs, false);
        sRack->DeliverAll();
        ASSERT_TRUE(rack.GetMixerConfiguration() == mixer);
        ASSERT_TRUE(rack.GetInputConfiguration() == inputs);
    }

    static sInputConfigurationSettings Inputs(std::initializer_list<int> stereoPairs)
    {
        sInputConfigurationSettings inputs;
        for (int pair : stereoPairs)
            inputs.mIsStereo[pair] = 1;
        return inputs;
    }

    // The requests of one area at connection to a rack alone.
    cRecordedLinkRequests Link(tRemoteParameterLinkFactory factory)
    {
        cRecordedLinkRequests requests;
        std::unique_ptr<cRemoteParameterLink> area = factory(sRemoteParameterLinkContext());
        area->SetLinkRequestRecorder(requests.Recorder());
        area->CreateAssignments("Korvo/", "/", false);
        EXPECT_EQ(area->GetLinkRequestCount(), requests.Size());
        return requests;
    }

    static cRKBoxTestRack* sRack;
};

cRKBoxTestRack* RackAreaLinksTest::sRack = nullptr;

TEST_F(RackAreaLinksTest, EachAreaRequestsTheLinksOfItsConfiguration)
{
    struct sCase
    {
        const char* mArea;
        tRemoteParameterLinkFactory mFactory;
        sMixerConfigurationSettings mMixer;
        size_t mLinks;
    };
    const sCase cases[] = {
        {"input mixer", MakeInputMixerRemoteParameterLink, kTwoMains, 8832},
        {"input processing", MakeInputProcessingRemoteParameterLink, kTwoMains, 10624},
        {"mix mixer", MakeMixMixerRemoteParameterLink, kSixMains, 926},
        {"mix processing", MakeMixProcessingRemoteParameterLink, kSixMains, 1123},
        // 800 static links, 31 per return for the mixes of the configuration.
        {"FX return mixer", MakeFXReturnMixerRemoteParameterLink, kSixMains, 800 + 16 * 31},
        {"FX return EQ", MakeFXReturnPEQRemoteParameterLink, kSixMains, 96},
        {"FX send mixer", MakeFXSendMixerRemoteParameterLink, kSixMains, 736},
    };
    for (const sCase& c : cases) {
        SetConfiguration(c.mMixer);
        const cRecordedLinkRequests requests = Link(c.mFactory);
        EXPECT_EQ(requests.Size(), c.mLinks) << c.mArea;
        for (const sRecordedLinkRequest& request : requests.All()) {
            ASSERT_EQ(request.Source(), "Korvo/" + request.Destination()) << c.mArea;
            ASSERT_TRUE(request.mBidirectional) << c.mArea;
            ASSERT_EQ(request.mCommand.mSourceParam, request.mCommand.mDestParam) << c.mArea;
            ASSERT_EQ(request.mCommand.mRemove, 0) << c.mArea;
            ASSERT_EQ(request.mCommand.mDataGram, 0) << c.mArea;
        }
    }
}

// Links find their objects by name only: every local end must be an object of the offline rack
// with that parameter.
TEST_F(RackAreaLinksTest, EveryLinkNamesAParameterOfAnObjectOfTheRack)
{
    const tRemoteParameterLinkFactory areas[] = {
        MakeInputMixerRemoteParameterLink, MakeInputProcessingRemoteParameterLink,
        MakeMixMixerRemoteParameterLink,   MakeMixProcessingRemoteParameterLink,
        MakeFXReturnMixerRemoteParameterLink, MakeFXReturnPEQRemoteParameterLink,
        MakeFXSendMixerRemoteParameterLink,
    };
    for (const sMixerConfigurationSettings& mixer :
         {kSixMains, Mixer(MAIN_MIX_MODE_5_1, true), Mixer(MAIN_MIX_MODE_LR, true)}) {
        ReconfigureRack(mixer, {0, 5});
        std::set<std::string> missing;
        std::set<std::string> outOfRange;
        for (tRemoteParameterLinkFactory factory : areas) {
            const cRecordedLinkRequests requests = Link(factory);
            for (const sRecordedLinkRequest& request : requests.All()) {
                const cNetObject* object = gRegistryRouter->FindObjectByName(request.mCommand.mDestinationPath);
                if (object == nullptr)
                    missing.insert(request.Destination());
                else if (request.mCommand.mDestParam < 0x1000 ||
                         request.mCommand.mDestParam - 0x1000 >= object->GetNumberOfParameters())
                    outOfRange.insert(request.Destination() + " " + std::to_string(request.mCommand.mDestParam));
            }
        }
        for (const std::string& name : missing) ADD_FAILURE() << "missing \"" << name << "\"";
        EXPECT_TRUE(outOfRange.empty()) << outOfRange.size() << " beyond, first " << *outOfRange.begin();
    }
}

std::set<UWORD> Parameters(const std::vector<sRecordedLinkRequest>& requests)
{
    std::set<UWORD> parameters;
    for (const sRecordedLinkRequest& request : requests)
        parameters.insert(request.mCommand.mDestParam);
    return parameters;
}

TEST_F(RackAreaLinksTest, TheRightHalfOfAStereoInputPairHasNoMixerLinks)
{
    SetConfiguration(kTwoMains, {0});
    const cRecordedLinkRequests requests = Link(MakeInputMixerRemoteParameterLink);
    EXPECT_EQ(requests.Size(), 127u * 69u);
    const std::set<UWORD> mixer = Parameters(requests.ForLocalObject("Input Mixer"));
    // Main gain of inputs 0 to 2, then their DCA blocks, each where the input's number puts it.
    EXPECT_EQ(mixer.count(0x3000), 1u);
    EXPECT_EQ(mixer.count(0x3001), 0u);
    EXPECT_EQ(mixer.count(0x3002), 1u);
    for (UWORD d = 0; d < 32; ++d) {
        EXPECT_EQ(mixer.count(0xDA00 + d), 1u);
        EXPECT_EQ(mixer.count(0xDA20 + d), 0u);
        EXPECT_EQ(mixer.count(0xDA40 + d), 1u);
    }
    // Its matrix sends go as well.
    const std::set<UWORD> matrices = Parameters(requests.ForLocalObject("Input to Matrix Proxy"));
    const UWORD firstMonoMatrixOfInput1 = 0x1000 + 64 + cDiscovery::Instance()
                                                             ->GetStageBoxDiscoveryObject()
                                                             ->GetMixerConfiguration()
                                                             .GetBusNumberForMix(CST_MONO_MATRIX, 0);
    EXPECT_EQ(matrices.count(firstMonoMatrixOfInput1), 0u);
    EXPECT_EQ(matrices.count(firstMonoMatrixOfInput1 + 64), 1u);
}

TEST_F(RackAreaLinksTest, OnlySixMainsAddTheSurroundParameters)
{
    struct sCase
    {
        sMixerConfigurationSettings mMixer;
        std::vector<UBYTE> mLinkedMains;
    };
    const sCase cases[] = {
        {kTwoMains, {0, 1}},
        {Mixer(MAIN_MIX_MODE_LR, true), {0}},
        {kSixMains, {0, 1, 2, 3, 4, 5}},
        {Mixer(MAIN_MIX_MODE_5_1, true), {0, 2, 3, 4}},
    };
    for (const sCase& c : cases) {
        SetConfiguration(c.mMixer);
        const bool surround = c.mMixer.mMainMixMode == MAIN_MIX_MODE_5_1;
        const std::set<UWORD> inputs = Parameters(Link(MakeInputMixerRemoteParameterLink).All());
        for (UWORD base : {0x3300, 0x3380, 0x3400, 0x3480})
            EXPECT_EQ(inputs.count(base + 7), surround ? 1u : 0u) << int(c.mMixer.mMainMixMode);

        // A mix output's gain on its bus, for the mains that are linked and no other.
        const std::set<UWORD> mixes = Parameters(Link(MakeMixMixerRemoteParameterLink).All());
        for (UBYTE main = 0; main < c.mMixer.GetNumberOfMainMixChannels(); ++main) {
            const bool linked =
                std::find(c.mLinkedMains.begin(), c.mLinkedMains.end(), main) != c.mLinkedMains.end();
            const UWORD gain = 0x2000 + c.mMixer.GetBusNumberForMix(CST_MAIN, main);
            EXPECT_EQ(mixes.count(gain), linked ? 1u : 0u) << int(c.mMixer.mMainMixMode) << " main " << int(main);
            EXPECT_EQ(mixes.count(gain + 0x180), linked && surround ? 1u : 0u);
        }
    }
}

TEST_F(RackAreaLinksTest, MixProcessingObjectsAreNamedByTypeNumberAndSide)
{
    SetConfiguration(Mixer(MAIN_MIX_MODE_LR, true));
    const cRecordedLinkRequests requests = Link(MakeMixProcessingRemoteParameterLink);
    const char* const named[] = {
        "Digital Attenuator, Mono Group Channel 01 ", "Graphic EQ, Stereo Group Channel 01 Left",
        "Compressor, Main Channel 01 Left",           "Send Source Select, Main 01 Left",
        "Send Source Select, Main 01 Right",          "Send Source Select, Mono FX 01 ",
        "Send Source Select, Stereo FX 01 Right",     "Mix Delay, Stereo Matrix Channel 01 Left",
    };
    for (const char* name : named)
        EXPECT_FALSE(requests.ForLocalObject(name).empty()) << name;
    const char* const notNamed[] = {"Send Source Select, Main 02 ", "Compressor, Main Channel 02 ",
                                    "Insert, Mono FX Channel 01 ", "Send Source Select, Mono Matrix 01 "};
    for (const char* name : notNamed)
        EXPECT_TRUE(requests.ForLocalObject(name).empty()) << name;
}

// What a change of configuration while connected sends: every previous dependent link again,
// taken down, then the new set; the processing and static links stay.
TEST_F(RackAreaLinksTest, AConfigurationChangeTakesTheOldSetDownBeforeMakingTheNew)
{
    SetConfiguration(kTwoMains);
    cRecordedLinkRequests requests;
    cRemoteParameterLinkManager manager(nullptr);
    manager.SetLinkRequestRecorder(requests.Recorder());
    manager.CreateAssignments("Korvo/", "/", false, false);
    const std::vector<sRecordedLinkRequest> connected = requests.All();
    EXPECT_EQ(manager.GetLinkRequestCount(), connected.size());

    struct sSet
    {
        const char* mObject;
        UBYTE mTakeDown;
        // The FX return mixer's static links, synchronised with 255, are not part of the set.
        bool mStaticLinksToo;
        size_t mOld = 0;
        size_t mNew = 0;
    };
    sSet sets[] = {{"Input Mixer", 255, true},
                   {"Input to Matrix Proxy", 255, true},
                   {"Mix Mixer", 1, true},
                   {"FX Return Mixer", 255, false}};
    for (sSet& set : sets)
        for (const sRecordedLinkRequest& request : requests.ForLocalObject(set.mObject))
            if (set.mStaticLinksToo || request.mCommand.mSync == 1)
                ++set.mOld;

    requests.Clear();
    SetConfiguration(kSixMains);
    manager.RemoveMixerConfigDependentAssignments();
    const size_t removed = requests.Size();
    manager.CreateMixerConfigDependentAssignments();

    for (size_t i = 0; i < requests.Size(); ++i) {
        const sRecordedLinkRequest& request = requests[i];
        if (i < removed) {
            ASSERT_NE(request.mCommand.mRemove, 0) << i;
        } else {
            ASSERT_EQ(request.mCommand.mRemove, 0) << i;
        }
    }
    for (sSet& set : sets) {
        size_t takenDown = 0;
        for (const sRecordedLinkRequest& request : requests.ForLocalObject(set.mObject)) {
            if (request.mCommand.mRemove != 0) {
                EXPECT_EQ(request.mCommand.mRemove, set.mTakeDown) << set.mObject;
                ++takenDown;
            } else {
                ++set.mNew;
            }
        }
        EXPECT_EQ(takenDown, set.mOld) << set.mObject;
    }
    EXPECT_EQ(sets[0].mNew + sets[1].mNew, 128u * (69u + 4u));
    EXPECT_EQ(sets[2].mNew, 926u);
    // Only the configuration-dependent areas took part.
    EXPECT_TRUE(requests.ForLocalObject("FX Send Mixer").empty());
    EXPECT_TRUE(requests.ForLocalObject("Stereo Image Input Channel 01").empty());
    EXPECT_FALSE(requests.ForLocalObject("Send Source Select, Main 06 ").empty());

    // An input change re-makes the input mixer alone, with the new stereo pairs.
    requests.Clear();
    SetConfiguration(kSixMains, {0});
    manager.RemoveInputConfigDependentAssignments();
    manager.CreateInputConfigDependentAssignments();
    EXPECT_EQ(requests.Size(), 128u * 73u + 127u * 73u);
    EXPECT_EQ(requests.ForLocalObject("Mix Mixer").size(), 0u);
}

TEST_F(RackAreaLinksTest, TheRackLeavesItsLocalDependenciesToTheLiveSystemWhileConnected)
{
    const auto* followPan = dynamic_cast<const cFollowPanSettings*>(gRegistryRouter->FindObjectByName("Follow Pan Settings"));
    ASSERT_NE(followPan, nullptr);
    cAudioCoreDM* audioCore = sRack->Root().GetAudioCore();
    cRecordedLinkRequests requests;
    cRemoteParameterLinkManager manager(nullptr, [audioCore] {
        cRemoteParameterLinkManager::sEditorLocalSides sides;
        sides.mRackAudioCore = audioCore;
        return sides;
    });
    manager.SetLinkRequestRecorder(requests.Recorder());
    manager.CreateAssignments("Korvo/", "/", false, false);
    EXPECT_TRUE(followPan->SuppressEditorLocalDependencies());
    manager.ReEnableSurpressedSurfaceLinks();
    EXPECT_TRUE(followPan->SuppressEditorLocalDependencies());
    manager.ReEnableSurpressedLocalLinks();
    EXPECT_FALSE(followPan->SuppressEditorLocalDependencies());
}

} // namespace
