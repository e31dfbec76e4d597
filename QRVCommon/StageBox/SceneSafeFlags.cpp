#include "QRVCommon/StageBox/SceneSafeFlags.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdint>
#include <cstring>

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
    // Eight bytes a step and no early way out: a full filter's block is scanned on every read.
    constexpr std::uint64_t kHighBits = 0xFEFEFEFEFEFEFEFEull;
    std::uint64_t bits[4] = {};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i + 8 * k, 8);
            bits[k] |= word;
        }
    }
    std::uint64_t rest = 0;
    for (; i < size; ++i)
        rest |= bytes[i];
    return ((bits[0] | bits[1] | bits[2] | bits[3] | rest) & kHighBits) == 0;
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
