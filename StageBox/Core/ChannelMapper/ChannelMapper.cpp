#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstring>

bool* sChannelMapperSceneDirtyFlags::MixExternalInputs(eMixPatchKind kind)
{
    bool* const tables[NUMBER_OF_MIX_PATCH_KINDS] = {mMonoGroupExternalInputs, mStereoGroupExternalInputs,
                                                     mMonoAuxExternalInputs,   mStereoAuxExternalInputs,
                                                     mMainExternalInputs,      mMonoMatrixExternalInputs,
                                                     mStereoMatrixExternalInputs};
    return kind < NUMBER_OF_MIX_PATCH_KINDS ? tables[kind] : nullptr;
}

bool* sChannelMapperSceneDirtyFlags::MixInsertReturns(eMixPatchKind kind)
{
    bool* const tables[NUMBER_OF_MIX_PATCH_KINDS] = {mMonoGroupInsertReturns, mStereoGroupInsertReturns,
                                                     mMonoAuxInsertReturns,   mStereoAuxInsertReturns,
                                                     mMainInsertReturns,      mMonoMatrixInsertReturns,
                                                     mStereoMatrixInsertReturns};
    return kind < NUMBER_OF_MIX_PATCH_KINDS ? tables[kind] : nullptr;
}

void sChannelMapperSceneDirtyFlags::Clear()
{
    *this = sChannelMapperSceneDirtyFlags();
}

namespace {

template <typename T>
T* AllocateBlock(cNonVolatileStorageManager& storage, size_t count)
{
    return reinterpret_cast<T*>(storage.AllocateBBSRAM(sizeof(T) * count));
}

} // namespace

cChannelMapper::cChannelMapper(cNonVolatileStorageManager& storage, cChannelMapperListener* audioCore,
                               cQSnakeStatusManager* qsnakeStatusManager,
                               const std::array<cQSnakeStatusManager*, 3>& portBStatusManagers,
                               const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cChannelMapperBase(kObjectName, kNumberOfParameters, true)
    , mAudioCore(audioCore)
    , mQSnakeStatusManager(qsnakeStatusManager)
    , mPortBStatusManagers(portBStatusManagers)
    , mUpdateFilter(updateFilter)
{
    ComputeSequenceWords();
    InitialiseCoefficients();
    AllocateStorage(storage);
    mOutputPolarity = std::make_unique<cOutputPolarity>(storage, *this);
    if (gRKIdentification != nullptr) {
        mMixerConfiguration = gRKIdentification->GetMixerConfiguration();
        mInputStereoConfiguration = gRKIdentification->GetInputStereoConfiguration();
    } else {
        DebugErrTrace(TRACE_HERE, "Channel Mapper built without a rack identity; no buses are configured");
    }
    mStereoRules = std::make_unique<cChannelMapperStereoRules>(*this);
    mSceneRecord = std::make_unique<cChannelMapperSceneRecord>(*this);
    InitialiseTalkbackState();
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        ConfigureDefaultMap();
        std::memset(mTalkbackAssigns, 0, NUMBER_OF_PATCH_MIX_NUMBERS * sizeof(bool));
        std::memset(mSignalGeneratorAssigns, 0, NUMBER_OF_PATCH_MIX_NUMBERS * sizeof(bool));
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    ConfigureAll();
    mTracking = false;
    mSceneDirty.Clear();
}

cChannelMapper::~cChannelMapper()
{
    mOutputPolarity.reset();
    Unregister();
}

// The blocks in the order that fixes the storage layout.
void cChannelMapper::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = AllocateBlock<UWORD>(storage, 1);
    mInputPatch = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mVirtualInputPatch = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mInsertAReturns = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mInsertBReturns = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind)
        mMixExternalInputs[kind] =
            AllocateBlock<sAudioSource>(storage, GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize);
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind)
        mMixInsertReturns[kind] =
            AllocateBlock<sAudioSource>(storage, GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize);
    mLocalOutputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_LOCAL_OUTPUTS);
    mTalkbackSource = AllocateBlock<sAudioSource>(storage, 1);
    mFXUnitInputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_FX_UNIT_INPUTS);
    mExternalTalkToPAFL = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL);
    for (sAudioSource*& outputs : mIOPortOutputs)
        outputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_IO_PORT_OUTPUTS);
    mVLXOutputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_VLX_OUTPUTS);
    for (sAudioSource*& outputs : mQSnakeOutputs)
        outputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_QSNAKE_OUTPUTS);
    mAuvoOutputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_AUVO_OUTPUTS);
    mTalkbackAssigns = AllocateBlock<bool>(storage, NUMBER_OF_PATCH_MIX_NUMBERS);
    mSignalGeneratorAssigns = AllocateBlock<bool>(storage, NUMBER_OF_PATCH_MIX_NUMBERS);
    mVirtualSoundCheckOutputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mVirtualSoundCheckPort = AllocateBlock<UBYTE>(storage, 1);
    mVirtualInputActive = AllocateBlock<bool>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mVirtualOutputActive = AllocateBlock<bool>(storage, NUMBER_OF_PATCH_INPUT_CHANNELS);
    mVirtualSoundCheckRangeStart = AllocateBlock<UBYTE>(storage, 1);
    mVirtualSoundCheckRangeEnd = AllocateBlock<UBYTE>(storage, 1);
    mVirtualSoundCheckMode = AllocateBlock<eVirtualSoundCheckMode>(storage, 1);
    mDynamicsUnitInputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_DYNAMICS_UNITS);
    miMX6Outputs = AllocateBlock<sAudioSource>(storage, NUMBER_OF_PATCH_IMX6_OUTPUTS);
    mEndSentinel = AllocateBlock<UWORD>(storage, 1);
}

void cChannelMapper::ConfigureDefaultMap()
{
    const sAudioSource muted;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        mInputPatch[n] = {SOURCE_LOCAL_INPUT, UWORD(n % 64)};
        mVirtualInputPatch[n] = {SOURCE_VIRTUAL_SOUNDCHECK_INPUT, n};
        mVirtualSoundCheckOutputs[n] = {SOURCE_INPUT_CHANNEL_FEED, n};
        mVirtualInputActive[n] = true;
        mVirtualOutputActive[n] = true;
        mInsertAReturns[n] = muted;
        mInsertBReturns[n] = muted;
    }
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const UWORD size = GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize;
        for (UWORD n = 0; n < size; ++n) {
            mMixExternalInputs[kind][n] = muted;
            mMixInsertReturns[kind][n] = muted;
        }
    }
    for (sAudioSource* outputs : mIOPortOutputs)
        for (UWORD n = 0; n < NUMBER_OF_PATCH_IO_PORT_OUTPUTS; ++n)
            outputs[n] = muted;
    for (sAudioSource* outputs : mQSnakeOutputs)
        for (UWORD n = 0; n < NUMBER_OF_PATCH_QSNAKE_OUTPUTS; ++n)
            outputs[n] = muted;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_AUVO_OUTPUTS; ++n)
        mAuvoOutputs[n] = muted;
    *mTalkbackSource = muted;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL; ++n)
        mExternalTalkToPAFL[n] = muted;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_DYNAMICS_UNITS; ++n)
        mDynamicsUnitInputs[n] = muted;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_VLX_OUTPUTS; ++n)
        mVLXOutputs[n] = muted;
    mVLXOutputs[14] = {SOURCE_PAFL, 0};
    mVLXOutputs[15] = {SOURCE_PAFL, 1};

    const UWORD mixes = mMixerConfiguration.GetNumberOfMixes();
    for (UWORD i = 0; i < NUMBER_OF_PATCH_LOCAL_OUTPUTS; ++i) {
        mLocalOutputs[i] = muted;
        if (i >= mixes)
            continue;
        const eChannelStripType strip = mMixerConfiguration.GetChannelStripTypeFromMixNumber(UBYTE(i));
        const eAudioSourceType type = TranslateChannelStripTypeToAudioSourceType(strip);
        if (type == SOURCE_MUTED_CHANNEL)
            continue;
        // Stereo buses number their sources by side, mains by their index; a paired main's
        // right side shares its strip with the left. The side is the mix's own, not its number's
        // parity, which would swap the sides after an odd count of mono mixes and number paired
        // mains past the six there are.
        const UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(UBYTE(i));
        const bool stereo = mMixerConfiguration.IsMixChannelStereo(UBYTE(i));
        const UWORD side = stereo && !mMixerConfiguration.IsMixChannelStereoLHS(UBYTE(i)) ? 1 : 0;
        const UWORD sourceNumber = strip == CST_MAIN ? UWORD(number + side) : UWORD(stereo ? 2 * number + side : number);
        mLocalOutputs[i] = {type, sourceNumber};
    }
    for (UWORD i = 0; i < NUMBER_OF_PATCH_FX_UNIT_INPUTS; ++i)
        mFXUnitInputs[i] = {SOURCE_FX_SEND, UWORD(i / 2)};
    for (UWORD i = 0; i < NUMBER_OF_PATCH_IMX6_OUTPUTS; ++i)
        miMX6Outputs[i] = {SOURCE_LOCAL_INPUT, i};
    *mVirtualSoundCheckPort = 3;
    *mVirtualSoundCheckRangeStart = 0;
    *mVirtualSoundCheckRangeEnd = 128;
}

void cChannelMapper::ConfigureAll()
{
    mVirtualSoundCheckRangeUnrouted = false;
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureStageBoxOutputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureVLXOutputPatchBay();
    ConfigureQSnake1OutputPatchBay();
    ConfigureQSnake2OutputPatchBay();
    ConfigureAuvoOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureRackInputPatchBay();
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureHeadphoneOutput();
    ConfigureDelays();
    ConfigureMonitorDSPPAFLInputs();
    ConfigureTalkbackPatchBay();
    CheckForLongReturnsSendsAndInsertedFX();
    ConfigureExternalTalkToPAFLPatchBay();
    ConfigureDynamicsInputs();
    // Routed like every other table, so that what is routed is always what is stored: left
    // unrouted, the serial outputs would stay silent after a restart while the stored patch
    // names their sources.
    ConfigureiMX6PatchBay();
}

const sAudioSource& cChannelMapper::InputPatch(UBYTE input) const
{
    static const sAudioSource muted;
    const sAudioSource* entry = Entry(mInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS, input, "Input patch");
    return entry != nullptr ? *entry : muted;
}

bool cChannelMapper::GetVirtualInputActiveFlag(UBYTE input) const
{
    if (input >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range");
        return false;
    }
    return mVirtualInputActive[input];
}

sAudioSource cChannelMapper::StoredSource(eAudioTargetType target, UWORD index) const
{
    const sAudioSource* table = nullptr;
    UWORD size = 0;
    switch (target) {
    case LOCAL_OUTPUT_TARGET:
        table = mLocalOutputs, size = NUMBER_OF_PATCH_LOCAL_OUTPUTS;
        break;
    case VLX_OUTPUT_TARGET:
        table = mVLXOutputs, size = NUMBER_OF_PATCH_VLX_OUTPUTS;
        break;
    case IO_PORT_1_OUTPUT_TARGET:
    case IO_PORT_2_OUTPUT_TARGET:
    case IO_PORT_3_OUTPUT_TARGET:
        table = mIOPortOutputs[target - IO_PORT_1_OUTPUT_TARGET], size = NUMBER_OF_PATCH_IO_PORT_OUTPUTS;
        break;
    case QSNAKE_1_OUTPUT_TARGET:
    case QSNAKE_2_OUTPUT_TARGET:
        table = mQSnakeOutputs[target - QSNAKE_1_OUTPUT_TARGET], size = NUMBER_OF_PATCH_QSNAKE_OUTPUTS;
        break;
    case INPUT_CHANNEL_TARGET:
        table = mInputPatch, size = NUMBER_OF_PATCH_INPUT_CHANNELS;
        break;
    case VIRTUAL_SOUNDCHECK_INPUT_TARGET:
        table = mVirtualInputPatch, size = NUMBER_OF_PATCH_INPUT_CHANNELS;
        break;
    case INSERT_A_RETURN_TARGET:
        table = mInsertAReturns, size = NUMBER_OF_PATCH_INPUT_CHANNELS;
        break;
    case INSERT_B_RETURN_TARGET:
        table = mInsertBReturns, size = NUMBER_OF_PATCH_INPUT_CHANNELS;
        break;
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_MONO_GROUP], size = 64;
        break;
    case STEREO_GROUP_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_STEREO_GROUP], size = 32;
        break;
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_MONO_AUX], size = 64;
        break;
    case STEREO_AUX_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_STEREO_AUX], size = 32;
        break;
    case MAIN_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_MAIN], size = 6;
        break;
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_MONO_MATRIX], size = 64;
        break;
    case STEREO_MATRIX_EXTERNAL_INPUT_TARGET:
        table = mMixExternalInputs[MIX_PATCH_STEREO_MATRIX], size = 32;
        break;
    case MONO_GROUP_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_MONO_GROUP], size = 64;
        break;
    case STEREO_GROUP_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_STEREO_GROUP], size = 32;
        break;
    case MONO_AUX_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_MONO_AUX], size = 64;
        break;
    case STEREO_AUX_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_STEREO_AUX], size = 32;
        break;
    case MAIN_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_MAIN], size = 6;
        break;
    case MONO_MATRIX_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_MONO_MATRIX], size = 64;
        break;
    case STEREO_MATRIX_INSERT_RETURN_TARGET:
        table = mMixInsertReturns[MIX_PATCH_STEREO_MATRIX], size = 32;
        break;
    case FX_UNIT_INPUT_TARGET:
        table = mFXUnitInputs, size = NUMBER_OF_PATCH_FX_UNIT_INPUTS;
        break;
    case TALKBACK_INPUT_TARGET:
        table = mTalkbackSource, size = 1;
        break;
    case PAFL_EXTERNAL_INPUT_TARGET:
        table = mExternalTalkToPAFL, size = NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL;
        break;
    case AUVO_OUTPUT_TARGET:
        table = mAuvoOutputs, size = NUMBER_OF_PATCH_AUVO_OUTPUTS;
        break;
    case DYNAMICS_UNIT_INPUT_TARGET:
        table = mDynamicsUnitInputs, size = NUMBER_OF_PATCH_DYNAMICS_UNITS;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "No stored table for target type %d", int(target));
        return sAudioSource();
    }
    const sAudioSource* entry = Entry(table, size, index, "Patch");
    return entry != nullptr ? *entry : sAudioSource();
}

void cChannelMapper::NewMixerConfiguration()
{
    mStereoRules->NewMixerConfiguration();
}

void cChannelMapper::NewInputStereoConfiguration()
{
    mStereoRules->NewInputStereoConfiguration();
}
