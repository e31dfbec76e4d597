#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"

// The value format of an FX parameter: how a 16-bit parameter word of an FX program reads as a
// value text and a units text. The drivers and value interpreters take it as any other format,
// so the FX panels get the FX programs' texts without a driver of their own.
//
// One static object per format code, made before main and never changed: read-only, any thread.
struct sFXCCFormat : public cKVCCFormat
{
    // The FX display rules; each code of eIFXDSPParamFormat that is not a standard format names
    // one (the linear offset has two, with and without a decimal).
    enum eFXCCType : ULONG {
        FX_CC_NULL = 0,
        FX_CC_MS = 1,
        FX_CC_FOUR_DIGITS = 2,
        FX_CC_LINEAR_OFFSET = 3,
        FX_CC_LINEAR_OFFSET_MS = 4,
        FX_CC_SIGNED_STEPS = 5,
        FX_CC_SIGNED_RAW_OFFSET = 6,
        FX_CC_HALF_DB = 7,
        FX_CC_TENTH_DB = 8,
        FX_CC_EVEN_COUNT = 9,
        FX_CC_DECAY_TIME = 10,
        FX_CC_DELAY_TIME = 11,
        FX_CC_HPF_OFF = 12,
        FX_CC_LOW_CUT_OFF = 13,
        FX_CC_LPF_OFF = 14,
        FX_CC_KHZ = 15,
        FX_CC_LEVEL_OFF_AT_MINUS_40 = 16,
        FX_CC_MOD_PAN_DEPTH = 17,
        FX_CC_MANUAL_LFO = 18,
        FX_CC_SAMPLES_AS_MS = 19,
        FX_CC_SAMPLES_AS_MS_NO_UNITS = 20,
        FX_CC_TAP_TEMPO = 21,
        FX_CC_BPM_NO_UNITS = 22,
        FX_CC_BPM = 23,
        FX_CC_HUNDREDTHS_OF_SECOND = 24,
    };

    sFXCCFormat(eFXCCType type, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits = false)
        : cKVCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits), mFXCCType(type)
    {
    }

    // The exponent is not used.
    cValueUnitStrings InterpretValue(UWORD Value, double Exponent) const override;

    // The shared object of a format code; a code outside 0 to 30 reads as the raw number.
    static const cKVCCFormat* GetKVCCFormat(eIFXDSPParamFormat format);

    eFXCCType mFXCCType;
};
