#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

#include "KVNet/Core/Syscall.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"

namespace {

constexpr int kKorvoLocalPreamps = 64;
constexpr int kSurfaceLocalPreamps = 8;

// A target that needs no owner to be heard: the null target and the talkback input.
bool IsAvailableWithoutOwner(const cAudioReceivePoint& point)
{
    const eAudioTargetType type = point.GetTargetType();
    return (type == INVALID_TARGET && point.GetTargetNumber() == 0) || type == TALKBACK_TARGET;
}

bool IsAvailableWithoutOwner(const cAudioSendPoint& point)
{
    return point.GetSourceType() == SOURCE_MUTED_CHANNEL && point.GetSourceNumber() == 0;
}

// What the socket's point is patched to, one line per target of an input, or the source of an
// output; an ownerless far end is marked unavailable.
QString AssignmentsText(const cSocket& socket)
{
    QString text;
    if (socket.IsInput()) {
        const cAudioSendPoint* own = socket.GetSendPoint();
        if (own == nullptr)
            return text;
        for (const cAudioReceivePoint* target : own->GetReceivePoints()) {
            if (target->GetTargetType() == INPUT_CHANNEL_VIRTUAL_TARGET)
                continue;
            text += target->GetDescription();
            if (target->GetParent() == nullptr && !IsAvailableWithoutOwner(*target))
                text += cSocketProxy::tr(" (Unavailable)");
            text += QLatin1Char('\n');
        }
    } else if (const cAudioReceivePoint* fed = socket.GetReceivePoint()) {
        if (const cAudioSendPoint* source = fed->GetSendPoint()) {
            text = source->GetDescription();
            if (source->GetParent() == nullptr && !IsAvailableWithoutOwner(*source))
                text += cSocketProxy::tr(" (Unavailable)");
        }
    }
    return text;
}

} // namespace

cSocketProxy::cSocketProxy(ProxySocketKey key, cSocketManager* sockets, eVeloxConnection topology, QObject* parent)
    : QObject(parent)
    , mTopology(topology)
    , mProxyKey(key)
    , mRealKey(MapProxyToReal(key, topology))
    , mSockets(sockets)
    , mOwnSocket(sockets->GetSocket(key.ToSocketKey()))
{
    TopologyChanged(topology);
}

cSocketProxy::~cSocketProxy() = default;

cSocket* cSocketProxy::SocketUnderTopology() const
{
    if (!IsSocketLocationValidOnVeloxConnection(mProxyKey.mLocation, mTopology))
        return nullptr;
    if (!cSocket::IsLocationReal(mRealKey.mLocation))
        return nullptr;
    if (mRealKey.mNumber < 0 || mRealKey.mNumber >= cSocket::GetNumberOfSockets(mRealKey.mDirection, mRealKey.mLocation))
        return nullptr;
    return mSockets->GetSocket(mRealKey.ToSocketKey());
}

void cSocketProxy::TopologyChanged(eVeloxConnection topology)
{
    mTopology = topology;
    mRealKey = MapProxyToReal(mProxyKey, topology);
    cSocket* socket = SocketUnderTopology();
    if (socket != mMappedSocket) {
        if (mMappedSocket != nullptr)
            Detach();
        if (socket == nullptr)
            return;
        Attach(socket);
    }
    if (mMappedSocket != nullptr)
        RefreshTexts();
}

void cSocketProxy::Detach()
{
    for (QMetaObject::Connection& connection : mForwarding)
        disconnect(connection);
    cSocket* old = mMappedSocket;
    mMappedSocket = nullptr;
    TellChannelOfInput(old);
}

void cSocketProxy::Attach(cSocket* socket)
{
    mMappedSocket = socket;
    size_t c = 0;
    mForwarding[c++] = connect(socket, &cSocket::SocketAudioChanged, this, &cSocketProxy::SocketAudioChanged);
    mForwarding[c++] = connect(socket, &cSocket::SocketAudioChanged, this, &cSocketProxy::UpdateAssignmentsDescription);
    mForwarding[c++] = connect(socket, &cSocket::AssignedChanged, this, &cSocketProxy::AssignedChanged);
    mForwarding[c++] = connect(socket, &cSocket::AssignmentsDescriptionChanged, this,
                               &cSocketProxy::AssignmentsDescriptionChanged);
    mForwarding[c++] = connect(socket, &cSocket::AssignedInvalidChanged, this, &cSocketProxy::AssignedInvalidChanged);
    mForwarding[c++] = connect(socket, &cSocket::HasPreampChanged, this, &cSocketProxy::HasPreampChanged);
    mForwarding[c++] = connect(socket, &cSocket::SocketTypeChanged, this, &cSocketProxy::SocketTypeChanged);
    mForwarding[c++] = connect(socket, &cSocket::AuvoStereoLinkChanged, this, &cSocketProxy::AuvoStereoLinkChanged);
    mForwarding[c++] = connect(socket, &cSocket::OtherTypeFittedChanged, this, &cSocketProxy::OtherTypeFittedChanged);
    mForwarding[c++] = connect(socket, &cSocket::SlotTypeChanged, this, &cSocketProxy::SlotTypeChanged);
    mForwarding[c++] = connect(socket, &cSocket::SocketOutOfRangeChanged, this, &cSocketProxy::SocketOutOfRangeChanged);
    mForwarding[c++] = connect(socket, &cSocket::virtualInputActiveChanged, this,
                               &cSocketProxy::virtualInputActiveChanged);
    mForwarding[c++] = connect(socket, &cSocket::virtualSourceChanged, this, &cSocketProxy::virtualSourceChanged);
    mForwarding[c++] = connect(socket, &cSocket::virtualRecordSendActiveChanged, this,
                               &cSocketProxy::virtualRecordSendActiveChanged);
    if (mOwnSocket != nullptr) {
        mForwarding[c++] = connect(mOwnSocket, &cSocket::PolarityChanged, this, &cSocketProxy::PolarityChanged);
        mForwarding[c++] = connect(mOwnSocket, &cSocket::PhantomPowerChanged, this, &cSocketProxy::PhantomPowerChanged);
        mForwarding[c++] = connect(mOwnSocket, &cSocket::HasPolarityChanged, this, &cSocketProxy::HasPolarityChanged);
        mForwarding[c++] = connect(mOwnSocket, &cSocket::HasSRCChanged, this, &cSocketProxy::HasSRCChanged);
        mForwarding[c++] = connect(mOwnSocket, &cSocket::HasSRCBypassChanged, this, &cSocketProxy::HasSRCBypassChanged);
        mForwarding[c++] = connect(mOwnSocket, &cSocket::ExistsChanged, this, &cSocketProxy::ExistsChanged);
    }
    EmitState();
    TellChannelOfInput(socket);
}

void cSocketProxy::EmitState()
{
    Q_EMIT SocketAudioChanged();
    Q_EMIT AssignedChanged(Assigned());
    Q_EMIT AssignmentsDescriptionChanged(mAssignmentsDescription);
    Q_EMIT PolarityChanged(Polarity());
    Q_EMIT PhantomPowerChanged(PhantomPower());
    Q_EMIT AssignedInvalidChanged(AssignedInvalid());
    Q_EMIT HasPreampChanged();
    Q_EMIT HasPolarityChanged(HasPolarity());
    Q_EMIT HasSRCChanged(HasSRC());
    Q_EMIT HasSRCBypassChanged(HasSRCBypass());
    Q_EMIT SocketTypeChanged();
    Q_EMIT ExistsChanged(Exists());
    Q_EMIT AuvoStereoLinkChanged(AuvoStereoLink());
    Q_EMIT OtherTypeFittedChanged(OtherTypeFitted());
    Q_EMIT SlotTypeChanged(SlotType());
    Q_EMIT SocketOutOfRangeChanged(SocketOutOfRange());
    Q_EMIT virtualInputActiveChanged();
    Q_EMIT virtualSourceChanged(virtualOutputSource());
    Q_EMIT virtualRecordSendActiveChanged(virtualRecordSendActive());
}

void cSocketProxy::TellChannelOfInput(const cSocket* socket) const
{
    cChannel* channel = socket != nullptr ? socket->GetChannel() : nullptr;
    if (channel == nullptr)
        return;
    Q_EMIT channel->HasInputAssignedChanged(channel->HasInputAssigned());
    Q_EMIT channel->HasVirtualInputAssignedChanged(channel->HasVirtualInputAssigned());
}

void cSocketProxy::RefreshTexts()
{
    // The socket's point names its channel by the surface socket the link reaches now.
    if (mMappedSocket->IsInput()) {
        if (cAudioSendPoint* point = mMappedSocket->GetSendPoint())
            point->UpdateDescription();
    } else if (cAudioReceivePoint* point = mMappedSocket->GetReceivePoint()) {
        point->UpdateDescription();
    }
    UpdateAssignmentsDescription();
}

void cSocketProxy::UpdateAssignmentsDescription()
{
    if (mMappedSocket == nullptr)
        return;
    {
        // The points' patch lists change on the syscall thread as the rack's patch tables arrive.
        cMessagesPollLocker lock;
        mAssignmentsDescription = AssignmentsText(*mMappedSocket);
    }
    Q_EMIT AssignmentsDescriptionChanged(mAssignmentsDescription);
}

QString cSocketProxy::GetSendPointDescription() const
{
    if (!IsSocketLocationValidOnVeloxConnection(mProxyKey.mLocation, mTopology) || !IsOnLink(mTopology))
        return Name();
    const cSocket* socket = cSocket::IsLocationReal(mProxyKey.mLocation) ? mOwnSocket : mMappedSocket;
    const cAudioSendPoint* point = socket != nullptr ? socket->GetSendPoint() : nullptr;
    return point != nullptr ? point->GetDescription() : Name();
}

QString cSocketProxy::GetReceivePointDescription() const
{
    if (!IsSocketLocationValidOnVeloxConnection(mProxyKey.mLocation, mTopology) || !IsOnLink(mTopology))
        return Name();
    const cSocket* socket = cSocket::IsLocationReal(mProxyKey.mLocation) ? mOwnSocket : mMappedSocket;
    const cAudioReceivePoint* point = socket != nullptr ? socket->GetReceivePoint() : nullptr;
    return point != nullptr ? point->GetDescription() : Name();
}

void cSocketProxy::AddSetOutputSourceTask(cAudioSendPoint* source,
                                          QList<cAudioSendReceivePointManager::sASRPMTask>& tasks) const
{
    if (mMappedSocket != nullptr)
        tasks.append(mMappedSocket->CreateSetOutputSourceTask(source));
}

QString cSocketProxy::GetConsistentUniqueName() const
{
    return mMappedSocket != nullptr ? mMappedSocket->GetName() : QString();
}

bool cSocketProxy::IsConsistent() const
{
    if (mMappedSocket == nullptr)
        return true;
    return mMappedSocket->IsInput() == (mRealKey.mDirection == cSocket::Input)
           && mMappedSocket->GetLocation() == mRealKey.mLocation && mMappedSocket->GetSocketIndex() == mRealKey.mNumber;
}

QString cSocketProxy::Name() const
{
    return mOwnSocket != nullptr ? mOwnSocket->GetName() : QString();
}

bool cSocketProxy::Assigned() const
{
    return mMappedSocket != nullptr && mMappedSocket->Assigned();
}

bool cSocketProxy::AssignedInvalid() const
{
    return mMappedSocket != nullptr && mMappedSocket->IsAssignedInvalid();
}

bool cSocketProxy::IsInput() const
{
    return mMappedSocket != nullptr && mMappedSocket->IsInput();
}

cSocket::eSocketType cSocketProxy::SocketType() const
{
    return mOwnSocket != nullptr ? mOwnSocket->GetSocketType() : cSocket::SOCKET_XLR;
}

bool cSocketProxy::Polarity() const
{
    return mOwnSocket != nullptr && mOwnSocket->Polarity();
}

bool cSocketProxy::PhantomPower() const
{
    return mOwnSocket != nullptr && mOwnSocket->PhantomPower();
}

bool cSocketProxy::HasPreamp() const
{
    if (mMappedSocket == nullptr || mOwnSocket == nullptr)
        return false;
    if (!mOwnSocket->Exists() || mOwnSocket->GetSocketType() != cSocket::SOCKET_XLR || !mOwnSocket->IsInput())
        return false;
    if (mProxyKey.mLocation == cSocket::LOC_KORVO_LOCAL)
        return mProxyKey.mNumber < kKorvoLocalPreamps;
    if (mProxyKey.mLocation == cSocket::LOC_SURFACE_LOCAL)
        return mProxyKey.mNumber < kSurfaceLocalPreamps;
    return IsQSnakeSocket();
}

bool cSocketProxy::HasPolarity() const
{
    return mOwnSocket != nullptr && mOwnSocket->HasPolarity();
}

bool cSocketProxy::HasSRC() const
{
    return mOwnSocket != nullptr && mOwnSocket->Exists() && mOwnSocket->GetSocketType() == cSocket::SOCKET_AES
           && !mOwnSocket->IsInput();
}

bool cSocketProxy::HasSRCBypass() const
{
    return mOwnSocket != nullptr && mOwnSocket->Exists() && mOwnSocket->GetSocketType() == cSocket::SOCKET_AES
           && mOwnSocket->IsInput();
}

bool cSocketProxy::IsSurfaceDigitalOut() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsSurfaceDigitalOut();
}

bool cSocketProxy::HasSafe() const
{
    if (mOwnSocket == nullptr)
        return false;
    if (mOwnSocket->CouldHavePreamp())
        return true;
    return mOwnSocket->IsQSnakeSocket() && mOwnSocket->IsInput();
}

bool cSocketProxy::Exists() const
{
    return mOwnSocket != nullptr && mOwnSocket->Exists();
}

bool cSocketProxy::OtherTypeFitted() const
{
    return mMappedSocket != nullptr && mMappedSocket->OtherTypeFitted();
}

cSocket::eQSnakeSlotType cSocketProxy::SlotType() const
{
    return mMappedSocket != nullptr ? mMappedSocket->GetSlotType() : cSocket::QSnakeEmptySlot;
}

bool cSocketProxy::IsKorvoLocalSocket() const
{
    return mMappedSocket != nullptr && mMappedSocket->GetLocation() == cSocket::LOC_KORVO_LOCAL;
}

bool cSocketProxy::IsSurfaceLocalAnalogueSocket() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsSurfaceLocalAnalogueSocket();
}

bool cSocketProxy::IsSurfaceLocalDigitalSocket() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsSurfaceLocalDigitalSocket();
}

bool cSocketProxy::IsIOPortSocket() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsIOPortSocket();
}

// The own socket stands at the proxy's location, so its answer is the location's rule with the
// card of the location's port.
bool cSocketProxy::IsQSnakeSocket() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsQSnakeSocket();
}

bool cSocketProxy::SocketOutOfRange() const
{
    return mOwnSocket != nullptr && mOwnSocket->IsSocketOutOfRange();
}

bool cSocketProxy::AuvoStereoLink() const
{
    return mMappedSocket != nullptr && mMappedSocket->AuvoStereoLink();
}

bool cSocketProxy::virtualInputActive() const
{
    return mMappedSocket != nullptr && mMappedSocket->virtualInputActive();
}

QString cSocketProxy::virtualSource() const
{
    return mMappedSocket != nullptr ? mMappedSocket->VirtualAssignmentDescription() : QString();
}

QString cSocketProxy::virtualOutputSource() const
{
    return mMappedSocket != nullptr ? mMappedSocket->VirtualOutputSource() : QString();
}

bool cSocketProxy::virtualRecordSendActive() const
{
    return mMappedSocket != nullptr && mMappedSocket->IsVirtualRecordSendActive();
}

void cSocketProxy::SetSocketType(cSocket::eSocketType type)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->SetSocketType(type);
}

void cSocketProxy::setPolarity(bool polarity)
{
    if (mOwnSocket != nullptr)
        mOwnSocket->setPolarity(polarity);
}

void cSocketProxy::setPhantomPower(bool phantomPower)
{
    if (mOwnSocket != nullptr)
        mOwnSocket->setPhantomPower(phantomPower);
}

void cSocketProxy::setExists(bool exists)
{
    if (mOwnSocket != nullptr)
        mOwnSocket->setExists(exists);
}

void cSocketProxy::setOtherTypeFitted(bool otherTypeFitted)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->setOtherTypeFitted(otherTypeFitted);
}

void cSocketProxy::setSlotType(cSocket::eQSnakeSlotType slotType)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->setSlotType(slotType);
}

void cSocketProxy::setSocketOutOfRange(bool outOfRange)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->setSocketOutOfRange(outOfRange);
}

void cSocketProxy::setAuvoStereoLink(bool link)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->setAuvoStereoLink(link);
}

void cSocketProxy::setVirtualRecordSendActive(bool active)
{
    if (mMappedSocket != nullptr)
        mMappedSocket->setVirtualRecordSendActive(active);
}

#include "moc_SocketProxy.cpp"
