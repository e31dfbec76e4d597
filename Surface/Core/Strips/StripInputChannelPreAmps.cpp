// The input strip's preamp links and socket text, which follow the channel's source.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripSocketTexts.h"

#include <cstdio>

namespace {

sAudioSource Unpatched()
{
    sAudioSource source;
    source.mSourceType = SOURCE_MUTED_CHANNEL;
    source.mSourceNumber = 0;
    return source;
}

} // namespace

void cStripInputChannel::SetSocketIDString()
{
    const sAudioSource source =
        mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetInputChannelSource(mRackChannel) : Unpatched();
    InputSocketText(source, mStereo, mSocketText, sizeof(mSocketText));
}

eVeloxConnection cStripInputChannel::CurrentConnection() const
{
    return mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd() : VELOX_CONNECTION_NONE;
}

sStripPreAmpContext cStripInputChannel::PreAmpContext(eVeloxConnection connection) const
{
    sStripPreAmpContext context;
    context.mConnection = connection;
    context.mStereo = mStereo;
    context.mTrimOnly = mPreAmpTrimOnSurface || mVirtualSoundCheckActive;
    context.mTrimOnSurface = mPreAmpTrimOnSurface;
    context.mVirtualSoundCheck = mVirtualSoundCheckActive;
    if (mStageBoxDiscovery != nullptr)
        context.mRackInputSockets = mStageBoxDiscovery->GetNumberOfInputSockets();
    context.mSurfaceStatus = mSurfaceQSnakeStatus;
    context.mRackStatus = mStageBoxQSnakeStatus;
    for (int port = 0; port < 2; ++port)
        context.mSurfacePortStatus[port] = mSurfacePortQSnakeStatus[port];
    for (int port = 0; port < 3; ++port)
        context.mRackPortStatus[port] = mStageBoxPortQSnakeStatus[port];
    return context;
}

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove, eVeloxConnection connection)
{
    char trim[sParameterLinkingCommand::kPathSize];
    std::snprintf(trim, sizeof(trim), "%sDigital Attenuator Input Channel %02d", RackPrefix(), mRackChannel + 1);
    // A removal names what the make named, whatever has changed since.
    if (mPreAmpLinked) {
        LinkPreAmp(mLinkedPreAmp, trim, 1);
        mPreAmpLinked = false;
    }
    if (remove != 0)
        return;
    const sAudioSource source =
        mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetInputChannelSource(mRackChannel) : Unpatched();
    const sStripPreAmpContext context = PreAmpContext(connection);
    if (IsSurfacePreAmpSource(source, connection)) {
        LinkSurfacePreAmps(mLinkedPreAmp, source, context, 0);
        LinkPreAmpGain(mLinkedPreAmp, trim, 0);
    } else {
        mLinkedPreAmp = FindStripPreAmp(source, context);
        LinkPreAmp(mLinkedPreAmp, trim, 0);
    }
    mPreAmpLinked = true;
    if (mHasMicPreAmpGain)
        UpdateListenersGainRotaryRange(nullptr, STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER);
    else
        UpdateListenersGainRotaryRange(nullptr, STRIP_TRIM_LOWER, STRIP_TRIM_UPPER);
}

void cStripInputChannel::LinkInputPreAmp(eVeloxConnection connection, UBYTE remove)
{
    CreatePreAmpAssignments(remove, connection);
    if (RotaryFunction() == ROTARY_FUNCTION_GAIN && mNoPreAmp) {
        ShowNoRotary();
        PushRotaryColourAndName();
    }
}

void cStripInputChannel::LinkSurfacePreAmps(eVeloxConnection connection, UBYTE remove)
{
    if (mChannelMapperDiscovery == nullptr)
        return;
    if (mChannelMapperDiscovery->GetInputChannelSource(mRackChannel).mSourceType <= SOURCE_IO_PORT_3_INPUT)
        CreatePreAmpAssignments(remove, connection);
}

void cStripInputChannel::RelinkPreAmp(bool& flag, bool value)
{
    CreatePreAmpAssignments(1, CurrentConnection());
    flag = value;
    CreatePreAmpAssignments(0, CurrentConnection());
    ViewChanged();
}

// The links are made again even for an unchanged option.
void cStripInputChannel::TrimOnSurface(const cKVNetMessage& message)
{
    RelinkPreAmp(mPreAmpTrimOnSurface, message.GetDataBufferUBYTE(0) != 0);
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    if (mChannelMapperDiscovery == nullptr)
        return;
    const bool active = mChannelMapperDiscovery->VirtualInputActive(mRackChannel);
    if (active != mVirtualSoundCheckActive)
        RelinkPreAmp(mVirtualSoundCheckActive, active);
}
