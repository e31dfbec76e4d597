#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketKey.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>

class cAudioSendPoint;
class cSocketManager;

// One socket as the user sees it, wherever the link topology makes it travel. The surface's own
// sockets reach the rack as channels of a high-capacity link, so the socket that carries one (the
// mapped socket) changes with the topology; the proxy follows it and forwards its state, and forms,
// matrices and channels keep the proxy. The physical state of the connector (polarity, phantom
// power, fitted, type and range) is the own socket's, the one the manager holds for the proxy's
// own key. Created and used on the GUI thread.
class cSocketProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(int SocketIndex READ SocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ AssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ AssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(cSocket::eSocketType SocketType READ SocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ Polarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ PhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool HasSafe READ HasSafe)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(cSocket::eQSnakeSlotType SlotType READ SlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsKorvoLocalSocket READ IsKorvoLocalSocket)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsAuvoOutputSocket READ IsAuvoOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsQSnakeSocket READ IsQSnakeSocket NOTIFY IsQSnakeSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ SocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool AuvoStereoLink READ AuvoStereoLink WRITE setAuvoStereoLink NOTIFY AuvoStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ virtualSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ virtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ virtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

public:
    cSocketProxy(ProxySocketKey key, cSocketManager* sockets, eVeloxConnection topology, QObject* parent = nullptr);
    ~cSocketProxy() override;

    // The link channels of the surface's locations, end exclusive; 0 with a trace for a location
    // that is not carried, the input start of the headphones (they have no inputs) or a bad
    // direction.
    static int GetVeloxStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    static int GetVeloxEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    static int GetVeloxInputStartOffset(cSocket::eSocketLocation location);
    static int GetVeloxOutputStartOffset(cSocket::eSocketLocation location);
    static int GetVeloxInputEndOffset(cSocket::eSocketLocation location);
    static int GetVeloxOutputEndOffset(cSocket::eSocketLocation location);

    static RealSocketKey MapProxyToReal(const ProxySocketKey& key, eVeloxConnection topology);
    static ProxySocketKey MapRealToProxy(const RealSocketKey& key, eVeloxConnection topology);
    static bool IsSocketLocationValidOnVeloxConnection(cSocket::eSocketLocation location, eVeloxConnection topology);
    // A link channel split into the surface location and number it carries.
    static RealSocketKey MapVeloxSocketsToSurface(const ProxySocketKey& key);
    static ProxySocketKey MapSurfaceSocketsToVelox(const RealSocketKey& key, bool ioPort);
    // The two mappings with the link location given.
    static RealSocketKey IOPortAsLocalSurface(const ProxySocketKey& key, cSocket::eSocketLocation link);
    static ProxySocketKey LocalSurfaceAsIOPort(const RealSocketKey& key, cSocket::eSocketLocation link);
    // The rack location that carries the surface's sockets under a topology of 1 to 4.
    static cSocket::eSocketLocation LinkLocation(eVeloxConnection topology);
    // The surface reaches the rack over a link of its own (topologies 1 to 4).
    static bool IsOnLink(eVeloxConnection topology);

    const ProxySocketKey& GetProxyKey() const { return mProxyKey; }
    const RealSocketKey& GetRealKey() const { return mRealKey; }
    eVeloxConnection GetTopology() const { return mTopology; }
    // Null while the proxy is detached.
    cSocket* GetMappedSocket() const { return mMappedSocket; }
    cSocket* GetOwnSocket() const { return mOwnSocket; }

    QString GetSendPointDescription() const;
    QString GetReceivePointDescription() const;
    // Appends the task patching the source to the mapped socket; nothing while detached.
    void AddSetOutputSourceTask(cAudioSendPoint* source, QList<cAudioSendReceivePointManager::sASRPMTask>& tasks) const;
    // The mapped socket's name; only with a mapped socket.
    QString GetConsistentUniqueName() const;
    // The mapped socket is the one the real key names (true while detached).
    bool IsConsistent() const;

    QString Name() const;
    int SocketIndex() const { return mProxyKey.mNumber; }
    bool Assigned() const;
    QString AssignmentsDescription() const { return mAssignmentsDescription; }
    bool AssignedInvalid() const;
    bool IsInput() const;
    cSocket::eSocketType SocketType() const;
    bool Polarity() const;
    bool PhantomPower() const;
    bool HasPreamp() const;
    bool HasPolarity() const;
    bool HasSRC() const;
    bool HasSRCBypass() const;
    bool IsSurfaceDigitalOut() const;
    bool HasSafe() const;
    bool Exists() const;
    bool OtherTypeFitted() const;
    cSocket::eQSnakeSlotType SlotType() const;
    bool IsKorvoLocalSocket() const;
    bool IsSurfaceLocalAnalogueSocket() const;
    bool IsSurfaceLocalDigitalSocket() const;
    bool IsAuvoOutputSocket() const { return mProxyKey.mLocation == cSocket::LOC_KORVO_AUVO; }
    bool IsIOPortSocket() const;
    bool IsQSnakeSocket() const;
    bool IsVirtualSoundCheckSocket() const { return mProxyKey.mLocation == cSocket::LOC_VIRTUAL_SOUND_CHECK; }
    bool SocketOutOfRange() const;
    bool AuvoStereoLink() const;
    bool virtualInputActive() const;
    QString virtualSource() const;
    QString virtualOutputSource() const;
    bool virtualRecordSendActive() const;

Q_SIGNALS:
    void SocketAudioChanged();
    void AssignedChanged(bool Assigned);
    void AssignmentsDescriptionChanged(QString AssignmentsDescription);
    void PolarityChanged(bool Polarity);
    void PhantomPowerChanged(bool PhantomPower);
    void AssignedInvalidChanged(bool AssignedInvalid);
    void HasPreampChanged();
    void HasPolarityChanged(bool HasPolarity);
    void HasSRCChanged(bool HasSRC);
    void HasSRCBypassChanged(bool HasSRCBypass);
    void SocketTypeChanged();
    void ExistsChanged(bool Exists);
    void AuvoStereoLinkChanged(bool AuvoStereoLink);
    void OtherTypeFittedChanged(bool OtherTypeFitted);
    void SlotTypeChanged(cSocket::eQSnakeSlotType SlotType);
    void SocketOutOfRangeChanged(bool SocketOutOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);
    // Emitted for the proxy by whoever learns that its port's link card changed.
    void IsQSnakeSocketChanged(bool IsQSnakeSocket);

public Q_SLOTS:
    // Follows the socket that carries this one under the topology.
    void TopologyChanged(eVeloxConnection topology);
    void UpdateAssignmentsDescription();
    void SetSocketType(cSocket::eSocketType type);
    void setPolarity(bool polarity);
    void setPhantomPower(bool phantomPower);
    void setExists(bool exists);
    void setOtherTypeFitted(bool otherTypeFitted);
    void setSlotType(cSocket::eQSnakeSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setAuvoStereoLink(bool link);
    void setVirtualRecordSendActive(bool active);

private:
    cSocket* SocketUnderTopology() const;
    void Detach();
    void Attach(cSocket* socket);
    void EmitState();
    void TellChannelOfInput(const cSocket* socket) const;
    void RefreshTexts();

    eVeloxConnection mTopology;
    const ProxySocketKey mProxyKey;
    RealSocketKey mRealKey;
    cSocketManager* mSockets;
    QString mAssignmentsDescription;
    cSocket* mMappedSocket = nullptr;
    cSocket* mOwnSocket;
    std::array<QMetaObject::Connection, 20> mForwarding;
};
