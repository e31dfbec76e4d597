#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"

#include <cstdio>

namespace {

struct sSystemObjectRow
{
    const char* mName;
    int mCount;
    bool mAbsolute;
    bool mRelative;
};

// The fixed rack objects of every scene, in stored order; a name with a number field is
// formatted with 1 to its count in turn.
const sSystemObjectRow kSystemObjects[] = {
    {"FX Send Mixer", 1, true, true},
    {"FX Return Mixer", 1, true, true},
    {"FX Manager %02d", 16, false, false},
    {"Parametric EQ, FX Return Left %02d", 16, false, false},
    {"Parametric EQ, FX Return Right %02d", 16, false, false},
    {"Input Mixer", 1, true, true},
    {"Global Direct Outputs", 1, false, false},
    {"Input Channel Name Colour Manager", 1, true, false},
    {"Mono Group Channel Name Colour Manager", 1, true, false},
    {"Stereo Group Channel Name Colour Manager", 1, true, false},
    {"Mono Aux Channel Name Colour Manager", 1, true, false},
    {"Stereo Aux Channel Name Colour Manager", 1, true, false},
    {"Mono FX Send Channel Name Colour Manager", 1, true, false},
    {"Stereo FX Send Channel Name Colour Manager", 1, true, false},
    {"Main Channel Name Colour Manager", 1, true, false},
    {"Mono Matrix Channel Name Colour Manager", 1, true, false},
    {"Stereo Matrix Channel Name Colour Manager", 1, true, false},
    {"FX Return Channel Name Colour Manager", 1, true, false},
    {"DCA Channel Name Colour Manager", 1, true, false},
    {"Monitor Channel Name Colour Manager", 1, true, false},
    {"Channel Mapper", 1, true, false},
    {"Output Socket Polarity", 1, true, false},
    {"Channel Ganging", 1, false, false},
    {"Delay, Input Channel %02d", 128, false, false},
    {"Stereo Image Input Channel %02d", 128, false, false},
    {"Preamp Model Input Channel %02d", 128, false, false},
    {"Digital Attenuator Input Channel %02d", 128, false, false},
    {"Highpass Filter Input Channel %02d", 128, false, false},
    {"Lowpass Filter Input Channel %02d", 128, false, false},
    {"Direct Output, Input Channel %02d", 128, false, false},
    {"Gate, Input Channel %02d", 128, false, false},
    {"Gate side chain source, Input Channel %02d", 128, false, false},
    {"SCF Gate, Input Channel %02d", 128, false, false},
    {"Insert 1, Input Channel %02d", 128, false, false},
    {"Insert 2, Input Channel %02d", 128, false, false},
    {"Parametric EQ, Input Channel %02d", 128, false, false},
    {"Compressor, Input Channel %02d", 128, false, false},
    {"Compressor side chain source, Input Channel %02d", 128, false, false},
    {"Mix Mixer", 1, true, true},
    {"DCA Levels and Mutes", 1, true, true},
    {"StageBox Analogue Input, Number %02d", 64, false, true},
    {"StageBox QSnake Analogue Input, Number %02d", 64, false, true},
    {"StageBox QSnake Digital Input, Number %02d", 32, false, false},
    {"StageBox QSnake Digital Output, Number %02d", 32, false, false},
    {"StageBox Port B QSnake Analogue Input, Slot 1, Number %02d", 128, false, true},
    {"StageBox Port B QSnake Digital Input, Slot 1, Number %02d", 64, false, false},
    {"StageBox port B QSnake Digital Output, Slot 1, Number %02d", 64, false, false},
    {"StageBox Port B QSnake Analogue Input, Slot 2 Number %02d", 128, false, true},
    {"StageBox Port B QSnake Digital Input, Slot 2, Number %02d", 64, false, false},
    {"StageBox port B QSnake Digital Output, Slot 2, Number %02d", 64, false, false},
    {"StageBox Port B QSnake Analogue Input, Slot 3, Number %02d", 128, false, true},
    {"StageBox Port B QSnake Digital Input, Slot 3, Number %02d", 64, false, false},
    {"StageBox port B QSnake Digital Output, Slot 3, Number %02d", 64, false, false},
    {"Stagebox QSnake NetObject", 1, false, false},
    {"Talkback Highpass Filter", 1, false, false},
    {"FX Global Tap Tempo", 1, false, false},
    {"StageBox Remta Manager %02d", 16, false, false},
    {"StageBox Remvo Manager %02d", 16, false, false},
    {"StageBox Remko Manager %02d", 16, false, false},
    {"Dynamics Unit %02d", 64, false, false},
    {"Source Select Controller %02d", 20, false, false},
    {"AutoMicMixer", 1, false, false},
    {"StageBox IP GPIO Manager %02d", 8, true, false},
};

// The analogue and digital input names of each port B expander slot.
const char* const kPortBAnalogueInput[3] = {
    "StageBox Port B QSnake Analogue Input, Slot 1, Number %02d",
    "StageBox Port B QSnake Analogue Input, Slot 2 Number %02d",
    "StageBox Port B QSnake Analogue Input, Slot 3, Number %02d",
};
const char* const kPortBDigitalInput[3] = {
    "StageBox Port B QSnake Digital Input, Slot 1, Number %02d",
    "StageBox Port B QSnake Digital Input, Slot 2, Number %02d",
    "StageBox Port B QSnake Digital Input, Slot 3, Number %02d",
};

const char* const kBusProcessing[] = {
    "Mix Delay, %s Channel %02d %s",   "Digital Attenuator, %s Channel %02d %s",
    "Parametric EQ, %s Channel %02d %s", "Graphic EQ, %s Channel %02d %s",
    "Compressor, %s Channel %02d %s",  "Compressor side chain source, %s Channel %02d %s",
    "Insert, %s Channel %02d %s",
};

std::string Numbered(const char* format, int number)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

void Add(std::vector<sStageBoxSceneObject>& list, std::string name, bool absolute = false, bool relative = false)
{
    list.push_back({std::move(name), absolute, relative});
}

// One kind of bus in the order of the store list and of the mix numbers.
struct sBusKind
{
    const char* mKind;
    eChannelStripType mType;
    bool mStereo;
    bool mProcessing;
    bool mSendSourceSelect;
};

const sBusKind kBusKinds[] = {
    {"Mono Group", CST_MONO_GROUP, false, true, true},
    {"Stereo Group", CST_STEREO_GROUP, true, true, true},
    {"Mono FX", CST_MONO_FX_SEND, false, false, true},
    {"Mono Aux", CST_MONO_AUX, false, true, true},
    {"Stereo FX", CST_STEREO_FX_SEND, true, false, true},
    {"Stereo Aux", CST_STEREO_AUX, true, true, true},
    {"Main", CST_MAIN, false, true, true},
    {"Mono Matrix", CST_MONO_MATRIX, false, true, false},
    {"Stereo Matrix", CST_STEREO_MATRIX, true, true, false},
};

// One bus as the lists name it: its kind, its number from 1 and whether it is stereo.
struct sNamedBus
{
    const sBusKind* mKind;
    int mNumber;
    bool mStereo;
    UBYTE mMix; // the left mix number, for the update filters
};

std::vector<sNamedBus> NamedBuses(const sMixerConfigurationSettings& configuration)
{
    std::vector<sNamedBus> buses;
    for (const sBusKind& kind : kBusKinds) {
        if (kind.mType == CST_MAIN) {
            const int mains = configuration.GetNumberOfMainMixChannels();
            for (int i = 0; i < mains; ++i) {
                const UBYTE mix = configuration.GetNumberOfMixChannel(CST_MAIN, UBYTE(i));
                if (configuration.mMainLRStereo) {
                    if (i == 0 || i == 4)
                        buses.push_back({&kind, i + 1, true, mix});
                    else if (i == 2 || i == 3)
                        buses.push_back({&kind, i + 1, false, mix});
                } else if (i < 6) {
                    buses.push_back({&kind, i + 1, false, mix});
                }
            }
            continue;
        }
        const int count = configuration.GetNumberOfChannels(kind.mType);
        for (int n = 0; n < count; ++n)
            buses.push_back({&kind, n + 1, kind.mStereo, configuration.GetNumberOfMixChannel(kind.mType, UBYTE(n))});
    }
    return buses;
}

void AddBus(std::vector<sStageBoxSceneObject>& list, const sNamedBus& bus)
{
    const char* kind = bus.mKind->mKind;
    const char* const sides[2] = {bus.mStereo ? "Left" : "", "Right"};
    const int numberOfSides = bus.mStereo ? 2 : 1;
    if (bus.mKind->mProcessing) {
        for (int side = 0; side < numberOfSides; ++side) {
            for (std::string& name : cStageBoxSceneObjectList::BusProcessingNames(kind, bus.mNumber, sides[side]))
                Add(list, std::move(name));
        }
    }
    if (bus.mKind->mSendSourceSelect) {
        for (int side = 0; side < numberOfSides; ++side)
            Add(list, cStageBoxSceneObjectList::SendSourceSelectName(kind, bus.mNumber, sides[side]));
    }
}

void AddIf(std::vector<sStageBoxSceneObject>& list, bool selected, const char* format, int number,
           bool relative = false, bool absolute = false)
{
    if (selected)
        Add(list, Numbered(format, number), absolute, relative);
}

// The steps of a manual-scope update of one scene, in the order its objects are sent.

// Input channels: the right side of a stereo pair follows its left side's flags.
void UpdateScenesInputs(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope,
                        const sIPStereoConfigurationData& stereo)
{
    for (int input = 0; input < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++input) {
        const bool right = (input % 2) == 1 && stereo.mIsStereo[input / 2] != 0;
        const sInputSceneSafeRecallFilter& flags = scope.mInput[right ? input - 1 : input];
        const int n = input + 1;
        AddIf(list, flags.mDelay, "Delay, Input Channel %02d", n);
        AddIf(list, flags.mTrim, "Digital Attenuator Input Channel %02d", n);
        AddIf(list, flags.mStereoImage, "Stereo Image Input Channel %02d", n);
        AddIf(list, flags.mPreampModel, "Preamp Model Input Channel %02d", n);
        AddIf(list, flags.mFilters, "Highpass Filter Input Channel %02d", n);
        AddIf(list, flags.mFilters, "Lowpass Filter Input Channel %02d", n);
        AddIf(list, flags.mDirectOut, "Direct Output, Input Channel %02d", n);
        AddIf(list, flags.mInsert, "Insert 1, Input Channel %02d", n);
        AddIf(list, flags.mInsert, "Insert 2, Input Channel %02d", n);
        AddIf(list, flags.mPEQ, "Parametric EQ, Input Channel %02d", n);
        AddIf(list, flags.mGate, "Gate, Input Channel %02d", n);
        AddIf(list, flags.mGate, "Gate side chain source, Input Channel %02d", n);
        AddIf(list, flags.mGate, "SCF Gate, Input Channel %02d", n);
        AddIf(list, flags.mComp, "Compressor, Input Channel %02d", n);
        AddIf(list, flags.mComp, "Compressor side chain source, Input Channel %02d", n);
    }
    Add(list, "Input Channel Name Colour Manager", true, false);
    Add(list, "Input Mixer", true, true);
}

void UpdateScenesFXs(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope)
{
    for (int fx = 0; fx < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXUnits; ++fx) {
        AddIf(list, scope.mFX[fx].mUnit, "FX Manager %02d", fx + 1);
        AddIf(list, scope.mFX[fx].mPEQ, "Parametric EQ, FX Return Left %02d", fx + 1);
        AddIf(list, scope.mFX[fx].mPEQ, "Parametric EQ, FX Return Right %02d", fx + 1);
    }
    Add(list, "FX Return Channel Name Colour Manager", true, false);
    Add(list, "FX Return Mixer", true, true);
}

// Each side of a stereo bus takes the bus's flags.
void UpdateSceneMix(std::vector<sStageBoxSceneObject>& list, const sNamedBus& bus,
                    const sMixSceneSafeRecallFilter& flags)
{
    const bool selected[7] = {flags.mDelay, flags.mExternalInputTrim, flags.mPEQ, flags.mGEQ,
                              flags.mComp,  flags.mComp,              flags.mInsert};
    const char* const sides[2] = {bus.mStereo ? "Left" : "", "Right"};
    for (int side = 0; side < (bus.mStereo ? 2 : 1); ++side) {
        if (bus.mKind->mProcessing) {
            const std::vector<std::string> names =
                cStageBoxSceneObjectList::BusProcessingNames(bus.mKind->mKind, bus.mNumber, sides[side]);
            for (size_t i = 0; i < names.size(); ++i) {
                if (selected[i])
                    Add(list, names[i]);
            }
        }
        if (bus.mKind->mSendSourceSelect && flags.mSendSourceSelect)
            Add(list, cStageBoxSceneObjectList::SendSourceSelectName(bus.mKind->mKind, bus.mNumber, sides[side]));
    }
}

// Mix buses in mix-number order; FX sends have their own step.
void UpdateScenesMixes(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope,
                       const sMixerConfigurationSettings& configuration)
{
    for (const sNamedBus& bus : NamedBuses(configuration)) {
        if (bus.mKind->mType == CST_MONO_FX_SEND || bus.mKind->mType == CST_STEREO_FX_SEND ||
            bus.mMix >= cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes)
            continue;
        UpdateSceneMix(list, bus, scope.mMix[bus.mMix]);
    }
    for (const char* name :
         {"Mono Group Channel Name Colour Manager", "Stereo Group Channel Name Colour Manager",
          "Mono Aux Channel Name Colour Manager", "Stereo Aux Channel Name Colour Manager",
          "Main Channel Name Colour Manager", "Mono Matrix Channel Name Colour Manager",
          "Stereo Matrix Channel Name Colour Manager"})
        Add(list, name, true, false);
    Add(list, "Mix Mixer", true, true);
}

// FX sends 1 to 16, mono ones first, each numbered within its kind.
void UpdateScenesFXSends(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope,
                         const sMixerConfigurationSettings& configuration)
{
    for (int fxSend = 0; fxSend < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends; ++fxSend) {
        if (!scope.mFXSend[fxSend].mSendSourceSelect)
            continue;
        const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(UBYTE(fxSend));
        if (key.mChannelStripType == CST_MONO_FX_SEND) {
            Add(list, cStageBoxSceneObjectList::SendSourceSelectName("Mono FX", key.mChannelStripTypeNumber + 1, ""));
        } else if (key.mChannelStripType == CST_STEREO_FX_SEND) {
            Add(list,
                cStageBoxSceneObjectList::SendSourceSelectName("Stereo FX", key.mChannelStripTypeNumber + 1, "Left"));
            Add(list,
                cStageBoxSceneObjectList::SendSourceSelectName("Stereo FX", key.mChannelStripTypeNumber + 1, "Right"));
        }
    }
    Add(list, "FX Send Mixer", true, true);
    Add(list, "Mono FX Send Channel Name Colour Manager", true, false);
    Add(list, "Stereo FX Send Channel Name Colour Manager", true, false);
}

void UpdateScenesOthers(std::vector<sStageBoxSceneObject>& list, const sStageBoxOtherSceneSafeRecallFilter& other)
{
    if (other.mChannelMapper.AreAnyFiltersSet())
        Add(list, "Channel Mapper", true, false);
    if (other.mOutputPolarity)
        Add(list, "Output Socket Polarity");
    if (other.mGanging)
        Add(list, "Channel Ganging");
    if (other.mTalkbackHPF)
        Add(list, "Talkback Highpass Filter");
    if (other.mFXGlobalTapTempo)
        Add(list, "FX Global Tap Tempo");
    if (other.mGlobalDirectOutputSource)
        Add(list, "Global Direct Outputs");
    // The store list holds all 32 expander digital outputs, so the scope takes all 32 too.
    for (int n = 1; n <= 32; ++n)
        AddIf(list, other.mLinxOutputSampleRate, "StageBox QSnake Digital Output, Number %02d", n);
    if (other.mAuvoStereo)
        Add(list, "Stagebox QSnake NetObject");
    if (other.mAMM)
        Add(list, "AutoMicMixer");
    for (int n = 0; n < kSceneSafeNumberOfSourceSelectors; ++n)
        AddIf(list, other.mSourceSelector[n], "Source Select Controller %02d", n + 1);
}

// Preamps: each analogue input, and the digital input of every odd one.
void AddPreamps(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope, UWORD base,
                int count, const char* analogue, const char* digital)
{
    for (int i = 1; i <= count; ++i) {
        if (!scope.mPreamp[base + i - 1].mSafe)
            continue;
        AddIf(list, true, analogue, i, true, false);
        if (digital != nullptr && (i % 2) == 1)
            AddIf(list, true, digital, (i + 1) / 2);
    }
}

void UpdateScenesMicPres(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope)
{
    AddPreamps(list, scope, 0, 64, "StageBox Analogue Input, Number %02d", nullptr);
    AddPreamps(list, scope, 64, 64, "StageBox QSnake Analogue Input, Number %02d",
               "StageBox QSnake Digital Input, Number %02d");
    for (int slot = 0; slot < 3; ++slot)
        AddPreamps(list, scope, UWORD(128 + slot * 128), 128, kPortBAnalogueInput[slot], kPortBDigitalInput[slot]);
}

// The remote controllers of each model, then the dynamics units.
void UpdateIPControllers(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope)
{
    const char* const controllers[3] = {"StageBox Remta Manager %02d", "StageBox Remvo Manager %02d",
                                        "StageBox Remko Manager %02d"};
    for (int model = 0; model < 3; ++model) {
        for (int n = 0; n < 16; ++n)
            AddIf(list, scope.mIPControllers.mController[model * 16 + n], controllers[model], n + 1);
    }
    for (int n = 0; n < kSceneSafeNumberOfDynamicsProcessors; ++n)
        AddIf(list, scope.mDynamicsProcessors.mUnit[n], "Dynamics Unit %02d", n + 1);
}

void UpdateOptionCardObjects(std::vector<sStageBoxSceneObject>& list, const sStageBoxOtherSceneSafeRecallFilter& other,
                             const cStageBoxSceneHost* host)
{
    for (UBYTE slot = 1; slot <= 3 && host != nullptr; ++slot) {
        const char* card = host->GetPortBCardObjectName(slot);
        if (other.mIOPortSetup[slot - 1] && card != nullptr && card[0] != '\0')
            Add(list, card);
    }
}

void UpdateGPIOUnitManagers(std::vector<sStageBoxSceneObject>& list, const cStageBoxSceneSafesOrRecallFilter& scope)
{
    for (int n = 0; n < cStageBoxSceneSafesOrRecallFilter::kNumberOfGPIOUnits; ++n) {
        if (scope.mGPIOController[n].AreAnyFiltersSet())
            Add(list, Numbered("StageBox IP GPIO Manager %02d", n + 1), true, false);
    }
}

} // namespace

std::vector<std::string> cStageBoxSceneObjectList::BusProcessingNames(const char* kind, int number, const char* side)
{
    std::vector<std::string> names;
    for (const char* format : kBusProcessing) {
        char name[96];
        std::snprintf(name, sizeof(name), format, kind, number, side);
        names.push_back(name);
    }
    return names;
}

std::string cStageBoxSceneObjectList::SendSourceSelectName(const char* kind, int number, const char* side)
{
    char name[96];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", kind, number, side);
    return name;
}

std::vector<sStageBoxSceneObject> cStageBoxSceneObjectList::AllObjects(const sMixerConfigurationSettings& configuration,
                                                                      const cStageBoxSceneHost* host)
{
    std::vector<sStageBoxSceneObject> list;
    list.reserve(3400);
    for (const sNamedBus& bus : NamedBuses(configuration))
        AddBus(list, bus);
    for (UBYTE slot = 1; slot <= 3 && host != nullptr; ++slot) {
        const char* card = host->GetPortBCardObjectName(slot);
        if (card != nullptr && card[0] != '\0')
            Add(list, card);
    }
    for (const sSystemObjectRow& row : kSystemObjects) {
        for (int n = 1; n <= row.mCount; ++n)
            Add(list, row.mCount == 1 ? std::string(row.mName) : Numbered(row.mName, n), row.mAbsolute, row.mRelative);
    }
    return list;
}

std::vector<sStageBoxSceneObject> cStageBoxSceneObjectList::ManualScopeObjects(
    const cStageBoxSceneSafesOrRecallFilter& scope, const sMixerConfigurationSettings& configuration,
    const sIPStereoConfigurationData& stereo, const cStageBoxSceneHost* host)
{
    std::vector<sStageBoxSceneObject> list;
    UpdateScenesInputs(list, scope, stereo);
    UpdateScenesFXs(list, scope);
    UpdateScenesMixes(list, scope, configuration);
    UpdateScenesFXSends(list, scope, configuration);
    Add(list, "DCA Levels and Mutes", true, true);
    Add(list, "DCA Channel Name Colour Manager", true, false);
    UpdateScenesOthers(list, scope.mOther);
    UpdateScenesMicPres(list, scope);
    UpdateIPControllers(list, scope);
    UpdateOptionCardObjects(list, scope.mOther, host);
    UpdateGPIOUnitManagers(list, scope);
    return list;
}
