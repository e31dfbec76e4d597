#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

namespace {
constexpr UWORD kSelectorCompressorSideChain = PARAMETER_BASE + 0x6D;
constexpr UWORD kSelectorGateSideChain = PARAMETER_BASE + 0x29;
constexpr const char* kChannelSelector = "Control Surface Channel Selector Lite";
} // namespace

cSideChainSelectQObject::cSideChainSelectQObject(QObject* parent, const char* name)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
}

cSideChainSelectQObject::~cSideChainSelectQObject()
{
    Unregister();
}

void cSideChainSelectQObject::LinkToChannelSelector(bool compressor)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", SurfaceUnitPrefix(), kChannelSelector);
    // The source is the surface's channel selector's.
    FollowLinkedSources(kSideChainSource);
    CreateAssignmentsUtility(path, compressor ? kSelectorCompressorSideChain : kSelectorGateSideChain, GetName(),
                             kSideChainSource, true, 0, 1);
}

void cSideChainSelectQObject::SetChannel(sChannelStripKey key)
{
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = kSideChainSource;
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
    SyscallSendMessage(message);
}

void cSideChainSelectQObject::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != kSideChainSource) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(1);
    Q_EMIT NetworkSelectedSource(key);
    InformOtherObjects(message);
}

#include "moc_SideChainSelectQObject.cpp"
