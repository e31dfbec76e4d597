#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MIDIManager.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slot, QObject* parent)
    : QObject(parent)
    , mSocketDescriptor(socketDescriptor)
    , mSlot(slot)
    , mSocket(new QTcpSocket(this))
{
    if (!mSocket->setSocketDescriptor(socketDescriptor))
        mFinished = true;
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);

    char name[32];
    std::snprintf(name, sizeof(name), "TCP MIDI Manager %02d", int(slot));
    {
        const cMessagesPollLocker lock;
        mMIDIManager = std::make_unique<cMIDIManager>(name, this);
    }
    if (mFinished)
        mMIDIManager->Stop();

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

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    const cMessagesPollLocker lock;
    mMIDIManager.reset();
}

void cSocketMIDISendReceiver::Disconnect()
{
    mFinished = true;
    if (mMIDIManager)
        mMIDIManager->Stop();
}

void cSocketMIDISendReceiver::Close(const char* reason)
{
    DebugErrTrace(TRACE_HERE, "TCP MIDI connection %d closed: %s", int(mSlot), reason);
    Disconnect();
    mSocket->abort();
}

bool cSocketMIDISendReceiver::GetFinished()
{
    if (mFinished)
        return true;
    // A client that has left may not have been noticed yet by the event loop: a look at the
    // socket that does not wait takes in its end, and whatever it sent before.
    if (mSocket->state() == QAbstractSocket::ConnectedState)
        mSocket->waitForReadyRead(0);
    return mFinished || mSocket->state() != QAbstractSocket::ConnectedState;
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished)
        return;
    if (mSocket->bytesAvailable() < 0) {
        Disconnect();
        return;
    }
    const QByteArray bytes = mSocket->readAll();
    bool tooMuch = false;
    {
        QMutexLocker lock(&mReceiveMutex);
        if (mReceiveBuffer.size() + bytes.size() > kMaximumReceiveBuffer)
            tooMuch = true;
        else
            mReceiveBuffer.append(bytes);
        mReceiveDataWaiting = !mReceiveBuffer.isEmpty();
    }
    if (tooMuch)
        Close("the client sends faster than MIDI is taken");
}

UWORD cSocketMIDISendReceiver::GetData(UBYTE* buffer, UWORD capacity)
{
    if (!mReceiveDataWaiting || buffer == nullptr)
        return 0;
    QMutexLocker lock(&mReceiveMutex);
    const int count = mReceiveBuffer.size() < int(capacity) ? mReceiveBuffer.size() : int(capacity);
    std::memcpy(buffer, mReceiveBuffer.constData(), size_t(count));
    mReceiveBuffer.remove(0, count);
    mReceiveDataWaiting = !mReceiveBuffer.isEmpty();
    return UWORD(count);
}

void cSocketMIDISendReceiver::SendData(const UBYTE* bytes, UWORD count)
{
    if (bytes == nullptr || count == 0 || mFinished)
        return;
    {
        QMutexLocker lock(&mSendMutex);
        if (mSendBuffer.size() + int(count) > kMaximumSendBacklog) {
            mSendOverflow = true;
        } else {
            mSendBuffer.append(reinterpret_cast<const char*>(bytes), count);
        }
    }
    Q_EMIT MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    QByteArray bytes;
    bool overflow = false;
    {
        QMutexLocker lock(&mSendMutex);
        bytes.swap(mSendBuffer);
        overflow = mSendOverflow;
        mSendOverflow = false;
    }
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
    if (mSocket->write(bytes) != bytes.size() || mSocket->bytesToWrite() > kMaximumSendBacklog)
        Close("the client does not read");
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Disconnect();
}
