#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

namespace {

// The library classes, one constant per name; the unit type rows and the class list refer to
// them, so they are defined first.
const sFXClassType kReverbs{QStringLiteral("Reverbs")};
const sFXClassType kDelays{QStringLiteral("Delays")};
const sFXClassType kADT{QStringLiteral("ADT")};
const sFXClassType kChorus{QStringLiteral("Chorus")};
const sFXClassType kFlange{QStringLiteral("Flange")};
const sFXClassType kPhaser{QStringLiteral("Phaser")};
const sFXClassType kSymphonic{QStringLiteral("Symphonic")};
const sFXClassType kSubHarmonics{QStringLiteral("Sub Harmonics")};
const sFXClassType kGatedVerb{QStringLiteral("Gated Verb")};
const sFXClassType kSpeakerMatrix{QStringLiteral("Speaker Matrix")};
const sFXClassType kFXVersion3{QStringLiteral("FX Version 3")};
const sFXClassType kEmptyRack{QStringLiteral("Empty Rack")};
const sFXClassType kSDRAMTest{QStringLiteral("SDRAM Test")};
const sFXClassType kSDRAMTestV2{QStringLiteral("SDRAM Test V2")};
const sFXClassType kSDRAMTestV3{QStringLiteral("SDRAM Test V3")};
const sFXClassType kSDRAMTestV4{QStringLiteral("SDRAM Test V4")};
const sFXClassType kPitchShift{QStringLiteral("Pitch Shift")};
const sFXClassType kDeEsser{QStringLiteral("De-Esser")};
const sFXClassType kRotarySpeaker{QStringLiteral("Rotary Speaker")};
const sFXClassType kTransientController{QStringLiteral("Transient Controller")};
const sFXClassType kDynamicEQ{QStringLiteral("Dynamic EQ")};
const sFXClassType kMultiBandComp3{QStringLiteral("Multi Band Comp 3")};
const sFXClassType kMultiBandComp4{QStringLiteral("Multi Band Comp 4")};
const sFXClassType kDistortion{QStringLiteral("Distortion")};
const sFXClassType kTapeDelay{QStringLiteral("Tape Delay")};
const sFXClassType kBucketBrigade{QStringLiteral("Bucket Brigade")};
const sFXClassType kStereoTapDelay{QStringLiteral("Stereo Tap Delay")};
const sFXClassType kEcho{QStringLiteral("Echo")};
const sFXClassType kDimensionChorus{QStringLiteral("Dimension Chorus")};

constexpr sFXIOType kStandardIO{0, 2, 2};

sFXUnitType Row(const char* name, eFXUnitType type, const sFXClassType& classType, sFXIOType io = kStandardIO)
{
    return sFXUnitType{QString::fromLatin1(name), type, classType, io};
}

const sFXUnitType kUnitTypes[FX_NUMBER_OF_UNIT_TYPES] = {
    Row("Empty Rack", FX_UNIT_TYPE_EMPTY_RACK, kEmptyRack),
    Row("RVX", FX_UNIT_TYPE_RVX, kReverbs),
    Row("Digital Delay", FX_UNIT_TYPE_DIGITAL_DELAY, kDelays),
    Row("Flanger", FX_UNIT_TYPE_FLANGER, kFlange),
    Row("Chorus", FX_UNIT_TYPE_CHORUS, kChorus),
    Row("Doubler", FX_UNIT_TYPE_DOUBLER, kADT),
    Row("Tremelo", FX_UNIT_TYPE_TREMOLO, kEmptyRack),
    Row("2Tap Digital Delay", FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, kDelays),
    Row("Symphonic", FX_UNIT_TYPE_SYMPHONIC, kSymphonic),
    Row("Sub Harmonic Synth", FX_UNIT_TYPE_SUB_HARMONIC_SYNTH, kSubHarmonics),
    Row("Gated Verb", FX_UNIT_TYPE_GATED_VERB, kGatedVerb),
    Row("Gated Resonator", FX_UNIT_TYPE_GATED_RESONATOR, kGatedVerb),
    Row("Phaser", FX_UNIT_TYPE_PHASER, kPhaser),
    Row("Speaker Matrix", FX_UNIT_TYPE_SPEAKER_MATRIX, kSpeakerMatrix, sFXIOType{1, 3, 7}),
    Row("FX V3 Test", FX_UNIT_TYPE_FX_V3_TEST, kFXVersion3, sFXIOType{1, 4, 8}),
    Row("SDRAM test", FX_UNIT_TYPE_SDRAM_TEST, kSDRAMTest),
    Row("SDRAM test v2", FX_UNIT_TYPE_SDRAM_TEST_V2, kSDRAMTestV2),
    Row("SDRAM test v3", FX_UNIT_TYPE_SDRAM_TEST_V3, kSDRAMTestV3),
    Row("SDRAM test v4", FX_UNIT_TYPE_SDRAM_TEST_V4, kSDRAMTestV4),
    Row("Vocal Shift", FX_UNIT_TYPE_VOCAL_SHIFT, kPitchShift),
    Row("Pitch Doubler", FX_UNIT_TYPE_PITCH_DOUBLER, kPitchShift),
    Row("De Esser", FX_UNIT_TYPE_DE_ESSER, kDeEsser),
    Row("Stereo Delay", FX_UNIT_TYPE_STEREO_DELAY, kDelays),
    Row("Rotator", FX_UNIT_TYPE_ROTATOR, kRotarySpeaker),
    Row("Transient", FX_UNIT_TYPE_TRANSIENT, kTransientController),
    Row("Dynamic EQ4", FX_UNIT_TYPE_DYNAMIC_EQ4, kDynamicEQ),
    Row("Multi Band Comp Four", FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR, kMultiBandComp4),
    Row("Multi Band Comp Three", FX_UNIT_TYPE_MULTI_BAND_COMP_THREE, kMultiBandComp3),
    Row("Overdrive", FX_UNIT_TYPE_OVERDRIVE, kDistortion),
    Row("Distortion", FX_UNIT_TYPE_DISTORTION, kDistortion),
    Row("Channel Model", FX_UNIT_TYPE_CHANNEL_MODEL, kEmptyRack),
    Row("Tape Delay", FX_UNIT_TYPE_TAPE_DELAY, kTapeDelay),
    Row("Bucket Brigade", FX_UNIT_TYPE_BUCKET_BRIGADE, kBucketBrigade),
    Row("Stereo Tap Delay", FX_UNIT_TYPE_STEREO_TAP_DELAY, kStereoTapDelay),
    Row("Echo", FX_UNIT_TYPE_ECHO, kEcho),
    Row("Dimension", FX_UNIT_TYPE_DIMENSION, kDimensionChorus),
};

// The unit type of every program; programs 0 and 1 have none of their own.
constexpr eFXUnitType kUnitTypeOfProgram[IFX_NUMBER_OF_PROG_TYPES] = {
    FX_UNIT_TYPE_EMPTY_RACK,           FX_UNIT_TYPE_EMPTY_RACK,
    FX_UNIT_TYPE_RVX,                  FX_UNIT_TYPE_RVX,
    FX_UNIT_TYPE_RVX,                  FX_UNIT_TYPE_RVX,
    FX_UNIT_TYPE_DIGITAL_DELAY,        FX_UNIT_TYPE_FLANGER,
    FX_UNIT_TYPE_CHORUS,               FX_UNIT_TYPE_DOUBLER,
    FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, FX_UNIT_TYPE_TREMOLO,
    FX_UNIT_TYPE_SYMPHONIC,            FX_UNIT_TYPE_SUB_HARMONIC_SYNTH,
    FX_UNIT_TYPE_GATED_VERB,           FX_UNIT_TYPE_GATED_RESONATOR,
    FX_UNIT_TYPE_PHASER,               FX_UNIT_TYPE_SPEAKER_MATRIX,
    FX_UNIT_TYPE_FX_V3_TEST,           FX_UNIT_TYPE_SDRAM_TEST,
    FX_UNIT_TYPE_STEREO_DELAY,         FX_UNIT_TYPE_DE_ESSER,
    FX_UNIT_TYPE_SDRAM_TEST_V2,        FX_UNIT_TYPE_SDRAM_TEST_V3,
    FX_UNIT_TYPE_SDRAM_TEST_V4,        FX_UNIT_TYPE_VOCAL_SHIFT,
    FX_UNIT_TYPE_PITCH_DOUBLER,        FX_UNIT_TYPE_ROTATOR,
    FX_UNIT_TYPE_DYNAMIC_EQ4,          FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR,
    FX_UNIT_TYPE_MULTI_BAND_COMP_THREE, FX_UNIT_TYPE_TRANSIENT,
    FX_UNIT_TYPE_OVERDRIVE,            FX_UNIT_TYPE_DISTORTION,
    FX_UNIT_TYPE_BUCKET_BRIGADE,       FX_UNIT_TYPE_STEREO_TAP_DELAY,
    FX_UNIT_TYPE_ECHO,                 FX_UNIT_TYPE_CHANNEL_MODEL,
    FX_UNIT_TYPE_TAPE_DELAY,           FX_UNIT_TYPE_DIMENSION,
};

const sMBCType kMBCTypes[] = {
    {0, 1, QStringLiteral("Peak")},       {1, 1, QStringLiteral("RMS")},
    {2, 0, QStringLiteral("Auto Punch")}, {3, 0, QStringLiteral("Auto Glint")},
    {4, 0, QStringLiteral("Slow AutoF")}, {5, 0, QStringLiteral("Fast AutoF")},
};

constexpr int kWidthRows = 33;
constexpr int kRatioRows = 53;

const char* const kWidthTexts[kWidthRows] = {
    "2.25 oct", "2.1 oct",  "1.9 oct",  "1.7 oct",  "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",    ".97 oct",  ".94 oct", ".9 oct",  ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct",  ".7 oct",   "2/3 oct",  ".62 oct", ".55 oct", ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct",  ".2 oct",   "1/6 oct",  ".15 oct", "1/9 oct",
};

const char* const kRatioTexts[kRatioRows] = {
    "1 :1",   "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1", "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1", "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1", "1.55 :1", "1.6 :1",  "1.65 :1",
    "1.7 :1", "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1",  "2.1 :1", "2.2 :1",  "2.3 :1",  "2.4 :1",
    "2.5 :1", "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1",  "3.4 :1", "3.6 :1",  "3.8 :1",  "4.0 :1",
    "4.2 :1", "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1",  "5.2 :1", "5.5 :1",  "6 :1",    "6.5 :1",
    "7 :1",   "7.5 :1",  "8 :1",    "9 :1",    "10 :1",   "12 :1",  "16 :1",   "20 :1",
};

// The list controls keep pointers into these for as long as they live; Init only fills them.
UWORD sWidthValues[kWidthRows];
QString sWidthTexts[kWidthRows];
QString sShelfWidthTexts[kWidthRows];
UWORD sRatioValues[kRatioRows];
QString sRatioTexts[kRatioRows];

} // namespace

const sFXClassType gFXClassTypeList[FX_NUMBER_OF_LISTED_CLASSES] = {
    kReverbs,  kStereoTapDelay, kBucketBrigade,   kEcho,           kADT,
    kChorus,   kFlange,         kPhaser,          kSymphonic,      kSubHarmonics,
    kGatedVerb, kPitchShift,    kRotarySpeaker,   kDeEsser,        kDynamicEQ,
    kMultiBandComp3, kMultiBandComp4, kTransientController, kDimensionChorus, kEmptyRack,
};

sRepresentedData* cFXGUIIdentity::mDynEQ4WidthRepresentedData = nullptr;
sRepresentedData* cFXGUIIdentity::mDynEQ4ShelfWidthRepresentedData = nullptr;
sRepresentedData* cFXGUIIdentity::mMBCRatioRepresentedData = nullptr;

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType programType)
{
    // Unsigned, so that a negative type read from a message is the empty rack too.
    const ULONG program = ULONG(programType);
    if (program < IFX_PROG_CLASSIC || program >= IFX_NUMBER_OF_PROG_TYPES)
        return kUnitTypes[FX_UNIT_TYPE_EMPTY_RACK];
    return kUnitTypes[kUnitTypeOfProgram[program]];
}

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eFXUnitType unitType)
{
    const ULONG type = ULONG(unitType);
    return type < FX_NUMBER_OF_UNIT_TYPES ? kUnitTypes[type] : kUnitTypes[FX_UNIT_TYPE_EMPTY_RACK];
}

QString cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType programType)
{
    char name[20] = {};
    std::strncpy(name, cFXProgramDefine::GetProgramName(programType), sizeof(name) - 1);
    return QString::fromLocal8Bit(name);
}

void cFXGUIIdentity::Init()
{
    if (mDynEQ4WidthRepresentedData != nullptr)
        return;
    for (int row = 0; row < kWidthRows; ++row) {
        sWidthValues[row] = UWORD(row);
        sWidthTexts[row] = QString::fromLatin1(kWidthTexts[row]);
        sShelfWidthTexts[row] = row == 0 ? QStringLiteral("Shelf") : sWidthTexts[row];
    }
    for (int row = 0; row < kRatioRows; ++row) {
        sRatioValues[row] = UWORD(row);
        sRatioTexts[row] = QString::fromLatin1(kRatioTexts[row]);
    }
    mDynEQ4WidthRepresentedData = new sRepresentedData{sWidthValues, sWidthTexts, UWORD(kWidthRows)};
    mDynEQ4ShelfWidthRepresentedData = new sRepresentedData{sWidthValues, sShelfWidthTexts, UWORD(kWidthRows)};
    mMBCRatioRepresentedData = new sRepresentedData{sRatioValues, sRatioTexts, UWORD(kRatioRows)};
}

void cFXGUIIdentity::CleanUp()
{
    delete mDynEQ4WidthRepresentedData;
    delete mDynEQ4ShelfWidthRepresentedData;
    delete mMBCRatioRepresentedData;
    mDynEQ4WidthRepresentedData = nullptr;
    mDynEQ4ShelfWidthRepresentedData = nullptr;
    mMBCRatioRepresentedData = nullptr;
}

sMBCType cFXGUIIdentity::GetMBCType(UBYTE row)
{
    if (row >= sizeof(kMBCTypes) / sizeof(kMBCTypes[0])) {
        DebugErrTrace(TRACE_HERE, "Unhandled MBC type: %d", int(row));
        return kMBCTypes[0];
    }
    return kMBCTypes[row];
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    switch (mode) {
    case MBC_SLOPE_6:
        return QStringLiteral("Slope 6");
    case MBC_SLOPE_18:
        return QStringLiteral("Slope 18");
    case MBC_SLOPE_24:
        return QStringLiteral("Slope 24");
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Mode: %d", int(mode));
    return QStringLiteral("Unknown");
}
