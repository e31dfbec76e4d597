#include "KVNet/Core/MeterNet.h"
#include "Surface/Core/Hardware/SurfaceMeterDisplayDriver.h"
#include "Surface/Core/Hardware/SwitchDriver.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A key on byte 30 mask 0x01 with its LED on byte 100 mask 0x01, read once per step: 'P' pressed,
// '.' released; the state after each read and whether the LED is lit after each read.
struct sKeyCase
{
    const char* mName;
    bool mLatching;
    bool mRadio;
    bool mInverted;
    UBYTE mHold;
    bool mHasLED;
    std::string mPresses;
    std::string mStates;
    std::string mLEDs;
};

TEST(ElementDriverTest, KeysFollowTheirBehaviour)
{
    const std::string held10(11, 'P');
    const std::string held25(26, 'P');
    const sKeyCase cases[] = {
        {"momentary", false, false, false, 0, true, "P.P", "101", "101"},
        {"latching", true, false, false, 0, true, "PP.P.", "11100", "11100"},
        {"radio stays on", true, true, false, 0, true, "P.P.", "1111", "1111"},
        {"inverted LED lit while off", true, false, true, 0, true, "P.P", "110", "001"},
        {"hold released after 10", true, false, false, 25, true, held10 + "." + held10, std::string(23, '0'),
         std::string(23, '0')},
        {"hold 25 toggles once", true, false, false, 25, true, held25 + std::string(5, 'P'),
         std::string(25, '0') + std::string(6, '1'), std::string(25, '0') + std::string(6, '1')},
    };
    for (const sKeyCase& test : cases) {
        SCOPED_TRACE(test.mName);
        cSurfaceBoard surface(UNIT_TYPE_VARO_A);
        cSwitchLEDUSBDriver& board = *surface.mBoard;
        cSwitchDriver key(nullptr, board, 50, 0x01, test.mHasLED ? 100 : NO_LED, 0x01, test.mLatching, test.mRadio,
                          test.mInverted, test.mHold);
        std::string states;
        std::string leds;
        for (char press : test.mPresses) {
            board.SetSwitchImageByte(50, press == 'P' ? 0xFE : 0xFF);
            states += key.ReadSwitch() ? '1' : '0';
            leds += (board.GetImageByte(100) & 0x01) == 0 ? '1' : '0';
        }
        EXPECT_EQ(states, test.mStates);
        EXPECT_EQ(leds, test.mLEDs);
    }
}

TEST(ElementDriverTest, AKeyWithoutLEDNeverWritesAndADisabledKeyKeepsItsState)
{
    cSurfaceBoard surface(UNIT_TYPE_VARO_A);
    cSwitchLEDUSBDriver& board = *surface.mBoard;
    std::vector<UBYTE> image;
    for (int n = 0; n < LED_IMAGE_SIZE; ++n)
        image.push_back(board.GetImageByte(n));
    cSwitchDriver momentary(nullptr, board, 50, 0x02, NO_LED, 0, false, false, false, 0);
    board.SetSwitchImageByte(50, 0xFD);
    EXPECT_EQ(momentary.ReadSwitch(), 1);
    momentary.SetEnabled(false);
    momentary.SetEnabled(true);
    for (int n = 0; n < LED_IMAGE_SIZE; ++n)
        ASSERT_EQ(board.GetImageByte(n), image[n]) << n;

    cSwitchDriver latching(nullptr, board, 51, 0x01, 100, 0x02, true, false, false, 0);
    board.SetSwitchImageByte(51, 0xFE);
    EXPECT_EQ(latching.ReadSwitch(), 1);
    latching.SetEnabled(false);
    EXPECT_EQ(board.GetImageByte(100) & 0x02, 0x02) << "dark while disabled";
    board.SetSwitchImageByte(51, 0xFF);
    latching.ReadSwitch();
    board.SetSwitchImageByte(51, 0xFE);
    EXPECT_EQ(latching.ReadSwitch(), 1) << "a disabled key reads nothing";
    latching.SetEnabled(true);
    EXPECT_EQ(board.GetImageByte(100) & 0x02, 0) << "lit again";

    // The HPF, LPF and PEQ In keys light while off.
    EXPECT_EQ(board.GetImageByte(22) & 0x40, 0xFF & 0x40);
    board.FindSwitch("Control Surface HPF In Switch")->UpdateLED();
    EXPECT_EQ(board.GetImageByte(22) & 0x40, 0);
}

// Pressing the layer that is already selected is reported again, with the same value; between the
// two presses the group lit the key it selected.
TEST(ElementDriverTest, ReSelectingALayerIsReportedAgain)
{
    cSurfaceBoard surface(UNIT_TYPE_VARO_A);
    cSwitchLEDUSBDriver& board = *surface.mBoard;
    cRecordingNetObject bank("Bank Listener", 1);
    AddListener(surface.mSystem, *surface.Object("Control Surface Fader Bank 01 Layer 02 Switch"), PARAMETER_BASE,
                bank, PARAMETER_BASE, false);
    surface.mSystem.Tick();
    auto press = [&] {
        board.SetSwitchImageByte(33, 0xF7);
        surface.mSystem.Tick();
        board.SetSwitchImageByte(33, 0xFF);
        surface.mSystem.Tick();
    };
    press();
    press();
    const std::vector<cKVNetMessage> received = bank.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(received.size(), 3u);
    for (const cKVNetMessage& message : received)
        EXPECT_EQ(PayloadOf(message), std::vector<UBYTE>{1});

    // The radio manager turned nothing else on; pressing layer 3 turns 2 off.
    board.SetSwitchImageByte(33, 0xEF);
    surface.mSystem.Tick(2);
    EXPECT_EQ(PayloadOf(bank.ReceivedWithMethod(PARAMETER_BASE).back()), std::vector<UBYTE>{0});
    EXPECT_EQ(board.GetImageByte(44) & 0x08, 0x08);
    EXPECT_EQ(board.GetImageByte(44) & 0x10, 0);
}

// The keys rest between presses: the board wakes a key when its byte changes, and the press still
// leaves on the next tick. A key whose hold count runs is read on every tick until it toggles.
TEST(ElementDriverTest, KeysRestUntilTheirByteChanges)
{
    cSurfaceBoard surface(UNIT_TYPE_VARO_A);
    cSwitchLEDUSBDriver& board = *surface.mBoard;
    auto resting = [](const cNetObject* object) { return object != nullptr && object->IsRestingFromTicks(); };
    cSwitchDriver held("Un Held Key", board, 50, 0x01, NO_LED, 0, true, false, false, 3);
    cRecordingNetObject listener("Key Listener", 1);
    AddListener(surface.mSystem, *surface.Object("Un Held Key"), PARAMETER_BASE, listener, PARAMETER_BASE, false);
    cNetObject* layer = surface.Object("Control Surface Fader Bank 01 Layer 02 Switch");
    cRecordingNetObject bank("Bank Listener", 1);
    AddListener(surface.mSystem, *layer, PARAMETER_BASE, bank, PARAMETER_BASE, false);
    surface.mSystem.Tick(2);
    EXPECT_TRUE(resting(surface.Object("Un Held Key")));
    EXPECT_TRUE(resting(layer));
    EXPECT_TRUE(resting(surface.Object("Control Surface HPF In Switch")));

    // Held: awake while its count runs, reported as it toggles, then at rest though still held.
    board.SetSwitchImageByte(50, 0xFE);
    surface.mSystem.Tick(3);
    EXPECT_FALSE(resting(surface.Object("Un Held Key")));
    EXPECT_TRUE(listener.ReceivedWithMethod(PARAMETER_BASE).empty());
    surface.mSystem.Tick();
    ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(PARAMETER_BASE).back()), std::vector<UBYTE>{1});
    surface.mSystem.Tick();
    EXPECT_TRUE(resting(surface.Object("Un Held Key")));

    // The layer key's press wakes it, leaves on the next tick, and it rests again.
    const size_t heard = bank.ReceivedWithMethod(PARAMETER_BASE).size();
    board.SetSwitchImageByte(33, 0xF7);
    surface.mSystem.Tick();
    ASSERT_GT(bank.ReceivedWithMethod(PARAMETER_BASE).size(), heard);
    EXPECT_EQ(PayloadOf(bank.ReceivedWithMethod(PARAMETER_BASE).back()), std::vector<UBYTE>{1});
    EXPECT_TRUE(resting(layer));
}

struct sMeterCase
{
    bool mNimo;
    SWORD mLevel;
    SWORD mSecond;
    UBYTE mLit;
    UBYTE mSingle;
};

TEST(ElementDriverTest, MeterLevelsLightTheirSegments)
{
    const sMeterCase cases[] = {
        {false, -32768, -32768, 0, 0}, {false, -1535, -32768, 21, 0}, {false, -1536, -32768, 20, 0},
        {false, -4608, -4608, 14, 14}, {false, -4607, -4000, 15, 16},   {false, 0, -767, 21, 0},
        {false, 32000, -32768, 21, 0}, // the hottest level keeps the meter full
        {true, -32768, -32768, 0, 0},  {true, -1535, -32768, 9, 0},   {true, -3000, -768, 8, 9},
    };
    for (const sMeterCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.mLevel) + " " + std::to_string(test.mSecond));
        cSurfaceBoard surface(test.mNimo ? UNIT_TYPE_NIMO_A : UNIT_TYPE_VARO_A);
        cNetObject* meter = surface.Object("Control Surface Channel Meter 01");
        const UWORD level = UWORD(test.mLevel);
        const UWORD second = UWORD(test.mSecond);
        PostToObject(surface.mSystem, *meter, cMeterNet::kLevelAndPeakParameter,
                     {UBYTE(level >> 8), UBYTE(level), UBYTE(second >> 8), UBYTE(second)});
        const cSurfaceMeterDisplayDriver* driver = surface.mBoard->GetStripMeter(0);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->GetLitSegments(), test.mLit);
        EXPECT_EQ(driver->GetSingleSegment(), test.mSingle);
    }
}

} // namespace
