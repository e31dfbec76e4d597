#include "Surface/Core/ChannelSelectorLite.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"

#include <cstdio>

namespace {

constexpr UWORD kFirstParameter = PARAMETER_BASE;
constexpr UWORD kLastParameter = PARAMETER_BASE + cChannelSelectorLite::kNumberOfParameters - 1;

eAudioChannelType AudioChannelTypeOf(UBYTE stripType)
{
    switch (stripType) {
    case CST_INPUT:
        return ACT_INPUT_CHANNEL;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return ACT_MIX_CHANNEL;
    case CST_FX_RETURN:
        return ACT_FX_RETURN;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return ACT_MONITOR;
    default:
        return ACT_NO_CHANNEL;
    }
}

} // namespace

// The rack's discovery object as the process's discovery holds it now: a new connection replaces
// it, so it is never kept.
const cStageBoxDiscoveryObjectBase* cChannelSelectorLite::RackDiscovery()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

cChannelSelectorLite::cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                           cRotaryUSBDriver* rotaryDriver, const cChannelMapperDiscovery* channelMapper,
                                           const cPreAmpOptionDiscovery* preAmpOptions,
                                           const cQSnakeStatusManager* surfaceStatus,
                                           const cQSnakeStatusManager* const portBStatus[2],
                                           const cPortBPlusManager* portBPlusManager)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mChannelMapperDiscovery(channelMapper)
    , mSurfaceQSnakeStatusManager(surfaceStatus)
    , mPortBPlusManager(portBPlusManager)
    , mParameterCache(kNumberOfParameters)
{
    for (int slot = 0; slot < 2 && portBStatus != nullptr; ++slot)
        mPortBQSnakeStatusManagers[slot] = portBStatus[slot];
    mVisibilityActuator = std::make_unique<cProcessingSurfaceVisibilityActuator>(switchLEDDriver, rotaryDriver);
    mVisibilityManager = std::make_unique<cProcessingSurfaceVisibilityManager>(mVisibilityActuator.get(),
                                                                               channelMapper, preAmpOptions);
    if (const cStageBoxDiscoveryObjectBase* rack = RackDiscovery()) {
        mInputStereoConfiguration = rack->GetInputConfiguration();
        mMixerConfiguration = rack->GetMixerConfiguration();
        std::snprintf(mChannelSelectorPath, sizeof(mChannelSelectorPath), "%sControl Surface Channel Selector %02d",
                      rack->GetUnitPrefix(), rack->GetChannelSelectorInstanceNumber() + 1);
        CreateChannelSelectorAssignments();
    }
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    Unregister();
    mVisibilityManager.reset();
    mVisibilityActuator.reset();
}

void cChannelSelectorLite::CreateChannelSelectorAssignments()
{
    for (UWORD parameter = kFirstParameter; parameter <= kLastParameter; ++parameter)
        CreateAssignmentsUtility(mChannelSelectorPath, parameter, GetName(), parameter, true, 0, 1);
}

// --- Messages --------------------------------------------------------------------------------

void cChannelSelectorLite::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kFirstParameter || method > kLastParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method) {
    case P_CHANNEL_SELECT:
        VexaChannelSelectSwitchPressed(message);
        break;
    case P_LOW_BAND_TYPE:
    case P_HIGH_BAND_TYPE:
        if (message.GetLength() >= 1) {
            (method == P_LOW_BAND_TYPE ? mLFEQType : mHFEQType) = message.GetDataBufferUBYTE(0);
            UpdateVexaControlSurfaceControls();
        }
        break;
    default:
        break;
    }
    const UBYTE* payload = message.GetDataBufferPointer();
    std::vector<UBYTE>& cached = mParameterCache[method - kFirstParameter];
    cached.assign(payload, payload + (payload != nullptr ? message.GetLength() : 0));
    InformOtherObjects(message);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < kFirstParameter || sourceMethod > kLastParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const std::vector<UBYTE>& cached = mParameterCache[sourceMethod - kFirstParameter];
    if (cached.empty())
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(UWORD(cached.size()));
    mMessage.SetDataBufferBytes(cached.data(), int(cached.size()), 0);
    SyscallSendMessage(mMessage);
}

void cChannelSelectorLite::VexaChannelSelectSwitchPressed(const cKVNetMessage& message)
{
    if (message.GetLength() < 3) {
        DebugErrTrace(TRACE_HERE, "%s - channel select of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE stripType = message.GetDataBufferUBYTE(0);
    mSelectedStripType = stripType <= CST_MIDI_STRIP ? eChannelStripType(stripType) : CST_NONE;
    mSelectedAudioChannelType = AudioChannelTypeOf(stripType);
    mSelectedChannel = message.GetDataBufferUBYTE(2);
    if (mSelectedChannel == 255)
        mSelectedAudioChannelType = ACT_NO_CHANNEL;
    UpdateVexaControlSurfaceControls();
}

// --- The processing panel --------------------------------------------------------------------

void cChannelSelectorLite::UpdateVexaControlSurfaceControls()
{
    mVisibilityManager->UpdateSurfaceControls(mSelectedAudioChannelType, mSelectedStripType, mSelectedChannel,
                                              mLFEQType, mHFEQType);
}

bool cChannelSelectorLite::IsSelectedInput(UBYTE input) const
{
    return mSelectedAudioChannelType == ACT_INPUT_CHANNEL && mSelectedChannel == input;
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE input)
{
    if (IsSelectedInput(input))
        mVisibilityManager->UpdateSurfaceControls(ACT_INPUT_CHANNEL, mSelectedStripType, input, mLFEQType, mHFEQType);
}

void cChannelSelectorLite::UpdateMixPreAmp(UBYTE)
{
    if (mSelectedAudioChannelType == ACT_MIX_CHANNEL)
        UpdateVexaControlSurfaceControls();
}
