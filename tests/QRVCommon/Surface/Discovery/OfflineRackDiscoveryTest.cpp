#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/QRVCommon/Surface/Discovery/RecordingApplication.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tReports = std::vector<std::string>;

class OfflineRackDiscoveryTest : public ::testing::Test
{
protected:
    ~OfflineRackDiscoveryTest() override
    {
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }

    cRKBoxTestRack mRack;
    cRecordingApplication mApplication;
};

// The rack of this process, found under its plain name: every question in turn, the identity's
// audio core link, then the links of the configurations, the assigns and the MIDI channel; the
// first mixer configuration completes the enquiry.
TEST_F(OfflineRackDiscoveryTest, TheRackInThisProcessIsWalkedThroughAndLinked)
{
    cRKBox& rack = mRack.Build();
    const ULONG linksBefore = gSystemBuilder.Load()->GetLinksMade();
    cDiscovery::Instance()->Connect("", &mApplication, true);
    cStageBoxDiscoveryObject& discovery = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();

    std::vector<int> states{discovery.GetState()};
    while (mRack.System().DeliverAll(1) != 0) {
        if (discovery.GetState() != states.back())
            states.push_back(discovery.GetState());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mApplication.mReports, tReports{"complete"});
    EXPECT_EQ(discovery.GetUnitType(), UNIT_TYPE_RAKO_C);
    EXPECT_STREQ(discovery.GetUnitTypeText(), "QRVRakoCStagebox V1.71 - Rev. 41944");
    EXPECT_STREQ(discovery.GetUnitName(), "QRV Editor");
    EXPECT_STREQ(discovery.GetNetworkSettings().mIPAddress, "192.168.1.70");
    EXPECT_EQ(discovery.GetBootStatus(), HARDWARE_OKAY);
    EXPECT_EQ(discovery.GetMixerConfiguration(), rack.GetIdentification()->GetMixerConfiguration());
    // 0x1004 to 0x1003, then the selector, both configurations, 64 + 64 assigns and MIDI.
    EXPECT_EQ(gSystemBuilder.Load()->GetLinksMade() - linksBefore, 133u);
    const cNetObject* mapper = gRegistryRouter->FindObjectByName("Channel Mapper");
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->GetNumberOfInformListItems(0x10A2 + 63), 1);
    EXPECT_EQ(discovery.GetNumberOfInformListItems(cStageBoxDiscoveryObjectBase::kSignalGeneratorAssign), 1);

    // The same configuration again, as a show recall sends it: reported, not changed.
    const sMixerConfigurationSettings same = rack.GetIdentification()->GetMixerConfiguration();
    cKVNetMessage set(12);
    same.PackKVNetMessage(set, 0);
    set.SetDataBufferUBYTE(1, 11);
    PostToObject(mRack.System(), *rack.GetIdentification(), cRKIdentification::kSetMixerConfiguration,
                 std::vector<UBYTE>(set.GetDataBufferPointer(), set.GetDataBufferPointer() + 12));
    EXPECT_EQ(mApplication.mReports, (tReports{"complete", "mixer recall same"}));

    // A talkback assign made on the surface reaches the rack's channel mapper.
    discovery.SetTalkBackAssign(5, true);
    mRack.DeliverAll();
    cRecordingNetObject listener("Talkback Listener", 1);
    AddListener(mRack.System(), *mapper, 0x10A2 + 5, listener, PARAMETER_BASE, true);
    ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{1});
}

} // namespace
