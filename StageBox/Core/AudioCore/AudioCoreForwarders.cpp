#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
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

void cAudioCoreDM::SetSuppressEditorLocalDependencies(bool suppress)
{
    mFollowPanSettings->SetSuppressEditorLocalDependencies(suppress);
    mChannelGanging->SetPreventGangLinking(suppress);
    if (mIPCtlrManagerHolder)
        mIPCtlrManagerHolder->SetLocalDeviceLinking(!suppress);
    mDCALevelsAndMutes->SetSuppressEditorLocalDependencies(suppress);
    mFXSendMixerDriver->SetSuppressEditorLocalDependencies(suppress);
}

namespace {

// The application's numbers reach byte-wide and table-indexing code: checked first.
bool IsRackQSnakeDevice(eQSnakeLocation location, eQSnakeDevice device)
{
    if (!IsKorvoQSnakeLocation(location)) {
        DebugErrTrace(TRACE_HERE, "Unhandled Q-Snake Status Changed %d", int(location));
        return false;
    }
    if (device > QSNAKE_DEVICE_9) {
        DebugErrTrace(TRACE_HERE, "Q-Snake device %u out of range", unsigned(device));
        return false;
    }
    return true;
}

} // namespace

void cAudioCoreDM::QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType)
{
    if (IsRackQSnakeDevice(location, device))
        mChannelSelectorManager->QSnakeDeviceStatusChanging(UBYTE(location), UBYTE(device));
}

void cAudioCoreDM::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device,
                                             eQSnakeUnitType unitType)
{
    if (!IsRackQSnakeDevice(location, device))
        return;
    mChannelSelectorManager->QSnakeDeviceStatusChanged(UBYTE(location), UBYTE(device));
    GetChannelMapper()->QSnakeDeviceStatusChanged(location, device, unitType);
    cStageBoxQSnakeAnalogueInputDriver* inputs = location == QSNAKE_LOCATION_RACK
                                                     ? mQSnakeAnalogueInputDriver.get()
                                                     : mPortBAnalogueInputDrivers[location - 1].get();
    if (inputs != nullptr)
        inputs->QSnakeDeviceStatusChanged();
}
