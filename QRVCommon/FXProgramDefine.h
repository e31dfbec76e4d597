#pragma once

#include "KVNet/Core/KVTypes.h"

// The static tables of the FX programs: forty program records, each with its DSP code image,
// its constant set and 48 parameter slots, and the parameter types whose ranges every stored
// value is held to. Shared by the rack's FX units and the screens that edit them.

enum eIFXDSPProgType : ULONG {
    IFX_PROG_EMPTY_RACK = 0,
    IFX_PROG_BYPASS = 1,
    IFX_PROG_CLASSIC = 2,
    IFX_PROG_HALL = 3,
    IFX_PROG_EMT = 4,
    IFX_PROG_ROOM = 5,
    IFX_PROG_TWO_TAP_DELAY = 6,
    IFX_PROG_FLANGER = 7,
    IFX_PROG_CHORUS = 8,
    IFX_PROG_DOUBLER = 9,
    IFX_PROG_TWO_TAP_DELAY_SUB_TS = 10,
    IFX_PROG_TREMOLO = 11,
    IFX_PROG_SYMPHONIC_CHORUS = 12,
    IFX_PROG_SUB_HARMONIC_SYNTH = 13,
    IFX_PROG_GATED_VERB = 14,
    IFX_PROG_GATED_RES = 15,
    IFX_PROG_PHASER = 16,
    IFX_PROG_SPKR_MATRIX = 17,
    IFX_PROG_FX_V3_RACK = 18,
    IFX_PROG_SDRAM_TEST = 19,
    IFX_PROG_STEREO_DELAY = 20,
    IFX_PROG_DEESSER = 21,
    IFX_PROG_SDRAM_TEST_V2 = 22,
    IFX_PROG_SDRAM_TEST_V3 = 23,
    IFX_PROG_SDRAM_TEST_V4 = 24,
    IFX_PROG_VOCAL_SHIFT = 25,
    IFX_PROG_PITCH_DOUBLER = 26,
    IFX_PROG_ROTATOR = 27,
    IFX_PROG_DYNAMIC_EQ_4 = 28,
    IFX_PROG_MULTIBC_FOUR = 29,
    IFX_PROG_MULTIBC_THREE = 30,
    IFX_PROG_TRANSIENT = 31,
    IFX_PROG_OVERDRIVE = 32,
    IFX_PROG_DISTORTION = 33,
    IFX_PROG_BUCKET_BRIGADE = 34,
    IFX_PROG_BEAT_DELAY = 35,
    IFX_PROG_ECHO = 36,
    IFX_PROG_CHANNEL_MODEL = 37,
    IFX_PROG_TAPE_DELAY = 38,
    IFX_PROG_DIMENSION_CHORUS = 39,
    IFX_NUMBER_OF_PROG_TYPES = 40,
};

// Parameter type numbers; 0 is the empty slot. The screens know every type by its number, so
// the numbers are fixed; only the ones the rack itself acts on are named here.
using eIFXDSPParamType = ULONG;
using eIFXDSPParamSubType = ULONG;

constexpr UWORD IFX_NUMBER_OF_PARAM_TYPES = 237;
constexpr UBYTE IFX_NUMBER_OF_SLOTS = 48;

// A slot's control mode: a held slot always reads its own fixed value instead of the unit's
// stored one; any other mode (the tables use 0 and 2) follows the stored value.
enum eIFXSlotKind : ULONG {
    IFX_SLOT_STORED = 0,
    IFX_SLOT_FIXED = 1,
};

// One parameter slot. A parameter is known by its type and sub-type: two slots are the same
// parameter when those agree, whatever their modes.
struct sIFXCCParameter
{
    eIFXDSPParamType mParamType = 0;
    eIFXDSPParamSubType mSubType = 0;
    ULONG mControlMode = IFX_SLOT_STORED;
    ULONG mFixedValue = 0;

    bool operator==(const sIFXCCParameter& other) const
    {
        return mParamType == other.mParamType && mSubType == other.mSubType;
    }
    bool operator!=(const sIFXCCParameter& other) const { return !(*this == other); }
};

constexpr UBYTE IFX_NUMBER_OF_RECORD_SLOTS = 24;

// How a parameter type's value reads on the screens: the value format code, 0 to 30. Code 4
// is the linear-offset format, (value - 32768) / 16; a code above 30 reads as the raw number.
enum eIFXDSPParamFormat : ULONG {
    IFX_FORMAT_NULL = 0,
    IFX_FORMAT_RAW = 1,
    IFX_FORMAT_DELAY_MS = 2,
    IFX_FORMAT_DELAY_FOUR_DIGITS = 3,
    IFX_FORMAT_LINEAR_OFFSET = 4,
    IFX_FORMAT_LINEAR_OFFSET_ONE_DECIMAL = 5,
    IFX_FORMAT_LINEAR_OFFSET_MS = 6,
    IFX_FORMAT_SIGNED_STEPS = 7,
    IFX_FORMAT_SIGNED_RAW_OFFSET = 8,
    IFX_FORMAT_HALF_DB = 9,
    IFX_FORMAT_TENTH_DB = 10,
    IFX_FORMAT_EVEN_COUNT = 11,
    IFX_FORMAT_DECAY_TIME = 12,
    IFX_FORMAT_DELAY_TIME = 13,
    IFX_FORMAT_TIME = 14,
    IFX_FORMAT_FREQUENCY = 15,
    IFX_FORMAT_HPF_OFF_FREQUENCY = 16,
    IFX_FORMAT_LOW_CUT_OFF_FREQUENCY = 17,
    IFX_FORMAT_LPF_OFF_FREQUENCY = 18,
    IFX_FORMAT_KHZ_FREQUENCY = 19,
    IFX_FORMAT_GAIN = 20,
    IFX_FORMAT_LEVEL_OFF_AT_MINUS_40 = 21,
    IFX_FORMAT_MOD_PAN_DEPTH = 22,
    IFX_FORMAT_GAIN_NO_UNITS = 23,
    IFX_FORMAT_MANUAL_LFO = 24,
    IFX_FORMAT_SAMPLES_AS_MS = 25,
    IFX_FORMAT_SAMPLES_AS_MS_NO_UNITS = 26,
    IFX_FORMAT_TAP_TEMPO = 27,
    IFX_FORMAT_BPM_NO_UNITS = 28,
    IFX_FORMAT_BPM = 29,
    IFX_FORMAT_HUNDREDTHS_OF_SECOND = 30,
};

constexpr ULONG IFX_NUMBER_OF_PARAM_FORMATS = 31;

struct sIFXDSPParameterType
{
    eIFXDSPParamType mParamType = 0;
    char mName[12] = "Null";
    UWORD mMin = 0;
    UWORD mMax = 0;
    eIFXDSPParamFormat mFormat = IFX_FORMAT_NULL;
};

// One program record: its slots 0 to 23; slots 24 to 47 come from the program's second table.
struct sIFXDSPProgramDefine
{
    eIFXDSPProgType mProgType = IFX_PROG_EMPTY_RACK;
    char mName[20] = "";
    ULONG mDSPCode = 0;
    ULONG mDSPConfig = 0;
    sIFXCCParameter mParameters[IFX_NUMBER_OF_RECORD_SLOTS];
};

class cFXProgramDefine
{
public:
    // The whole program record; a type outside the table gives the empty rack's.
    static const sIFXDSPProgramDefine& GetFXProgramType(ULONG program);
    // The program's name, "" for a type outside the table.
    static const char* GetProgramName(ULONG program);
    static ULONG GetDSPCode(ULONG program);
    static ULONG GetDSPConfig(ULONG program);

    // The slot of a program; a program outside the table or a slot above 47 gives an empty slot.
    static sIFXCCParameter GetIFXParameter(ULONG program, ULONG slot);

    // A type outside the table gives the "Null" record.
    static const sIFXDSPParameterType& GetParameterType(eIFXDSPParamType type);
    static const sIFXDSPParameterType& GetParameterType(const sIFXCCParameter& parameter);
    static const sIFXDSPParameterType& GetParameterType(ULONG program, ULONG slot);

    // The types that the screens give fine control.
    static bool IsPrecisionControl(eIFXDSPParamType type);
    static bool IsPrecisionControl(const sIFXCCParameter& parameter) { return IsPrecisionControl(parameter.mParamType); }
    static bool IsPrecisionControl(ULONG program, ULONG slot)
    {
        return IsPrecisionControl(GetIFXParameter(program, slot).mParamType);
    }

    static UWORD RangeLimitValue(UWORD value, UWORD minimum, UWORD maximum);
    // The value held to the range of the type in that program's slot.
    static UWORD RangeLimitSlotValue(ULONG program, ULONG slot, UWORD value);

    // The first slot of the program holding the parameter; traced and 0 when none does.
    static UBYTE GetParameterIndex(ULONG program, eIFXDSPParamType type, eIFXDSPParamSubType subType);
    static bool HasParameterIndex(ULONG program, eIFXDSPParamType type, eIFXDSPParamSubType subType);

    // Half the offset step of a value, exact on the 16-step grid.
    static double GetFromOffsetHalved(UWORD value);
};

// The step of an offset value: 0x8000 is 0, each 16 is one step, toward zero.
inline int IFXOffsetStep(UWORD value)
{
    return (int(value) - 0x8000) / 16;
}

inline UWORD IFXStepToOffset(int step)
{
    return UWORD(0x8000 + 16 * step);
}
