#include "QRVCommon/NameColourManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Compares names the way the channels show them: the first 8 characters only.
bool NameColourSameName(const char* a, const char* b)
{
    return std::strncmp(a, b, cNameColourManager::kNameLength) == 0;
}

} // namespace

cNameColourManager::cNameColourManager(const char* name, UBYTE numberOfChannels, eLCDBacklightColours defaultColour,
                                       const char* namePrefix, cNonVolatileStorageManager& storage, UBYTE firstNumber)
    : cNetObject(name, UWORD(2 * numberOfChannels), false, false)
    , mNumberOfChannels(numberOfChannels)
    , mColourParameterBase(UWORD(PARAMETER_BASE + numberOfChannels))
    , mStartSentinel(nullptr)
    , mColours(nullptr)
    , mEndSentinel(nullptr)
    , mRecallFilter(numberOfChannels, 0)
    , mSceneUpdateFilter(numberOfChannels, 0)
    , mNameChanged(numberOfChannels, 0)
    , mColourChanged(numberOfChannels, 0)
    , mTrackingChanges(false)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mNames.reserve(numberOfChannels);
    for (int i = 0; i < numberOfChannels; ++i)
        mNames.push_back(reinterpret_cast<char*>(storage.AllocateBBSRAM(kNameBlockSize)));
    mColours = storage.AllocateBBSRAM(numberOfChannels);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        Reset(defaultColour, namePrefix, firstNumber);
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

void cNameColourManager::Reset(eLCDBacklightColours defaultColour, const char* namePrefix, UBYTE firstNumber)
{
    for (int i = 0; i < mNumberOfChannels; ++i) {
        char name[kNameBlockSize + 16];
        std::snprintf(name, sizeof(name), "%s%d", namePrefix != nullptr ? namePrefix : "", i + firstNumber);
        StoreName(mNames[i], name);
        mColours[i] = UBYTE(defaultColour);
    }
}

bool cNameColourManager::IsChannelValid(UBYTE channel) const
{
    if (channel < mNumberOfChannels)
        return true;
    DebugErrTrace(TRACE_HERE, "Invalid Channel Number %d", int(channel));
    return false;
}

// The whole block is cleared first, so a shorter name leaves no tail of the one before.
void cNameColourManager::StoreName(char* block, const char* name)
{
    std::memset(block, 0, kNameBlockSize);
    if (name != nullptr)
        std::strncpy(block, name, kNameLength);
}

const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    return IsChannelValid(channel) ? mNames[channel] : "";
}

eLCDBacklightColours cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return IsChannelValid(channel) ? eLCDBacklightColours(mColours[channel]) : LCD_BACKLIGHT_UNLIT;
}

void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (!IsChannelValid(channel) || NameColourSameName(mNames[channel], name != nullptr ? name : ""))
        return;
    StoreChannelName(channel, name);
    SendName(channel);
}

void cNameColourManager::SetChannelColour(UBYTE channel, eLCDBacklightColours colour)
{
    if (!IsChannelValid(channel) || mColours[channel] == UBYTE(colour))
        return;
    StoreChannelColour(channel, colour);
    SendColour(channel);
}

void cNameColourManager::StoreChannelName(UBYTE channel, const char* name)
{
    if (!IsChannelValid(channel))
        return;
    StoreName(mNames[channel], name);
    mNameChanged[channel] = 1;
}

void cNameColourManager::StoreChannelColour(UBYTE channel, eLCDBacklightColours colour)
{
    if (!IsChannelValid(channel))
        return;
    mColours[channel] = UBYTE(colour);
    mColourChanged[channel] = 1;
}

void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (IsChannelValid(channel))
        SendName(channel);
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    if (IsChannelValid(channel))
        SendColour(channel);
}

void cNameColourManager::PackName(cKVNetMessage& message, UBYTE channel) const
{
    message.SetLength(kNameBlockSize);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mNames[channel]), kNameBlockSize, 0);
}

void cNameColourManager::PackColour(cKVNetMessage& message, UBYTE channel) const
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(mColours[channel], 0);
}

// Sent as a change of this object's own, so no link is taken for its sender.
void cNameColourManager::SendName(UBYTE channel)
{
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = UWORD(PARAMETER_BASE + channel);
    PackName(mMessage, channel);
    InformOtherObjects(mMessage);
}

void cNameColourManager::SendColour(UBYTE channel)
{
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = UWORD(mColourParameterBase + channel);
    PackColour(mMessage, channel);
    InformOtherObjects(mMessage);
}

void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool safe)
{
    if (channel < mNumberOfChannels)
        mRecallFilter[channel] = safe ? 1 : 0;
}

void cNameColourManager::SetSceneUpdateFilter(UBYTE channel, bool update)
{
    if (IsChannelValid(channel))
        mSceneUpdateFilter[channel] = update ? 1 : 0;
}

void cNameColourManager::ResetUpdateFilters()
{
    std::fill(mSceneUpdateFilter.begin(), mSceneUpdateFilter.end(), UBYTE(0));
}

bool cNameColourManager::GetChannelNameFilter(UBYTE kind, UBYTE channel) const
{
    if (!IsChannelValid(channel))
        return false;
    if (kind == 0)
        return mRecallFilter[channel] != 0;
    return (mTrackingChanges ? mNameChanged[channel] : mSceneUpdateFilter[channel]) != 0;
}

bool cNameColourManager::GetChannelColourFilter(UBYTE kind, UBYTE channel) const
{
    if (!IsChannelValid(channel))
        return false;
    if (kind == 0)
        return mRecallFilter[channel] != 0;
    return (mTrackingChanges ? mColourChanged[channel] : mSceneUpdateFilter[channel]) != 0;
}

bool cNameColourManager::GetDirty() const
{
    for (int i = 0; i < mNumberOfChannels; ++i) {
        if (mNameChanged[i] != 0 || mColourChanged[i] != 0)
            return true;
    }
    return false;
}

void cNameColourManager::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    std::fill(mNameChanged.begin(), mNameChanged.end(), UBYTE(0));
    std::fill(mColourChanged.begin(), mColourChanged.end(), UBYTE(0));
}

void cNameColourManager::PackStatusRecord(cKVNetMessage& message, const std::vector<char*>& names,
                                          const UBYTE* colours) const
{
    message.SetLength(GetStatusRecordLength());
    message.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (int i = 0; i < mNumberOfChannels; ++i)
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(names[i]), kNameBlockSize, 1 + kNameBlockSize * i);
    message.SetDataBufferBytes(colours, mNumberOfChannels, 1 + kNameBlockSize * mNumberOfChannels);
}

bool cNameColourManager::ApplyStatusRecord(const cKVNetMessage& record, const std::vector<char*>& names, UBYTE* colours,
                                           bool consultFilters, bool ownValues)
{
    const UBYTE version = record.GetLength() > 0 ? record.GetDataBufferUBYTE(0) : 0;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Bad version number in NameColourManager message, Version = %d", int(version));
        return false;
    }
    if (record.GetLength() < GetStatusRecordLength()) {
        DebugErrTrace(TRACE_HERE, "NameColourManager record of \"%s\" refused: length %d, expected %d", GetName(),
                      int(record.GetLength()), int(GetStatusRecordLength()));
        return false;
    }

    // A scene recall protects the safe channels; a scene update keeps the current values of
    // the channels it covers (those changed since the recall, while tracking).
    const std::vector<UBYTE>& nameFilter =
        ownValues ? mRecallFilter : (mTrackingChanges ? mNameChanged : mSceneUpdateFilter);
    const std::vector<UBYTE>& colourFilter =
        ownValues ? mRecallFilter : (mTrackingChanges ? mColourChanged : mSceneUpdateFilter);

    const UBYTE* bytes = record.GetDataBufferPointer();
    for (int i = 0; i < mNumberOfChannels; ++i) {
        if (consultFilters && nameFilter[i] != 0)
            continue;
        char name[kNameBlockSize] = {};
        std::memcpy(name, bytes + 1 + kNameBlockSize * i, kNameLength);
        if (NameColourSameName(name, names[i]))
            continue;
        StoreName(names[i], name);
        // A replaced value is marked changed whether it went into the object or a working copy.
        mNameChanged[i] = 1;
        if (ownValues)
            SendName(UBYTE(i));
    }
    const UBYTE* recordColours = bytes + 1 + kNameBlockSize * mNumberOfChannels;
    for (int i = 0; i < mNumberOfChannels; ++i) {
        if (consultFilters && colourFilter[i] != 0)
            continue;
        if (recordColours[i] == colours[i])
            continue;
        colours[i] = recordColours[i];
        mColourChanged[i] = 1;
        if (ownValues)
            SendColour(UBYTE(i));
    }
    return true;
}

void cNameColourManager::SendStatusRecord(const cKVNetMessage& request, const std::vector<char*>& names,
                                          const UBYTE* colours)
{
    mMessage.mConnectionId = request.mConnectionId;
    mMessage.mDestination = request.mSource;
    mMessage.mMethod = M_REPLY_OK;
    PackStatusRecord(mMessage, names, colours);
    SyscallSendMessage(mMessage);
}

void cNameColourManager::AbsoluteUpdate(const cKVNetMessage& request)
{
    if (mTrackingChanges && !GetDirty()) {
        ReplyFail(request);
        return;
    }
    std::vector<tNameBlock> workingNames(mNumberOfChannels);
    std::vector<char*> workingNamePointers(mNumberOfChannels);
    for (int i = 0; i < mNumberOfChannels; ++i) {
        std::memcpy(workingNames[i].data(), mNames[i], kNameBlockSize);
        workingNamePointers[i] = workingNames[i].data();
    }
    std::vector<UBYTE> workingColours(mColours, mColours + mNumberOfChannels);
    if (!ApplyStatusRecord(request, workingNamePointers, workingColours.data(), true, false)) {
        // A stored record this object cannot read is left to the scene as it is: answered with
        // the current values, the scene would take them for the channels the update leaves out.
        ReplyFail(request);
        return;
    }
    SendStatusRecord(request, workingNamePointers, workingColours.data());
}

void cNameColourManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (IsOwnParameter(method)) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (method < mColourParameterBase) {
            const UBYTE channel = UBYTE(method - PARAMETER_BASE);
            char name[kNameBlockSize] = {};
            message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), std::min<int>(message.GetLength(), kNameLength), 0);
            StoreChannelName(channel, name);
        } else {
            StoreChannelColour(UBYTE(method - mColourParameterBase), eLCDBacklightColours(message.GetDataBufferUBYTE(0)));
        }
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        ApplyStatusRecord(message, mNames, mColours, false, true);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        ApplyStatusRecord(message, mNames, mColours, true, true);
        break;
    case M_ALL_GET_CURRENT_STORE:
        SendStatusRecord(message, mNames, mColours);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        AbsoluteUpdate(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    if (sourceMethod < mColourParameterBase)
        PackName(mMessage, UBYTE(sourceMethod - PARAMETER_BASE));
    else
        PackColour(mMessage, UBYTE(sourceMethod - mColourParameterBase));
    SyscallSendMessage(mMessage);
}
