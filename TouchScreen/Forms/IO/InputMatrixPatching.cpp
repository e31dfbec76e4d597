#include "TouchScreen/Forms/IO/InputMatrixPatching.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"

namespace {

constexpr unsigned kLastStripType = CST_MIDI_STRIP;
constexpr unsigned kLastInputIndex = 127;
// Strip numbers travel as one byte; a larger script number must not wrap onto another strip.
constexpr unsigned kLastStripNumber = 255;

void ReportFXSend(const cChannel* channel, const char* asking)
{
    if (channel != nullptr && channel->IsFXSend())
        DebugErrTrace(TRACE_HERE, "cQuickInputMatrix:%s incorectly asking an FX for GetInputSource", asking);
}

} // namespace

bool cInputMatrixPatching::CrosspointAssigned(const cChannel* channel, const cSocketProxy* proxy)
{
    if (channel == nullptr || proxy == nullptr)
        return false;
    ReportFXSend(channel, "CrosspointAssigned");
    const cSocket* socket = proxy->GetMappedSocket();
    return socket != nullptr && channel->GetInputSource() == socket->GetSendPoint();
}

cSocketProxy* cInputMatrixPatching::PairStart(const cChannel* channel, cSocketProxy* proxy)
{
    const cSocket* socket = proxy->GetMappedSocket();
    if (!channel->IsStereo() || socket == nullptr || socket->GetNumber() % 2 == 0)
        return proxy;
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    const cSocketProxyList* list =
        proxies != nullptr ? proxies->GetInputSockets(proxy->GetProxyKey().mLocation) : nullptr;
    cSocketProxy* first = list != nullptr ? list->At(proxy->SocketIndex() - 1) : nullptr;
    return first != nullptr ? first : proxy;
}

void cInputMatrixPatching::Patch(cChannel* channel, cSocketProxy* proxy, bool assign)
{
    cAudioSendPoint* unassigned = IOPatchingModel::Unassigned();
    if (unassigned == nullptr)
        return;
    // Decided by the request, not by toggling: a drag asking to patch a stereo pair already on
    // these sockets must not unpatch it.
    if (CrosspointAssigned(channel, proxy) == assign)
        return;
    cAudioSendPoint* source = assign ? IOPatchingModel::SendPointOf(proxy) : unassigned;
    channel->SetInputSource(source, unassigned);
}

void cInputMatrixPatching::Assign(cChannel* channel, cSocketProxy* proxy, bool assign)
{
    if (channel == nullptr || proxy == nullptr)
        return;
    if (CrosspointAssigned(channel, proxy) == assign)
        return;
    proxy = PairStart(channel, proxy);
    if (!channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        DebugErrTrace(TRACE_HERE, "cQuickInputMatrix:assign incorectly asking an FX for GetInputSource");
    Patch(channel, proxy, assign);
}

cSocketProxy* cInputMatrixPatching::LookupChannelAssignment(const cChannel* channel, const char* asking)
{
    if (channel == nullptr || !channel->HasInputAssigned())
        return nullptr;
    ReportFXSend(channel, asking);
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    const cAudioSendPoint* source = channel->GetInputSource();
    if (proxies == nullptr || source == nullptr)
        return nullptr;
    return proxies->GetProxy(source->GetParent());
}

QString cInputMatrixPatching::LookupAssignmentString(const cChannel* channel)
{
    if (channel == nullptr || !channel->HasInputAssigned())
        return QString();
    ReportFXSend(channel, "lookupAssignmentString");
    const cAudioSendPoint* left = channel->GetInputSource();
    const QString leftText = left != nullptr ? left->GetDescription() : QString();
    if (!channel->IsStereo())
        return leftText;
    const cChannel* paired = channel->GetPairedChannel();
    const cAudioSendPoint* right = paired != nullptr ? paired->GetInputSource() : nullptr;
    return QStringLiteral("Left: %1\nRight: %2").arg(leftText, right != nullptr ? right->GetDescription() : QString());
}

bool cInputMatrixPatching::AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                           unsigned socketIndex, bool assign)
{
    if (channelType > kLastStripType || channelIndex > kLastStripNumber)
        return false;
    if (channelType == CST_INPUT && channelIndex > kLastInputIndex)
        return false;
    cChannelManager* channels = IOPatchingModel::Channels();
    cChannel* channel =
        channels != nullptr ? channels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex)) : nullptr;
    if (channel == nullptr || socketLocation == cSocket::LOC_KORVO_AUVO)
        return false;
    if (channelType != CST_INPUT && channel->InternalType() != cChannel::INTERNAL_MIX)
        return false;
    cSocketProxy* proxy = IOPatchingModel::ProxyAt(IOPatchingModel::InputSockets(socketLocation), socketIndex);
    if (proxy == nullptr)
        return false;
    if (CrosspointAssigned(channel, proxy) == assign)
        return true;
    proxy = PairStart(channel, proxy);
    if (!channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        return false;
    Patch(channel, proxy, assign);
    return true;
}
