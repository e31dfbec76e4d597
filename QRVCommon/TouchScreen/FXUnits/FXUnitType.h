#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

// The UI unit type of an FX program: it decides the front panel, the back panel pictures, the
// button logo, the FX library class and the I/O shape of a unit. The numbers are fixed; the
// screens and the image caches key on them.
enum eFXUnitType : ULONG {
    FX_UNIT_TYPE_EMPTY_RACK = 0,
    FX_UNIT_TYPE_RVX = 1,
    FX_UNIT_TYPE_DIGITAL_DELAY = 2,
    FX_UNIT_TYPE_FLANGER = 3,
    FX_UNIT_TYPE_CHORUS = 4,
    FX_UNIT_TYPE_DOUBLER = 5,
    FX_UNIT_TYPE_TREMOLO = 6,
    FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY = 7,
    FX_UNIT_TYPE_SYMPHONIC = 8,
    FX_UNIT_TYPE_SUB_HARMONIC_SYNTH = 9,
    FX_UNIT_TYPE_GATED_VERB = 10,
    FX_UNIT_TYPE_GATED_RESONATOR = 11,
    FX_UNIT_TYPE_PHASER = 12,
    FX_UNIT_TYPE_SPEAKER_MATRIX = 13,
    FX_UNIT_TYPE_FX_V3_TEST = 14,
    FX_UNIT_TYPE_SDRAM_TEST = 15,
    FX_UNIT_TYPE_SDRAM_TEST_V2 = 16,
    FX_UNIT_TYPE_SDRAM_TEST_V3 = 17,
    FX_UNIT_TYPE_SDRAM_TEST_V4 = 18,
    FX_UNIT_TYPE_VOCAL_SHIFT = 19,
    FX_UNIT_TYPE_PITCH_DOUBLER = 20,
    FX_UNIT_TYPE_DE_ESSER = 21,
    FX_UNIT_TYPE_STEREO_DELAY = 22,
    FX_UNIT_TYPE_ROTATOR = 23,
    FX_UNIT_TYPE_TRANSIENT = 24,
    FX_UNIT_TYPE_DYNAMIC_EQ4 = 25,
    FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR = 26,
    FX_UNIT_TYPE_MULTI_BAND_COMP_THREE = 27,
    FX_UNIT_TYPE_OVERDRIVE = 28,
    FX_UNIT_TYPE_DISTORTION = 29,
    FX_UNIT_TYPE_CHANNEL_MODEL = 30,
    FX_UNIT_TYPE_TAPE_DELAY = 31,
    FX_UNIT_TYPE_BUCKET_BRIGADE = 32,
    FX_UNIT_TYPE_STEREO_TAP_DELAY = 33,
    FX_UNIT_TYPE_ECHO = 34,
    FX_UNIT_TYPE_DIMENSION = 35,
};

constexpr ULONG FX_NUMBER_OF_UNIT_TYPES = 36;

// An FX library class, known by its name alone.
struct sFXClassType
{
    QString mName;

    bool operator==(const sFXClassType& other) const { return mName == other.mName; }
    bool operator!=(const sFXClassType& other) const { return !(*this == other); }
};

// A standard unit has a stereo input and a stereo output; an expanded one has more, and never
// feeds its own FX return.
struct sFXIOType
{
    UBYTE mIsExpanded = 0;
    UBYTE mInputs = 2;
    UBYTE mOutputs = 2;
};

struct sFXUnitType
{
    QString mName;
    eFXUnitType mType = FX_UNIT_TYPE_EMPTY_RACK;
    sFXClassType mClassType;
    sFXIOType mIOType;
};

// The classes the FX library form offers, in its order; a class outside the list is shown as
// the last one, "Empty Rack".
constexpr int FX_NUMBER_OF_LISTED_CLASSES = 20;
constexpr UBYTE FX_EMPTY_RACK_CLASS_INDEX = 19;
extern const sFXClassType gFXClassTypeList[FX_NUMBER_OF_LISTED_CLASSES];

// One type of the multiband compressors' type switch; the manual types keep the controls that
// depend on the type enabled.
struct sMBCType
{
    UBYTE mMode;
    UBYTE mControlsActive;
    QString mName;
};

// The crossover slopes of the multiband compressors.
enum eMBCompSlopeMode : ULONG {
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};
