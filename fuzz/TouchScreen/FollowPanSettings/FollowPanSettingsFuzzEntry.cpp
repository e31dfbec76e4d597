#include "fuzz/TouchScreen/FollowPanSettings/FollowPanSettingsFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"
#include "fuzz/FuzzByteReader.h"

#include <QCoreApplication>

namespace {

// A handle no object has: nothing answers it.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerRecord = 1000;
constexpr UWORD kMethods = 3;

void Deliver()
{
    DeliverQueuedUntilSettled(kMessagesPerRecord);
    QCoreApplication::sendPostedEvents();
}

void Send(cUIFollowPanSettings& settings, UWORD method, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length > 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = 0;
    message.mDestination = settings.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

// What a list message should leave: the entries of known strip types, in order.
cFollowPanSettingsBase::containerType Expected(const UBYTE* payload, size_t length)
{
    cFollowPanSettingsBase::containerType list;
    for (size_t offset = 0; offset + 4 <= length; offset += 4) {
        const UBYTE type = payload[offset];
        if (type == CST_NONE || type >= NUMBER_OF_CHANNEL_STRIP_TYPES)
            continue;
        sFollowPanSetting setting;
        setting.mChannelStripKey.mChannelStripType = eChannelStripType(type);
        setting.mChannelStripKey.mChannelStripTypeNumber = payload[offset + 1];
        setting.mFollow = payload[offset + 2] != 0;
        setting.mInvert = payload[offset + 3] != 0;
        list.push_back(setting);
    }
    return list;
}

} // namespace

cFollowPanSettingsFuzzUnit::cFollowPanSettingsFuzzUnit()
{
    cMessagesPollLocker lock;
    mSettings = std::make_unique<cUIFollowPanSettings>("Un UI Follow Pan Settings");
}

cFollowPanSettingsFuzzUnit::~cFollowPanSettingsFuzzUnit()
{
    cMessagesPollLocker lock;
    mSettings.reset();
}

bool RunFollowPanSettingsFuzzInput(cFollowPanSettingsFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cUIFollowPanSettings& settings = unit.Settings();
    cFuzzByteReader input(data, size);
    cFollowPanSettingsBase::containerType expected = settings.GetFollowPanSettings();
    while (!input.AtEnd()) {
        const UWORD method = UWORD(cUIFollowPanSettings::kSettingsParameter + input.Byte() % kMethods);
        const auto payload = input.Bytes(input.Byte());
        if (method == cUIFollowPanSettings::kSettingsParameter && payload.second % 4 == 0)
            expected = Expected(payload.first, payload.second);
        Send(settings, method, payload.first, payload.second);
    }
    return settings.GetFollowPanSettings() == expected;
}
