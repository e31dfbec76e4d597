#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct sReductionCase
{
    SWORD mValue;
    UBYTE mLEDs;
};

std::vector<UBYTE> Image(const cSwitchLEDUSBDriver& board)
{
    std::vector<UBYTE> image;
    for (int n = 0; n < SWITCH_LED_IMAGE_SIZE; ++n)
        image.push_back(board.GetImageByte(n));
    return image;
}

// A strip's gain reduction, as its bank sends it (the level taken at once), lights the board as
// that many LEDs set directly would; the edges of every band, on both surface families.
void ExpectLEDs(eUnitType type, const std::vector<sReductionCase>& cases)
{
    cSurfaceBoard surface(type);
    cNetObject* meter = surface.Object("Control Surface GR Meter 01");
    ASSERT_NE(meter, nullptr);
    for (const sReductionCase& test : cases) {
        SCOPED_TRACE(test.mValue);
        const UWORD value = UWORD(test.mValue);
        PostToObject(surface.mSystem, *meter, PARAMETER_BASE, {UBYTE(value >> 8), UBYTE(value), 1});
        const std::vector<UBYTE> shown = Image(*surface.mBoard);
        surface.mBoard->SetGRMeterLEDs(0, test.mLEDs);
        EXPECT_EQ(shown, Image(*surface.mBoard)) << int(test.mLEDs) << " LEDs";
    }
}

TEST(GainReductionMeterTest, FullSizeSurfacesLightSixBands)
{
    ExpectLEDs(UNIT_TYPE_VARO_A, {{-5121, 6}, {-5120, 5}, {-4097, 5}, {-4096, 4}, {-2049, 4}, {-2048, 3},
                                  {-1281, 3}, {-1280, 2}, {-769, 2}, {-768, 1}, {-257, 1}, {-256, 0},
                                  {-30000, 6}, {0, 0}, {512, 0}});
}

TEST(GainReductionMeterTest, CompactSurfacesLightFourBands)
{
    ExpectLEDs(UNIT_TYPE_NIMO_A, {{-3073, 4}, {-3072, 3}, {-1537, 3}, {-1536, 2}, {-769, 2}, {-768, 1},
                                  {-257, 1}, {-256, 0}, {-30000, 4}});
}

} // namespace
