#include "Surface/Core/Strips/StripTexts.h"

#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSegments = 31;

} // namespace

void StripFaderText(UWORD gain, char* text, size_t size)
{
    if (gain == 0) {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    std::snprintf(text, size, "%5.1f", double(float(UWORDToGain(gain)) / 256.0f));
}

void StripGainValueText(UWORD gain, char* text, size_t size)
{
    if (gain == 0) {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    const SLONG tenths = SLONG(UWORDToGain(gain)) * 10 / 256;
    float shown = float(tenths) / 10.0f;
    // A tenth below 0 dB reads as 0.0, a tenth above as 0.1.
    if (double(shown) > -0.2 && double(shown) <= 0.1)
        shown = 0.0f;
    std::snprintf(text, size, "%5.1f", double(shown));
}

void StripPanValueText(UWORD pan, char* text, size_t size)
{
    if (pan > STRIP_PAN_CENTRE)
        std::snprintf(text, size, "R   %2u", unsigned(pan - STRIP_PAN_CENTRE));
    else if (pan == STRIP_PAN_CENTRE)
        std::snprintf(text, size, "     0");
    else
        std::snprintf(text, size, "L   %2u", unsigned(STRIP_PAN_CENTRE - pan));
}

void StripFrequencyValueText(UWORD frequency, char* text, size_t size)
{
    StripHertzText(UWORDToFreq(frequency), text, size);
}

void StripHertzText(double hertz, char* text, size_t size)
{
    if (hertz >= 1000.0)
        std::snprintf(text, size, "%.2fk", std::floor(hertz / 10.0 + 0.5) / 100.0);
    else if (hertz >= 100.0)
        std::snprintf(text, size, "%d", int(std::floor(hertz + 0.5)));
    else
        std::snprintf(text, size, "%.1f", std::floor(hertz * 10.0 + 0.5) / 10.0);
}

UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType)
{
    if (levelType)
        value = UWORD(value & ~0x000F);
    if (value < lower || upper < lower)
        return 0;
    const float share = float(value - lower) / float(upper - lower + 1);
    const int segments = int(share * float(kSegments));
    return UBYTE(segments > kSegments ? kSegments : segments);
}

UBYTE StripLevelSegments(UWORD level)
{
    return CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, level, true);
}

UBYTE StripPanSegments(UWORD pan)
{
    const int segments = int(float(pan) / 75.0f * float(kSegments));
    return UBYTE(segments > kSegments ? kSegments : segments);
}
