#include "tests/Surface/Core/Audio/SurfaceRouterFixture.h"

#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/CoeffLookup.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "tests/support/RecordingUSBDevice.h"

namespace {

class SurfacePreampTest : public SurfaceRouterFixture
{
protected:
    SurfacePreampTest() { mMicPre = std::make_unique<cSurfaceMicPreDriver>(mDigitalAudioUSB, *mStorage, Mapper()); }
    ~SurfacePreampTest() override { mMicPre.reset(); }

    cUSBManager mDigitalAudioUSB{"/dev/kv_dig_audio"};
    std::unique_ptr<cSurfaceMicPreDriver> mMicPre;
};

TEST_F(SurfacePreampTest, GainsTakeTheWholeDBStepAndCompensateTheRest)
{
    const struct
    {
        SWORD mGain;
        int mEntry;
    } cases[] = {{5248, 20}, {-256, 0}, {61 * 256, 60}, {0, 0}, {15360, 60}};
    for (const auto& c : cases) {
        mMicPre->SetGain(2, c.mGain);
        EXPECT_EQ(mMicPre->GetGainCode(2), MIC_PRE_LOOKUP[c.mEntry].mCode) << c.mGain;
        EXPECT_EQ(mMicPre->GetCompensation(2), MIC_PRE_LOOKUP[c.mEntry].mTrim) << c.mGain;
        EXPECT_EQ(Coefficient(2 + 4), COEFF_LOOKUP.GetCoeffS4d27(MIC_PRE_LOOKUP[c.mEntry].mTrim, 0, 0)) << c.mGain;
    }
    mMicPre->SetGain(1, 5248);
    const SLONG compensated = Coefficient(4);
    mMicPre->MuteInput(1);
    EXPECT_EQ(Coefficient(4), 0);
    mMicPre->UnMuteInput(1);
    EXPECT_EQ(Coefficient(4), compensated);

    const UBYTE padPhantom = mMicPre->GetPadPhantomByte(0);
    mMicPre->SetHardwareOffline(true);
    mMicPre->SetGain(1, 0);
    mMicPre->SetPad(1, true);
    EXPECT_EQ(mMicPre->GetGainCode(1), MIC_PRE_LOOKUP[20].mCode) << "offline";
    EXPECT_EQ(mMicPre->GetPadPhantomByte(0), padPhantom);
    mMicPre->SetHardwareOffline(false);
    mMicPre->SetPad(5, true);
    mMicPre->SetPhPwr(5, true);
    mMicPre->SetPhPwr(5, false);
    EXPECT_EQ(mMicPre->GetPadPhantomByte(1) & 0x0C, 0x08) << "input 5: phantom bit 2, pad bit 3";
    EXPECT_EQ(mMicPre->GetAnalogueInput(8), nullptr);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Port Number 8"));
    EXPECT_STREQ(mMicPre->GetAnalogueInput(7)->GetName(), "Surface Analogue Input, Number 08");
}

TEST_F(SurfacePreampTest, AESInputsBypassTheirConvertersThroughThePreampDriver)
{
    cSurfaceDigitalInputDriver inputs(*mStorage, *mMicPre);
    ASSERT_NE(inputs.GetInput(1), nullptr);
    EXPECT_STREQ(inputs.GetInput(1)->GetName(), "Surface Digital Input, Number 02");
    EXPECT_EQ(mMicPre->GetSRCByte() & (cSurfaceMicPreDriver::kAESInABypass | cSurfaceMicPreDriver::kAESInBBypass), 0);

    PostToObject(mSystem, *inputs.GetInput(1), cLinxaDigitalInput::kValueParameter, {1});
    EXPECT_EQ(mMicPre->GetSRCByte() & cSurfaceMicPreDriver::kAESInBBypass, cSurfaceMicPreDriver::kAESInBBypass);
    EXPECT_EQ(mMicPre->GetSRCByte() & cSurfaceMicPreDriver::kAESInABypass, 0);
    inputs.SetSRCBypass(0, true);
    EXPECT_EQ(mMicPre->GetSRCByte() & cSurfaceMicPreDriver::kAESInABypass, cSurfaceMicPreDriver::kAESInABypass);

    inputs.SetSRCBypass(2, true);
    EXPECT_TRUE(mSystem.Log().HasError("SetSRCBypass out of range"));
    EXPECT_EQ(inputs.GetLinxaDigitalInput(1), inputs.GetInput(0));
    EXPECT_EQ(inputs.GetLinxaDigitalInput(2), nullptr);
}

TEST_F(SurfacePreampTest, AESRateIsStoredAndSwitchesTheOutputConverter)
{
    auto aes = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(mDigitalAudioUSB, *mStorage);
    EXPECT_EQ(aes->GetSelector().GetSetting(), AES_SAMPLE_RATE_96K) << "fresh storage";
    EXPECT_EQ(aes->GetSelectByte(), 0);
    AddListener(mSystem, aes->GetSelector(), PARAMETER_BASE, mMicPre->GetSRCBypass(), PARAMETER_BASE, true);
    EXPECT_EQ(mMicPre->GetSRCByte(), cSurfaceMicPreDriver::kAESOutBypass);

    PostToObject(mSystem, aes->GetSelector(), M_ALL_SET_CURRENT_STORE, {2, AES_SAMPLE_RATE_44K1});
    EXPECT_EQ(aes->GetSelectByte(), 2);
    EXPECT_EQ(mMicPre->GetSRCByte(), 0);
    PostToObject(mSystem, aes->GetSelector(), M_ALL_SET_CURRENT_STORE, {3, AES_SAMPLE_RATE_96K});
    PostToObject(mSystem, aes->GetSelector(), M_ALL_SET_CURRENT_STORE, {2});
    PostToObject(mSystem, aes->GetSelector(), M_ALL_SET_CURRENT_STORE, {2, 3});
    PostToObject(mSystem, aes->GetSelector(), PARAMETER_BASE, {200});
    EXPECT_EQ(mSystem.Log().CountErrors("unknown AES sample rate"), 2);
    EXPECT_EQ(aes->GetSelector().GetSetting(), AES_SAMPLE_RATE_44K1);
    EXPECT_TRUE(mSystem.Log().HasError("cSurfaceAESSampleRateSelector - Mismatch version numbers"));

    cRecordingNetObject requester("AES Test Requester");
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, aes->GetSelector(), M_ALL_GET_CURRENT_STORE, {}, requester)),
              std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{2, AES_SAMPLE_RATE_44K1}));
    aes.reset();
    mMicPre.reset();
    Restart();
    mMicPre = std::make_unique<cSurfaceMicPreDriver>(mDigitalAudioUSB, *mStorage, Mapper());
    aes = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(mDigitalAudioUSB, *mStorage);
    EXPECT_EQ(aes->GetSelector().GetSetting(), AES_SAMPLE_RATE_44K1) << "kept in storage";
}

TEST(SurfaceClockTest, FrameSyncFollowsTheClockSourceAndTheLinksFarEnd)
{
    cKVNetTestSystem system;
    cUSBManager usb("/dev/kv_dig_audio");
    cSurfaceClockSourceSelectorDriver clock(usb, "");
    clock.NewVeloxId(1);
    const UBYTE expected[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 3, 4};
    for (UBYTE source = 0; source < 14; ++source) {
        clock.SetClkConfigByte(source);
        EXPECT_EQ(clock.GetFrameSyncSelect(), expected[source]) << int(source);
    }
    clock.SetClkConfigByte(11);
    clock.NewVeloxId(2);
    EXPECT_EQ(clock.GetFrameSyncSelect(), 0);
    clock.NewVeloxId(1);
    EXPECT_EQ(clock.GetFrameSyncSelect(), 5) << "the far end alone recomputes";
    EXPECT_TRUE(clock.IsFrameSyncPending());
    EXPECT_TRUE(clock.USBSetup());
    EXPECT_FALSE(clock.IsFrameSyncPending());

    // As the rack's clock source setting, which the surface's sync follows.
    cNetObject& sync = *gRegistryRouter->FindObjectByName(cSurfaceClockSourceSelectorDriver::kSyncName);
    cRecordingNetObject rackClock("Rack Clock Source Stand-In", 1);
    LinkAsSource(sync, rackClock, PARAMETER_BASE);
    SendParameterBytes(system, sync, PARAMETER_BASE, {14}, rackClock);
    EXPECT_EQ(clock.GetFrameSyncSelect(), 0);
    EXPECT_TRUE(system.Log().HasError("Unhandled eSurfaceSyncSource"));

    // The PLL is polled on the kick: the query goes out and the answer says whether it locked.
    // "Surface PLL Locked" rests between answers and tells its links of a change on the next tick.
    cNetObject& pll = *gRegistryRouter->FindObjectByName("Surface PLL Locked");
    cRecordingNetObject pllListener("PLL Listener", 1);
    AddListener(system, pll, PARAMETER_BASE, pllListener, PARAMETER_BASE, false);
    system.Tick(2);
    EXPECT_TRUE(pll.IsRestingFromTicks());
    cRecordingUSBDevice device;
    device.mDefaultAnswer = {cSurfaceClockSourceSelectorDriver::kPLLLocked};
    usb.SetDevice(&device);
    EXPECT_FALSE(clock.GetPLLLocked());
    ASSERT_TRUE(clock.USBSetup()) << "the pending frame sync goes first";
    clock.SetKick(true);
    ASSERT_TRUE(clock.USBSetup());
    EXPECT_EQ(device.mFrames.back(), (std::vector<UBYTE>{0x00, 0x03, 0x0E}));
    clock.USBReturn();
    EXPECT_TRUE(clock.GetPLLLocked());
    EXPECT_EQ(usb.GetPortPin(cSurfaceClockSourceSelectorDriver::kPLLLockedPin), true);
    EXPECT_FALSE(clock.USBSetup()) << "nothing more until the next kick";
    system.Tick(2);
    EXPECT_TRUE(pllListener.ReceivedWithMethod(PARAMETER_BASE).empty()) << "locked from the start";
    EXPECT_TRUE(pll.IsRestingFromTicks());
    for (UBYTE answer : {UBYTE(0), cSurfaceClockSourceSelectorDriver::kPLLLocked}) {
        device.mDefaultAnswer = {answer};
        clock.SetKick(true);
        ASSERT_TRUE(clock.USBSetup());
        clock.USBReturn();
        system.Tick();
        ASSERT_FALSE(pllListener.ReceivedWithMethod(PARAMETER_BASE).empty());
        EXPECT_EQ(pllListener.ReceivedWithMethod(PARAMETER_BASE).back().GetDataBufferUBYTE(0), answer != 0 ? 1 : 0);
        system.Tick();
        EXPECT_TRUE(pll.IsRestingFromTicks());
    }
    EXPECT_EQ(pllListener.ReceivedWithMethod(PARAMETER_BASE).size(), 2u);
    usb.SetDevice(nullptr);

    cSurfaceWordClockOutSelectorDriver wordClock(usb, "");
    const UBYTE bytes[4] = {0, 2, 1, 0};
    for (UBYTE rate = 0; rate < 4; ++rate) {
        wordClock.SetWordClkOutConfigByte(rate);
        EXPECT_EQ(wordClock.GetSelectByte(), bytes[rate]) << int(rate);
    }
    EXPECT_EQ(system.Log().CountErrors("Unhandled eWordClockOut 0"), 1);
}

} // namespace
