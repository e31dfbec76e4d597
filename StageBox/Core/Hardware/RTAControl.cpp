#include "StageBox/Core/Hardware/RTAControl.h"

#include "StageBox/Core/Hardware/DSPM5637x.h"

namespace {

// The analyser's 32 band-pass sections (b0, a1, a2), third-octave centres from 20 Hz to 20 kHz
// at 48 kHz; the last band repeats the one before.
struct sAnalyserBand
{
    double mB0;
    double mA1;
    double mA2;
};

constexpr sAnalyserBand kAnalyserBands[32] = {
    {0.000451175, 1.9990908, -0.999097651},       {0.000563905, 1.998861487, -0.998872191},
    {0.000717586503, 1.99854784, -0.998564827},   {0.000911044562, 1.99815052, -0.998177911},
    {0.00113854642, 1.99768012, -0.997722907},    {0.001434144, 1.9970638, -0.997131712},
    {0.00182043088, 1.99624968, -0.996359138},    {0.00227450369, 1.99528004, -0.995450993},
    {0.00284151431, 1.99405001, -0.994316971},    {0.00363424785, 1.99229447, -0.992731504},
    {0.00453868799, 1.99024038, -0.990922624},    {0.0056669335, 1.98760138, -0.988666133},
    {0.00712983852, 1.98405249, -0.985740323},    {0.00903639343, 1.97921105, -0.981927213},
    {0.0112700603, 1.97322599, -0.977459879},     {0.014020017, 1.965257886, -0.971959965},
    {0.0179111781, 1.95341767, -0.964177644},     {0.0222893914, 1.93869232, -0.955421217},
    {0.0277077804, 1.91861127, -0.944584439},     {0.0351939059, 1.88744553, -0.929612188},
    {0.0436104447, 1.84760274, -0.912779111},     {0.0539285232, 1.79172717, -0.892142954},
    {0.0670172844, 1.70957506, -0.865965431},     {0.0836042016, 1.58724408, -0.832791597},
    {0.102392906, 1.42423917, -0.795214187},      {0.125727243, 1.186914, -0.748545513},
    {0.154545912, 0.845454088, -0.690908176},     {0.186279027, 0.421212971, -0.627441947},
    {0.223223022, -0.10160729, -0.553553956},     {0.26730395, -0.731475728, -0.4653921},
    {0.309878406, -1.197433104, -0.380243188},    {0.309878406, -1.197433104, -0.380243188}};
constexpr ULONG kAnalyserBandBase = 0x800;
constexpr ULONG kAnalyserSmoothingBase = 2203;
constexpr ULONG kAnalyserSmoothingWords[15] = {0xFF933DA4, 3290327, 2107123, 3459410, 2107123,
                                               0xFFC07792, 3353379, 5938679, 2791826, 5938679,
                                               0xFFF1049E, 3627478, 2017775, 21852,   2017775};

ULONG AnalyserWord(double value)
{
    return ULONG(SLONG(value * 0.5 * 8388608.0));
}

} // namespace

void cRTAControl::InitaliseRTA(cDSPM5637x& core)
{
    for (ULONG band = 0; band < 32; ++band) {
        const sAnalyserBand& row = kAnalyserBands[band];
        const ULONG base = kAnalyserBandBase + 5 * band;
        core.WriteULONGYMem(base, AnalyserWord(row.mA2));
        core.WriteULONGYMem(base + 1, AnalyserWord(row.mA1));
        core.WriteULONGYMem(base + 2, AnalyserWord(-row.mB0));
        core.WriteULONGYMem(base + 3, 0);
        core.WriteULONGYMem(base + 4, AnalyserWord(row.mB0));
    }
    for (ULONG n = 0; n < 15; ++n)
        core.WriteULONGYMem(kAnalyserSmoothingBase + n, kAnalyserSmoothingWords[n]);
}
