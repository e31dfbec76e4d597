#include "QRVCommon/ChannelMapperBase.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr UBYTE kNoMixNumber = 255;

const sMixPatchKindInfo kMixPatchKinds[NUMBER_OF_MIX_PATCH_KINDS] = {
    {64, CST_MONO_GROUP, false}, {32, CST_STEREO_GROUP, true}, {64, CST_MONO_AUX, false},
    {32, CST_STEREO_AUX, true},  {6, CST_MAIN, false},         {64, CST_MONO_MATRIX, false},
    {32, CST_STEREO_MATRIX, true},
};

} // namespace

const sMixPatchKindInfo& GetMixPatchKindInfo(eMixPatchKind kind)
{
    if (kind >= NUMBER_OF_MIX_PATCH_KINDS) {
        DebugErrTrace(TRACE_HERE, "Unknown bus table %d", int(kind));
        return kMixPatchKinds[0];
    }
    return kMixPatchKinds[kind];
}

cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool tickScan)
    : cNetObject(name, numberOfParameters, tickScan, false)
{
}

cChannelMapperBase::~cChannelMapperBase() = default;

const sAudioSource* cChannelMapperBase::Entry(const sAudioSource* table, UWORD size, UWORD index, const char* what)
{
    if (table == nullptr) {
        DebugInternalErrTrace(TRACE_HERE, "%s table not allocated", what);
        return nullptr;
    }
    if (index >= size) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range");
        return nullptr;
    }
    return &table[index];
}

sChannelStripKey cChannelMapperBase::StripOfBusSource(const sAudioSource& source)
{
    sChannelStripKey key;
    const UWORD number = source.mSourceNumber;
    switch (source.mSourceType) {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        key.mChannelStripType = CST_MONO_GROUP;
        break;
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        key.mChannelStripType = CST_STEREO_GROUP;
        break;
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        key.mChannelStripType = CST_MONO_AUX;
        break;
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        key.mChannelStripType = CST_STEREO_AUX;
        break;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        key.mChannelStripType = CST_MAIN;
        break;
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        key.mChannelStripType = CST_MONO_MATRIX;
        break;
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        key.mChannelStripType = CST_STEREO_MATRIX;
        break;
    default:
        return key;
    }
    const bool stereo = key.mChannelStripType == CST_STEREO_GROUP || key.mChannelStripType == CST_STEREO_AUX
        || key.mChannelStripType == CST_STEREO_MATRIX;
    const UWORD withinType = stereo ? UWORD(number / 2) : number;
    // A number beyond a byte names no bus: 255 is beyond every bus count.
    key.mChannelStripTypeNumber = withinType > 255 ? 255 : UBYTE(withinType);
    return key;
}

int cChannelMapperBase::GetFirstPAFLMixNumber() const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    return c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes
        + 2 * c.mNumberOfStereoFXSends + 2 * c.mNumberOfStereoAuxes + c.GetNumberOfMainMixChannels();
}

bool cChannelMapperBase::ValidateMixTypeAndNumber(const sAudioSource& source) const
{
    const eAudioSourceType type = source.mSourceType;
    if (type >= SOURCE_MONO_WEDGE && type <= SOURCE_STEREO_IEM)
        return false;
    const bool busKind = (type >= SOURCE_MONO_GROUP && type <= SOURCE_PAFL)
        || (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND) || type == SOURCE_FX_SEND;
    if (!busKind) {
        DebugErrTrace(TRACE_HERE, "Not Valid Function for this type of channel");
        return false;
    }
    return GetNumberOfMixChannel(source) != kNoMixNumber;
}

UBYTE cChannelMapperBase::GetNumberOfMixChannel(const sAudioSource& source) const
{
    const UWORD number = source.mSourceNumber;
    if (source.mSourceType == SOURCE_PAFL) {
        if (number >= 2 * mMixerConfiguration.mNumberOfPAFLs)
            return kNoMixNumber;
        const int mix = GetFirstPAFLMixNumber() + number;
        return mix < kNoMixNumber ? UBYTE(mix) : kNoMixNumber;
    }
    if (source.mSourceType == SOURCE_FX_SEND) {
        if (number > 255)
            return kNoMixNumber;
        const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromFXNumber(UBYTE(number));
        if (key.mChannelStripType == CST_NONE)
            return kNoMixNumber;
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    }
    const sChannelStripKey key = StripOfBusSource(source);
    if (key.mChannelStripType == CST_NONE) {
        DebugErrTrace(TRACE_HERE, "Not Valid Function for this type of channel");
        return 0;
    }
    // A number past the configuration's buses answers no mix rather than the mix of the next
    // kind's block, which a caller that forgot to validate would otherwise route.
    const UBYTE first = mMixerConfiguration.GetNumberOfMixChannel(key);
    if (first == kNoMixNumber)
        return kNoMixNumber;
    const bool stereo = key.mChannelStripType == CST_STEREO_GROUP || key.mChannelStripType == CST_STEREO_AUX
        || key.mChannelStripType == CST_STEREO_MATRIX;
    return stereo ? UBYTE(first + number % 2) : first;
}

sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mixNumber) const
{
    const sAudioSource muted;
    if (mixNumber >= mMixerConfiguration.GetNumberOfMixes())
        return muted;
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mixNumber);
    UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mixNumber);
    // Each main has an entry of its own, paired or not: the strip number of a paired main names
    // both legs, and a right leg read through it would report its left leg's external source
    // (a main strip asks for each leg's source, its preamp link included).
    if (type == CST_MAIN)
        number = UBYTE(mixNumber - mMixerConfiguration.GetNumberOfMixChannel(CST_MAIN, 0));
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const sMixPatchKindInfo& info = kMixPatchKinds[kind];
        if (info.mStripType != type)
            continue;
        if (type == CST_MAIN && number >= 6) {
            DebugErrTrace(TRACE_HERE, "Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                          int(type), int(number), int(mixNumber));
            return muted;
        }
        const sAudioSource* entry = Entry(mMixExternalInputs[kind], info.mTableSize, number, "Bus external input");
        return entry != nullptr ? *entry : muted;
    }
    return muted;
}

bool cChannelMapperBase::HasVirtualSoundCheckState() const
{
    if (mVirtualSoundCheckMode != nullptr && mVirtualSoundCheckRangeStart != nullptr
        && mVirtualSoundCheckRangeEnd != nullptr && mVirtualInputActive != nullptr && mVirtualOutputActive != nullptr
        && mVirtualInputPatch != nullptr && mVirtualSoundCheckOutputs != nullptr && mInputPatch != nullptr)
        return true;
    DebugInternalErrTrace(TRACE_HERE, "Virtual soundcheck state not allocated");
    return false;
}

bool cChannelMapperBase::VirtualInputActive(UBYTE input) const
{
    if (input >= NUMBER_OF_PATCH_INPUT_CHANNELS || !HasVirtualSoundCheckState())
        return false;
    const sAudioSource& source = mVirtualInputPatch[input];
    return mVirtualInputActive[input] && source.mSourceType == SOURCE_VIRTUAL_SOUNDCHECK_INPUT
        && source.mSourceNumber >= *mVirtualSoundCheckRangeStart && source.mSourceNumber < *mVirtualSoundCheckRangeEnd
        && *mVirtualSoundCheckMode == VirtualSoundCheckOn;
}

bool cChannelMapperBase::VirtualOutputActive(UBYTE output) const
{
    if (output >= NUMBER_OF_PATCH_INPUT_CHANNELS || !HasVirtualSoundCheckState())
        return false;
    return mVirtualSoundCheckOutputs[output].mSourceType != SOURCE_MUTED_CHANNEL && mVirtualOutputActive[output]
        && output >= *mVirtualSoundCheckRangeStart && output < *mVirtualSoundCheckRangeEnd
        && *mVirtualSoundCheckMode == VirtualSoundCheckRecord;
}

const sAudioSource& cChannelMapperBase::VirtualOutputSource(UBYTE output) const
{
    static const sAudioSource unassigned;
    if (output >= NUMBER_OF_PATCH_INPUT_CHANNELS || !HasVirtualSoundCheckState())
        return unassigned;
    // A feed beyond the input channels names nothing to record: the output stays silent.
    const UWORD input = mVirtualSoundCheckOutputs[output].mSourceNumber;
    if (input >= NUMBER_OF_PATCH_INPUT_CHANNELS)
        return unassigned;
    return mInputPatch[input];
}

eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
        return SOURCE_MONO_GROUP;
    case CST_STEREO_GROUP:
        return SOURCE_STEREO_GROUP;
    case CST_MONO_AUX:
        return SOURCE_MONO_AUX;
    case CST_STEREO_AUX:
        return SOURCE_STEREO_AUX;
    case CST_MAIN:
        return SOURCE_MAIN;
    case CST_MONO_MATRIX:
        return SOURCE_MONO_MATRIX;
    case CST_STEREO_MATRIX:
        return SOURCE_STEREO_MATRIX;
    case CST_MONO_WEDGE:
        return SOURCE_MONO_WEDGE;
    case CST_STEREO_IEM:
        return SOURCE_STEREO_IEM;
    default:
        return SOURCE_MUTED_CHANNEL;
    }
}

sAudioSource cChannelMapperBase::GetInputChannelSource(UBYTE input) const
{
    const sAudioSource* entry = Entry(mInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS, input, "Input patch");
    return entry != nullptr ? *entry : sAudioSource();
}

sAudioSource cChannelMapperBase::GetChannelInsertASource(const sChannelStripKey& key) const
{
    const UBYTE number = key.mChannelStripTypeNumber;
    if (key.mChannelStripType == CST_INPUT) {
        if (number >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
            DebugErrTrace(TRACE_HERE, "Input ChannelNumber out-of-range: %d", int(number));
            return sAudioSource();
        }
        const sAudioSource* entry = Entry(mInsertAReturns, NUMBER_OF_PATCH_INPUT_CHANNELS, number, "Insert A return");
        return entry != nullptr ? *entry : sAudioSource();
    }
    struct sInsertKind
    {
        eChannelStripType mType;
        eMixPatchKind mKind;
        const char* mName;
    };
    static constexpr sInsertKind kInsertKinds[] = {
        {CST_MONO_GROUP, MIX_PATCH_MONO_GROUP, "Mono Group"},
        {CST_STEREO_GROUP, MIX_PATCH_STEREO_GROUP, "Stereo Group"},
        {CST_MONO_AUX, MIX_PATCH_MONO_AUX, "Mono Aux"},
        {CST_STEREO_AUX, MIX_PATCH_STEREO_AUX, "Stereo Aux"},
        {CST_MAIN, MIX_PATCH_MAIN, "Main"},
        {CST_MONO_MATRIX, MIX_PATCH_MONO_MATRIX, "Mono Matrix"},
        {CST_STEREO_MATRIX, MIX_PATCH_STEREO_MATRIX, "Stereo Matrix"},
    };
    for (const sInsertKind& insert : kInsertKinds) {
        if (insert.mType != key.mChannelStripType)
            continue;
        const UWORD size = GetMixPatchKindInfo(insert.mKind).mTableSize;
        if (number >= size) {
            DebugErrTrace(TRACE_HERE, "%s ChannelNumber out-of-range: %d", insert.mName, int(number));
            return sAudioSource();
        }
        const sAudioSource* entry = Entry(mMixInsertReturns[insert.mKind], size, number, "Insert return");
        return entry != nullptr ? *entry : sAudioSource();
    }
    DebugErrTrace(TRACE_HERE, "Channel type %d: %d cannot have an audio source", int(key.mChannelStripType),
                  int(number));
    return sAudioSource();
}

sAudioSource cChannelMapperBase::GetChannelInsertBSource(const sChannelStripKey& key) const
{
    if (key.mChannelStripType != CST_INPUT) {
        DebugErrTrace(TRACE_HERE, "Channel type %d: %d cannot have an audio source", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        return sAudioSource();
    }
    if (key.mChannelStripTypeNumber >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
        DebugErrTrace(TRACE_HERE, "Input ChannelNumber out-of-range: %d", int(key.mChannelStripTypeNumber));
        return sAudioSource();
    }
    const sAudioSource* entry =
        Entry(mInsertBReturns, NUMBER_OF_PATCH_INPUT_CHANNELS, key.mChannelStripTypeNumber, "Insert B return");
    return entry != nullptr ? *entry : sAudioSource();
}
