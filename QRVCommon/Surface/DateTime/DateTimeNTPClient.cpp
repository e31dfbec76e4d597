#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/Surface/DateTime/SNTPPacket.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QRandomGenerator>

namespace {

constexpr int kMaximumHostPrefix = 16;

bool IsUnsetRackYear(int year)
{
    return year == 1970 || year == 2015;
}

} // namespace

cDateTimeNTPClient::cDateTimeNTPClient(const char* name, const char* peerPrefix, bool setRackClock)
    : QObject(nullptr)
    , cSeekObject(name, 1, false, 0)
    , mSyncTimer(new QTimer(this))
    , mSetRackClock(setRackClock)
{
    const std::string prefix = peerPrefix != nullptr ? peerPrefix : "";
    CreateQHostAddress(prefix.c_str());
    ConnectSignals();
    CreateAssignments((prefix + kDateTimeManagerName).c_str());
    SeekObject((prefix + kDateTimeManagerName).c_str());
    SyncTime();
}

cDateTimeNTPClient::~cDateTimeNTPClient()
{
    Unregister();
}

void cDateTimeNTPClient::CreateQHostAddress(const char* peerPrefix)
{
    std::string hostName(peerPrefix, strnlen(peerPrefix, kMaximumHostPrefix));
    hostName = hostName.substr(0, hostName.find('/'));
    cNetworkConnection* connections = cNetworkConnection::Instance();
    mServerAddress = connections != nullptr ? connections->GetRemoteAddressFromHostName(hostName) : QHostAddress();
}

void cDateTimeNTPClient::ConnectSignals()
{
    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer,
            Qt::UniqueConnection);
    connect(&mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved, Qt::UniqueConnection);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired, Qt::UniqueConnection);
}

void cDateTimeNTPClient::CreateAssignments(const char* path)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr || path == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the date-time manager", GetName());
        return;
    }
    // A change of the time is the date-time manager's to tell.
    FollowLinkedSources(kDateTimeChangedParameter);
    sParameterLinkingCommand command;
    command.mSourceParam = kDateTimeChangedParameter;
    command.mDestParam = kDateTimeChangedParameter;
    command.SetSourcePath(path);
    command.SetDestinationPath(GetName());
    builder->AddLinkCommandToList(command, false);
}

void cDateTimeNTPClient::SyncTime()
{
    if (mServerAddress.isNull())
        return;
    mRequestNonce = QRandomGenerator::global()->generate64();
    const SNTPPacket::tPacket request = SNTPPacket::CreateRequest(mRequestNonce);
    if (mSocket.writeDatagram(reinterpret_cast<const char*>(request.data()), request.size(), mServerAddress,
                              SNTPPacket::kServerPort) != qint64(request.size()))
        DebugErrTrace(TRACE_HERE, "%s: SNTP request not sent: %s", GetName(),
                      mSocket.errorString().toLocal8Bit().constData());
}

void cDateTimeNTPClient::SetHostAddress(const QHostAddress& address)
{
    mServerAddress = address;
    mOffsetMs.store(0);
    SyncTime();
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    // What a time server sends, or anyone else on the network.
    const cOutsideInputTraceScope outsideInput;
    while (mSocket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket.receiveDatagram(SNTPPacket::kLength + 1);
        const QByteArray data = datagram.data();
        if (!mServerAddress.isEqual(datagram.senderAddress(), QHostAddress::TolerantConversion) ||
            datagram.senderPort() != SNTPPacket::kServerPort) {
            DebugErrTrace(TRACE_HERE, "%s: SNTP reply from %s:%d ignored, not the server asked", GetName(),
                          datagram.senderAddress().toString().toLocal8Bit().constData(), datagram.senderPort());
            continue;
        }
        TakeReply(reinterpret_cast<const UBYTE*>(data.constData()), data.size());
    }
}

void cDateTimeNTPClient::TakeReply(const UBYTE* reply, int length)
{
    if (const char* reason = SNTPPacket::RejectReason(reply, length, mRequestNonce)) {
        DebugErrTrace(TRACE_HERE, "%s: SNTP reply ignored, %s", GetName(), reason);
        return;
    }
    const qint64 serverMs = SNTPPacket::TransmitTimeMs(reply);
    const QDateTime now = QDateTime::currentDateTime();
    if (IsUnsetRackYear(QDateTime::fromMSecsSinceEpoch(serverMs, Qt::UTC).date().year()) &&
        now.date().year() >= 2016) {
        DebugDiagnosticTrace(TRACE_HERE, "Clock Skew Detected, Resetting Korvo Date/Time");
        if (mSetRackClock)
            SetDateTime(ULONG(now.toSecsSinceEpoch()));
        mOffsetMs.store(0);
        mFirstReply = false;
        return;
    }
    if (mSetRackClock && mFirstReply) {
        mOffsetMs.store(0);
        mFirstReply = false;
    } else {
        // The rack's clock runs on local wall-clock time: its stamp is read without a zone.
        mOffsetMs.store(serverMs - now.toMSecsSinceEpoch() - qint64(now.offsetFromUtc()) * 1000);
    }
    Q_EMIT TimeUpdated();
}

QDateTime cDateTimeNTPClient::GetDateTime()
{
    return QDateTime::currentDateTime().addMSecs(mOffsetMs.load());
}

void cDateTimeNTPClient::SetDateTime(ULONG secondsSince1970)
{
    if (!mFound.load())
        return;
    cKVNetMessage message(4);
    message.SetDataBufferULONG(secondsSince1970, 0);
    message.mConnectionId = mFoundConnectionId.load();
    message.mDestination = mFoundHandle.load();
    message.mSource = GetHandle();
    message.mMethod = kSetDateTimeMethod;
    SyscallSendMessage(message);
}

void cDateTimeNTPClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        return;
    mFoundConnectionId.store(connectionId);
    mFoundHandle.store(handle);
    mFound.store(true);
    Q_EMIT StartSyncTimerSignal();
}

void cDateTimeNTPClient::StartSyncTimer()
{
    mSyncTimer->start(kSyncPeriodMs);
}

void cDateTimeNTPClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == kDateTimeChangedParameter) {
        // The syscall thread: the socket belongs to the main thread.
        QMetaObject::invokeMethod(this, &cDateTimeNTPClient::SyncTime, Qt::QueuedConnection);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

#include "moc_DateTimeNTPClient.cpp"
