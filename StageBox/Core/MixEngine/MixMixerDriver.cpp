#include "StageBox/Core/MixEngine/MixMixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                                 cMixMixerGangs* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                                 cFPGAMixProc* fpgaMixProc, cFollowPanSettings* followPanSettings)
    : mFPGAMixer(fpgaMixer)
    , mFPGAMixProc(fpgaMixProc)
    , mNoConfiguration{0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0}
    , mMixMixer(nullptr)
{
    for (eMixMixSendSourceIndex& point : mSourcePoints)
        point = MMSSI_MIX;
    const sMixerConfigurationSettings* configuration = &mNoConfiguration;
    if (gRKIdentification != nullptr)
        configuration = &gRKIdentification->GetMixerConfiguration();
    else
        DebugErrTrace(TRACE_HERE, "No rack identity: the mix mixer has no mixes");
    mMixMixer = new cMixMixer(*this, storage, *configuration, dcaLevelsAndMutes, gangs, recallFilter, updateFilter,
                              followPanSettings);
    SetAudioObject(mMixMixer);
}

cMixMixerDriver::~cMixMixerDriver()
{
    DestroyAudioObject();
    mMixMixer = nullptr;
}

void cMixMixerDriver::SetMixGain(UBYTE mix, GAIN gain)
{
    if (mFPGAMixProc == nullptr)
        return;
    ULONG coefficient = 0;
    if (gain >= kLowestCoefficientGain)
        coefficient = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0) >> 2);
    mFPGAMixProc->SetMixDirectOutCoefficient(mix, coefficient);
}

void cMixMixerDriver::SetMatrixGain(UBYTE sourceMix, UBYTE destinationMix, GAIN gain)
{
    if (sourceMix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Source mix out of range: %d", int(sourceMix));
        return;
    }
    if (mFPGAMixer == nullptr)
        return;
    ULONG coefficient = 0;
    if (gain >= kLowestCoefficientGain)
        coefficient = ULONG(COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4);
    mFPGAMixer->SetMixMixCoefficient(sourceMix, destinationMix, coefficient, mSourcePoints[sourceMix]);
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings& configuration)
{
    const int groupMixes = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    for (int mix = 0; mix < kNumberOfMixes; ++mix)
        mSourcePoints[mix] = mix < groupMixes ? MMSSI_GROUP : MMSSI_MIX;
}

void cMixMixerDriver::SetMixSourcePoint(UBYTE mix, UBYTE, bool flag)
{
    if (mix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    mSourcePoints[mix] = flag ? MMSSI_GROUP : MMSSI_MIX;
}

eMixMixSendSourceIndex cMixMixerDriver::GetMixSourcePoint(UBYTE mix) const
{
    if (mix >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return MMSSI_MIX;
    }
    return mSourcePoints[mix];
}

void cMixMixerDriver::NewMixerConfiguration()
{
    if (mMixMixer != nullptr)
        mMixMixer->NewMixerConfiguration();
}
