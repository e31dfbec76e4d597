#include "StageBox/Core/Processing/DynamicsTimeConstants.h"

#include "KVNet/Core/UnitConversions.h"

#include <cmath>

namespace {

constexpr float kDynamicsSamplePeriod = 1.0f / 96000.0f;
constexpr float kDynamicsLinearReleaseStep = 7.495394243051123e-07f;
constexpr double kDynamicsUnity = 268435456.0;

} // namespace

ULONG DynamicsTimeConstants::ExpCoefficient(UWORD time)
{
    const double x = std::exp(-double(kDynamicsSamplePeriod) / UWORDToTime(time));
    if (1.0 - x >= 1.0)
        return 0x10000000;
    return ULONG(SLONG(std::trunc((1.0 - x) * kDynamicsUnity)));
}

ULONG DynamicsTimeConstants::LinearReleaseCoefficient(UWORD time)
{
    const double r = double(kDynamicsLinearReleaseStep) / UWORDToTime(time);
    if (r >= 1.0)
        return 0x10000000;
    return ULONG(SLONG(std::trunc(r * kDynamicsUnity)));
}

ULONG DynamicsTimeConstants::HoldSamples(UWORD time)
{
    // The longest times hold for more samples than a word counts: they hold for as long as it can.
    const double samples = std::trunc(UWORDToTime(time) / double(kDynamicsSamplePeriod));
    if (!(samples < 4294967295.0))
        return 0xFFFFFFFF;
    return samples > 0.0 ? ULONG(samples) : 0;
}
