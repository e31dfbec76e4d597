#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketKey.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyLookup.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class cAudioReceivePointParent;
class cAudioSendPointParent;
class cChannelManager;
class cQtSignalSlotSwitchDriver;
class cSocketManager;
class cSocketProxy;
class cSocketProxyList;
class cSocketContext;

// Every socket proxy, by direction and location, following the high-capacity link topology that
// the surface's "Channel Mapper Discovery" publishes: a new topology retargets every proxy, then
// is signalled. Created and used on the GUI thread; the topology arrives on the syscall thread
// and is applied here, queued. While it lives the channels find their sockets' proxies through it.
class cSocketProxyManager : public QObject, public cSocketProxyLookup
{
    Q_OBJECT

public:
    static constexpr UWORD kFarEndVeloxConnection = PARAMETER_BASE + 0x9D;

    // Makes every list under the initial topology, tells every input channel of each topology,
    // then follows the surface's value, linked synchronised so the live value comes at once.
    cSocketProxyManager(cSocketManager* sockets, eVeloxConnection initial, cChannelManager* channels,
                        QObject* parent = nullptr);
    // A manager over no sockets, for readers that need one before the UI has made its own: it
    // has no lists, follows no topology and leaves the channels' socket lookup as it is.
    struct sNoSockets
    {
    };
    explicit cSocketProxyManager(sNoSockets, QObject* parent = nullptr);
    ~cSocketProxyManager() override;

    // False for a manager made over no sockets.
    bool HasSockets() const { return mTopologyDriver != nullptr; }

    // The topology the proxies follow now.
    eVeloxConnection GetVeloxConnection() const;

    // Null for a location without proxies (the headphones) or outside the locations.
    cSocketProxyList* GetInputSockets(cSocket::eSocketLocation location) const;
    cSocketProxyList* GetOutputSockets(cSocket::eSocketLocation location) const;
    cSocketProxyList* GetSockets(cSocket::eDirection direction, cSocket::eSocketLocation location) const;
    cSocketProxyList* GetProxies(const ProxySocketKey& key) const;

    // The proxy showing the socket a patch point's owner is; null for another kind of owner.
    cSocketProxy* GetProxy(cAudioSendPointParent* parent) const;
    cSocketProxy* GetProxy(cAudioReceivePointParent* parent) const;
    // The proxy showing a real socket under the current topology; null for none.
    cSocketProxy* GetProxyForSocket(const cSocket* socket) const;

    // The location is an I/O port carrying the surface's link, or not shown under the topology.
    bool IsInvalidIOPort(cSocket::eSocketLocation location) const;

    QObject* ProxyForSocket(const cSocket* socket) const override;
    bool ProxyHasPreamp(const QObject* proxy) const override;
    const char* ProxyPreampName(const QObject* proxy) const override;
    bool ProxyVirtualInputActive(const QObject* proxy) const override;
    QMetaObject::Connection ForwardHasPreampChanged(QObject* proxy, cChannel* channel) const override;

    // The topology's net object, linked to the surface's; only a manager over sockets has one.
    cQtSignalSlotSwitchDriver& GetTopologyDriver() const { return *mTopologyDriver; }

Q_SIGNALS:
    void TopologyChanged(eVeloxConnection NewVeloxConnection);

public Q_SLOTS:
    void NewTopology();

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mTopologyDriver;
    // The context the channels ask, which this manager answers for until it goes.
    QPointer<cSocketContext> mContext;
    // The topology last applied; a value past the last from the surface is refused.
    eVeloxConnection mTopology = VELOX_CONNECTION_NONE;
    std::map<cSocket::eSocketLocation, std::unique_ptr<cSocketProxyList>> mInputs;
    std::map<cSocket::eSocketLocation, std::unique_ptr<cSocketProxyList>> mOutputs;
};

Q_DECLARE_METATYPE(eVeloxConnection)
