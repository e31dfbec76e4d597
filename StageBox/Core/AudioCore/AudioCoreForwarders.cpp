#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"

// The channel mapper's calls into the channels and FX drivers.

void cAudioCoreDM::AssignInputInsert1(UBYTE inputChannel, bool assigned, bool internal)
{
    if (inputChannel >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", inputChannel);
        return;
    }
    mInputChannels[inputChannel]->AssignInsert1(assigned, internal);
}

void cAudioCoreDM::AssignInputInsert2(UBYTE inputChannel, bool assigned, bool internal)
{
    if (inputChannel >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", inputChannel);
        return;
    }
    mInputChannels[inputChannel]->AssignInsert2(assigned, internal);
}

void cAudioCoreDM::AssignMixInsert(UBYTE mixNumber, bool assigned, bool internal)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->AssignInsert(assigned, internal);
}

void cAudioCoreDM::FXHasShortReturn(UBYTE fxUnit, bool shortReturn)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXMixerDriver)
        mFXMixerDriver->TurnOnShortReturn(fxUnit, shortReturn);
}

void cAudioCoreDM::FXHasShortSend(UBYTE fxUnit, bool shortSend)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->TurnOnShortSend(fxUnit, shortSend);
}

void cAudioCoreDM::FXIsInserted(UBYTE fxUnit, bool inserted)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXManagerDrivers[fxUnit])
        mFXManagerDrivers[fxUnit]->BypassWetDry(!inserted);
}

void cAudioCoreDM::MuteExternalInput(UBYTE mixNumber, SWORD gain)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->MuteExternalInput(gain);
}

void cAudioCoreDM::UnMuteExternalInput(UBYTE mixNumber)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->UnMuteExternalInput();
}
