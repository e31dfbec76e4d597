#pragma once

// The console's compressor models, as a compressor's type parameter carries them (held as a
// 32-bit value, sent as one byte). The rack's compressor, the graphs, the lists and the Comp tab
// all name them here.
enum eCompressType : int
{
    COMPRESS_MANUAL_PEAK = 0,
    COMPRESS_MANUAL_RMS = 1,
    COMPRESS_GLINT = 2,
    COMPRESS_FERRIN = 3,
    COMPRESS_FERRIN_VU = 4,
    COMPRESS_DUCKER = 5,
    COMPRESS_BRISK_LIMITER = 6,
    // Pedalo, as the rack's code and the skins call it.
    COMPRESS_VIGROM = 7,
    COMPRESS_EVENOR = 8,
};
constexpr int kLastCompressType = COMPRESS_EVENOR;

// The Brisk Limiter's ratio button: every button pressed together, or one ratio. Each fixes the
// ratio and the threshold.
enum eBriskAmpRatio : int
{
    BRISK_AMP_RATIO_ALL = 0,
    BRISK_AMP_RATIO_4 = 1,
    BRISK_AMP_RATIO_8 = 2,
    BRISK_AMP_RATIO_12 = 3,
    BRISK_AMP_RATIO_20 = 4,
};
constexpr int kLastBriskAmpRatio = BRISK_AMP_RATIO_20;
