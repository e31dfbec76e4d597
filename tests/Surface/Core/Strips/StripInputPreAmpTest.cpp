#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <memory>

namespace {


// An input strip's gain rotary on the preamp of its source, with the surface's own first
// preamp and one expander card in the rack's second I/O port.
class StripInputPreAmpTest : public StripRackFixture
{
protected:
    StripInputPreAmpTest()
    {
        mRackPort2.SetDeviceConnected(0, true);
        for (UBYTE slot = 0; slot < cQSnakeStatusManager::kNumberOfSlots; ++slot)
            mRackPort2.SetCard(0, slot, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    }

    void Build(UBYTE channel)
    {
        sStripConfig config;
        config.mChannelStripType = CST_INPUT;
        config.mChannelStripTypeNumber = channel;
        mStrip.reset();
        mStrip = std::make_unique<cStripInputChannel>("Surface Strip, Input Channel", config, mSettings.Manager(),
                                                      &mRackDiscovery, &mMirror, nullptr, nullptr, nullptr, mRackPorts);
        mSystem.DeliverAll();
        mStrip->Connect(&mListener);
    }
    SLONG StripLinks() const { return mStrip->GetNumberOfInformListItems(cStripInputChannel::P_PREAMP_GAIN); }

    cRecordingNetObject mSurfacePreAmp{"Surface Analogue Input, Number 01", 6};
    cRecordingNetObject mSurfaceSafes{"Surface Scene Safe Manager", 0x100};
    cRecordingNetObject mPortPreAmp{"StageBox Port B QSnake Analogue Input, Slot 2 Number 01", 6};
    cQSnakeStatusManager mRackPort2{QSNAKE_LOCATION_IO_PORT_2};
    const cQSnakeStatusManager* mRackPorts[3] = {nullptr, &mRackPort2, nullptr};
    std::unique_ptr<cStripInputChannel> mStrip;
};

// A pair on the rack's inputs 63 and 64 links both preamps; one starting at 64 has no right one;
// either way the rotary spans the mic gain.
TEST_F(StripInputPreAmpTest, APairLinksTheRightPreampOnlyWhereTheRackHasIt)
{
    SetStereoPairs({0});
    PatchInputs({{0, Source(SOURCE_LOCAL_INPUT, 62)}});
    Build(0);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 63", 0x1001), 1);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 63", 0x1004), 1) << "the pad";
    EXPECT_EQ(StripLinks(), 2) << "left both ways, right from the strip";
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_MIC_GAIN_UPPER);
    mListener.SurfaceGainRotary(0x9000);
    mSystem.DeliverAll();
    EXPECT_EQ(RackValue("StageBox Analogue Input, Number 63", 0x1001), 0x9000);
    EXPECT_EQ(RackValue("StageBox Analogue Input, Number 64", 0x1001), 0x9000);

    PatchInputs({{0, Source(SOURCE_LOCAL_INPUT, 63)}});
    mStrip->LinkInputPreAmp(mMirror.GetFarEnd(), 1);
    mSystem.DeliverAll();
    EXPECT_EQ(Links("StageBox Analogue Input, Number 63", 0x1001), 0) << "the old links are removed";
    EXPECT_EQ(StripLinks(), 0);
    mStrip->LinkInputPreAmp(mMirror.GetFarEnd(), 0);
    mSystem.DeliverAll();
    EXPECT_EQ(Links("StageBox Analogue Input, Number 64", 0x1001), 1);
    EXPECT_EQ(StripLinks(), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find"), 0) << "no link to a 65th preamp";
}

// The preamp option that puts the trim on the surface moves the rotary to the digital trim.
TEST_F(StripInputPreAmpTest, TrimOnTheSurfaceMovesTheRotaryToTheDigitalTrim)
{
    PatchInputs({{5, Source(SOURCE_LOCAL_INPUT, 5)}});
    Build(5);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 06", 0x1001), 1);
    Post(*mStrip, cStripInputChannel::P_PREAMP_TRIM_ON_SURFACE, {1});
    mSystem.DeliverAll();
    EXPECT_EQ(Links("StageBox Analogue Input, Number 06", 0x1001), 0);
    EXPECT_EQ(Links("Digital Attenuator Input Channel 06", 0x1000), 1);
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_TRIM_UPPER);
    mListener.SurfaceGainRotary(0x7000);
    mSystem.DeliverAll();
    EXPECT_EQ(RackValue("Digital Attenuator Input Channel 06", 0x1000), 0x7000);
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_TRIM);

    // The rack repeats the option: the links are made again, not doubled.
    Post(*mStrip, cStripInputChannel::P_PREAMP_TRIM_ON_SURFACE, {1});
    mSystem.DeliverAll();
    EXPECT_EQ(Links("Digital Attenuator Input Channel 06", 0x1000), 1);
    EXPECT_EQ(StripLinks(), 1);
}

// A strip built while its channel plays the virtual soundcheck input starts on the digital trim.
TEST_F(StripInputPreAmpTest, AStripBuiltDuringAVirtualSoundcheckStartsOnTheTrim)
{
    PatchInputs({{0, Source(SOURCE_LOCAL_INPUT, 0)}});
    Patch(0x1001, 128, {{0, Source(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 0)}});
    PostToObject(mSystem, mMirror, 0x1002, {0, 1}, MapperHandle());
    PostToObject(mSystem, mMirror, 0x1003, {0, 64}, MapperHandle());
    PostToObject(mSystem, mMirror, 0x1084, {2}, MapperHandle());
    PostToObject(mSystem, mMirror, 0x1004, {1}, MapperHandle());
    ASSERT_TRUE(mMirror.VirtualInputActive(0));
    Build(0);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 01", 0x1001), 0);
    EXPECT_EQ(Links("Digital Attenuator Input Channel 01", 0x1000), 1);
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_TRIM_UPPER);
}

// A source on the rack's second I/O port is the surface's own socket while the surface's link sits
// in that port, and the port's expander card otherwise; an unpatched channel has no preamp.
TEST_F(StripInputPreAmpTest, TheSurfaceLinkPortDecidesWhoseSocketASourceIs)
{
    PatchInputs({{1, Source(SOURCE_IO_PORT_2_INPUT, 0)}});
    mMirror.FarEndVeloxIdChanged(eVeloxConnection(3));
    Build(1);
    EXPECT_EQ(mSurfacePreAmp.GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mSurfaceSafes.GetNumberOfInformListItems(0x1020), 1) << "the surface's safe";

    mStrip->LinkSurfacePreAmps(eVeloxConnection(3), 1);
    mMirror.FarEndVeloxIdChanged(eVeloxConnection(1));
    mStrip->LinkSurfacePreAmps(eVeloxConnection(1), 0);
    mSystem.DeliverAll();
    EXPECT_EQ(mSurfacePreAmp.GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(mSurfaceSafes.GetNumberOfInformListItems(0x1020), 0) << "the surface's safe goes with it";
    EXPECT_EQ(mPortPreAmp.GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(Links("Scene safe manager", 0x1218), 1);

    PatchInputs({{1, Source(SOURCE_MUTED_CHANNEL, 0)}});
    mStrip->LinkInputPreAmp(mMirror.GetFarEnd(), 1);
    mStrip->LinkInputPreAmp(mMirror.GetFarEnd(), 0);
    mSystem.DeliverAll();
    EXPECT_EQ(StripLinks(), 0);
    EXPECT_TRUE(mStrip->HasNoPreAmp());
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_OFF);
}

} // namespace
