#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"

#include "KVNet/Core/Syscall.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

namespace {

constexpr const char* kTopologyDriverName = "SocketProxyManager Velox driver";
constexpr const char* kChannelMapperDiscovery = "Channel Mapper Discovery";

// Every location but the headphones, which have no sockets of their own, surface first.
constexpr cSocket::eSocketLocation kProxyLocations[] = {
    cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_Q_SNAKE, cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_KORVO_LOCAL,     cSocket::LOC_KORVO_Q_SNAKE_12,
    cSocket::LOC_KORVO_Q_SNAKE_34,  cSocket::LOC_KORVO_AUVO,      cSocket::LOC_KORVO_IO_PORT_A,
    cSocket::LOC_KORVO_IO_PORT_B,   cSocket::LOC_KORVO_IO_PORT_C, cSocket::LOC_SURFACE_USB,
    cSocket::LOC_KORVO_VLX_MAIN,    cSocket::LOC_VIRTUAL_SOUND_CHECK,
};

cSocketProxyList* Find(const std::map<cSocket::eSocketLocation, std::unique_ptr<cSocketProxyList>>& lists,
                       cSocket::eSocketLocation location)
{
    const auto found = lists.find(location);
    return found != lists.end() ? found->second.get() : nullptr;
}

} // namespace

cSocketProxyManager::cSocketProxyManager(cSocketManager* sockets, eVeloxConnection initial, cChannelManager* channels,
                                         QObject* parent)
    : QObject(parent)
    , mTopology(initial < NUMBER_OF_VELOX_CONNECTIONS ? initial : VELOX_CONNECTION_NONE)
{
    qRegisterMetaType<eVeloxConnection>("eVeloxConnection");
    // The driver starts at the topology the proxies apply, not at 0: a live value of 0 after a
    // non-zero start would be no change and leave the proxies on the start topology. The value
    // is written as the surface's, so that nothing is sent back to it.
    mTopologyDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
        kTopologyDriverName, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    mTopologyDriver->WriteSwitch(UBYTE(mTopology));
    for (cSocket::eSocketLocation location : kProxyLocations) {
        mInputs[location] = std::make_unique<cSocketProxyList>(cSocket::Input, location, sockets, mTopology);
        mOutputs[location] = std::make_unique<cSocketProxyList>(cSocket::Output, location, sockets, mTopology);
    }
    // The value is written on the syscall thread and applied here, queued.
    connect(mTopologyDriver.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cSocketProxyManager::NewTopology);
    mContext = cSocketContext::Installed();
    mContext->SetProxyLookup(this);
    if (channels != nullptr) {
        for (cChannel* channel : channels->GetAllInputChannels()) {
            connect(this, &cSocketProxyManager::TopologyChanged, channel, &cChannel::TopologyChanged);
            // A channel playing a virtual soundcheck socket stops or starts as the range moves.
            connect(mContext.data(), &cSocketContext::VirtualSoundCheckRangeChanged, channel,
                    &cChannel::virtualInputActiveChanged);
        }
    }
    Q_EMIT TopologyChanged(GetVeloxConnection());
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", cSocketContext::Installed()->GetSurfacePrefix(), kChannelMapperDiscovery);
    mTopologyDriver->Link(path, kFarEndVeloxConnection, 0, 1, true);
}

cSocketProxyManager::cSocketProxyManager(sNoSockets, QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<eVeloxConnection>("eVeloxConnection");
}

cSocketProxyManager::~cSocketProxyManager()
{
    if (mContext != nullptr && mContext->GetProxyLookup() == this)
        mContext->SetProxyLookup(nullptr);
    mTopologyDriver.reset();
    for (cSocket::eSocketLocation location : kProxyLocations) {
        mInputs.erase(location);
        mOutputs.erase(location);
    }
}

eVeloxConnection cSocketProxyManager::GetVeloxConnection() const
{
    return mTopology;
}

void cSocketProxyManager::NewTopology()
{
    if (!HasSockets())
        return;
    // An unknown value is applied too: every proxy finds its location not valid under it, traces
    // that and lets its socket go.
    const eVeloxConnection topology = eVeloxConnection(mTopologyDriver->GetIntegerValue());
    mTopology = topology;
    {
        // The proxies read their points' patch lists, which the syscall thread rewrites as the
        // rack's patch tables arrive.
        cMessagesPollLocker lock;
        for (const auto& list : mInputs)
            list.second->TopologyChanged(topology);
        for (const auto& list : mOutputs)
            list.second->TopologyChanged(topology);
    }
    Q_EMIT TopologyChanged(topology);
}

cSocketProxyList* cSocketProxyManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    return Find(mInputs, location);
}

cSocketProxyList* cSocketProxyManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return Find(mOutputs, location);
}

cSocketProxyList* cSocketProxyManager::GetSockets(cSocket::eDirection direction, cSocket::eSocketLocation location) const
{
    return direction != cSocket::Input ? GetOutputSockets(location) : GetInputSockets(location);
}

cSocketProxyList* cSocketProxyManager::GetProxies(const ProxySocketKey& key) const
{
    return GetSockets(key.mDirection, key.mLocation);
}

cSocketProxy* cSocketProxyManager::GetProxy(cAudioSendPointParent* parent) const
{
    return GetProxyForSocket(dynamic_cast<const cSocket*>(parent));
}

cSocketProxy* cSocketProxyManager::GetProxy(cAudioReceivePointParent* parent) const
{
    return GetProxyForSocket(dynamic_cast<const cSocket*>(parent));
}

cSocketProxy* cSocketProxyManager::GetProxyForSocket(const cSocket* socket) const
{
    if (socket == nullptr)
        return nullptr;
    const RealSocketKey real{socket->IsInput() ? cSocket::Input : cSocket::Output, socket->GetLocation(),
                             socket->GetSocketIndex()};
    const ProxySocketKey proxy = cSocketProxy::MapRealToProxy(real, GetVeloxConnection());
    const cSocketProxyList* list = GetProxies(proxy);
    return list != nullptr ? list->At(proxy.mNumber) : nullptr;
}

bool cSocketProxyManager::IsInvalidIOPort(cSocket::eSocketLocation location) const
{
    const eVeloxConnection topology = GetVeloxConnection();
    if (cSocketProxy::IsOnLink(topology) && topology != VELOX_CONNECTION_KORVO_MAIN
        && location == cSocketProxy::LinkLocation(topology))
        return true;
    return !cSocketProxy::IsSocketLocationValidOnVeloxConnection(location, topology);
}

QObject* cSocketProxyManager::ProxyForSocket(const cSocket* socket) const
{
    return GetProxyForSocket(socket);
}

bool cSocketProxyManager::ProxyHasPreamp(const QObject* proxy) const
{
    const auto* socketProxy = qobject_cast<const cSocketProxy*>(proxy);
    return socketProxy != nullptr && socketProxy->HasPreamp();
}

const char* cSocketProxyManager::ProxyPreampName(const QObject* proxy) const
{
    const auto* socketProxy = qobject_cast<const cSocketProxy*>(proxy);
    if (socketProxy == nullptr || !socketProxy->HasPreamp() || socketProxy->GetOwnSocket() == nullptr)
        return nullptr;
    return socketProxy->GetOwnSocket()->GetPreampName();
}

bool cSocketProxyManager::ProxyVirtualInputActive(const QObject* proxy) const
{
    const auto* socketProxy = qobject_cast<const cSocketProxy*>(proxy);
    return socketProxy != nullptr && socketProxy->virtualInputActive();
}

QMetaObject::Connection cSocketProxyManager::ForwardHasPreampChanged(QObject* proxy, cChannel* channel) const
{
    auto* socketProxy = qobject_cast<cSocketProxy*>(proxy);
    if (socketProxy == nullptr || channel == nullptr)
        return {};
    return connect(socketProxy, &cSocketProxy::HasPreampChanged, channel, &cChannel::HasPreampChanged);
}

#include "moc_SocketProxyManager.cpp"
