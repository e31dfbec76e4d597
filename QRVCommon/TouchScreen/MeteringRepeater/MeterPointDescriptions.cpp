#include "QRVCommon/TouchScreen/MeteringRepeater/MeterPointDescriptions.h"

const char* GetMeterPointDescription(UBYTE meterType)
{
    switch (meterType) {
    case MT_INPUT_POST_DIGITAL_ATTENUATION: return "Post Digital Attenuation";
    case MT_INPUT_POST_PREAMP:
    case MT_MIX_POST_PREAMP: return "Post Preamp";
    case MT_INPUT_POST_GATE_PEQ: return "Post Gate/PEQ";
    case MT_INPUT_POST_COMPRESSOR:
    case MT_MIX_POST_COMPRESSOR: return "Post Compressor";
    case MT_INPUT_POST_DELAY: return "Post Delay";
    case MT_INPUT_POST_GATE_SIDECHAIN: return "Post Gate Sidechain";
    case MT_INPUT_POST_COMPRESSOR_SIDECHAIN:
    case MT_MIX_POST_COMPRESSOR_SIDECHAIN: return "Post Compressor Sidechain";
    case MT_MIX_POST_MIX_MATRIX: return "Post Mix Matrix";
    case MT_MIX_POST_PEQ: return "Post PEQ";
    case MT_MIX_POST_GEQ: return "Post GEQ";
    case MT_MIX_POST_FADER: return "Post Fader";
    case MT_MIX_POST_INSERT_RETURN: return "Post Insert Return";
    default: return "";
    }
}
