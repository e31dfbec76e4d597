#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The lite without a rack: nothing links to it but the test.
TEST(ChannelSelectorLiteTest, ALateLinkGetsTheLastValueOnlyOnceOneArrived)
{
    cKVNetTestSystem system;
    cChannelSelectorLite lite(cChannelSelectorLite::kObjectName, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
    cRecordingNetObject early("Early Client", 1);
    AddListener(system, lite, 0x1010, early, PARAMETER_BASE, true);
    EXPECT_TRUE(early.ReceivedWithMethod(PARAMETER_BASE).empty()) << "nothing has arrived yet";
    PostToObject(system, lite, 0x1010, {0x12, 0x34});
    EXPECT_EQ(early.Value(0), 0x1234) << "passed on";
    cRecordingNetObject late("Late Client", 1);
    AddListener(system, lite, 0x1010, late, PARAMETER_BASE, true);
    EXPECT_EQ(late.Value(0), 0x1234) << "the cached value";

    // The selection: strip type, number, channel; channel 255 is none whatever the type.
    PostToObject(system, lite, cChannelSelectorLite::P_CHANNEL_SELECT, {CST_INPUT, 4, 4});
    EXPECT_EQ(lite.GetSelectedAudioChannelType(), ACT_INPUT_CHANNEL);
    EXPECT_EQ(lite.GetSelectedChannel(), 4);
    PostToObject(system, lite, cChannelSelectorLite::P_CHANNEL_SELECT, {CST_MONO_GROUP, 0, 255});
    EXPECT_EQ(lite.GetSelectedAudioChannelType(), ACT_NO_CHANNEL);
    PostToObject(system, lite, cChannelSelectorLite::P_CHANNEL_SELECT, {CST_DCA, 0, 3});
    EXPECT_EQ(lite.GetSelectedAudioChannelType(), ACT_NO_CHANNEL);
    PostToObject(system, lite, cChannelSelectorLite::P_CHANNEL_SELECT, {CST_INPUT});
    EXPECT_EQ(system.Log().CountErrors("channel select of 1 bytes refused"), 1);
}

// The lite on the rack's selector with the surface's first two preamps feeding a stereo pair over
// the surface's main link.
class ChannelSelectorLitePreAmpTest : public StripRackFixture
{
protected:
    ChannelSelectorLitePreAmpTest()
    {
        SetStereoPairs({0});
        PatchInputs({{0, Source(SOURCE_VLX_INPUT, 0)}, {1, Source(SOURCE_VLX_INPUT, 1)}});
        mMirror.FarEndVeloxIdChanged(eVeloxConnection(1));
        mLite = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, nullptr, nullptr, &mMirror,
                                                       nullptr, nullptr, nullptr, nullptr);
        mSystem.DeliverAll();
    }

    cRecordingNetObject mLeft{"Surface Analogue Input, Number 01", 6};
    cRecordingNetObject mRight{"Surface Analogue Input, Number 02", 6};
    std::unique_ptr<cChannelSelectorLite> mLite;
};

// The left input links its preamp both ways and synchronised, with the gain compensation to its
// trim; the right one follows the rack selector's left parameters one way and has no trim link.
TEST_F(ChannelSelectorLitePreAmpTest, TheRightInputOfAPairFollowsTheLeftPreamp)
{
    cRecordingNetObject& selector = mRack.Object("Control Surface Channel Selector 01");
    EXPECT_EQ(selector.GetNumberOfInformListItems(0x1000), 1) << "the block is mirrored both ways";
    EXPECT_EQ(mLite->GetNumberOfInformListItems(0x1092), 1);

    mLite->LinkInputPreAmp(0, mMirror.GetFarEnd(), 0);
    mLite->LinkInputPreAmp(1, mMirror.GetFarEnd(), 0);
    mSystem.DeliverAll();
    EXPECT_EQ(mLeft.GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mLeft.GetNumberOfInformListItems(0x1005), 1) << "the gain change to the trim";
    EXPECT_EQ(mRight.GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(mRight.GetNumberOfInformListItems(0x1005), 0);
    EXPECT_EQ(selector.GetNumberOfInformListItems(0x1493), 2) << "the left preamp and the right one";
    EXPECT_EQ(selector.GetNumberOfInformListItems(0x1693), 2);

    mLite->LinkInputPreAmp(0, mMirror.GetFarEnd(), 1);
    mLite->LinkInputPreAmp(1, mMirror.GetFarEnd(), 1);
    mSystem.DeliverAll();
    EXPECT_EQ(selector.GetNumberOfInformListItems(0x1493), 0);
    EXPECT_EQ(mLeft.GetNumberOfInformListItems(0x1005), 0);

    // With the surface's link in the rack's second port a source on the main link is no surface
    // socket.
    mMirror.FarEndVeloxIdChanged(eVeloxConnection(3));
    mLite->LinkSurfacePreAmps(mMirror.GetFarEnd(), 0);
    mSystem.DeliverAll();
    EXPECT_EQ(mLeft.GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find"), 0);
}

// A surface preamp that is made only after its input was patched is linked once it is there.
TEST_F(ChannelSelectorLitePreAmpTest, APreampMadeLaterIsLinkedWhenItComes)
{
    PatchInputs({{4, Source(SOURCE_VLX_INPUT, 5)}});
    mLite->LinkInputPreAmp(4, mMirror.GetFarEnd(), 0);
    mSystem.DeliverAll();
    cRecordingNetObject late{"Surface Analogue Input, Number 06", 6};
    mSystem.DeliverAll();
    EXPECT_EQ(late.GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mRack.Object("Control Surface Channel Selector 01").GetNumberOfInformListItems(0x1493 + 4), 1);
}

// What the rules enable, by the actuator's calls.
class cRecordingActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    void EnableSwitchLEDPEQControls(bool on) override { mState["peq keys"] = on; }
    void EnableRotaryPEQControls(bool on) override { mState["peq rotaries"] = on; }
    void EnablePEQLFWidthControl(bool on) override { mState["lf width"] = on; }
    void EnablePEQLFGainControl(bool on) override { mState["lf gain"] = on; }
    void EnablePEQHFWidthControl(bool on) override { mState["hf width"] = on; }
    void EnablePEQHFGainControl(bool on) override { mState["hf gain"] = on; }
    void EnableSwitchLEDPreAmpControls(bool on) override { mState["preamp keys"] = on; }
    void EnableSwitchLEDPreAmpTrimControls(bool on) override { mState["trim keys"] = on; }
    void EnableRotaryPreAmpGainControl(bool on) override { mState["gain rotary"] = on; }
    void EnableRotaryPreAmpTrimControl(bool on) override { mState["trim rotary"] = on; }
    void EnableSwitchLEDHPFControls(bool on) override { mState["hpf keys"] = on; }
    void EnableRotaryHPFControls(bool on) override { mState["hpf rotary"] = on; }
    void EnableSwitchLEDLPFControls(bool on) override { mState["lpf keys"] = on; }
    void EnableRotaryLPFControls(bool on) override { mState["lpf rotary"] = on; }

    // A section on: its keys or rotaries (the bands' own controls sit under the EQ rotaries).
    bool AnySectionOn() const
    {
        for (const auto& each : mState) {
            if (each.second && each.first.find("lf ") != 0 && each.first.find("hf ") != 0)
                return true;
        }
        return false;
    }
    std::map<std::string, bool> mState;
};

class ProcessingVisibilityTest : public StripRackFixture
{
protected:
    ProcessingVisibilityTest()
    {
        // Input 2 on the rack's mic preamp 3, in both patches the mirror asks.
        PatchInputs({{2, Source(SOURCE_LOCAL_INPUT, 2)}});
        Patch(0x1001, 128, {{2, Source(SOURCE_LOCAL_INPUT, 2)}});
    }

    cPreAmpOptionDiscovery mOptions{"", nullptr};
    cRecordingActuator mActuator;
    cProcessingSurfaceVisibilityManager mManager{&mActuator, &mMirror, &mOptions};
};

TEST_F(ProcessingVisibilityTest, OnlyTheSelectedChannelsControlsWork)
{
    mManager.UpdateSurfaceControls(ACT_INPUT_CHANNEL, CST_INPUT, 2, PEQ_BELL, PEQ_HIGH_SHELF);
    EXPECT_TRUE(mActuator.mState["gain rotary"]);
    EXPECT_TRUE(mActuator.mState["trim rotary"]);
    EXPECT_TRUE(mActuator.mState["hpf rotary"]);
    EXPECT_TRUE(mActuator.mState["lf width"]);
    EXPECT_FALSE(mActuator.mState["hf width"]) << "a shelf has no width";
    EXPECT_TRUE(mActuator.mState["hf gain"]);

    // The rack's preamp option puts the trim on the surface: the gain controls go, the trim stays.
    cRecordingNetObject rackOptions("Rack PreAmp Options Stand-In", 1);
    LinkAsSource(mOptions, rackOptions, 0x1002);
    PostToObject(mSystem, mOptions, 0x1002, {1}, rackOptions.GetHandle());
    mManager.UpdateSurfaceControls(ACT_INPUT_CHANNEL, CST_INPUT, 2, PEQ_BELL, PEQ_BELL);
    EXPECT_FALSE(mActuator.mState["gain rotary"]);
    EXPECT_FALSE(mActuator.mState["preamp keys"]);
    EXPECT_TRUE(mActuator.mState["trim rotary"]);

    // A group never has filters; without the EQ permission an input has none either.
    mManager.UpdateSurfaceControls(ACT_MIX_CHANNEL, CST_MONO_GROUP, 0, PEQ_BELL, PEQ_BELL);
    EXPECT_FALSE(mActuator.mState["hpf keys"]);
    EXPECT_FALSE(mActuator.mState["lpf rotary"]);
    mAccess.mGranted.erase(12);
    mManager.UpdateSurfaceControls(ACT_INPUT_CHANNEL, CST_INPUT, 2, PEQ_BELL, PEQ_BELL);
    EXPECT_FALSE(mActuator.mState["hpf rotary"]);
    EXPECT_FALSE(mActuator.mState["peq rotaries"]);
    mAccess.GrantAll();

    for (eChannelStripType type : {CST_DCA, CST_MONO_FX_SEND}) {
        mManager.UpdateSurfaceControls(ACT_NO_CHANNEL, type, 0, PEQ_BELL, PEQ_BELL);
        EXPECT_FALSE(mActuator.AnySectionOn()) << int(type);
    }

    mManager.UpdateSurfaceControls(ACT_INPUT_CHANNEL, CST_INPUT, 2, 9, PEQ_BELL);
    EXPECT_EQ(mSystem.Log().CountErrors("Unsupported EQ type"), 1);
}

// On a compact surface the width shift puts a band's rotary on its width: the rings follow.
TEST(ProcessingVisibilityActuatorTest, TheWidthShiftSwapsTheLowBandsRings)
{
    cSurfaceBoard board(UNIT_TYPE_NIMO_A);
    cRotaryUSBDriver rotaries(board.mLayout, board.mUSB, *board.mBoard);
    cProcessingSurfaceVisibilityActuator actuator(board.mBoard.get(), &rotaries);
    board.mSystem.DeliverAll();
    using A = cProcessingSurfaceVisibilityActuator;
    cRecordingNetObject rings("Rings", 2);
    AddListener(board.mSystem, actuator, A::P_LF_FREQUENCY_LED, rings, PARAMETER_BASE, false);
    AddListener(board.mSystem, actuator, A::P_LF_WIDTH_LED, rings, PARAMETER_BASE + 1, false);
    actuator.EnableRotaryPEQControls(true);
    actuator.EnablePEQLFWidthControl(true);
    board.mSystem.DeliverAll();
    EXPECT_EQ(rings.Value(0), 1);
    EXPECT_EQ(rings.Value(1), 0);

    PostToObject(board.mSystem, actuator, A::P_WIDTH_SHIFT, {1});
    EXPECT_TRUE(actuator.GetWidthShift());
    EXPECT_EQ(rings.Value(0), 0);
    EXPECT_EQ(rings.Value(1), 1);
    PostToObject(board.mSystem, actuator, A::P_WIDTH_SHIFT, {0});
    EXPECT_EQ(rings.Value(0), 1);
    EXPECT_EQ(rings.Value(1), 0);
}

} // namespace
