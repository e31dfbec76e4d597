#include "QRVCommon/StageBox/SceneSafeFlags.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

bool SceneSafeIsControlGroupSet(const bool (&dcas)[kSceneSafeNumberOfDCAs],
                                const bool (&muteGroups)[kSceneSafeNumberOfMuteGroups], UBYTE group)
{
    if (group < kSceneSafeNumberOfDCAs)
        return dcas[group];
    if (group < kSceneSafeNumberOfControlGroups)
        return muteGroups[group - kSceneSafeNumberOfDCAs];
    DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
    return false;
}

void SceneSafeSetControlGroup(bool (&dcas)[kSceneSafeNumberOfDCAs], bool (&muteGroups)[kSceneSafeNumberOfMuteGroups],
                              UBYTE group, bool set)
{
    if (group < kSceneSafeNumberOfDCAs)
        dcas[group] = set;
    else if (group < kSceneSafeNumberOfControlGroups)
        muteGroups[group - kSceneSafeNumberOfDCAs] = set;
    else
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
}

UBYTE cSceneSafeByteReader::GetByte()
{
    if (mPosition >= mSize) {
        if (!mOverran)
            DebugErrTrace(TRACE_HERE, "Scene safes read past the end of %d bytes", int(mSize));
        mOverran = true;
        ++mPosition;
        return 0;
    }
    return mBytes[mPosition++];
}

bool SceneSafeBytesAreFlags(const UBYTE* bytes, std::size_t size)
{
    // One pass over the whole block without an early way out, so that it runs in wide steps.
    UBYTE bits = 0;
    for (std::size_t i = 0; i < size; ++i)
        bits |= bytes[i];
    return (bits & 0xFE) == 0;
}

bool cSceneSafeByteReader::GetOdd()
{
    const std::size_t before = mPosition;
    const UBYTE value = GetByte();
    return before < mSize ? UBYTEToBool(value) : false;
}

void cSceneSafeByteReader::Skip(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        GetByte();
}

bool SceneSafeIsGroup(eChannelStripType type)
{
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
}

bool SceneSafeIsSendBus(eChannelStripType type)
{
    return type == CST_MONO_AUX || type == CST_STEREO_AUX || type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

bool SceneSafeIsMatrix(eChannelStripType type)
{
    return type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

bool SceneSafeIsPerBusType(eChannelStripType type)
{
    return SceneSafeIsGroup(type) || SceneSafeIsSendBus(type) || SceneSafeIsMatrix(type);
}

bool SceneSafeIsStereoBus(eChannelStripType type)
{
    return type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND || type == CST_STEREO_MATRIX;
}

bool SceneSafeIsFirstNumberOfBus(const sMixerConfigurationSettings& configuration, UBYTE mix)
{
    if (configuration.GetChannelStripTypeFromMixNumber(mix) == CST_NONE)
        return false;
    return !configuration.IsMixChannelStereo(mix) || configuration.IsMixChannelStereoLHS(mix);
}

UBYTE SceneSafeOwnMixNumber(const sMixerConfigurationSettings& configuration, const sChannelStripKey& key)
{
    if (!configuration.DoesMixChannelExist(key))
        return kSceneSafeNoMix;
    const UBYTE mix = configuration.GetNumberOfMixChannel(key);
    return mix < kSceneSafeNumberOfMixes ? mix : kSceneSafeNoMix;
}
