#include "tests/Surface/Core/Audio/SurfaceRouterFixture.h"

#include "QRVCommon/CoeffLookup.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "Surface/Core/Audio/DigitalStageDrivers.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"

namespace {

// The surface's own expander link and the one behind port B slot 5, each with its preamps.
class SurfaceExpanderPreampTest : public SurfaceRouterFixture
{
protected:
    SurfaceExpanderPreampTest()
    {
        mLink = std::make_unique<cQSnakeDriver>(mUSB, "Surface Test QSnake Link", *mStorage, 0x12345, 33, false, false);
        mManager = std::make_unique<cQSnakeDeviceManager>(*mLink, false, 0, nullptr, false);
        mLink->SetDeviceManager(mManager.get());
        mIO = std::make_unique<cSurfaceExpanderIO>(*mLink, *mStorage, Mapper(), SURFACE_EXPANDER_LINK);
        mAnalogue = &mIO->GetAnalogueInputs();
        mPortBLink = std::make_unique<cQSnakeDriver>(mUSB, "Surface Test Port B Link", *mStorage, 0x23456, 10, false, false);
        mPortBIO = std::make_unique<cSurfaceExpanderIO>(*mPortBLink, *mStorage, Mapper(), SURFACE_PORT_B_SLOT_5);
        mPortBAnalogue = &mPortBIO->GetAnalogueInputs();
        mSystem.DeliverAll();
    }
    ~SurfaceExpanderPreampTest() override
    {
        mPortBIO.reset();
        mIO.reset();
        mSystem.DeliverAll();
    }

    std::unique_ptr<cQSnakeDriver> mLink;
    std::unique_ptr<cQSnakeDeviceManager> mManager;
    std::unique_ptr<cSurfaceExpanderIO> mIO;
    cSurfaceQSnakeAnalogueInputDriver* mAnalogue = nullptr;
    std::unique_ptr<cQSnakeDriver> mPortBLink;
    std::unique_ptr<cSurfaceExpanderIO> mPortBIO;
    cSurfaceQSnakeAnalogueInputDriver* mPortBAnalogue = nullptr;
};

TEST_F(SurfaceExpanderPreampTest, ADeluxeCardChangesTheCodeButNotTheCompensation)
{
    mQSnake.SetDeviceConnected(0, true);
    mQSnake.SetCard(0, 1, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    mAnalogue->SetGain(9, 768);
    EXPECT_EQ(mLink->GetMicPreData(9), MIC_PRE_LOOKUP[3].mCode);
    EXPECT_EQ(Coefficient(18 + 18), COEFF_LOOKUP.GetCoeffS4d27(MIC_PRE_LOOKUP[3].mTrim, 0, 0));

    // Input 9 is card 1 of the device at position 0; card type 5 is a deluxe preamp card.
    sDiscoveredQSnakeDevice device;
    device.mState = 2;
    device.mModelCode = 1;
    const UBYTE cards[4] = {1, 5, 1, 1};
    for (int slot = 0; slot < 4; ++slot)
        device.mCardTypes[slot] = cards[slot];
    mManager->SetDeviceDetails(0, device);
    mAnalogue->QSnakeDeviceStatusChanged();
    EXPECT_EQ(mLink->GetMicPreData(9), DELUXE_MIC_PRE_LOOKUP[3].mCode);
    EXPECT_EQ(mAnalogue->GetCompensation(9), MIC_PRE_LOOKUP[3].mTrim);

    mAnalogue->MuteInput(9);
    EXPECT_EQ(Coefficient(36), 0);
    mAnalogue->UnMuteInput(9);
    EXPECT_EQ(Coefficient(36), COEFF_LOOKUP.GetCoeffS4d27(MIC_PRE_LOOKUP[3].mTrim, 0, 0));
}

TEST_F(SurfaceExpanderPreampTest, PortBSlotFiveInputsReachTheRouterPastTheFirstSlot)
{
    // Slot 5 input 3 is router input 131 on port B: the second port-B manager, device 0, card 0.
    mPortB1.SetDeviceConnected(0, true);
    mPortB1.SetCard(0, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    mPortBAnalogue->SetGain(3, 61 * 256);
    EXPECT_EQ(Coefficient(82 + 2 * 131), COEFF_LOOKUP.GetCoeffS4d27(MIC_PRE_LOOKUP[60].mTrim, 0, 0));
    EXPECT_EQ(Coefficient(82 + 2 * 3), 0x08000000) << "slot 4 untouched";
    EXPECT_EQ(mPortBAnalogue->GetAnalogueInput(128), nullptr);
}

TEST_F(SurfaceExpanderPreampTest, EveryBankCarriesItsNameAndCount)
{
    cQSnakeDriver slot4Link(mUSB, "Surface Test Slot 4 Link", *mStorage, 0x34567, 8, false, false);
    cSurfaceExpanderIO slot4(slot4Link, *mStorage, Mapper(), SURFACE_PORT_B_SLOT_4);
    mSystem.DeliverAll();
    struct sCase
    {
        const cSurfaceExpanderIO& mIO;
        UWORD mInputs, mPairs;
        const char* mLastAnalogue;
        const char* mLastDigitalInput;
        const char* mLastDigitalOutput;
    };
    const sCase cases[] = {
        {*mIO, 32, 16, "Surface QSnake Analogue Input, Number 32", "Surface QSnake Digital Input, Number 16",
         "Surface QSnake Digital Output, Number 16"},
        {slot4, 128, 64, "Surface Port B QSnake Analogue Input, Slot 4, Number 128",
         "Surface Port B QSnake Digital Input, Slot 4, Number 64", "Surface Port B QSnake Digital Output, Slot 4, Number 64"},
        {*mPortBIO, 128, 64, "Surface Port B QSnake Analogue Input, Slot 5 Number 128",
         "Surface Port B QSnake Digital Input, Slot 5, Number 64", "Surface Port B QSnake Digital Output, Slot 5, Number 64"},
    };
    for (const sCase& c : cases) {
        ASSERT_NE(c.mIO.GetAnalogueInputs().GetAnalogueInput(UWORD(c.mInputs - 1)), nullptr);
        EXPECT_STREQ(c.mIO.GetAnalogueInputs().GetAnalogueInput(UWORD(c.mInputs - 1))->GetName(), c.mLastAnalogue);
        EXPECT_EQ(c.mIO.GetAnalogueInputs().GetAnalogueInput(c.mInputs), nullptr);
        ASSERT_NE(c.mIO.GetDigitalInputs().GetLinxaDigitalInput(UWORD(c.mPairs - 1)), nullptr);
        EXPECT_STREQ(c.mIO.GetDigitalInputs().GetLinxaDigitalInput(UWORD(c.mPairs - 1))->GetName(), c.mLastDigitalInput);
        EXPECT_EQ(c.mIO.GetDigitalInputs().GetLinxaDigitalInput(c.mPairs), nullptr);
        ASSERT_NE(c.mIO.GetDigitalOutputs().GetLinxaDigitalOutput(UWORD(c.mPairs - 1)), nullptr);
        EXPECT_STREQ(c.mIO.GetDigitalOutputs().GetLinxaDigitalOutput(UWORD(c.mPairs - 1))->GetName(),
                     c.mLastDigitalOutput);
        EXPECT_EQ(c.mIO.GetDigitalOutputs().GetLinxaDigitalOutput(c.mPairs), nullptr);
    }
    EXPECT_STREQ(mIO->GetAnalogueInputs().GetAnalogueInput(0)->GetName(), "Surface QSnake Analogue Input, Number 01");
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Port Number"), 9);
}

TEST_F(SurfaceExpanderPreampTest, DigitalPairsReachTheLinkAndTakeTheirInputsRecallFilter)
{
    PostToObject(mSystem, *mIO->GetDigitalInputs().GetLinxaDigitalInput(3), cLinxaDigitalPair::kValueParameter, {1});
    EXPECT_TRUE(mLink->GetSRCBypass(3));
    PostToObject(mSystem, *mPortBIO->GetDigitalOutputs().GetLinxaDigitalOutput(40), cLinxaDigitalPair::kValueParameter,
                 {1});
    EXPECT_EQ(mPortBLink->GetSampleRate(40), DIGITAL_OUTPUT_RATE_1);

    mIO->SetInputRecallFilter(6, true);
    mIO->SetInputRecallFilter(9, true);
    mIO->SetDigitalOutputsRecallFilter(true);
    EXPECT_TRUE(mAnalogue->GetRecallFilter(6));
    EXPECT_TRUE(mAnalogue->GetRecallFilter(9));
    EXPECT_TRUE(mIO->GetDigitalInputs().GetRecallFilter(3)) << "input 6 opens pair 3";
    EXPECT_FALSE(mIO->GetDigitalInputs().GetRecallFilter(4)) << "input 9 is the second of pair 4";
    EXPECT_TRUE(mIO->GetDigitalOutputs().GetRecallFilter(15));
    mIO->SetInputRecallFilter(32, true);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Port Number 32"));
}

TEST_F(SurfaceExpanderPreampTest, BoardStagesTakeTheirSetupTurnsAndNoMore)
{
    cDigitalInput input(mUSB);
    cDigitalOutput output(mUSB);
    EXPECT_TRUE(input.USBSetup());
    EXPECT_FALSE(input.IsSetUp());
    EXPECT_TRUE(input.USBSetup());
    EXPECT_TRUE(input.IsSetUp());
    EXPECT_FALSE(input.USBSetup());
    EXPECT_TRUE(mSystem.Log().HasError("Unreachable state"));
    EXPECT_TRUE(output.USBSetup());
    EXPECT_FALSE(output.USBSetup());
    EXPECT_TRUE(output.IsSetUp());
    EXPECT_EQ(mSystem.Log().CountErrors("Unreachable state"), 1) << "the output stage has no such state";
}

} // namespace
