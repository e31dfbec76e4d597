#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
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
// object holding the configurations the links are made for.
class RackAreaLinksTest : public ::testing::Test
{
protected:
    RackAreaLinksTest()
    {
        mRack.Build();
        cDiscovery::Instance()->Connect("", nullptr, false);
        mRack.DeliverAll();
    }
    ~RackAreaLinksTest() override
    {
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }

    // The rack is reconfigured as a user would, and its discovery object learns the result.
    void SetConfiguration(const sMixerConfigurationSettings& mixer, std::initializer_list<int> stereoPairs = {})
    {
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        sInputConfigurationSettings inputs;
        for (int pair : stereoPairs)
            inputs.mIsStereo[pair] = 1;
        rack.SendMixerConfigurationSetMessage(&mixer, false);
        rack.SendInputConfigurationSetMessage(&inputs, false);
        mRack.DeliverAll();
        ASSERT_TRUE(rack.GetMixerConfiguration() == mixer);
        ASSERT_TRUE(rack.GetInputConfiguration() == inputs);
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

    cRKBoxTestRack mRack;
};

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
    for (const sMixerConfigurationSettings& mixer : {kSixMains, Mixer(MAIN_MIX_MODE_5_1, true)}) {
        SetConfiguration(mixer);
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

} // namespace
