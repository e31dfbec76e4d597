#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"

namespace {

constexpr UBYTE kPreAmpPermission = 10;
constexpr UBYTE kEQPermission = 12;
constexpr UBYTE kExternalInputPermission = 17;
constexpr UBYTE kMixEQPermission = 18;
constexpr UBYTE kFXParametersPermission = 26;

} // namespace

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, const cChannelMapperDiscovery* channelMapper,
    const cPreAmpOptionDiscovery* preAmpOptions)
    : mActuator(actuator)
    , mChannelMapperDiscovery(channelMapper)
    , mPreAmpOptionDiscovery(preAmpOptions)
{
    if (mActuator == nullptr || mChannelMapperDiscovery == nullptr)
        DebugErrTrace(TRACE_HERE, "NULL pointer in ProcessingSurface Visibility Manager");
}

bool cProcessingSurfaceVisibilityManager::CurrentChannelHasEQPermission(eChannelStripType stripType)
{
    switch (stripType) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return cSurfaceUserAccess::HasPermission(kEQPermission);
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return cSurfaceUserAccess::HasPermission(kMixEQPermission);
    case CST_FX_RETURN:
        return cSurfaceUserAccess::HasPermission(kFXParametersPermission);
    default:
        return false;
    }
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(eAudioChannelType audioType,
                                                                eChannelStripType stripType, UBYTE channel,
                                                                UBYTE lowBand, UBYTE highBand)
{
    if (mActuator == nullptr || mChannelMapperDiscovery == nullptr)
        return;
    UpdateEQ(stripType, lowBand, highBand);
    UpdatePreAmpAndFilters(audioType, stripType, channel);
}

void cProcessingSurfaceVisibilityManager::UpdateEQ(eChannelStripType stripType, UBYTE lowBand, UBYTE highBand)
{
    if (!CurrentChannelHasEQPermission(stripType)) {
        mActuator->EnableSwitchLEDPEQControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }
    mActuator->EnableSwitchLEDPEQControls(true);
    mActuator->EnableRotaryPEQControls(true);
    switch (lowBand) {
    case PEQ_BELL:
        mActuator->EnablePEQLFWidthControl(true);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_LOW_SHELF:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_HIGH_PASS:
    case PEQ_LOW_SHELF_MINUS_9:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(false);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unsupported EQ type");
        break;
    }
    switch (highBand) {
    case PEQ_BELL:
        mActuator->EnablePEQHFWidthControl(true);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_HIGH_SHELF:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_LOW_PASS:
    case PEQ_HIGH_SHELF_MINUS_9:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(false);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unsupported EQ type");
        break;
    }
}

void cProcessingSurfaceVisibilityManager::UpdatePreAmpAndFilters(eAudioChannelType audioType,
                                                                 eChannelStripType stripType, UBYTE channel)
{
    cProcessingSurfaceVisibilityActuatorInterface& actuator = *mActuator;
    UBYTE permission = 0xFF;
    switch (stripType) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        permission = kPreAmpPermission;
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        permission = kExternalInputPermission;
        break;
    case CST_FX_RETURN:
        actuator.EnableSwitchLEDPreAmpControls(false);
        actuator.EnableRotaryPreAmpGainControl(false);
        actuator.EnableSwitchLEDPreAmpTrimControls(false);
        actuator.EnableRotaryPreAmpTrimControl(false);
        actuator.EnableSwitchLEDHPFControls(false);
        actuator.EnableSwitchLEDLPFControls(false);
        actuator.EnableRotaryHPFControls(false);
        actuator.EnableRotaryLPFControls(false);
        return;
    default:
        actuator.EnableSwitchLEDPreAmpControls(false);
        actuator.EnableSwitchLEDPreAmpTrimControls(false);
        actuator.EnableSwitchLEDHPFControls(false);
        actuator.EnableSwitchLEDLPFControls(false);
        actuator.EnableRotaryPreAmpGainControl(false);
        actuator.EnableRotaryPreAmpTrimControl(false);
        actuator.EnableRotaryHPFControls(false);
        actuator.EnableRotaryLPFControls(false);
        actuator.EnableRotaryPEQControls(false);
        return;
    }
    bool micPre = false;
    bool trim = false;
    if (cSurfaceUserAccess::HasPermission(permission)) {
        micPre = mChannelMapperDiscovery->HasChannelGotMicPre(audioType, channel);
        trim = mChannelMapperDiscovery->HasChannelGotTrim(audioType, channel);
        if (stripType == CST_INPUT && mPreAmpOptionDiscovery != nullptr &&
            mPreAmpOptionDiscovery->GetInputPreAmpTrimOnSurface(channel))
            micPre = false;
    }
    actuator.EnableSwitchLEDPreAmpControls(micPre);
    actuator.EnableRotaryPreAmpGainControl(micPre);
    actuator.EnableSwitchLEDPreAmpTrimControls(trim);
    actuator.EnableRotaryPreAmpTrimControl(trim);
    const bool filters = stripType == CST_INPUT && cSurfaceUserAccess::HasPermission(kEQPermission);
    actuator.EnableSwitchLEDHPFControls(filters);
    actuator.EnableRotaryHPFControls(filters);
    actuator.EnableSwitchLEDLPFControls(filters);
    actuator.EnableRotaryLPFControls(filters);
}
