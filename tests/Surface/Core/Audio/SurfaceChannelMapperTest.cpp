#include "tests/Surface/Core/Audio/SurfaceRouterFixture.h"

namespace {

using sEntry = cSurfaceChannelMapper::sChannelMapEntry;

class SurfaceChannelMapperTest : public SurfaceRouterFixture
{
};

TEST_F(SurfaceChannelMapperTest, FixedRoutingCarriesEveryDestination)
{
    struct sCase
    {
        UWORD mIndex;
        UBYTE mKind;
        UWORD mChannel;
        UWORD mAddress;
    };
    const sCase cases[] = {
        {0, 3, 0, 0},       {7, 3, 7, 0},       {8, 3, 8, 0},     {15, 3, 15, 0},   {16, 1, 0, 2},
        {23, 1, 7, 16},     {24, 0, 0, 0},      {28, 7, 0, 18},   {59, 7, 31, 80},  {60, 4, 0, 82},
        {188, 5, 0, 338},   {315, 5, 127, 592}, {316, 6, 0, 0},   {320, 3, 48, 0},  {448, 3, 176, 0},
        {576, 3, 304, 0},   {578, 3, 16, 0},    {609, 3, 47, 0},
    };
    for (const sCase& expected : cases) {
        const sEntry entry = Mapper().GetChannelMapEntry(expected.mIndex);
        EXPECT_EQ(entry.mUnrouted, 0) << expected.mIndex;
        EXPECT_EQ(entry.mSourceKind, expected.mKind) << expected.mIndex;
        EXPECT_EQ(entry.mSourceChannel, expected.mChannel) << expected.mIndex;
        EXPECT_EQ(entry.mCoefficientAddress, expected.mAddress) << expected.mIndex;
    }
    EXPECT_EQ(Mapper().GetChannelMapEntry(318).mUnrouted, 1) << "the two spare link slots";
    EXPECT_EQ(Mapper().GetChannelMapEntry(610).mUnrouted, 1);
    EXPECT_EQ(Mapper().GetSequenceRAM(0), 0x8000);
    EXPECT_EQ(Mapper().GetSequenceRAM(16), 0x8000 | 3 << 11);
    EXPECT_EQ(Mapper().GetSequenceRAM(609), 0x8000 | 7 << 11 | 31);
    EXPECT_EQ(Mapper().GetSequenceRAM(610), 0);
    EXPECT_EQ(Coefficient(0), 0x08000000);
    EXPECT_EQ(Coefficient(1), SLONG(0xF8000000));
    EXPECT_EQ(Coefficient(1023), 0x08000000);
    EXPECT_EQ(Mapper().GetChannelMapIndex(eChannelMapperPorts(9)), 610);
    EXPECT_TRUE(mSystem.Log().HasError("ChannelMapperPort- 9, Not found!"));
}

TEST_F(SurfaceChannelMapperTest, StoredPolaritiesAreRoutedAtStartAndOnEveryChange)
{
    Polarity().NewSurfaceOutputPolarity(2, true);
    Polarity().NewSurfaceOutputPolarity(10, true);
    Polarity().NewQSnakePortBPolarity(1, 5, true);
    EXPECT_EQ(Mapper().GetChannelMapEntry(2).mCoefficientAddress, 1);
    EXPECT_EQ(Mapper().GetChannelMapEntry(10).mCoefficientAddress, 1) << "a local digital output";
    EXPECT_EQ(Mapper().GetChannelMapEntry(448 + 5).mPolarity, 1);
    Restart();
    EXPECT_EQ(Mapper().GetChannelMapEntry(2).mCoefficientAddress, 1) << "kept in storage";
    EXPECT_EQ(Mapper().GetChannelMapEntry(10).mCoefficientAddress, 1);
    EXPECT_EQ(Mapper().GetChannelMapEntry(448 + 5).mCoefficientAddress, 1);

    mDriver->USBSetup();
    EXPECT_FALSE(mDriver->IsFirstSetup());
    EXPECT_FALSE(Mapper().IsChannelMapChanged());
    EXPECT_FALSE(Mapper().IsCoefficientRAMChanged());
    PostToObject(mSystem, Polarity(), cSurfaceOutputPolarity::kQSnakeOutputsMethod + 3, {1});
    EXPECT_EQ(Mapper().GetChannelMapEntry(578 + 3).mCoefficientAddress, 1);
    EXPECT_EQ(Mapper().GetChannelMapEntry(578 + 3).mChanged, 1);
    EXPECT_TRUE(Mapper().IsChannelMapChanged());

    Mapper().NewSurfaceQSnakePortBPolarity(2, 0);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled Port B Slot Index 2"));
}

TEST_F(SurfaceChannelMapperTest, SurfaceInputGainsBecomeCoefficientPairsOnlyWhenTheyChange)
{
    mDriver->USBSetup();
    Mapper().SetSurfaceInputGain(3, 6 * 256);
    Mapper().SetSurfaceInputGain(3, 0);
    EXPECT_EQ(Coefficient(8), 0x08000000);
    EXPECT_EQ(Coefficient(9), SLONG(0xF8000000));
    mDriver->USBSetup();
    Mapper().SetSurfaceInputGain(3, 0);
    EXPECT_FALSE(Mapper().IsCoefficientRAMChanged());
    EXPECT_EQ(Mapper().GetCoefficient(8).mChanged, 0);

    Mapper().SetSurfaceInputGain(3, GAIN_OFF);
    EXPECT_EQ(Coefficient(8), 0);
    EXPECT_EQ(Coefficient(9), 0);

    Mapper().SetScenePreview(true);
    Mapper().SetSurfaceInputGain(3, 0);
    mQSnake.SetDeviceConnected(0, true);
    mQSnake.SetCard(0, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Mapper().SetQSnakeInputGain(1, GAIN_OFF, false);
    EXPECT_EQ(Coefficient(8), 0) << "scene preview";
    EXPECT_EQ(Coefficient(18 + 2), 0x08000000);
}

TEST_F(SurfaceChannelMapperTest, ExpanderGainsFollowTheCardThatCarriesTheInput)
{
    // Input 20: card 2 of device 0 unless device 1 is there, then its card 0.
    mQSnake.SetDeviceConnected(0, true);
    mQSnake.SetCard(0, 2, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Mapper().SetQSnakeInputGain(20, GAIN_OFF, false);
    EXPECT_EQ(Coefficient(18 + 40), 0);
    mQSnake.SetDeviceConnected(1, true);
    mQSnake.SetCard(1, 0, cQSnakeStatusManager::CARD_DIGITAL_INPUT);
    Mapper().SetQSnakeInputGain(20, 0, false);
    EXPECT_EQ(Coefficient(18 + 40), 0) << "a digital card keeps its gain";
    mQSnake.SetCard(1, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Mapper().SetQSnakeInputGain(20, 0, false);
    EXPECT_EQ(Coefficient(18 + 40), 0x08000000);

    // Port B: slot 1 (bit 7), pair 1 (bits 5-6), input 3 of device 2.
    mPortB1.SetDeviceConnected(2, true);
    mPortB1.SetCard(2, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Mapper().SetQSnakeInputGain(0x80 | 0x20 | 3, GAIN_OFF, true);
    EXPECT_EQ(Coefficient(82 + 2 * (0x80 | 0x20 | 3)), 0);
    Mapper().SetQSnakeInputGain(0x20 | 3, GAIN_OFF, true);
    EXPECT_EQ(Coefficient(82 + 2 * (0x20 | 3)), 0x08000000) << "slot 0 has no device";
}

TEST_F(SurfaceChannelMapperTest, DigitalCardsResetTheirInputsToUnity)
{
    mQSnake.SetDeviceConnected(1, true);
    mQSnake.SetCard(1, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    for (UBYTE input = 16; input < 24; ++input)
        Mapper().SetQSnakeInputGain(input, GAIN_OFF, false);
    EXPECT_EQ(Coefficient(50), 0);
    mQSnake.SetCard(1, 0, cQSnakeStatusManager::CARD_DIGITAL_INPUT);
    Mapper().QSnakeDeviceStatusChanged(QSNAKE_LOCATION_SURFACE, QSNAKE_DEVICE_1, QSNAKE_UNIT_FOUR_SLOTS);
    for (UWORD address = 50; address <= 65; address += 2) {
        EXPECT_EQ(Coefficient(address), 0x08000000) << address;
        EXPECT_EQ(Coefficient(address + 1), SLONG(0xF8000000)) << address;
    }
    Mapper().QSnakeDeviceStatusChanged(QSNAKE_LOCATION_SURFACE, QSNAKE_DEVICE_2, QSNAKE_UNIT_FOUR_SLOTS);
    Mapper().QSnakeDeviceStatusChanged(QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled QSnakeDevice 2"));
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled QSnakeLocation 0"));
}

} // namespace
