#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

namespace {

constexpr UWORD kStereoRulesMainTableSize = 6;

bool IsStereoRulesFXReturn(const sAudioSource& source)
{
    return source.mSourceType == SOURCE_FX_RETURN;
}

} // namespace

cChannelMapperStereoRules::cChannelMapperStereoRules(cChannelMapper& mapper)
    : mMapper(mapper)
{
}

cChannelMapperStereoRules::~cChannelMapperStereoRules() = default;

bool cChannelMapperStereoRules::AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD leftIndex) const
{
    if (table == nullptr) {
        DebugErrTrace(TRACE_HERE, "No table to check");
        return false;
    }
    const sAudioSource& left = table[leftIndex];
    const sAudioSource& right = table[leftIndex + 1];
    switch (left.mSourceType) {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
        // One mono bus feeds both sides.
        return right != left;
    case SOURCE_MUTED_CHANNEL:
        return right.mSourceType != SOURCE_MUTED_CHANNEL || left.mSourceNumber % 2 != 0;
    case SOURCE_MONITOR_DSP:
        // The monitor DSP's signal generator may feed both sides.
        if (left.mSourceNumber == 9 && right == left)
            return false;
        break;
    default:
        break;
    }
    return right.mSourceType != left.mSourceType || left.mSourceNumber % 2 != 0
        || right.mSourceNumber != left.mSourceNumber + 1;
}

bool* cChannelMapperStereoRules::DirtyOf(const sAudioSource* table) const
{
    sChannelMapperSceneDirtyFlags& dirty = mMapper.mSceneDirty;
    if (table == mMapper.mInputPatch)
        return dirty.mInputPatch;
    if (table == mMapper.mVirtualInputPatch)
        return dirty.mVirtualInputPatch;
    if (table == mMapper.mInsertAReturns)
        return dirty.mInsertAReturns;
    if (table == mMapper.mInsertBReturns)
        return dirty.mInsertBReturns;
    if (table == mMapper.mMixExternalInputs[MIX_PATCH_MAIN])
        return dirty.mMainExternalInputs;
    if (table == mMapper.mMixInsertReturns[MIX_PATCH_MAIN])
        return dirty.mMainInsertReturns;
    if (table == mMapper.mFXUnitInputs)
        return dirty.mFXUnitInputs;
    if (table == mMapper.mDynamicsUnitInputs)
        return dirty.mDynamicsUnitInputs;
    return nullptr;
}

bool cChannelMapperStereoRules::Unpatch(sAudioSource* table, bool* dirty, UWORD index)
{
    const sAudioSource muted;
    if (table[index] == muted)
        return false;
    table[index] = muted;
    if (dirty != nullptr)
        dirty[index] = true;
    return true;
}

// An effects unit shared as a dual-mono insert by this pair and another channel is taken back
// from the pair and given whole to the other channel.
bool cChannelMapperStereoRules::RemoveInsertAndRevertToNonDualFX(sAudioSource* table, UWORD tableSize,
                                                                 eAudioSourceType sendKind, UBYTE leftIndex)
{
    if (table == nullptr || leftIndex + 1 >= tableSize) {
        DebugErrTrace(TRACE_HERE, "Insert pair %d beyond its table", int(leftIndex));
        return false;
    }
    sAudioSource* fxInputs = mMapper.mFXUnitInputs;
    bool* fxDirty = mMapper.mSceneDirty.mFXUnitInputs;
    bool* tableDirty = DirtyOf(table);
    bool changed = false;
    for (UBYTE side = 0; side < 2; ++side) {
        const UWORD index = UWORD(leftIndex + side);
        if (!IsStereoRulesFXReturn(table[index]))
            continue;
        const UWORD firstInput = UWORD(table[index].mSourceNumber & ~1u);
        if (firstInput + 1 >= NUMBER_OF_PATCH_FX_UNIT_INPUTS)
            continue;
        const sAudioSource send = {sendKind, index};
        for (UWORD input = firstInput; input <= firstInput + 1; ++input) {
            if (fxInputs[input] == send)
                changed |= Unpatch(fxInputs, fxDirty, input);
        }
    }
    for (UBYTE side = 0; side < 2; ++side) {
        const UWORD index = UWORD(leftIndex + side);
        if (!IsStereoRulesFXReturn(table[index]))
            continue;
        const UWORD firstInput = UWORD(table[index].mSourceNumber & ~1u);
        if (firstInput + 1 >= NUMBER_OF_PATCH_FX_UNIT_INPUTS)
            continue;
        const sAudioSource otherOutput = {SOURCE_FX_RETURN, UWORD(table[index].mSourceNumber ^ 1u)};
        for (UWORD j = 0; j < tableSize; ++j) {
            if (j == leftIndex || j == leftIndex + 1 || table[j] != otherOutput)
                continue;
            const sAudioSource send = {sendKind, j};
            for (UWORD input = firstInput; input <= firstInput + 1; ++input) {
                if (fxInputs[input] == send)
                    continue;
                fxInputs[input] = send;
                fxDirty[input] = true;
                changed = true;
            }
            table[j].mSourceNumber = firstInput;
            if (tableDirty != nullptr)
                tableDirty[j] = true;
        }
    }
    return changed;
}

bool cChannelMapperStereoRules::RemoveInsertAndRevertToNonDynamics(sAudioSource* table, eAudioSourceType sendKind,
                                                                   UBYTE leftIndex)
{
    if (table == nullptr) {
        DebugErrTrace(TRACE_HERE, "No insert table");
        return false;
    }
    bool changed = false;
    for (UBYTE side = 0; side < 2; ++side) {
        const UWORD index = UWORD(leftIndex + side);
        if (table[index].mSourceType != SOURCE_DYNAMICS_UNIT)
            continue;
        const UBYTE unit = UBYTE(table[index].mSourceNumber & 0xFF);
        if (unit >= NUMBER_OF_PATCH_DYNAMICS_UNITS)
            continue;
        const sAudioSource send = {sendKind, index};
        if (mMapper.mDynamicsUnitInputs[unit] == send)
            changed |= Unpatch(mMapper.mDynamicsUnitInputs, mMapper.mSceneDirty.mDynamicsUnitInputs, unit);
    }
    return changed;
}

bool cChannelMapperStereoRules::RepairInsertPair(sAudioSource* table, UWORD tableSize, eAudioSourceType sendKind,
                                                 UBYTE leftIndex, bool& fxInputsChanged, bool& dynamicsChanged)
{
    if (!AreStereoAlignmentRulesBroken(table, leftIndex))
        return false;
    if (IsStereoRulesFXReturn(table[leftIndex]) || IsStereoRulesFXReturn(table[leftIndex + 1]))
        fxInputsChanged |= RemoveInsertAndRevertToNonDualFX(table, tableSize, sendKind, leftIndex);
    dynamicsChanged |= RemoveInsertAndRevertToNonDynamics(table, sendKind, leftIndex);
    bool* dirty = DirtyOf(table);
    Unpatch(table, dirty, leftIndex);
    Unpatch(table, dirty, UWORD(leftIndex + 1));
    return true;
}

void cChannelMapperStereoRules::ValidateInputsForStereoRules(UBYTE firstInput, bool& inputPatchReset,
                                                             bool& virtualPatchReset, bool& insertAReset,
                                                             bool& insertBReset, bool& fxInputsChanged,
                                                             bool& dynamicsChanged)
{
    if (firstInput % 2 != 0 || firstInput + 1 >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
        DebugErrTrace(TRACE_HERE, "Input %d starts no input pair", int(firstInput));
        return;
    }
    cChannelMapper& m = mMapper;
    const UBYTE second = UBYTE(firstInput + 1);
    if (AreStereoAlignmentRulesBroken(m.mInputPatch, firstInput)) {
        // The selectors drop the preamps of the old sources; the inputs are muted now, so there
        // is nothing for them to link to again.
        m.LinkInputMicPre(firstInput, 1);
        m.LinkInputMicPre(second, 1);
        Unpatch(m.mInputPatch, m.mSceneDirty.mInputPatch, firstInput);
        Unpatch(m.mInputPatch, m.mSceneDirty.mInputPatch, second);
        inputPatchReset = true;
    }
    if (AreStereoAlignmentRulesBroken(m.mVirtualInputPatch, firstInput)) {
        Unpatch(m.mVirtualInputPatch, m.mSceneDirty.mVirtualInputPatch, firstInput);
        Unpatch(m.mVirtualInputPatch, m.mSceneDirty.mVirtualInputPatch, second);
        virtualPatchReset = true;
    }
    if (RepairInsertPair(m.mInsertAReturns, NUMBER_OF_PATCH_INPUT_CHANNELS, SOURCE_INSERT_A_SEND, firstInput,
                         fxInputsChanged, dynamicsChanged)) {
        insertAReset = true;
        if (m.mAudioCore != nullptr) {
            m.mAudioCore->AssignInputInsert1(firstInput, false, false);
            m.mAudioCore->AssignInputInsert1(second, false, false);
        }
    }
    if (RepairInsertPair(m.mInsertBReturns, NUMBER_OF_PATCH_INPUT_CHANNELS, SOURCE_INSERT_B_SEND, firstInput,
                         fxInputsChanged, dynamicsChanged)) {
        insertBReset = true;
        if (m.mAudioCore != nullptr) {
            m.mAudioCore->AssignInputInsert2(firstInput, false, false);
            m.mAudioCore->AssignInputInsert2(second, false, false);
        }
    }
}

void cChannelMapperStereoRules::ValidateMainsForStereoRules(UBYTE mainIndex, UBYTE mixNumber, bool& mainExternalReset,
                                                            bool& mainInsertReset, bool& fxInputsChanged,
                                                            bool& dynamicsChanged)
{
    if (mainIndex % 2 != 0 || mainIndex + 1 >= kStereoRulesMainTableSize) {
        DebugErrTrace(TRACE_HERE, "Main %d starts no main pair", int(mainIndex));
        return;
    }
    cChannelMapper& m = mMapper;
    sAudioSource* external = m.mMixExternalInputs[MIX_PATCH_MAIN];
    if (AreStereoAlignmentRulesBroken(external, mainIndex)) {
        // A main beyond the configuration has no mix number, and no selector links for it.
        if (mixNumber < NUMBER_OF_PATCH_MIX_NUMBERS) {
            m.LinkExternalInput(mixNumber, 1);
            m.LinkExternalInput(UBYTE(mixNumber + 1), 1);
        }
        Unpatch(external, m.mSceneDirty.mMainExternalInputs, mainIndex);
        Unpatch(external, m.mSceneDirty.mMainExternalInputs, UWORD(mainIndex + 1));
        mainExternalReset = true;
    }
    if (RepairInsertPair(m.mMixInsertReturns[MIX_PATCH_MAIN], kStereoRulesMainTableSize, SOURCE_MAIN_INSERT_SEND, mainIndex,
                         fxInputsChanged, dynamicsChanged)) {
        mainInsertReset = true;
        // A main beyond the configuration has no mix number to tell the audio core of.
        for (int mix = mixNumber; mix <= mixNumber + 1; ++mix)
            if (m.mAudioCore != nullptr && mix < NUMBER_OF_PATCH_MIX_NUMBERS)
                m.mAudioCore->AssignMixInsert(UBYTE(mix), false, false);
    }
}

void cChannelMapperStereoRules::TakeActionAfterInputStereoValidation(bool inputPatchReset, bool virtualPatchReset,
                                                                     bool insertAReset, bool insertBReset,
                                                                     bool fxInputsChanged, bool dynamicsChanged)
{
    cChannelMapper& m = mMapper;
    if (inputPatchReset || virtualPatchReset) {
        m.ConfigureInputPatchBay();
        // Recording outputs carry the input channels' sources.
        if (inputPatchReset && *m.mVirtualSoundCheckMode == VirtualSoundCheckRecord) {
            for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
                m.ConfigureIOModuleOutputPatchBay(port);
            m.ConfigureVLXOutputPatchBay();
        }
        if (inputPatchReset)
            m.InformObjectsOfChannelPatch(cChannelMapper::kInputPatchMethod, m.mInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
        if (virtualPatchReset)
            InformObjectsOfVirtualSoundCheckPatch();
    }
    if (insertAReset) {
        m.ConfigureInputInsertReturn1PatchBay();
        m.InformObjectsOfChannelPatch(cChannelMapper::kInsertAReturnPatchMethod, m.mInsertAReturns, NUMBER_OF_PATCH_INPUT_CHANNELS);
    }
    if (insertBReset) {
        m.ConfigureInputInsertReturn2PatchBay();
        m.InformObjectsOfChannelPatch(cChannelMapper::kInsertBReturnPatchMethod, m.mInsertBReturns, NUMBER_OF_PATCH_INPUT_CHANNELS);
    }
    if (fxInputsChanged) {
        m.ConfigureRackInputPatchBay();
        m.InformObjectsOfChannelPatch(cChannelMapper::kFXUnitInputPatchMethod, m.mFXUnitInputs, NUMBER_OF_PATCH_FX_UNIT_INPUTS);
    }
    if (dynamicsChanged) {
        m.ConfigureDynamicsInputs();
        m.InformObjectsOfChannelPatch(cChannelMapper::kDynamicsUnitPatchMethod, m.mDynamicsUnitInputs,
                        NUMBER_OF_PATCH_DYNAMICS_UNITS);
    }
}

void cChannelMapperStereoRules::TakeActionAfterMainsStereoValidation(bool mainExternalReset, bool mainInsertReset,
                                                                     bool fxInputsChanged, bool dynamicsChanged)
{
    cChannelMapper& m = mMapper;
    if (mainExternalReset)
        m.InformObjectsOfChannelPatch(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN),
                        m.mMixExternalInputs[MIX_PATCH_MAIN], kStereoRulesMainTableSize);
    if (mainInsertReset)
        m.InformObjectsOfChannelPatch(UWORD(cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN),
                        m.mMixInsertReturns[MIX_PATCH_MAIN], kStereoRulesMainTableSize);
    if (fxInputsChanged)
        m.InformObjectsOfChannelPatch(cChannelMapper::kFXUnitInputPatchMethod, m.mFXUnitInputs, NUMBER_OF_PATCH_FX_UNIT_INPUTS);
    if (dynamicsChanged)
        m.InformObjectsOfChannelPatch(cChannelMapper::kDynamicsUnitPatchMethod, m.mDynamicsUnitInputs,
                        NUMBER_OF_PATCH_DYNAMICS_UNITS);
}

void cChannelMapperStereoRules::InformObjectsOfVirtualSoundCheckPatch()
{
    cChannelMapper& m = mMapper;
    const UWORD half = UWORD(NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH);
    m.PrepareOwnParameterMessage(cChannelMapper::kVirtualSoundCheckPatchMethod, UWORD(2 * half));
    m.FillInMessageData(0, m.mVirtualInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
    m.FillInMessageData(half, m.mVirtualSoundCheckOutputs, NUMBER_OF_PATCH_INPUT_CHANNELS);
    m.InformOtherObjects(m.mMessage);
}

void cChannelMapperStereoRules::RouteMainExternalInputs()
{
    cChannelMapper& m = mMapper;
    const UBYTE mains = m.mMixerConfiguration.GetNumberOfChannels(CST_MAIN);
    for (UBYTE n = 0; n < mains && n < kStereoRulesMainTableSize; ++n) {
        const UBYTE mix = m.mMixerConfiguration.GetNumberOfMixChannel(CST_MAIN, n);
        if (mix < NUMBER_OF_PATCH_MIX_NUMBERS)
            m.RouteMixExternalInput(MIX_PATCH_MAIN, n, mix);
    }
}

void cChannelMapperStereoRules::RouteMainInsertReturns()
{
    cChannelMapper& m = mMapper;
    const UBYTE mains = m.mMixerConfiguration.GetNumberOfChannels(CST_MAIN);
    for (UBYTE n = 0; n < mains && n < kStereoRulesMainTableSize; ++n) {
        const UBYTE mix = m.mMixerConfiguration.GetNumberOfMixChannel(CST_MAIN, n);
        if (mix < NUMBER_OF_PATCH_MIX_NUMBERS)
            m.RouteMixInsertReturn(MIX_PATCH_MAIN, n, mix);
    }
}

void cChannelMapperStereoRules::NewMixerConfiguration()
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the mixer configuration from");
        return;
    }
    cChannelMapper& m = mMapper;
    const sMixerConfigurationSettings configuration = gRKIdentification->GetMixerConfiguration();
    bool mainExternalReset = false;
    bool mainInsertReset = false;
    bool fxInputsChanged = false;
    bool dynamicsChanged = false;
    if (!m.mMixerConfiguration.mMainLRStereo && configuration.mMainLRStereo) {
        for (UBYTE main : {UBYTE(0), UBYTE(4)})
            ValidateMainsForStereoRules(main, configuration.GetNumberOfMixChannel(CST_MAIN, main), mainExternalReset,
                                        mainInsertReset, fxInputsChanged, dynamicsChanged);
    }
    m.mMixerConfiguration = configuration;

    m.ConfigureInputPatchBay();
    m.ConfigureStageBoxOutputPatchBay();
    for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
        m.ConfigureIOModuleOutputPatchBay(port);
    m.ConfigureVLXOutputPatchBay();
    m.ConfigureQSnake1OutputPatchBay();
    m.ConfigureQSnake2OutputPatchBay();
    m.ConfigureAuvoOutputPatchBay();
    m.ConfigureMixExternalInputPatchBay();
    m.ConfigureMixInsertReturnPatchBay();
    m.ConfigureMonitorDSPPAFLInputs();
    m.ConfigureDynamicsInputs();

    m.TalkbackAssignClear();
    for (UBYTE mix = 0; mix < NUMBER_OF_PATCH_MIX_NUMBERS; ++mix)
        m.SetSignalGeneratorAssignState(mix, false);
    m.ConfigureRackInputPatchBay();
    TakeActionAfterMainsStereoValidation(mainExternalReset, mainInsertReset, fxInputsChanged, dynamicsChanged);
    m.CheckForLongReturnsSendsAndInsertedFX();
    m.SetInsertAssignments();
}

// Only pairs that become stereo are checked: a pair that is split, or stays stereo, keeps its
// patches.
void cChannelMapperStereoRules::NewInputStereoConfiguration()
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the input stereo configuration from");
        return;
    }
    cChannelMapper& m = mMapper;
    const sIPStereoConfigurationData configuration = gRKIdentification->GetInputStereoConfiguration();
    bool inputPatchReset = false;
    bool virtualPatchReset = false;
    bool insertAReset = false;
    bool insertBReset = false;
    bool fxInputsChanged = false;
    bool dynamicsChanged = false;
    for (UBYTE pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair) {
        if (m.mInputStereoConfiguration.mIsStereo[pair] == 0 && configuration.mIsStereo[pair] != 0)
            ValidateInputsForStereoRules(UBYTE(2 * pair), inputPatchReset, virtualPatchReset, insertAReset,
                                         insertBReset, fxInputsChanged, dynamicsChanged);
    }
    TakeActionAfterInputStereoValidation(inputPatchReset, virtualPatchReset, insertAReset, insertBReset,
                                         fxInputsChanged, dynamicsChanged);
    m.mInputStereoConfiguration = configuration;
}

// A unit whose output is patched back into the system has a long return.
void cChannelMapperStereoRules::CheckForLongReturnsAndOutputsSourcedFromFX()
{
    cChannelMapper& m = mMapper;
    const auto clearFrom = [&m](const sAudioSource* table, UWORD count) {
        if (table == nullptr)
            return;
        for (UWORD n = 0; n < count; ++n) {
            if (!IsStereoRulesFXReturn(table[n]))
                continue;
            const UWORD unit = UWORD(table[n].mSourceNumber / 2);
            if (unit < cChannelMapper::kNumberOfFXUnits)
                m.mFXHasShortReturn[unit] = false;
        }
    };
    clearFrom(m.mInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
    clearFrom(m.mFXUnitInputs, NUMBER_OF_PATCH_FX_UNIT_INPUTS);
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind)
        clearFrom(m.mMixExternalInputs[kind], GetMixPatchKindInfo(eMixPatchKind(kind)).mTableSize);
}
