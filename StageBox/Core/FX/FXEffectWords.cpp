#include "StageBox/Core/FX/FXEffectWords.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"

#include <cmath>

namespace
{
const GAIN kRegenerationGains[cFXEffectWords::kDelayTableSteps] = {
    -32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792, -1536,
    -1280,  -1152, -1024, -896,  -768,  -640,  -512,  -448,  -384,  -256,
};

const GAIN kWidthGains[cFXEffectWords::kDelayTableSteps][2] = {
    {-1536, -1536}, {-1459, -1638}, {-1356, -1740}, {-1280, -1843}, {-1203, -1920},
    {-1100, -2048}, {-1024, -2304}, {-947, -2560},  {-844, -2816},  {-768, -3072},
    {-691, -3584},  {-588, -4096},  {-512, -4608},  {-435, -5120},  {-332, -6400},
    {-256, -7680},  {-179, -8960},  {-76, -10240},  {-25, -12800},  {0, -32767},
};
}  // namespace

SLONG cFXEffectWords::Trunc(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 2147483647.0)
    {
        return 2147483647;
    }
    if (value <= -2147483648.0)
    {
        return -2147483647 - 1;
    }
    return SLONG(value);
}

SLONG cFXEffectWords::FractionWord(double x)
{
    return Trunc(float(float(x) * 8388608.0f));
}

ULONG cFXEffectWords::Coefficient(GAIN gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0));
}

bool cFXEffectWords::RegenerationGain(int step, GAIN& gain)
{
    if (step < 1 || step > kDelayTableSteps)
    {
        return false;
    }
    gain = kRegenerationGains[step - 1];
    return true;
}

bool cFXEffectWords::WidthGains(int step, GAIN& direct, GAIN& cross)
{
    if (step < 1 || step > kDelayTableSteps)
    {
        return false;
    }
    direct = kWidthGains[step - 1][0];
    cross = kWidthGains[step - 1][1];
    return true;
}

UWORD cFXEffectWords::NegatedSlopeGain(UWORD value)
{
    return GainToUWORD(GAIN(SWORD(UWORD(ULONG(value) * 0xFFF0u))));
}

ULONG cFXEffectWords::SineIncrementWord(double hz)
{
    const float sine = float(std::sin(hz * 0.00013089969391666666));
    return ULONG(Trunc(sine * 8388608.0f)) - 1u;
}

ULONG cFXEffectWords::Word24(SLONG value)
{
    return ULONG(value) & 0xFFFFFFu;
}
