#include "QRVCommon/MixerConfigurationSettings.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <QIODevice>

namespace {

constexpr UBYTE kMixerConfigFileVersion = 1;
constexpr UBYTE kMixerConfigFileSentinel = 23;
constexpr int kMixerConfigFileBodyLength = 12;
constexpr UBYTE kMixerConfigNoMix = 255;

// One block of the mix numbering: the strip type it holds (none for the PAFL buses), how many
// buses and how many mix numbers each bus takes.
struct sMixerConfigBlock
{
    eChannelStripType mType;
    int mCount;
    int mWidth;
};

constexpr int kMixerConfigBlockCount = 10;

// The blocks in numbering order. Sums are kept in int so that no count, however large, wraps
// round into a valid-looking mix number.
void MixerConfigGetBlocks(const sMixerConfigurationSettings& s, sMixerConfigBlock (&blocks)[kMixerConfigBlockCount])
{
    blocks[0] = {CST_MONO_GROUP, s.mNumberOfMonoGroups, 1};
    blocks[1] = {CST_STEREO_GROUP, s.mNumberOfStereoGroups, 2};
    blocks[2] = {CST_MONO_FX_SEND, s.mNumberOfMonoFXSends, 1};
    blocks[3] = {CST_MONO_AUX, s.mNumberOfMonoAuxes, 1};
    blocks[4] = {CST_STEREO_FX_SEND, s.mNumberOfStereoFXSends, 2};
    blocks[5] = {CST_STEREO_AUX, s.mNumberOfStereoAuxes, 2};
    blocks[6] = {CST_MAIN, s.GetNumberOfMainMixChannels(), 1};
    blocks[7] = {CST_NONE, s.mNumberOfPAFLs, 2};
    blocks[8] = {CST_MONO_MATRIX, s.mNumberOfMonoMatrices, 1};
    blocks[9] = {CST_STEREO_MATRIX, s.mNumberOfStereoMatrices, 2};
}

// Where a mix number lies: its block's type and its offset within the block.
struct sMixerConfigPlace
{
    eChannelStripType mType = CST_NONE;
    int mOffset = 0;
    int mWidth = 1;
    bool mFound = false;
};

sMixerConfigPlace MixerConfigLocate(const sMixerConfigurationSettings& s, UBYTE mix)
{
    sMixerConfigBlock blocks[kMixerConfigBlockCount];
    MixerConfigGetBlocks(s, blocks);
    int offset = mix;
    for (const sMixerConfigBlock& block : blocks) {
        const int size = block.mCount * block.mWidth;
        if (offset < size) {
            sMixerConfigPlace place;
            place.mType = block.mType;
            place.mOffset = offset;
            place.mWidth = block.mWidth;
            place.mFound = block.mType != CST_NONE;
            return place;
        }
        offset -= size;
    }
    return sMixerConfigPlace();
}

// The first mix number of a block, or -1 when the type has no block.
int MixerConfigBlockStart(const sMixerConfigurationSettings& s, eChannelStripType type, int& width, int& count)
{
    sMixerConfigBlock blocks[kMixerConfigBlockCount];
    MixerConfigGetBlocks(s, blocks);
    int start = 0;
    for (const sMixerConfigBlock& block : blocks) {
        if (block.mType == type && type != CST_NONE) {
            width = block.mWidth;
            count = block.mCount;
            return start;
        }
        start += block.mCount * block.mWidth;
    }
    return -1;
}

bool MixerConfigIsStereoKind(eChannelStripType type)
{
    return type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND || type == CST_STEREO_MATRIX
        || type == CST_STEREO_IEM;
}

bool MixerConfigIsMonoKind(eChannelStripType type)
{
    return type == CST_MONO_GROUP || type == CST_MONO_AUX || type == CST_MONO_FX_SEND || type == CST_MONO_MATRIX
        || type == CST_MONO_WEDGE;
}

bool MixerConfigIsMonitorKind(eChannelStripType type)
{
    return type == CST_MONO_WEDGE || type == CST_STEREO_IEM;
}

// With the main left and right paired, the right halves (main indexes 1 and 5) belong to the
// strips of their left halves.
int MixerConfigFoldMain(const sMixerConfigurationSettings& s, int mainIndex)
{
    if (s.mMainLRStereo && (mainIndex == 1 || mainIndex == 5))
        return mainIndex - 1;
    return mainIndex;
}

const char* MixerConfigTypeName(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP: return "Mono Group";
    case CST_STEREO_GROUP: return "Stereo Group";
    case CST_MONO_AUX: return "Mono Aux";
    case CST_STEREO_AUX: return "Stereo Aux";
    case CST_MONO_FX_SEND: return "Mono FX";
    case CST_STEREO_FX_SEND: return "Stereo FX";
    case CST_MAIN: return "Main";
    case CST_MONO_MATRIX: return "Mono Matrix";
    case CST_STEREO_MATRIX: return "Stereo Matrix";
    case CST_MONO_WEDGE: return "Mono Wedge";
    case CST_STEREO_IEM: return "Stereo IEM";
    default: return nullptr;
    }
}

// The main buses of a mode; here rather than through the class, which -fPIC would not let the
// compiler inline into the lookups.
UBYTE MixerConfigMainCount(eMainMixMode mode)
{
    switch (mode) {
    case MAIN_MIX_MODE_NONE: return 0;
    case MAIN_MIX_MODE_LR: return 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR: return 4;
    case MAIN_MIX_MODE_5_1: return 6;
    }
    DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode");
    return 0;
}

// The refusals of the lookup, out of its way: the lookup itself saves no registers for them.
[[gnu::cold]] [[gnu::noinline]] UBYTE MixerConfigNotAMixType()
{
    DebugErrTrace(TRACE_HERE, "Not Valid Function for this type of channel");
    return kMixerConfigNoMix;
}

[[gnu::cold]] [[gnu::noinline]] UBYTE MixerConfigMixBeyondAByte(int mix, eChannelStripType type, UBYTE number)
{
    DebugErrTrace(TRACE_HERE, "Mix number %d of channel type %d number %d is beyond 254", mix, int(type), int(number));
    return kMixerConfigNoMix;
}

} // namespace

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const
{
    return GetNumberOfMainMixChannels(mMainMixMode);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode mode)
{
    return MixerConfigMainCount(mode);
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    switch (mMainMixMode) {
    case MAIN_MIX_MODE_NONE: return 0;
    case MAIN_MIX_MODE_LR: return 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR: return 3;
    case MAIN_MIX_MODE_5_1: return 6;
    }
    DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode");
    return 0;
}

UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type) {
    case CST_MONO_GROUP: return mNumberOfMonoGroups;
    case CST_STEREO_GROUP: return mNumberOfStereoGroups;
    case CST_MONO_AUX: return mNumberOfMonoAuxes;
    case CST_STEREO_AUX: return mNumberOfStereoAuxes;
    case CST_MONO_FX_SEND: return mNumberOfMonoFXSends;
    case CST_STEREO_FX_SEND: return mNumberOfStereoFXSends;
    case CST_MAIN: return GetNumberOfActiveMainMixChannels();
    case CST_MONO_MATRIX: return mNumberOfMonoMatrices;
    case CST_STEREO_MATRIX: return mNumberOfStereoMatrices;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM: return kMixerConfigNoMix;
    default: break;
    }
    DebugErrTrace(TRACE_HERE, "Not Valid Function for this type of channel: %d", int(type));
    return kMixerConfigNoMix;
}

UWORD sMixerConfigurationSettings::GetNumberOfMixes() const
{
    sMixerConfigBlock blocks[kMixerConfigBlockCount];
    MixerConfigGetBlocks(*this, blocks);
    int total = 0;
    for (const sMixerConfigBlock& block : blocks)
        total += block.mCount * block.mWidth;
    return UWORD(total);
}

bool sMixerConfigurationSettings::IsValid() const
{
    return mNumberOfMonoFXSends + mNumberOfStereoFXSends <= 16 && GetNumberOfMixes() <= 64;
}

namespace {

// Both lookups in one body, which -fPIC would otherwise keep from inlining into the other.
inline UBYTE MixerConfigMixNumber(const sMixerConfigurationSettings& s, eChannelStripType type, UBYTE number)
{
    // Every lookup of a bus goes through here, many per message: the first mix number of the
    // type's block is summed directly, each label adding the block just before its own (the
    // matrices' also the PAFL pairs and the mains before those).
    int start = 0;
    int count = 0;
    switch (type) {
    case CST_STEREO_MATRIX: start += s.mNumberOfMonoMatrices; [[fallthrough]];
    case CST_MONO_MATRIX:
        start += 2 * s.mNumberOfPAFLs + MixerConfigMainCount(s.mMainMixMode);
        [[fallthrough]];
    case CST_MAIN: start += 2 * s.mNumberOfStereoAuxes; [[fallthrough]];
    case CST_STEREO_AUX: start += 2 * s.mNumberOfStereoFXSends; [[fallthrough]];
    case CST_STEREO_FX_SEND: start += s.mNumberOfMonoAuxes; [[fallthrough]];
    case CST_MONO_AUX: start += s.mNumberOfMonoFXSends; [[fallthrough]];
    case CST_MONO_FX_SEND: start += 2 * s.mNumberOfStereoGroups; [[fallthrough]];
    case CST_STEREO_GROUP: start += s.mNumberOfMonoGroups; [[fallthrough]];
    case CST_MONO_GROUP: break;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM: return kMixerConfigNoMix;
    default: return MixerConfigNotAMixType();
    }
    switch (type) {
    case CST_MONO_GROUP: count = s.mNumberOfMonoGroups; break;
    case CST_STEREO_GROUP: count = s.mNumberOfStereoGroups; break;
    case CST_MONO_FX_SEND: count = s.mNumberOfMonoFXSends; break;
    case CST_MONO_AUX: count = s.mNumberOfMonoAuxes; break;
    case CST_STEREO_FX_SEND: count = s.mNumberOfStereoFXSends; break;
    case CST_STEREO_AUX: count = s.mNumberOfStereoAuxes; break;
    case CST_MAIN: count = MixerConfigMainCount(s.mMainMixMode); break;
    case CST_MONO_MATRIX: count = s.mNumberOfMonoMatrices; break;
    default: count = s.mNumberOfStereoMatrices; break;
    }
    if (number >= count)
        return kMixerConfigNoMix;
    const int mix = start + (MixerConfigIsStereoKind(type) ? 2 : 1) * number;
    // Only a configuration far beyond any valid one gets here; its numbers are not bytes.
    if (mix >= kMixerConfigNoMix)
        return MixerConfigMixBeyondAByte(mix, type, number);
    return UBYTE(mix);
}

} // namespace

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    return MixerConfigMixNumber(*this, type, number);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(const sChannelStripKey& key) const
{
    return MixerConfigMixNumber(*this, key.mChannelStripType, key.mChannelStripTypeNumber);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    const bool exists = type == CST_MAIN ? number < GetNumberOfMainMixChannels() : DoesMixChannelExist(type, number);
    if (!exists) {
        DebugErrTrace(TRACE_HERE,
                      "Asking for the Bus for a channel that doesn't exist. ChannelStripType: %d ChannelStripTypeNumber: %d",
                      int(type), int(number));
        return 0;
    }
    return GetNumberOfMixChannel(type, number);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(const sChannelStripKey& key) const
{
    return GetBusNumberForMix(key.mChannelStripType, key.mChannelStripTypeNumber);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    if (type == CST_NONE || MixerConfigIsMonitorKind(type))
        return false;
    int width = 1;
    int count = 0;
    if (MixerConfigBlockStart(*this, type, width, count) < 0) {
        DebugErrTrace(TRACE_HERE, "Checking Mix exists for unhandled type %d", int(type));
        return false;
    }
    return number < GetNumberOfChannels(type);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(const sChannelStripKey& key) const
{
    return DoesMixChannelExist(key.mChannelStripType, key.mChannelStripTypeNumber);
}

bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= GetNumberOfActiveMainMixChannels())
        return false;
    return !(mMainLRStereo && (number == 1 || number == 5));
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    return MixerConfigLocate(*this, mix).mType;
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const
{
    const sMixerConfigPlace place = MixerConfigLocate(*this, mix);
    if (!place.mFound)
        return 0;
    if (place.mType == CST_MAIN)
        return UBYTE(MixerConfigFoldMain(*this, place.mOffset));
    return UBYTE(place.mOffset / place.mWidth);
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    sChannelStripKey key;
    key.mChannelStripType = GetChannelStripTypeFromMixNumber(mix);
    key.mChannelStripTypeNumber = GetChannelStripTypeNumberFromMixNumber(mix);
    return key;
}

const char* sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    const char* name = MixerConfigTypeName(MixerConfigLocate(*this, mix).mType);
    if (name == nullptr)
        DebugErrTrace(TRACE_HERE, "MixChannel = %d Not found!", int(mix));
    return name;
}

// The side of a stereo bus is taken from its offset within its block, which is the parity of
// the mix number itself whenever every mono count before it is even: a configuration from a
// peer or a file with an odd mono count still names each half rightly, where the parity of the
// mix number would call the left half "Right".
const char* sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    const sMixerConfigPlace place = MixerConfigLocate(*this, mix);
    if (MixerConfigIsMonoKind(place.mType))
        return "";
    if (MixerConfigIsStereoKind(place.mType))
        return place.mOffset % 2 == 0 ? "Left" : "Right";
    if (place.mType == CST_MAIN) {
        if (!mMainLRStereo)
            return "";
        if (place.mOffset == 0 || place.mOffset == 4)
            return "Left";
        if (place.mOffset == 1 || place.mOffset == 5)
            return "Right";
        return "";
    }
    return nullptr;
}

bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    const sMixerConfigPlace place = MixerConfigLocate(*this, mix);
    if (MixerConfigIsStereoKind(place.mType))
        return true;
    if (place.mType == CST_MAIN && mMainLRStereo) {
        const int strip = MixerConfigFoldMain(*this, place.mOffset);
        return strip == 0 || strip == 4;
    }
    return false;
}

bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    const sMixerConfigPlace place = MixerConfigLocate(*this, mix);
    if (MixerConfigIsStereoKind(place.mType))
        return place.mOffset % 2 == 0;
    if (place.mType == CST_MAIN && mMainLRStereo)
        return place.mOffset == 0 || place.mOffset == 4;
    return false;
}

UBYTE sMixerConfigurationSettings::GetFXNumberFromChannelStripKey(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_MONO_FX_SEND)
        return key.mChannelStripTypeNumber;
    if (key.mChannelStripType == CST_STEREO_FX_SEND)
        return UBYTE(mNumberOfMonoFXSends + key.mChannelStripTypeNumber);
    DebugErrTrace(TRACE_HERE, "Asking for FX Number for a channel that isn't FX Send");
    return 0;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromFXNumber(UBYTE fxNumber) const
{
    sChannelStripKey key;
    if (fxNumber < mNumberOfMonoFXSends) {
        key.mChannelStripType = CST_MONO_FX_SEND;
        key.mChannelStripTypeNumber = fxNumber;
    } else if (fxNumber < mNumberOfMonoFXSends + mNumberOfStereoFXSends) {
        key.mChannelStripType = CST_STEREO_FX_SEND;
        key.mChannelStripTypeNumber = UBYTE(fxNumber - mNumberOfMonoFXSends);
    }
    return key;
}

bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings& other) const
{
    return mNumberOfMonoGroups == other.mNumberOfMonoGroups && mNumberOfStereoGroups == other.mNumberOfStereoGroups
        && mNumberOfMonoFXSends == other.mNumberOfMonoFXSends && mNumberOfStereoFXSends == other.mNumberOfStereoFXSends
        && mNumberOfMonoAuxes == other.mNumberOfMonoAuxes && mNumberOfStereoAuxes == other.mNumberOfStereoAuxes
        && mMainMixMode == other.mMainMixMode && bool(mMainLRStereo) == bool(other.mMainLRStereo)
        && mNumberOfStereoMatrices == other.mNumberOfStereoMatrices && mNumberOfMonoMatrices == other.mNumberOfMonoMatrices
        && mNumberOfPAFLs == other.mNumberOfPAFLs;
}

UWORD sMixerConfigurationSettings::PackKVNetMessage(cKVNetMessage& message, UWORD offset) const
{
    if (!message.IsInPayload(offset, GetKVNetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Mixer configuration does not fit at offset %d of a %d-byte message", int(offset),
                      int(message.GetLength()));
        return offset;
    }
    const UBYTE bytes[] = {mNumberOfMonoGroups,     mNumberOfStereoGroups, mNumberOfMonoFXSends,
                           mNumberOfStereoFXSends,  mNumberOfMonoAuxes,    mNumberOfStereoAuxes,
                           mNumberOfMonoMatrices,   mNumberOfStereoMatrices, UBYTE(mMainMixMode),
                           BoolToUBYTE(mMainLRStereo), mNumberOfPAFLs};
    static_assert(sizeof(bytes) == 11, "message form");
    message.SetDataBufferBytes(bytes, sizeof(bytes), offset);
    return UWORD(offset + GetKVNetMessageLength());
}

UWORD sMixerConfigurationSettings::UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset)
{
    UBYTE bytes[11];
    if (!message.IsInPayload(offset, sizeof(bytes))) {
        DebugErrTrace(TRACE_HERE, "Mixer configuration refused: %d-byte message has no 11 bytes at offset %d",
                      int(message.GetLength()), int(offset));
        return offset;
    }
    message.GetDataBufferBytes(bytes, sizeof(bytes), offset);
    mNumberOfMonoGroups = bytes[0];
    mNumberOfStereoGroups = bytes[1];
    mNumberOfMonoFXSends = bytes[2];
    mNumberOfStereoFXSends = bytes[3];
    mNumberOfMonoAuxes = bytes[4];
    mNumberOfStereoAuxes = bytes[5];
    mNumberOfMonoMatrices = bytes[6];
    mNumberOfStereoMatrices = bytes[7];
    mMainMixMode = eMainMixMode(bytes[8]);
    mMainLRStereo = UBYTEToBool(bytes[9]);
    mNumberOfPAFLs = bytes[10];
    return UWORD(offset + GetKVNetMessageLength());
}

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    const char version = char(kMixerConfigFileVersion);
    device.write(&version, 1);
    const char body[kMixerConfigFileBodyLength] = {
        char(settings.mNumberOfMonoGroups),     char(settings.mNumberOfStereoGroups),
        char(settings.mNumberOfMonoFXSends),    char(settings.mNumberOfStereoFXSends),
        char(settings.mNumberOfMonoAuxes),      char(settings.mNumberOfStereoAuxes),
        char(BoolToUBYTE(settings.mMainLRStereo)), char(settings.mMainMixMode),
        char(settings.mNumberOfStereoMatrices), char(settings.mNumberOfMonoMatrices),
        char(settings.mNumberOfPAFLs),          char(kMixerConfigFileSentinel)};
    device.write(body, sizeof(body));
    return device;
}

bool ReadMixerConfigurationSettings(QIODevice& device, sMixerConfigurationSettings& settings)
{
    char version = 0;
    if (device.read(&version, 1) != 1)
        version = 0;
    if (UBYTE(version) != kMixerConfigFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Mixer Configuration Settings Version: %d", int(UBYTE(version)));
        return false;
    }
    char body[kMixerConfigFileBodyLength] = {};
    const qint64 read = device.read(body, sizeof(body));
    if (read != qint64(sizeof(body))) {
        DebugErrTrace(TRACE_HERE, "Mixer Configuration Data too short: %d of %d bytes", int(read < 0 ? 0 : read),
                      kMixerConfigFileBodyLength);
        return false;
    }
    settings.mNumberOfMonoGroups = UBYTE(body[0]);
    settings.mNumberOfStereoGroups = UBYTE(body[1]);
    settings.mNumberOfMonoFXSends = UBYTE(body[2]);
    settings.mNumberOfStereoFXSends = UBYTE(body[3]);
    settings.mNumberOfMonoAuxes = UBYTE(body[4]);
    settings.mNumberOfStereoAuxes = UBYTE(body[5]);
    settings.mMainLRStereo = UBYTEToBool(UBYTE(body[6]));
    settings.mMainMixMode = eMainMixMode(UBYTE(body[7]));
    settings.mNumberOfStereoMatrices = UBYTE(body[8]);
    settings.mNumberOfMonoMatrices = UBYTE(body[9]);
    settings.mNumberOfPAFLs = UBYTE(body[10]);
    if (UBYTE(body[11]) != kMixerConfigFileSentinel)
        DebugErrTrace(TRACE_HERE, "Unexpected Mixer Configuration Data sentinel: %d", int(UBYTE(body[11])));
    return true;
}

QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings)
{
    ReadMixerConfigurationSettings(device, settings);
    return device;
}
