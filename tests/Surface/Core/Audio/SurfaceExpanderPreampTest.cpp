#include "tests/Surface/Core/Audio/SurfaceRouterFixture.h"

#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/AnalogueInput.h"
#include "StageBox/Core/Hardware/MicPreLookup.h"
#include "StageBox/Core/Hardware/QSnakeDeviceManager.h"
#include "StageBox/Core/Hardware/QSnakeDriver.h"
#include "Surface/Core/Audio/SurfaceQSnakeAnalogueInputDriver.h"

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
        mAnalogue = std::make_unique<cSurfaceQSnakeAnalogueInputDriver>(
            *mLink, *mStorage, Mapper(), "Surface QSnake Analogue Input, Number %02d", 32, false, 0);
        mPortBLink = std::make_unique<cQSnakeDriver>(mUSB, "Surface Test Port B Link", *mStorage, 0x23456, 10, false, false);
        mPortBAnalogue = std::make_unique<cSurfaceQSnakeAnalogueInputDriver>(
            *mPortBLink, *mStorage, Mapper(), "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", 128, true, 1);
        mSystem.DeliverAll();
    }
    ~SurfaceExpanderPreampTest() override
    {
        mPortBAnalogue.reset();
        mAnalogue.reset();
        mSystem.DeliverAll();
    }

    std::unique_ptr<cQSnakeDriver> mLink;
    std::unique_ptr<cQSnakeDeviceManager> mManager;
    std::unique_ptr<cSurfaceQSnakeAnalogueInputDriver> mAnalogue;
    std::unique_ptr<cQSnakeDriver> mPortBLink;
    std::unique_ptr<cSurfaceQSnakeAnalogueInputDriver> mPortBAnalogue;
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
    EXPECT_STREQ(mPortBAnalogue->GetAnalogueInput(4)->GetName(), "Surface Port B QSnake Analogue Input, Slot 5 Number 05");
}

} // namespace
