#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"

#include <array>
#include <cmath>

namespace {

using tRatioList = std::array<double, kLastRatioIndex + 1>;

const tRatioList kStandardRatios = {1,    1.025, 1.05, 1.075, 1.1,  1.15, 1.2,  1.25, 1.3,  1.35, 1.4,
                                    1.5,  1.6,   1.7,  1.8,   1.9,  2,    2.25, 2.5,  2.75, 3,    3.25,
                                    3.5,  3.75,  4,    4.25,  4.5,  4.75, 5,    5.25, 5.5,  5.75, 6,
                                    7,    8,     10,   12,    16,   20,   40,   60};
const tRatioList kSteppedRatios = {1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5,
                                   2,   2,   2,   2,   2,   2,   3,   3,   3,   3,   3,   3,   3,   4,
                                   4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   10};
// Past the infinite ratio (held twice) Ferrin's list turns negative: the output falls as the
// input rises.
const tRatioList kFerrinRatios = {1,   1.025, 1.05, 1.1,  1.2,  1.3,  1.5, 1.7,  2,    2.1,  2.25,
                                  2.5, 2.6,   2.75, 2.85, 3,    3.1,  3.25, 3.5, 3.75, 4,    4.25,
                                  4.5, 5,     5.5,  6,    7,    8,    10,  12,   16,   20,   60,
                                  60,  -5,    -3.2, -2,   -1.7, -1.5, -1.2, -1};
const tRatioList kFerrinVURatios = {1,    1.1,  1.25, 1.5,  1.6,  1.75, 2,    2.1, 2.25, 2.5,  2.6,
                                    2.75, 2.85, 3,    3.1,  3.25, 3.5,  3.6,  3.75, 3.85, 4,   4.25,
                                    4.5,  4.75, 5,    5.25, 5.5,  5.75, 6,    6.5, 7,    7.5,  8,
                                    9,    10,   12,   16,   20,   30,   40,   60};

struct sBriskSetting
{
    double mRatio;
    float mThresholdABOn;
    float mThresholdABOff;
};
const std::array<sBriskSetting, kLastBriskAmpRatio + 1> kBriskSettings = {{
    {-40, -12.7f, -11.5f},
    {4, -9.4f, -10.7f},
    {8, -8.0f, -9.7f},
    {12, -7.6f, -9.0f},
    {20, -7.2f, -8.0f},
}};

const tRatioList& RatioList(int compressType)
{
    switch (compressType) {
    case COMPRESS_GLINT:
    case COMPRESS_EVENOR:
        return kSteppedRatios;
    case COMPRESS_FERRIN:
        return kFerrinRatios;
    case COMPRESS_FERRIN_VU:
        return kFerrinVURatios;
    default:
        return kStandardRatios;
    }
}

// Values whose read-out is not the plain number: two blanks after 1, and the quarters shown
// with one decimal as the console's read-outs have always shown them.
struct sRatioText
{
    double mRatio;
    const char* mText;
};
const sRatioText kSpecialTexts[] = {
    {1, "1  : 1"},      {1.025, "1.03 : 1"}, {1.075, "1.07 : 1"}, {2.25, "2.3 : 1"}, {2.75, "2.7 : 1"},
    {3.25, "3.3 : 1"},  {3.75, "3.7 : 1"},   {4.25, "4.3 : 1"},   {4.75, "4.7 : 1"}, {5.25, "5.3 : 1"},
    {5.75, "5.7 : 1"},  {kInfiniteRatio, "Infinity"},
};

} // namespace

double CompressorRatioValue(int compressType, int ratioIndex)
{
    const tRatioList& list = RatioList(compressType);
    if (ratioIndex < 0)
        return list.front();
    if (ratioIndex > kLastRatioIndex)
        return list.back();
    return list[size_t(ratioIndex)];
}

QString CompressorRatioText(double ratio)
{
    for (const sRatioText& special : kSpecialTexts)
        if (std::fabs(special.mRatio - ratio) < 1e-9)
            return QString::fromLatin1(special.mText);
    return QString::number(ratio) + QStringLiteral(" : 1");
}

QString CompressorRatioText(int compressType, int ratioIndex)
{
    return CompressorRatioText(CompressorRatioValue(compressType, ratioIndex));
}

bool CompressorAlwaysHardKnee(int compressType)
{
    return compressType == COMPRESS_FERRIN_VU || compressType == COMPRESS_DUCKER ||
           compressType == COMPRESS_BRISK_LIMITER;
}

bool BriskAmpSetting(int button, bool abState, double& ratio, float& threshold)
{
    if (button < 0 || button > kLastBriskAmpRatio)
        return false;
    const sBriskSetting& setting = kBriskSettings[size_t(button)];
    ratio = setting.mRatio;
    threshold = abState ? setting.mThresholdABOn : setting.mThresholdABOff;
    return true;
}
