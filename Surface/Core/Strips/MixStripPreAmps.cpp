// The mix strip's gain rotary on the preamp or trim of the mix's external input, and the text of
// the output socket the mix feeds.

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/MixStrip.h"
#include "Surface/Core/Strips/StripSocketTexts.h"

#include <cstdio>

sStripPreAmpContext cMixStrip::PreAmpContext(eVeloxConnection connection) const
{
    sStripPreAmpContext context;
    context.mConnection = connection;
    context.mStereo = mStereo;
    context.mForMix = true;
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

void cMixStrip::TrimPath(char* path, size_t size) const
{
    const sMixerConfigurationSettings& mixer = Mixer();
    const char* type = mixer.GetChannelStripTypeNameFromMixNumber(mRackChannel2);
    std::snprintf(path, size, "%sDigital Attenuator, %s Channel %02d %s", RackPrefix(), type != nullptr ? type : "",
                  mixer.GetChannelStripTypeNumberFromMixNumber(mRackChannel2) + 1, mStereo ? "Left" : "");
}

void cMixStrip::CreatePreAmpAssignments(UBYTE remove, eVeloxConnection connection)
{
    char trim[sParameterLinkingCommand::kPathSize];
    TrimPath(trim, sizeof(trim));
    // A removal names what the make named, whatever has changed since.
    if (mPreAmpLinked) {
        LinkPreAmp(mLinkedPreAmp, trim, 1);
        mPreAmpLinked = false;
    }
    if (remove != 0)
        return;
    sAudioSource source;
    source.mSourceType = SOURCE_MUTED_CHANNEL;
    source.mSourceNumber = 0;
    if (mChannelMapperDiscovery != nullptr)
        source = mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(mRackChannel2);
    const sStripPreAmpContext context = PreAmpContext(connection);
    if (IsSurfacePreAmpSource(source, connection)) {
        LinkSurfacePreAmps(mLinkedPreAmp, source, context, 0);
        LinkPreAmpGain(mLinkedPreAmp, trim, 0);
    } else {
        mLinkedPreAmp = FindStripPreAmp(source, context);
        LinkPreAmp(mLinkedPreAmp, trim, 0);
    }
    mPreAmpLinked = true;
    if (mNoPreAmp)
        return;
    if (mHasMicPreAmpGain)
        UpdateListenersGainRotaryRange(nullptr, STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER);
    else
        UpdateListenersGainRotaryRange(nullptr, STRIP_TRIM_LOWER, STRIP_TRIM_UPPER);
}

void cMixStrip::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    if (mixNumber != mRackChannel2 || IsFXSend())
        return;
    CreatePreAmpAssignments(remove, mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd()
                                                                       : VELOX_CONNECTION_NONE);
    if (mNoPreAmp && RotaryFunction() == ROTARY_FUNCTION_GAIN) {
        ShowNoRotary();
        PushRotaryColourAndName();
    }
}

void cMixStrip::SetSocketIDString()
{
    if (IsFXSend()) {
        std::snprintf(mSocketText, sizeof(mSocketText), "%s", STRIP_NO_SOCKET_TEXT);
        return;
    }
    sAudioSource source;
    source.mSourceType = cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(GetType());
    source.mSourceNumber = UWORD(mStereo ? GetNumber() << 1 : GetNumber());
    OutputSocketText(mChannelMapperDiscovery, source, mStereo, SLASH_EVERY_OUTPUT, mSocketText, sizeof(mSocketText));
}
