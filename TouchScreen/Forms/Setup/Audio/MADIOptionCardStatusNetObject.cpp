#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

// Where link 1's values start in the status message; link 2's follow after twelve bytes.
constexpr int kStatusLinkOffset = 1;
constexpr int kStatusLinkStride = 1 + cMADIOptionCardStatusNetObject::kStatusFlags;

} // namespace

cMADIOptionCardStatusNetObject::cMADIOptionCardStatusNetObject(const char* name, const char* cardObjectName)
    : cNetObject(name, kParameterCount, false, false)
{
    CreateAssignments(cardObjectName);
}

cMADIOptionCardStatusNetObject::~cMADIOptionCardStatusNetObject()
{
    Unregister();
}

void cMADIOptionCardStatusNetObject::CreateAssignments(const char* cardObjectName)
{
    if (cardObjectName == nullptr || cardObjectName[0] == '\0')
        return;
    CreateAssignmentsUtility(cardObjectName, kCardStatusParam, GetName(), kStatusParam, false, 0, 0);
    CreateAssignmentsUtility(cardObjectName, kCardConfigParam, GetName(), kConfigParam, true, 0, 1);
}

bool cMADIOptionCardStatusNetObject::ValidLink(int link)
{
    return link >= 0 && link < kLinks;
}

UBYTE cMADIOptionCardStatusNetObject::GetChannelCount(int link) const
{
    if (!ValidLink(link)) {
        DebugErrTrace(TRACE_HERE, "Link index out of range %d", link);
        return 0;
    }
    return mLinks[link].mChannelCount;
}

bool cMADIOptionCardStatusNetObject::GetStatusFlag(int link, int flag) const
{
    if (!ValidLink(link) || flag < 0 || flag >= kStatusFlags) {
        DebugErrTrace(TRACE_HERE, "Status flag out of range %d, %d", link, flag);
        return false;
    }
    return mLinks[link].mFlags[flag];
}

UBYTE cMADIOptionCardStatusNetObject::GetConfigItem(int link, int item) const
{
    if (!ValidLink(link) || item < 0 || item >= kConfigItems) {
        DebugErrTrace(TRACE_HERE, "Configuration item out of range %d, %d", link, item);
        return 0;
    }
    return mLinks[link].mConfig[item];
}

void cMADIOptionCardStatusNetObject::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cMADIOptionCardStatusNetObject::InformWord(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cMADIOptionCardStatusNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kStatusParam)
        ReceiveStatus(message);
    else if (method == kConfigParam)
        ReceiveConfig(message);
    else if (method >= kFirstItemParam && method < kFirstChannelCountParam)
        ReceiveItem(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cMADIOptionCardStatusNetObject::ReceiveStatus(const cKVNetMessage& message)
{
    // A live card's message is checked before it indexes anything: a short one would read past it.
    if (message.GetLength() < kStatusLength) {
        DebugErrTrace(TRACE_HERE, "MADI receiver status of %d bytes refused", int(message.GetLength()));
        return;
    }
    for (int link = 0; link < kLinks; ++link) {
        const int offset = kStatusLinkOffset + link * kStatusLinkStride;
        sLink& state = mLinks[link];
        state.mChannelCount = message.GetDataBufferUBYTE(offset);
        InformWord(ChannelCountParam(link), state.mChannelCount);
        for (int flag = 0; flag < kStatusFlags; ++flag) {
            const UBYTE value = message.GetDataBufferUBYTE(offset + 1 + flag);
            state.mFlags[flag] = value != 0;
            InformByte(FlagParam(flag, link), value);
        }
    }
}

void cMADIOptionCardStatusNetObject::ReceiveConfig(const cKVNetMessage& message)
{
    if (message.GetLength() != kConfigLength) {
        DebugErrTrace(TRACE_HERE, "MADI receiver configuration of %d bytes refused", int(message.GetLength()));
        return;
    }
    for (int link = 0; link < kLinks; ++link) {
        for (int item = 0; item < kConfigItems; ++item) {
            const UBYTE value = message.GetDataBufferUBYTE(link * kConfigItems + item);
            mLinks[link].mConfig[item] = item == FURTHER_CONFIG ? value : BoolToUBYTE(value != 0);
            InformByte(ItemParam(item, link), value);
        }
    }
}

void cMADIOptionCardStatusNetObject::ReceiveItem(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Empty MADI receiver setting refused");
        return;
    }
    const int offset = message.mMethod - kFirstItemParam;
    const int link = offset & 1;
    const int item = offset / 2;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    mLinks[link].mConfig[item] = item == FURTHER_CONFIG ? value : BoolToUBYTE(value != 0);
    PackAndSendRXConfigMessage();
}

void cMADIOptionCardStatusNetObject::PackAndSendRXConfigMessage()
{
    PrepareOwnParameterMessage(kConfigParam, kConfigLength);
    for (int link = 0; link < kLinks; ++link)
        for (int item = 0; item < kConfigItems; ++item)
            mMessage.SetDataBufferUBYTE(mLinks[link].mConfig[item], link * kConfigItems + item);
    InformOtherObjects(mMessage);
}

void cMADIOptionCardStatusNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod >= kFirstItemParam && sourceMethod < kFirstChannelCountParam) {
        const int offset = sourceMethod - kFirstItemParam;
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mLinks[offset & 1].mConfig[offset / 2], 0);
    } else if (sourceMethod >= kFirstChannelCountParam && sourceMethod < kFirstFlagParam) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mLinks[sourceMethod - kFirstChannelCountParam].mChannelCount, 0);
    } else if (sourceMethod >= kFirstFlagParam && sourceMethod < PARAMETER_BASE + kParameterCount) {
        const int offset = sourceMethod - kFirstFlagParam;
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mLinks[offset & 1].mFlags[offset / 2]), 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SyscallSendMessage(mMessage);
}
