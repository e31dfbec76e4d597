// Starting an attempt, finding out what answers at the address, and identifying the live
// surface and rack.
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>

void cRemoteConnectionManager::ConnectToUnit(const std::string& unitName, const std::string& hostAddress,
                                             bool localIsMaster, eConnectionType connectionType)
{
    if (GetCurrentStateName() != QLatin1String("Unconnected")) {
        DebugErrTrace(TRACE_HERE, "Connection attempt while not unconnected ignored");
        return;
    }
    ++mAttempt;
    if (mServices != nullptr)
        mServices->KeepLocalAdministratorPassword();
    CreateLocalBusyAssignments(255);
    SetConnectionFailureReason(QString());
    mUnitName = unitName;
    mLocalIsMaster = localIsMaster;
    mConnectionType = connectionType;
    mStageBoxHostRetries = kRackHostRetries;
    if (connectionType == CT_STAGEBOX_ONLY) {
        mSurfaceHost.clear();
        mStageBoxHost = hostAddress;
    } else {
        mSurfaceHost = hostAddress;
        mStageBoxHost.clear();
    }
    // Removing the local busy link may keep the builder busy a moment; the attempt starts once
    // it is idle, from the event loop rather than by sleeping.
    WhenBuilderIdle([this] {
        if (cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener())
            listener->SelectChannel(sChannelStripKey());
        Q_EMIT StartConnectToUnitSignal();
    });
}

bool cRemoteConnectionManager::GetLiveRackIdentity(QString& unitName, QString& ipAddress) const
{
    if (mStageBoxDiscoveryObject == nullptr)
        return false;
    // The syscall thread stores what the rack reports under this lock.
    cMessagesPollLocker lock;
    unitName = QString::fromLatin1(mStageBoxDiscoveryObject->GetUnitName());
    ipAddress = QString::fromLatin1(mStageBoxDiscoveryObject->GetNetworkSettings().mIPAddress);
    return true;
}

bool cRemoteConnectionManager::IsAddressOfThisComputer(const std::string& host) const
{
    const QString text = QString::fromStdString(host);
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost)
            && address.toString() == text)
            return true;
    }
    return false;
}

void cRemoteConnectionManager::ConnectToHost()
{
    SetConnectionState(CONNECTION_STATE_CONNECTING);
    switch (mConnectionType) {
    case CT_STAGEBOX_ONLY:
        Q_EMIT StageBoxOnlyConnectionSignal();
        return;
    case CT_SURFACE_AND_STAGEBOX:
        Q_EMIT SurfaceAndStageBoxConnectionSignal();
        return;
    case CT_UNKNOWN:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown connection type");
        return;
    }
    if (IsAddressOfThisComputer(mSurfaceHost)) {
        SetConnectionFailureReason(QStringLiteral("Vantor cannot connect to itself"));
        Q_EMIT ConnectionAttemptFailedSignal();
        return;
    }
    mPingSocket = new QTcpSocket(this);
    connect(mPingSocket, &QTcpSocket::connected, this, &cRemoteConnectionManager::TcpPingConnected);
    connect(mPingSocket, &QTcpSocket::disconnected, this, &cRemoteConnectionManager::TcpPingDisconnected);
    mPingSocket->connectToHost(QString::fromStdString(mSurfaceHost), kPingPort);
    const unsigned attempt = mAttempt.load();
    QTimer::singleShot(kPingTimeoutMs, Qt::PreciseTimer, this, [this, attempt] { AbortTcpPing(attempt); });
}

void cRemoteConnectionManager::TcpPingConnected()
{
    if (mPingSocket == nullptr)
        return;
    // An orderly goodbye, so the live unit does not count a lost connection.
    mPingSocket->write(cConnectionBaseQt::GetByeMessage());
    mPingSocket->disconnectFromHost();
}

void cRemoteConnectionManager::TcpPingDisconnected()
{
    if (mPingSocket == nullptr)
        return;
    mPingSocket->deleteLater();
    mPingSocket = nullptr;
    Q_EMIT UnknownConnectionSignal();
}

void cRemoteConnectionManager::AbortTcpPing(unsigned attempt)
{
    if (attempt != mAttempt.load() || mPingSocket == nullptr)
        return;
    mPingSocket->disconnect(this);
    mPingSocket->deleteLater();
    mPingSocket = nullptr;
    mSurfaceHost.clear();
    mStageBoxHost.clear();
    SetConnectionFailureReason(QStringLiteral("Failed to discover remote unit"));
    Q_EMIT ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::ConnectToSurface()
{
    cMessagesPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = new cSurfaceDiscoveryObject(kRemoteSurfaceDiscoveryName, mSurfaceHost.c_str(), this,
                                                          kSurfaceDiscoveryAttempts);
}

void cRemoteConnectionManager::ConnectToStageBox()
{
    cMessagesPollLocker lock;
    if (mStageBoxDiscoveryObject != nullptr) {
        DebugErrTrace(TRACE_HERE, "Object should be null");
        delete mStageBoxDiscoveryObject;
    }
    mStageBoxDiscoveryObject = new cStageBoxDiscoveryObject(kRemoteStageBoxDiscoveryName, mStageBoxHost.c_str(), this,
                                                            true, kStageBoxDiscoveryAttempts);
}

void cRemoteConnectionManager::SwitchSurfaceAddressToStageBox()
{
    // Nothing answered as a surface at the typed address: it is taken for a rack.
    mStageBoxHost = mSurfaceHost;
    mSurfaceHost.clear();
    mConnectionType = CT_STAGEBOX_ONLY;
}

void cRemoteConnectionManager::ConnectToStageBoxAfterSurface()
{
    mConnectionType = CT_SURFACE_AND_STAGEBOX;
    std::string stageBoxHost;
    bool named = false;
    {
        cMessagesPollLocker lock;
        if (mSurfaceDiscoveryObject == nullptr)
            return; // the attempt was abandoned
        if (mSurfaceDiscoveryObject->IsStageBoxHostNameReceived())
            stageBoxHost = mSurfaceDiscoveryObject->GetStageBoxHostName();
    }
    // A surface set up with no rack answers with an empty name, which names nothing to connect to.
    named = !stageBoxHost.empty();
    if (named) {
        mStageBoxHostRetries = kRackHostRetries;
        // A surface whose rack is inside it names the loopback address.
        mStageBoxHost = stageBoxHost == "127.0.0.1" ? mSurfaceHost : stageBoxHost;
        ConnectToStageBox();
        return;
    }
    if (mStageBoxHostRetries > 0) {
        --mStageBoxHostRetries;
        AfterDelay(kRetryIntervalMs, [this] {
            if (GetCurrentStateName() == QLatin1String("ConnectToStageBox"))
                ConnectToStageBoxAfterSurface();
        });
        return;
    }
    mStageBoxHostRetries = kRackHostRetries;
    SetConnectionFailureReason(QStringLiteral("Failed to obtain Korvo hostname from Surface"));
    Q_EMIT ConnectionAttemptFailedSignal();
}

// The discovery objects report on the syscall thread; what they found is read on the main
// thread, under the messages-poll lock, for the attempt they were made for.
void cRemoteConnectionManager::CheckLiveUnit(bool surface, const char* hardwareFailure, const char* isEditor,
                                             void (cRemoteConnectionManager::*complete)())
{
    ReportOnMainThread([this, surface, hardwareFailure, isEditor, complete] {
        bool failed = false;
        bool editor = false;
        {
            cMessagesPollLocker lock;
            const cDiscoveryObjectBase* found = surface ? static_cast<const cDiscoveryObjectBase*>(mSurfaceDiscoveryObject)
                                                        : mStageBoxDiscoveryObject;
            if (found == nullptr)
                return;
            failed = found->GetBootStatus() != HARDWARE_OKAY;
            editor = std::strcmp(found->GetUnitName(), kEditorUnitName) == 0;
        }
        if (failed)
            FailAttempt(QString::fromLatin1(hardwareFailure));
        else if (editor)
            FailAttempt(QString::fromLatin1(isEditor));
        else
            (this->*complete)();
    });
}

void cRemoteConnectionManager::SurfaceInitialEnquiryComplete()
{
    CheckLiveUnit(true, "Surface hardware failure",
                  "Cannot connect to another Vantor", &cRemoteConnectionManager::SurfaceAnswered);
}

void cRemoteConnectionManager::SurfaceAnswered()
{
    // How a typed address that answered as a surface becomes a surface connection.
    mConnectionType = CT_SURFACE_AND_STAGEBOX;
    Q_EMIT SurfaceConnectionCompleteSignal();
}

void cRemoteConnectionManager::StageBoxInitialEnquiryComplete()
{
    CheckLiveUnit(false, "Korvo hardware failure",
                  "Cannot connect to a Surface which\nis connected to a Vantor",
                  &cRemoteConnectionManager::StageBoxConnectionCompleteSignal);
}

// Queues a report of a discovery object to the main thread, where it moves the machine, for the
// attempt it was made in.
void cRemoteConnectionManager::ReportOnMainThread(std::function<void()> report)
{
    {
        std::lock_guard<std::mutex> lock(mReportsMutex);
        mReports.emplace_back(mAttempt.load(), std::move(report));
    }
    Q_EMIT ReportsWaiting();
}

void cRemoteConnectionManager::DeliverReports()
{
    std::deque<std::pair<unsigned, std::function<void()>>> reports;
    {
        std::lock_guard<std::mutex> lock(mReportsMutex);
        reports.swap(mReports);
    }
    // A report may start a new attempt: the ones after it belong to the old one.
    for (const auto& report : reports) {
        if (report.first == mAttempt.load())
            report.second();
    }
}

void cRemoteConnectionManager::SurfaceConnectionTimeout()
{
    ReportOnMainThread([this] { Q_EMIT SurfaceConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::SurfaceUnitTypeInvalid()
{
    ReportOnMainThread([this] {
        SetConnectionFailureReason(QStringLiteral("Surface unit type invalid"));
        Q_EMIT SurfaceUnitTypeInvalidSignal();
    });
}

void cRemoteConnectionManager::SurfaceVersionMissmatch()
{
    ReportOnMainThread([this] {
        SetConnectionFailureReason(QStringLiteral("Surface version mismatch"));
        Q_EMIT SurfaceVersionMismatchSignal();
    });
}

void cRemoteConnectionManager::StageBoxConnectionTimeout()
{
    ReportOnMainThread([this] { Q_EMIT StageBoxConnectionTimeoutSignal(); });
}

void cRemoteConnectionManager::StageBoxVersionMissmatch()
{
    ReportOnMainThread([this] {
        SetConnectionFailureReason(QStringLiteral("Korvo version mismatch"));
        Q_EMIT StageBoxVersionMismatchSignal();
    });
}

void cRemoteConnectionManager::StageBoxUnitTypeInvalid()
{
    ReportOnMainThread([this] {
        SetConnectionFailureReason(QStringLiteral("Korvo unit type invalid"));
        Q_EMIT StageBoxUnitTypeInvalidSignal();
    });
}
