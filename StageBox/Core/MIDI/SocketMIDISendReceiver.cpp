#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MIDIManager.h"
#include "StageBox/Core/MIDI/SocketMIDIBuffers.h"

#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>

sMIDIConnectionObjects::sMIDIConnectionObjects() = default;
sMIDIConnectionObjects::sMIDIConnectionObjects(sMIDIConnectionObjects&&) noexcept = default;
sMIDIConnectionObjects& sMIDIConnectionObjects::operator=(sMIDIConnectionObjects&&) noexcept = default;

// The net object reads and writes the buffers until it is gone.
sMIDIConnectionObjects::~sMIDIConnectionObjects()
{
    mMIDIManager.reset();
    mBuffers.reset();
}

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slot, QObject* parent)
    : QObject(parent)
    , mSocketDescriptor(socketDescriptor)
    , mSlot(slot)
    , mSocket(new QTcpSocket(this))
{
    if (!mSocket->setSocketDescriptor(socketDescriptor))
        mFinished = true;
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    EnableKeepAlive();
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);

    char name[32];
    std::snprintf(name, sizeof(name), "TCP MIDI Manager %02d", int(slot));
    mObjects.mBuffers = std::make_unique<cSocketMIDIBuffers>(this);
    {
        const cMessagesPollLocker lock;
        mObjects.mMIDIManager = std::make_unique<cMIDIManager>(name, mObjects.mBuffers.get());
    }
    if (mFinished)
        mObjects.mMIDIManager->Stop();
    LinkToMIDIManager(name);
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    QObject::disconnect(mSocket, nullptr, this, nullptr);
    if (mObjects.mBuffers)
        mObjects.mBuffers->DetachSocketSide();
    if (mObjects.mMIDIManager) {
        const cMessagesPollLocker lock;
        mObjects.mMIDIManager.reset();
    }
}

void cSocketMIDISendReceiver::EnableKeepAlive()
{
    mSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const int descriptor = int(mSocketDescriptor);
    const int idle = kKeepAliveIdleSeconds;
    const int interval = kKeepAliveIntervalSeconds;
    const int probes = kKeepAliveProbes;
    bool set = setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof(interval)) == 0 &&
               setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof(probes)) == 0;
#if defined(TCP_KEEPIDLE)
    set = set && setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle)) == 0;
#elif defined(TCP_KEEPALIVE)
    set = set && setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPALIVE, &idle, sizeof(idle)) == 0;
#endif
    if (!set && !mFinished)
        DebugErrTrace(TRACE_HERE, "TCP MIDI connection %d: keep-alive times not set", int(mSlot));
}

void cSocketMIDISendReceiver::LinkToMIDIManager(const char* name)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s cannot be linked to the %s without a system builder", name, kMIDIManagerName);
        return;
    }
    for (UWORD parameter : {cMIDIManager::kOffNodeMIDIParameter, cMIDIManager::kOffNodeMIDIParameter2}) {
        sParameterLinkingCommand command;
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        command.SetSourcePath(kMIDIManagerName);
        command.SetDestinationPath(name);
        builder->AddLinkCommandToList(command, true);
    }
}

cMIDIManager* cSocketMIDISendReceiver::GetMIDIManager() const
{
    return mObjects.mMIDIManager.get();
}

void cSocketMIDISendReceiver::Disconnect()
{
    mFinished = true;
    if (mObjects.mMIDIManager)
        mObjects.mMIDIManager->Stop();
}

void cSocketMIDISendReceiver::Close(const char* reason)
{
    DebugErrTrace(TRACE_HERE, "TCP MIDI connection %d closed: %s", int(mSlot), reason);
    Disconnect();
    mSocket->abort();
}

sMIDIConnectionObjects cSocketMIDISendReceiver::Release()
{
    Disconnect();
    if (mObjects.mBuffers)
        mObjects.mBuffers->DetachSocketSide();
    return std::move(mObjects);
}

bool cSocketMIDISendReceiver::GetFinished()
{
    if (mFinished)
        return true;
    // A client that has left may not have been noticed yet by the event loop: a look at the
    // socket that does not wait takes in its end, and whatever it sent before. Writing zero bytes
    // to find out cannot tell, as such a write never fails, and the slot would stay taken.
    if (mSocket->state() == QAbstractSocket::ConnectedState)
        mSocket->waitForReadyRead(0);
    return mFinished || mSocket->state() != QAbstractSocket::ConnectedState;
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished || !mObjects.mBuffers)
        return;
    if (mSocket->bytesAvailable() < 0) {
        Disconnect();
        return;
    }
    const QByteArray bytes = mSocket->readAll();
    if (bytes.isEmpty())
        return;
    if (!mObjects.mBuffers->AddReceived(bytes))
        Close("the client sends faster than MIDI is taken");
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    if (!mObjects.mBuffers)
        return;
    bool overflow = false;
    const QByteArray bytes = mObjects.mBuffers->TakeToSend(overflow);
    if (mFinished)
        return;
    if (overflow) {
        Close("MIDI for the client piled up");
        return;
    }
    if (bytes.isEmpty())
        return;
    // The socket keeps what it cannot write at once and writes it from the event loop; a client
    // that leaves it there is not reading.
    if (mSocket->write(bytes) != bytes.size() || mSocket->bytesToWrite() > cSocketMIDIBuffers::kMaximumSendBuffer)
        Close("the client does not read");
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Disconnect();
}

#include "moc_SocketMIDISendReceiver.cpp"
