#include "fuzz/QRVCommon/ConfigurationRecordFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "KVNet/Core/EventLogger.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/StageBox/FollowPanSettingsBase.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A holder of a follow-pan list, for its readers.
class cConfigurationFuzzFollowPans : public cFollowPanSettingsBase
{
public:
    cConfigurationFuzzFollowPans()
        : cFollowPanSettingsBase("Configuration Fuzz Follow Pans", 1, false, false)
    {
    }
};

// A known record for the readers to overwrite, so that a refusal can be seen to change nothing.
sMixerConfigurationSettings ConfigurationFuzzStartingMixerConfiguration()
{
    return sMixerConfigurationSettings{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2};
}

cKVNetMessage ConfigurationFuzzMessage(const UBYTE* data, size_t size)
{
    const UWORD length = UWORD(std::min<size_t>(size, 0xFFFF));
    cKVNetMessage message(length);
    if (length != 0)
        message.SetDataBufferBytes(data, length, 0);
    return message;
}

ULONG ConfigurationFuzzTextLength(const char* text)
{
    return text != nullptr ? ULONG(std::strlen(text)) : 0;
}

// The numbers around the edges of a block of count: where a lookup goes wrong if it does. Every
// question about a number beyond the configuration is traced, so asking about all 256 of each
// kind would make each input slow.
std::vector<UBYTE> ConfigurationFuzzEdges(int count)
{
    std::vector<UBYTE> numbers{0, 1, 2, 254, 255};
    for (int number = count - 2; number <= count + 2; ++number) {
        if (number > 2 && number < 254)
            numbers.push_back(UBYTE(number));
    }
    return numbers;
}

// Every question holders ask of a configuration; none may read outside its tables.
void AskEveryMixerConfigurationQuestion(const sMixerConfigurationSettings& settings)
{
    volatile ULONG sink = 0;
    sink += settings.IsValid() ? 1 : 0;
    sink += settings.GetNumberOfMixes();
    sink += settings.GetNumberOfMainMixChannels();
    sink += settings.GetNumberOfActiveMainMixChannels();
    for (ULONG type = 0; type <= NUMBER_OF_CHANNEL_STRIP_TYPES; ++type) {
        const eChannelStripType stripType = eChannelStripType(type);
        const UBYTE count = settings.GetNumberOfChannels(stripType);
        sink += count;
        for (UBYTE number : ConfigurationFuzzEdges(count)) {
            const sChannelStripKey key{stripType, number};
            sink += settings.GetNumberOfMixChannel(key);
            sink += settings.GetBusNumberForMix(key);
            sink += settings.DoesMixChannelExist(key) ? 1 : 0;
            sink += settings.GetFXNumberFromChannelStripKey(key);
        }
    }
    std::vector<UBYTE> mixes;
    const int lastMix = std::min<int>(settings.GetNumberOfMixes() + 2, 255);
    for (int mix = 0; mix <= lastMix; ++mix)
        mixes.push_back(UBYTE(mix));
    mixes.push_back(255);
    for (UBYTE mix : mixes) {
        const sChannelStripKey key = settings.GetChannelStripKeyFromMixNumber(mix);
        sink += key.mChannelStripType + key.mChannelStripTypeNumber;
        sink += settings.GetChannelStripTypeFromMixNumber(mix);
        sink += settings.GetChannelStripTypeNumberFromMixNumber(mix);
        // A mix beyond the configuration has no type or side name: null.
        sink += ConfigurationFuzzTextLength(settings.GetChannelStripTypeNameFromMixNumber(mix));
        sink += ConfigurationFuzzTextLength(settings.GetChannelStripStereoSideNameFromMixNumber(mix));
        sink += settings.IsMixChannelStereo(mix) ? 1 : 0;
        sink += settings.IsMixChannelStereoLHS(mix) ? 1 : 0;
        sink += settings.IsMainChannelStripNumberValid(mix) ? 1 : 0;
    }
    for (UBYTE fx : ConfigurationFuzzEdges(32)) {
        const sChannelStripKey key = settings.GetChannelStripKeyFromFXNumber(fx);
        sink += key.mChannelStripType + key.mChannelStripTypeNumber;
    }
    static_cast<void>(sink);
}

void FuzzMixerConfigurationMessage(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    const UWORD offset = size != 0 ? data[0] : 0;
    const cKVNetMessage message = size != 0 ? ConfigurationFuzzMessage(data + 1, size - 1) : ConfigurationFuzzMessage(data, 0);
    const sMixerConfigurationSettings before = ConfigurationFuzzStartingMixerConfiguration();
    sMixerConfigurationSettings settings = before;
    const UWORD next = settings.UnpackKVNetMessage(message, offset);
    outcome.mAccepted = next != offset;
    if (!outcome.mAccepted) {
        outcome.mConsistent = settings == before;
        return;
    }
    // Switch bytes other than 0 and 1 are written back as 1: the record read again must be the
    // same.
    cKVNetMessage written(UWORD(offset + sMixerConfigurationSettings::GetKVNetMessageLength()));
    settings.PackKVNetMessage(written, offset);
    sMixerConfigurationSettings again = before;
    again.UnpackKVNetMessage(written, offset);
    outcome.mConsistent = again == settings;
    AskEveryMixerConfigurationQuestion(settings);
}

void FuzzMixerConfigurationFile(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const sMixerConfigurationSettings before = ConfigurationFuzzStartingMixerConfiguration();
    sMixerConfigurationSettings settings = before;
    file >> settings;
    // The version byte and the twelve after it were all there.
    outcome.mAccepted = file.pos() == 13;
    if (!outcome.mAccepted)
        outcome.mConsistent = settings == before;
    AskEveryMixerConfigurationQuestion(settings);
}

void FuzzInputConfigurationMessage(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    const UWORD offset = size != 0 ? data[0] : 0;
    const cKVNetMessage message = size != 0 ? ConfigurationFuzzMessage(data + 1, size - 1) : ConfigurationFuzzMessage(data, 0);
    sInputConfigurationSettings settings;
    settings.mIsStereo[0] = 1;
    const sInputConfigurationSettings before = settings;
    const UWORD next = settings.UnpackKVNetMessage(message, offset);
    outcome.mAccepted = next != offset;
    if (!outcome.mAccepted) {
        outcome.mConsistent = settings == before;
        return;
    }
    cKVNetMessage written(UWORD(offset + sInputConfigurationSettings::GetKVNetMessageLength()));
    settings.PackKVNetMessage(written, offset);
    outcome.mConsistent = std::memcmp(written.GetDataBufferPointer() + offset, message.GetDataBufferPointer() + offset,
                                      sInputConfigurationSettings::GetKVNetMessageLength())
                          == 0;
}

void FuzzInputConfigurationText(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QTextStream stream(&bytes, QIODevice::ReadOnly);
    sInputConfigurationSettings settings;
    settings.mIsStereo[0] = 1;
    const sInputConfigurationSettings before = settings;
    stream >> settings;
    // Only a version line of 1 lets the reader touch the record.
    QTextStream firstLine(&bytes, QIODevice::ReadOnly);
    outcome.mAccepted = firstLine.readLine().toInt(nullptr, 10) == 1;
    if (!outcome.mAccepted)
        outcome.mConsistent = settings == before;
}

void FuzzFollowPanList(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    static cConfigurationFuzzFollowPans holder;
    const cKVNetMessage message = ConfigurationFuzzMessage(data, size);
    cFollowPanSettingsBase::containerType list(1);
    const cFollowPanSettingsBase::containerType before = list;
    outcome.mAccepted = holder.UnpackKVNetMessage(list, message);
    if (!outcome.mAccepted) {
        outcome.mConsistent = list == before;
        return;
    }
    for (const sFollowPanSetting& setting : list) {
        const ULONG type = setting.mChannelStripKey.mChannelStripType;
        if (type == CST_NONE || type >= NUMBER_OF_CHANNEL_STRIP_TYPES)
            outcome.mConsistent = false;
    }
    cKVNetMessage written;
    cFollowPanSettingsBase::containerType again;
    outcome.mConsistent = outcome.mConsistent && holder.PackKVNetMessage(written, list)
                          && holder.UnpackKVNetMessage(again, written) && again == list;
}

constexpr UBYTE kConfigurationFuzzChannels = 8;
constexpr qint64 kConfigurationFuzzStorageSize = 4096;
constexpr ULONG kConfigurationFuzzDeliveries = 10000;

// The names and colours as the manager answers a get.
std::vector<UBYTE> ConfigurationFuzzNameColourRecord(cNameColourManager& manager, cRecordingNetObject& remote)
{
    remote.ClearReceived();
    cKVNetMessage request;
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = manager.GetHandle();
    request.mSource = remote.GetHandle();
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    SyscallSendMessage(request);
    DeliverQueuedUntilSettled(kConfigurationFuzzDeliveries);
    const std::vector<cKVNetMessage> replies = remote.ReceivedWithMethod(M_REPLY_OK);
    remote.ClearReceived();
    if (replies.empty())
        return {};
    const UBYTE* bytes = replies.back().GetDataBufferPointer();
    return std::vector<UBYTE>(bytes, bytes + replies.back().GetLength());
}

class cConfigurationFuzzTraceCounter : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*) override {}
    void EventLoggerReportErrorEvent(const char*) override { ++mErrors; }
    void EventLoggerReportExplicitErrorEvent(const char*) override { ++mErrors; }
    void EventLoggerReportHistory(const char*) override {}
    bool HasErrorEvents() override { return mErrors != 0; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    unsigned long mErrors = 0;
};

// Counts the error traces while it lives, then gives the logger back. Every refusal must count,
// so the traces are not rate-limited meanwhile.
class cConfigurationFuzzTraceCount
{
public:
    cConfigurationFuzzTraceCount()
        : mPrevious(cEventLogger::Instance())
        , mPreviousLinesPerSecond(ErrorTraceRateLimiter().LinesPerSecond())
    {
        ErrorTraceRateLimiter().SetLinesPerSecond(0);
        cEventLogger::SetInstance(&mCounter);
    }
    ~cConfigurationFuzzTraceCount()
    {
        cEventLogger::SetInstance(mPrevious);
        ErrorTraceRateLimiter().SetLinesPerSecond(mPreviousLinesPerSecond);
    }

    unsigned long Errors() const { return mCounter.mErrors; }

private:
    cEventLogger* mPrevious;
    int mPreviousLinesPerSecond;
    cConfigurationFuzzTraceCounter mCounter;
};

bool ConfigurationFuzzLeavesRecordAlone(UWORD method)
{
    return method == M_ALL_GET_CURRENT_STORE || method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE
           || method == M_CURRENT_STORE_TRACKING_CHANGES;
}

void FuzzNameColourMessages(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    static cTemporaryStorageFile file;
    cNonVolatileStorageManager storage(file.Path(), kConfigurationFuzzStorageSize, true, true);
    cNameColourManager manager("Configuration Fuzz Names", kConfigurationFuzzChannels, LCD_BACKLIGHT_WHITE, "Ch",
                               storage, 1);
    cRecordingNetObject remote("Configuration Fuzz Remote");
    cConfigurationFuzzTraceCount traces;
    outcome.mAccepted = true;

    size_t offset = 0;
    while (offset < size) {
        const UWORD method = UWORD(data[offset] << 8 | (offset + 1 < size ? data[offset + 1] : 0));
        offset += 2;
        const size_t wanted = offset < size ? size_t(data[offset] << 8 | (offset + 1 < size ? data[offset + 1] : 0)) : 0;
        offset += 2;
        const size_t length = offset < size ? std::min(wanted, size - offset) : 0;

        const std::vector<UBYTE> before = ConfigurationFuzzNameColourRecord(manager, remote);
        const unsigned long errorsBefore = traces.Errors();
        cKVNetMessage message{UWORD(length)};
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = manager.GetHandle();
        message.mSource = remote.GetHandle();
        message.mMethod = method;
        if (length != 0)
            message.SetDataBufferBytes(data + offset, int(length), 0);
        offset += length;
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(kConfigurationFuzzDeliveries);

        const bool refusedSet = (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
                                && traces.Errors() != errorsBefore;
        if ((refusedSet || ConfigurationFuzzLeavesRecordAlone(method))
            && ConfigurationFuzzNameColourRecord(manager, remote) != before)
            outcome.mConsistent = false;
    }
    gRegistryRouter->DiscardQueuedMessages();
}

QString ConfigurationFuzzSouthText(const cSouthConfigDataBase& config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

void FuzzSouthPanelMessage(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    const UWORD offset = size != 0 ? data[0] : 0;
    const cKVNetMessage message = size != 0 ? ConfigurationFuzzMessage(data + 1, size - 1) : ConfigurationFuzzMessage(data, 0);
    UWORD position = offset;
    const std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    outcome.mAccepted = config != nullptr;
    if (!outcome.mAccepted)
        return;
    // The view read lay inside the payload, and written again it reads back the same.
    outcome.mConsistent = position == offset + config->CalculateMessageLength() && position <= message.GetLength();
    cKVNetMessage written(config->CalculateMessageLength());
    UWORD writePosition = 0;
    config->FillMessage(written, writePosition);
    writePosition = 0;
    const std::unique_ptr<cSouthConfigDataBase> again(cSouthConfigDataBase::GetBaseConfigFromMessage(written, writePosition));
    outcome.mConsistent = outcome.mConsistent && again != nullptr
                          && ConfigurationFuzzSouthText(*again) == ConfigurationFuzzSouthText(*config);
}

void FuzzSouthPanelText(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), int(size));
    const std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::DeserialiseConfig(text));
    outcome.mAccepted = config != nullptr;
    if (!outcome.mAccepted)
        return;
    const QString written = ConfigurationFuzzSouthText(*config);
    const std::unique_ptr<cSouthConfigDataBase> again(cSouthConfigDataBase::DeserialiseConfig(written));
    outcome.mConsistent = again != nullptr && ConfigurationFuzzSouthText(*again) == written;
}

void FuzzRoleProfileMessage(const UBYTE* data, size_t size, sConfigurationFuzzOutcome& outcome)
{
    const int offset = size != 0 ? data[0] : 0;
    const cKVNetMessage message = size != 0 ? ConfigurationFuzzMessage(data + 1, size - 1) : ConfigurationFuzzMessage(data, 0);
    cRoleProfile profile;
    outcome.mAccepted = profile.UnpackKVNetMessage(message, offset);
    if (!outcome.mAccepted) {
        outcome.mConsistent = profile == cRoleProfile();
        return;
    }
    cKVNetMessage written;
    cRoleProfile::PackKVNetMessage(profile, written);
    outcome.mConsistent = cRoleProfile::UnpackKVNetMessage(written) == profile;
}

} // namespace

sConfigurationFuzzOutcome RunConfigurationRecordFuzzInput(const UBYTE* data, size_t size)
{
    sConfigurationFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    outcome.mForm = eConfigurationFuzzForm(data[0] % CFF_NUMBER_OF_FORMS);
    const UBYTE* rest = data + 1;
    const size_t restSize = size - 1;
    switch (outcome.mForm) {
    case CFF_MIXER_CONFIGURATION_MESSAGE: FuzzMixerConfigurationMessage(rest, restSize, outcome); break;
    case CFF_MIXER_CONFIGURATION_FILE: FuzzMixerConfigurationFile(rest, restSize, outcome); break;
    case CFF_INPUT_CONFIGURATION_MESSAGE: FuzzInputConfigurationMessage(rest, restSize, outcome); break;
    case CFF_INPUT_CONFIGURATION_TEXT: FuzzInputConfigurationText(rest, restSize, outcome); break;
    case CFF_FOLLOW_PAN_LIST: FuzzFollowPanList(rest, restSize, outcome); break;
    case CFF_NAME_COLOUR_MESSAGES: FuzzNameColourMessages(rest, restSize, outcome); break;
    case CFF_SOUTH_PANEL_MESSAGE: FuzzSouthPanelMessage(rest, restSize, outcome); break;
    case CFF_SOUTH_PANEL_TEXT: FuzzSouthPanelText(rest, restSize, outcome); break;
    case CFF_ROLE_PROFILE_MESSAGE: FuzzRoleProfileMessage(rest, restSize, outcome); break;
    default: break;
    }
    return outcome;
}
