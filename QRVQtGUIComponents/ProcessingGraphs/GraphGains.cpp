#include "QRVQtGUIComponents/ProcessingGraphs/GraphGains.h"

#include "KVNet/Core/UnitConversions.h"

#include <algorithm>
#include <cmath>

float GainWordToDB(UWORD word)
{
    return float(UWORDToGain(word)) / 256.0f;
}

UWORD DBToGainWord(float dB)
{
    if (std::isnan(dB))
        return GainToUWORD(0);
    const float steps = std::clamp(std::trunc(dB * 256.0f), float(GAIN_OFF), 32767.0f);
    return GainToUWORD(GAIN(steps));
}
