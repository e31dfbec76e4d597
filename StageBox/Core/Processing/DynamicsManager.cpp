#include "StageBox/Core/Processing/DynamicsManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cDynamicsManager::cDynamicsManager(cFPGADynProc& fpga, cChannelMapper* channelMapper,
                                   cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mChannelMapper(channelMapper)
{
    for (UBYTE pair = 0; pair < kNumberOfUnits / 2; ++pair) {
        const UBYTE left = UBYTE(2 * pair);
        mUnits[left] = std::make_unique<cDynamicsUnit>(left, fpga, channelMapper, storage);
        mUnits[left + 1] = std::make_unique<cDynamicsUnit>(UBYTE(left + 1), fpga, channelMapper, storage);
        mUnits[left]->SetPairedUnit(mUnits[left + 1].get());
        mUnits[left + 1]->SetPairedUnit(mUnits[left].get());
    }
    ValidateStereoStatus();
    for (UBYTE pair = 0; pair < kNumberOfUnits / 2; ++pair) {
        cDynamicsUnit& left = *mUnits[2 * pair];
        left.PushAllUnitSettings();
        if (!left.IsCopyingToRHS())
            mUnits[2 * pair + 1]->PushAllUnitSettings();
    }
    CreateAssignmentsUtility(cChannelMapper::kObjectName, cChannelMapper::kDynamicsUnitPatchMethod, kObjectName,
                             PARAMETER_BASE, false, 0, 1);
}

cDynamicsManager::~cDynamicsManager()
{
    Unregister();
}

void cDynamicsManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == PARAMETER_BASE) {
        ValidateStereoStatus();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cDynamicsUnit* cDynamicsManager::GetUnit(UBYTE unit) const
{
    if (unit >= kNumberOfUnits) {
        DebugErrTrace(TRACE_HERE, "Dynamics unit out of range: %d", int(unit));
        return nullptr;
    }
    return mUnits[unit].get();
}

void cDynamicsManager::SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter& filter)
{
    for (UBYTE unit = 0; unit < kNumberOfUnits; ++unit)
        mUnits[unit]->SetRecallFilter(filter.mUnit[unit]);
}

bool cDynamicsManager::IsPairStereo(UBYTE pair) const
{
    if (mChannelMapper == nullptr)
        return false;
    const sAudioSource a = mChannelMapper->StoredSource(DYNAMICS_UNIT_INPUT_TARGET, UWORD(2 * pair));
    const sAudioSource b = mChannelMapper->StoredSource(DYNAMICS_UNIT_INPUT_TARGET, UWORD(2 * pair + 1));
    if (a.mSourceType == SOURCE_MUTED_CHANNEL) {
        if (a.mSourceNumber != 0 && b.mSourceType == SOURCE_MUTED_CHANNEL)
            DebugErrTrace(TRACE_HERE, "Unhandled mSourceType %d", int(a.mSourceType));
        return false;
    }
    if (a.mSourceType != b.mSourceType)
        return false;
    const bool evenAndNext = a.mSourceNumber % 2 == 0 && b.mSourceNumber == a.mSourceNumber + 1;
    switch (a.mSourceType) {
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
        return evenAndNext && gRKIdentification != nullptr && a.mSourceNumber < 128 &&
               gRKIdentification->IsInputPairStereo(UBYTE(a.mSourceNumber / 2));
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND: return false;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND: return evenAndNext;
    case SOURCE_MAIN_INSERT_SEND: {
        if (gRKIdentification == nullptr || a.mSourceNumber > 0xFF || b.mSourceNumber != a.mSourceNumber + 1)
            return false;
        const sMixerConfigurationSettings& configuration = gRKIdentification->GetMixerConfiguration();
        if (!configuration.DoesMixChannelExist(CST_MAIN, UBYTE(a.mSourceNumber)))
            return false;
        return configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(CST_MAIN, UBYTE(a.mSourceNumber)));
    }
    default: DebugErrTrace(TRACE_HERE, "Unhandled mSourceType %d", int(a.mSourceType)); return false;
    }
}

void cDynamicsManager::ValidateStereoStatus()
{
    for (UBYTE pair = 0; pair < kNumberOfUnits / 2; ++pair) {
        const bool stereo = IsPairStereo(pair);
        cDynamicsUnit& left = *mUnits[2 * pair];
        cDynamicsUnit& right = *mUnits[2 * pair + 1];
        left.SetStereoMode(stereo);
        right.SetStereoMode(stereo);
        left.RefreshSideChainSource();
        if (!stereo)
            right.RefreshSideChainSource();
    }
}
