#include "QRVCommon/StageBox/FollowPanSettingsBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstddef>

namespace {

constexpr std::size_t kFollowPanMaximumEntries = 0xFFFF / cFollowPanSettingsBase::kBytesPerEntry;

} // namespace

cFollowPanSettingsBase::cFollowPanSettingsBase(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan)
    : cNetObject(name, numberOfParameters, tickScan, tockScan)
{
}

cFollowPanSettingsBase::~cFollowPanSettingsBase()
{
    Unregister();
}

bool cFollowPanSettingsBase::PackKVNetMessage(cKVNetMessage& message, const containerType& settings) const
{
    if (settings.size() > kFollowPanMaximumEntries) {
        DebugErrTrace(TRACE_HERE, "Message length not correct");
        message.SetLength(0);
        return false;
    }
    message.SetLength(UWORD(settings.size() * kBytesPerEntry));
    int offset = 0;
    for (const sFollowPanSetting& setting : settings) {
        const UBYTE entry[kBytesPerEntry] = {UBYTE(setting.mChannelStripKey.mChannelStripType),
                                             setting.mChannelStripKey.mChannelStripTypeNumber,
                                             BoolToUBYTE(setting.mFollow), BoolToUBYTE(setting.mInvert)};
        message.SetDataBufferBytes(entry, kBytesPerEntry, offset);
        offset += kBytesPerEntry;
    }
    return true;
}

bool cFollowPanSettingsBase::UnpackKVNetMessage(containerType& settings, const cKVNetMessage& message) const
{
    const UWORD length = message.GetLength();
    if (length % kBytesPerEntry != 0) {
        DebugErrTrace(TRACE_HERE, "Unexpected message length");
        return false;
    }
    settings.clear();
    for (int offset = 0; offset < length; offset += kBytesPerEntry) {
        const UBYTE type = message.GetDataBufferUBYTE(offset);
        const UBYTE number = message.GetDataBufferUBYTE(offset + 1);
        const bool follow = UBYTEToBool(message.GetDataBufferUBYTE(offset + 2));
        const bool invert = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3));
        if (type >= NUMBER_OF_CHANNEL_STRIP_TYPES) {
            DebugErrTrace(TRACE_HERE, "Invalid channel type");
            continue;
        }
        if (type == CST_NONE)
            continue;
        sFollowPanSetting setting;
        setting.mChannelStripKey.mChannelStripType = eChannelStripType(type);
        setting.mChannelStripKey.mChannelStripTypeNumber = number;
        setting.mFollow = follow;
        setting.mInvert = invert;
        settings.push_back(setting);
    }
    return true;
}
