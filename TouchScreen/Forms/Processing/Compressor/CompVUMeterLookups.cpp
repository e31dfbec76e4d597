#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include "QtGUIComponents/Widgets/VUMeterWidget.h"

// One level (1/256 dB) per frame of each model's VU meter, rising; a level shows the first frame
// whose entry it does not pass. The needles' scales are not even, so neither are the steps.
namespace {

constexpr SWORD kFerrinVULevels[cCompImages::kFerrinVUFrames] = {
    -32767, -19200, -15360, -12800, -10240, -9984, -9728, -9472, -9216, -8960, -8755, -8537, -8320, -8102,
    -7884,  -7680,  -7424,  -7168,  -6912,  -6656, -6400, -6144, -5888, -5632, -5376, -5120, -4915, -4697,
    -4480,  -4262,  -4044,  -3840,  -3584,  -3328, -3072, -2816, -2560, -2304, -2048, -1792, -1536, -1280,
    -1075,  -857,   -640,   -422,   -192,   25,    256,   512,   768,   1024,  1280,  1536,  1792,  2048,
    2304,   2560,   2764,   2982,   3200,   3417,  3635,  3840,  4096,  4352,  4608,  4864,  5120,
};

constexpr SWORD kGlintVULevels[cCompImages::kGlintVUFrames] = {
    -32767, -19200, -15360, -12800, -10240, -7680, -6400, -5120, -4904, -4692, -4480, -4264, -4052, -3840,
    -3624,  -3412,  -3200,  -2984,  -2772,  -2560, -2501, -2442, -2383, -2324, -2265, -2206, -2145, -2086,
    -2027,  -1968,  -1909,  -1850,  -1792,  -1740, -1689, -1638, -1587, -1536, -1484, -1433, -1382, -1331,
    -1280,  -1241,  -1200,  -1162,  -1121,  -1082, -1044, -1003, -965,  -926,  -885,  -847,  -806,  -768,
    -737,   -706,   -678,   -647,   -616,   -586,  -558,  -527,  -496,  -465,  -437,  -407,  -376,  -345,
    -317,   -286,   -256,   -227,   -199,   -171,  -143,  -112,  -84,   -56,   -28,   25,    64,    128,
    192,    256,    320,    384,    448,    512,   576,   640,   704,   768,   844,   921,   998,   1075,
    1152,   1228,   1305,   1382,   1459,   1536,  1664,  1792,  1920,  2048,  2176,  2304,  2634,  2961,
    3292,   3619,   3950,   4277,   4608,
};

constexpr SWORD kBriskAmpVULevels[cCompImages::kBriskAmpVUFrames] = {
    -32767, -19200, -14080, -10240, -7680, -5120, -4618, -4352, -3855, -3589, -3092, -2826, -2560, -2432,
    -2304,  -2176,  -2048,  -1920,  -1792, -1728, -1664, -1600, -1536, -1408, -1280, -1216, -1152, -1088,
    -1024,  -980,   -936,   -893,   -849,  -808,  -768,  -680,  -596,  -512,  -468,  -424,  -381,  -337,
    -296,   -256,   -192,   -128,   -81,   -40,   25,    51,    102,   153,   204,   256,   307,   358,
    409,    460,    512,    563,    614,   665,   716,   768,   1536,  2304,  3072,  3840,  4608,  4672,
    4736,   4800,   4864,   4928,   4992,  5056,
};

constexpr SWORD kEvenorVULevels[cCompImages::kEvenorVUFrames] = {
    -32767, -19200, -16640, -15360, -14080, -12800, -11520, -10240, -9216, -8192, -7168, -6400, -5632, -5120,
    -4800,  -4480,  -4160,  -3840,  -3520,  -3200,  -2880,  -2560,  -2472, -2388, -2304, -2176, -2048, -1960,
    -1876,  -1792,  -1728,  -1664,  -1600,  -1536,  -1472,  -1408,  -1344, -1280, -1228, -1177, -1126, -1075,
    -1024,  -980,   -936,   -896,   -852,   -811,   -768,   -724,   -680,  -640,  -596,  -555,  -512,  -478,
    -448,   -417,   -384,   -350,   -320,   -289,   -256,   -230,   -204,  -179,  -153,  -128,  -94,   -64,
    -33,    0,      25,     51,     76,     102,    128,    153,    179,   204,   230,   256,   281,   307,
    332,    358,    384,    409,    435,    460,    486,    512,    529,   547,   565,   586,   604,   622,
    640,    657,    675,    693,    714,    732,    750,    768,    896,   1024,  1280,  1536,  1792,  2048,
    2304,   2816,   3328,   3840,   4608,
};

template <size_t N>
constexpr bool Rising(const SWORD (&levels)[N])
{
    for (size_t i = 1; i < N; ++i)
        if (levels[i] <= levels[i - 1])
            return false;
    return true;
}

// The frame search halves the table, which only works on a rising one.
static_assert(Rising(kFerrinVULevels) && Rising(kGlintVULevels) && Rising(kBriskAmpVULevels) &&
                  Rising(kEvenorVULevels),
              "VU levels rise");

} // namespace

cVUMeterLookup COMP_FERRIN_VU_METER_LOOKUP(kFerrinVULevels, cCompImages::kFerrinVUFrames - 1);
cVUMeterLookup COMP_GLINT_VU_METER_LOOKUP(kGlintVULevels, cCompImages::kGlintVUFrames - 1);
cVUMeterLookup COMP_BRISK_AMP_VU_METER_LOOKUP(kBriskAmpVULevels, cCompImages::kBriskAmpVUFrames - 1);
cVUMeterLookup COMP_EVENOR_VU_METER_LOOKUP(kEvenorVULevels, cCompImages::kEvenorVUFrames - 1);
