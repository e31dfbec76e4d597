#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelNameSource.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include <cstdio>
#include <cstring>

namespace {

const cStageBoxDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

// Groups, auxes, FX sends, the main and matrices: the outputs a selector can drive.
bool IsMixOutputType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

sChannelStripKey KeyAt(const cKVNetMessage& message, int offset)
{
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(offset));
    key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(offset + 1);
    return key;
}

} // namespace

cSourceSelectorClient::cSourceSelectorClient(UBYTE index, const char* objectName, cChannelManager* channels)
    : cNetObject(objectName, kNumberOfParameters, false, false)
    , mIndex(index)
    , mChannels(channels)
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        char name[16];
        std::snprintf(name, sizeof(name), "Source%d", int(slot));
        CopyName(mSlots[slot].mName, name);
    }
    // The sources, output, levels, names, colours and fade times are the rack controller's; the
    // touch screen's own requests come from the client itself, which always counts.
    FollowLinkedSources(kSourcesMethod, UWORD(kFadeOutTimeMethod - kSourcesMethod + 1));
    CreateAssignments();
    SetOuputDescriptionKey();
}

cSourceSelectorClient::~cSourceSelectorClient()
{
    Unregister();
    std::lock_guard<std::mutex> lock(mDescriptionMutex);
    QObject::disconnect(mFollowedConnection);
}

void cSourceSelectorClient::CopyName(std::array<char, kNameLength + 1>& name, const char* text)
{
    name.fill('\0');
    if (text != nullptr)
        std::strncpy(name.data(), text, kNameLength);
}

void cSourceSelectorClient::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the source selector", GetName());
        return;
    }
    const cStageBoxDiscoveryObject* rack = Rack();
    char controller[32];
    std::snprintf(controller, sizeof(controller), kRackObjectFormat, int(mIndex) + 1);
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", rack != nullptr ? rack->GetUnitPrefix() : "", controller);

    sParameterLinkingCommand command;
    command.SetSourcePath(path);
    command.SetDestinationPath(GetName());
    command.mRemove = 0;
    command.mSync = 1;
    command.mBidirect = 1;
    const auto link = [&](UWORD parameter) {
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        builder->AddLinkCommandToList(command, true);
    };
    link(kSourcesMethod);
    link(kOutputMethod);
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        link(UWORD(kOnLevelBase + slot));
        link(UWORD(kNameBase + slot));
        link(UWORD(kColourBase + slot));
    }
    link(kFadeInTimeMethod);
    link(kFadeOutTimeMethod);
}

bool cSourceSelectorClient::CheckSlot(int slot) const
{
    if (slot >= 0 && slot < kNumberOfSlots)
        return true;
    DebugErrTrace(TRACE_HERE, "SourceChannel %d < %d", slot, int(kNumberOfSlots));
    return false;
}

sChannelStripKey cSourceSelectorClient::GetOutputChannelStripKey() const
{
    std::lock_guard<std::mutex> lock(mOutputMutex);
    return mOutput;
}

QString cSourceSelectorClient::GetOutputDescription() const
{
    std::lock_guard<std::mutex> lock(mDescriptionMutex);
    return mOutputDescription;
}

sChannelStripKey cSourceSelectorClient::GetSourceChannelStripKey(UBYTE slot) const
{
    if (!CheckSlot(slot))
        return {};
    std::lock_guard<std::mutex> lock(mSlotsMutex);
    return mSlots[slot].mKey;
}

QString cSourceSelectorClient::GetSourceChannelName(UBYTE slot) const
{
    if (!CheckSlot(slot))
        return QStringLiteral("Unavailable");
    std::lock_guard<std::mutex> lock(mSlotsMutex);
    return QString::fromLocal8Bit(mSlots[slot].mName.data());
}

eLCDBacklightColours cSourceSelectorClient::GetSourceChannelColour(UBYTE slot) const
{
    if (!CheckSlot(slot))
        return eLCDBacklightColours(0);
    std::lock_guard<std::mutex> lock(mSlotsMutex);
    return mSlots[slot].mColour;
}

GAIN cSourceSelectorClient::GetSourceOnLevel(UBYTE slot) const
{
    return CheckSlot(slot) ? mOnLevels[slot].load() : GAIN(0);
}

void cSourceSelectorClient::PostRequest(UWORD method, const UBYTE* bytes, UWORD length)
{
    cKVNetMessage message(length);
    message.SetDataBufferBytes(bytes, length, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSourceSelectorClient::UISetOutputChannelStripKey(const sChannelStripKey& key)
{
    const UBYTE bytes[] = {UBYTE(key.mChannelStripType), key.mChannelStripTypeNumber};
    PostRequest(kSetOutputRequest, bytes, sizeof(bytes));
}

void cSourceSelectorClient::UISetSourceChannelStripKey(UBYTE slot, const sChannelStripKey& key, bool takeNameAndColour)
{
    if (!CheckSlot(slot))
        return;
    const UBYTE bytes[] = {slot, UBYTE(key.mChannelStripType), key.mChannelStripTypeNumber,
                           UBYTE(takeNameAndColour ? 1 : 0)};
    PostRequest(kSetSourceRequest, bytes, sizeof(bytes));
}

void cSourceSelectorClient::UISwapSourceChannelStripKey(UBYTE slotA, UBYTE slotB)
{
    if (!CheckSlot(slotA) || !CheckSlot(slotB))
        return;
    const UBYTE bytes[] = {slotA, slotB};
    PostRequest(kSwapSourcesRequest, bytes, sizeof(bytes));
}

void cSourceSelectorClient::UISetSourceChannelName(UBYTE slot, const QString& name)
{
    if (!CheckSlot(slot))
        return;
    std::array<char, kNameLength + 1> text{};
    CopyName(text, name.toLocal8Bit().constData());
    PostRequest(UWORD(kNameBase + slot), reinterpret_cast<const UBYTE*>(text.data()), UWORD(text.size()));
}

void cSourceSelectorClient::UISetSourceChannelColour(UBYTE slot, eLCDBacklightColours colour)
{
    if (!CheckSlot(slot))
        return;
    const UBYTE bytes[] = {UBYTE(colour)};
    PostRequest(UWORD(kColourBase + slot), bytes, sizeof(bytes));
}

bool cSourceSelectorClient::CanSetSourceChannelStripKey(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_NONE)
        return true;
    if (IsAux(GetOutputChannelStripKey().mChannelStripType) && IsRefusedByAux(key.mChannelStripType))
        return false;
    std::lock_guard<std::mutex> lock(mSlotsMutex);
    for (const sSlot& slot : mSlots)
        if (slot.mKey == key)
            return false;
    return true;
}

bool cSourceSelectorClient::InvalidChannelsPresent() const
{
    std::lock_guard<std::mutex> lock(mSlotsMutex);
    for (const sSlot& slot : mSlots)
        if (IsRefusedByAux(slot.mKey.mChannelStripType))
            return true;
    return false;
}

void cSourceSelectorClient::NewMixerConfiguration()
{
    SetOuputDescriptionKey();
}

void cSourceSelectorClient::SetOuputDescriptionKey()
{
    const sChannelStripKey output = GetOutputChannelStripKey();
    {
        std::lock_guard<std::mutex> lock(mDescriptionMutex);
        QObject::disconnect(mFollowedConnection);
        mFollowedChannel = nullptr;
    }
    const cStageBoxDiscoveryObject* rack = Rack();
    if (mChannels != nullptr && rack != nullptr && IsMixOutputType(output.mChannelStripType) &&
        rack->GetMixerConfiguration().DoesMixChannelExist(output)) {
        cChannel* channel = mChannels->GetChannel(output);
        if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
            channel = channel->GetPairedChannel();
        if (channel != nullptr) {
            std::lock_guard<std::mutex> lock(mDescriptionMutex);
            mFollowedChannel = channel;
            mFollowedConnection = connect(channel, qOverload<QString>(&cChannel::NameChanged), this,
                                          &cSourceSelectorClient::SetOuputDescription);
        }
    }
    SetOuputDescription();
}

void cSourceSelectorClient::SetOuputDescription()
{
    const sChannelStripKey output = GetOutputChannelStripKey();
    QString text;
    {
        std::lock_guard<std::mutex> lock(mDescriptionMutex);
        if (output.mChannelStripType == CST_NONE)
            text = QStringLiteral("Unassigned");
        else if (!IsMixOutputType(output.mChannelStripType))
            text = QStringLiteral("Unknown");
        else if (mFollowedChannel != nullptr)
            text = mFollowedChannel->GetName();
        else
            text = QStringLiteral("%1:%2 - NA")
                       .arg(cPointTextSource::Installed().GetChannelTypeShortName(output.mChannelStripType, true))
                       .arg(int(output.mChannelStripTypeNumber) + 1);
        mOutputDescription = text;
    }
    Q_EMIT OutputDescriptionChanged(mIndex, text);
}

UBYTE cSourceSelectorClient::AdjustSlot(UBYTE slot) const
{
    if (slot == 0 || mSlots[slot].mKey.mChannelStripType != CST_NONE)
        return slot;
    for (int below = slot - 1; below >= 0; --below)
        if (mSlots[below].mKey.mChannelStripType != CST_NONE)
            return UBYTE(below + 1);
    return 0;
}

void cSourceSelectorClient::Swap(UBYTE a, UBYTE b)
{
    if (a == b)
        return;
    std::swap(mSlots[a], mSlots[b]);
    const GAIN level = mOnLevels[a].load();
    mOnLevels[a] = mOnLevels[b].load();
    mOnLevels[b] = level;
}

UBYTE cSourceSelectorClient::FindIndexOfFirstUnusedGap() const
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        if (mSlots[slot].mKey.mChannelStripType != CST_NONE)
            continue;
        for (UBYTE later = UBYTE(slot + 1); later < kNumberOfSlots; ++later)
            if (mSlots[later].mKey.mChannelStripType != CST_NONE)
                return slot;
        break;
    }
    return kNumberOfSlots;
}

UBYTE cSourceSelectorClient::CollapseIfRequired()
{
    const UBYTE first = FindIndexOfFirstUnusedGap();
    for (UBYTE gap = first; gap < kNumberOfSlots; gap = FindIndexOfFirstUnusedGap())
        for (UBYTE slot = gap; slot + 1 < kNumberOfSlots; ++slot)
            Swap(slot, UBYTE(slot + 1));
    return first;
}

void cSourceSelectorClient::InformAllOfSourceChannelAssignments()
{
    PrepareOwnParameterMessage(kSourcesMethod, 2 * kNumberOfSlots);
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
            mMessage.SetDataBufferUBYTE(UBYTE(mSlots[slot].mKey.mChannelStripType), 2 * slot);
            mMessage.SetDataBufferUBYTE(mSlots[slot].mKey.mChannelStripTypeNumber, 2 * slot + 1);
        }
    }
    InformOtherObjects(mMessage);
    Q_EMIT SourcesChanged(mIndex);
}

void cSourceSelectorClient::InformAllOfSourceChannelDataChanges(UBYTE slot)
{
    std::array<char, kNameLength + 1> name;
    eLCDBacklightColours colour;
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        name = mSlots[slot].mName;
        colour = mSlots[slot].mColour;
    }
    PrepareOwnParameterMessage(UWORD(kNameBase + slot), kNameLength + 1);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.data()), kNameLength + 1, 0);
    InformOtherObjects(mMessage);
    Q_EMIT SourcesChannelNameChanged(mIndex, slot);
    PrepareOwnParameterMessage(UWORD(kColourBase + slot), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
    InformOtherObjects(mMessage);
    Q_EMIT SourcesChannelColourChanged(mIndex, slot);
    PrepareOwnParameterMessage(UWORD(kOnLevelBase + slot), 2);
    mMessage.SetDataBufferUWORD(GainToUWORD(mOnLevels[slot].load()), 0);
    InformOtherObjects(mMessage);
}

void cSourceSelectorClient::InformSlotsFrom(UBYTE first)
{
    for (UBYTE slot = first; slot < kNumberOfSlots; ++slot)
        InformAllOfSourceChannelDataChanges(slot);
}

void cSourceSelectorClient::SetOutputFromUI(cKVNetMessage& message)
{
    const sChannelStripKey key = KeyAt(message, 0);
    if (!(GetOutputChannelStripKey() == key) && SetOutputKey(key) && InvalidChannelsPresent())
        TrimAllInvalidChannels();
    // The rack hears the output even when it did not change here.
    message.mMethod = kOutputMethod;
    InformOtherObjects(message);
}

void cSourceSelectorClient::SetSourceFromUI(const cKVNetMessage& message)
{
    const UBYTE requested = message.GetDataBufferUBYTE(0);
    if (!CheckSlot(requested))
        return;
    const sChannelStripKey key = KeyAt(message, 1);
    const bool take = message.GetDataBufferUBYTE(3) != 0;
    QString name;
    eLCDBacklightColours colour = eLCDBacklightColours(0);
    const cChannelNameSource* names = cChannel::GetNameSource();
    if (key.mChannelStripType != CST_NONE && take && names != nullptr) {
        name = names->GetName(key);
        colour = names->GetLCDBacklightColour(key);
    }
    UBYTE slot = 0;
    UBYTE gap = kNumberOfSlots;
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        slot = AdjustSlot(requested);
        if (mSlots[slot].mKey == key)
            return;
        mSlots[slot].mKey = key;
        if (take) {
            CopyName(mSlots[slot].mName, name.toLocal8Bit().constData());
            mSlots[slot].mColour = colour;
            mOnLevels[slot] = 0;
        }
        gap = CollapseIfRequired();
    }
    InformAllOfSourceChannelAssignments();
    if (gap == kNumberOfSlots) {
        if (take)
            InformAllOfSourceChannelDataChanges(slot);
        return;
    }
    if (slot < gap && take)
        InformAllOfSourceChannelDataChanges(slot);
    InformSlotsFrom(gap);
}

void cSourceSelectorClient::SwapFromUI(const cKVNetMessage& message)
{
    const UBYTE a = message.GetDataBufferUBYTE(0);
    const UBYTE b = message.GetDataBufferUBYTE(1);
    if (!CheckSlot(a) || !CheckSlot(b))
        return;
    UBYTE lower = 0;
    UBYTE higher = 0;
    UBYTE gap = kNumberOfSlots;
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        const UBYTE first = AdjustSlot(a);
        const UBYTE second = AdjustSlot(b);
        if (first == second)
            return;
        lower = std::min(first, second);
        higher = std::max(first, second);
        Swap(lower, higher);
        gap = CollapseIfRequired();
    }
    InformAllOfSourceChannelAssignments();
    if (gap == kNumberOfSlots) {
        InformAllOfSourceChannelDataChanges(lower);
        InformAllOfSourceChannelDataChanges(higher);
        return;
    }
    if (lower < gap)
        InformAllOfSourceChannelDataChanges(lower);
    if (higher < gap)
        InformAllOfSourceChannelDataChanges(higher);
    InformSlotsFrom(gap);
}

void cSourceSelectorClient::TrimAllInvalidChannels()
{
    UBYTE gap = kNumberOfSlots;
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
            if (!IsRefusedByAux(mSlots[slot].mKey.mChannelStripType))
                continue;
            mSlots[slot] = sSlot();
            mOnLevels[slot] = 0;
        }
        gap = CollapseIfRequired();
    }
    InformAllOfSourceChannelAssignments();
    InformSlotsFrom(gap);
}

void cSourceSelectorClient::StoreSources(const cKVNetMessage& message)
{
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
            mSlots[slot].mKey = KeyAt(message, 2 * slot);
    }
    Q_EMIT SourcesChanged(mIndex);
}

bool cSourceSelectorClient::SetOutputKey(const sChannelStripKey& key)
{
    sChannelStripKey old;
    {
        std::lock_guard<std::mutex> lock(mOutputMutex);
        old = mOutput;
        mOutput = key;
    }
    SetOuputDescriptionKey();
    Q_EMIT OutputChanged(mIndex, key);
    return IsAux(key.mChannelStripType) && !IsAux(old.mChannelStripType);
}

void cSourceSelectorClient::StoreOnLevelFromNetwork(UBYTE slot, GAIN level)
{
    if (mOnLevels[slot].exchange(level) != level)
        Q_EMIT SourcesOnLevelChanged(mIndex, slot);
}

void cSourceSelectorClient::StoreChannelNameFromNetwork(UBYTE slot, const char* text)
{
    std::array<char, kNameLength + 1> name{};
    CopyName(name, text);
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        if (std::strncmp(mSlots[slot].mName.data(), name.data(), kNameLength + 1) == 0)
            return;
        mSlots[slot].mName = name;
    }
    Q_EMIT SourcesChannelNameChanged(mIndex, slot);
}

void cSourceSelectorClient::StoreChannelColourFromNetwork(UBYTE slot, eLCDBacklightColours colour)
{
    {
        std::lock_guard<std::mutex> lock(mSlotsMutex);
        if (mSlots[slot].mColour == colour)
            return;
        mSlots[slot].mColour = colour;
    }
    Q_EMIT SourcesChannelColourChanged(mIndex, slot);
}

void cSourceSelectorClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    const auto needs = [&](int bytes) {
        if (message.IsInPayload(0, bytes))
            return true;
        DebugErrTrace(TRACE_HERE, "%s: message 0x%X of %d bytes, %d needed", GetName(), unsigned(method),
                      int(message.GetLength()), bytes);
        return false;
    };
    if (method == kSourcesMethod) {
        if (needs(2 * kNumberOfSlots))
            StoreSources(message);
        return;
    }
    if (method == kOutputMethod) {
        if (!needs(2))
            return;
        const sChannelStripKey key = KeyAt(message, 0);
        if (!(GetOutputChannelStripKey() == key))
            SetOutputKey(key);
        InformOtherObjects(message);
        return;
    }
    if (method >= kOnLevelBase && method < kOnLevelBase + kNumberOfSlots) {
        if (!needs(2))
            return;
        StoreOnLevelFromNetwork(UBYTE(method - kOnLevelBase), UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return;
    }
    if (method >= kNameBase && method < kNameBase + kNumberOfSlots) {
        if (!needs(1))
            return;
        // The text may come without its terminating zero; at most 8 characters are kept.
        std::array<char, kNameLength + 1> text{};
        const int length = std::min<int>(message.GetLength(), kNameLength);
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(text.data()), length, 0);
        StoreChannelNameFromNetwork(UBYTE(method - kNameBase), text.data());
        InformOtherObjects(message);
        return;
    }
    if (method >= kColourBase && method < kColourBase + kNumberOfSlots) {
        if (!needs(1))
            return;
        StoreChannelColourFromNetwork(UBYTE(method - kColourBase),
                                      eLCDBacklightColours(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case kFadeInTimeMethod:
    case kFadeOutTimeMethod:
        if (!needs(2))
            return;
        (method == kFadeInTimeMethod ? mFadeInTime : mFadeOutTime) = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        return;
    case kSetOutputRequest:
        if (needs(2))
            SetOutputFromUI(message);
        return;
    case kSetSourceRequest:
        if (needs(4))
            SetSourceFromUI(message);
        return;
    case kSwapSourcesRequest:
        if (needs(2))
            SwapFromUI(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cSourceSelectorClient::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UWORD value = 0;
    if (sourceMethod >= kOnLevelBase && sourceMethod < kOnLevelBase + kNumberOfSlots)
        value = GainToUWORD(mOnLevels[sourceMethod - kOnLevelBase].load());
    else if (sourceMethod == kFadeInTimeMethod)
        value = mFadeInTime.load();
    else if (sourceMethod == kFadeOutTimeMethod)
        value = mFadeOutTime.load();
    else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(mMessage);
}

#include "moc_SourceSelectorClient.cpp"
