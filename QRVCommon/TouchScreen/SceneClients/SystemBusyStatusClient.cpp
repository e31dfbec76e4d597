#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

namespace {
constexpr UWORD kManagerBusyReport = PARAMETER_BASE + 1;
constexpr UWORD kManagerManualBusy = PARAMETER_BASE + 2;
constexpr int kReportHeaderLength = 2;
constexpr int kReportEntryLength = 3;
} // namespace

cSystemBusyStatusClient::cSystemBusyStatusClient(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
    , mExitBusyTimer(this)
{
    mExitBusyTimer.setSingleShot(true);
    // A coarse timer may end the shown busy state up to 5% early.
    mExitBusyTimer.setTimerType(Qt::PreciseTimer);
    connect(&mExitBusyTimer, &QTimer::timeout, this, &cSystemBusyStatusClient::ExitBusyTimeout);
    connect(this, &cSystemBusyStatusClient::StopTimer, this, &cSystemBusyStatusClient::StopExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::StartTimer, this, &cSystemBusyStatusClient::StartExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::SetBusy, this, &cSystemBusyStatusClient::PrivateSetSystemBusy);
    // The busy state is the rack manager's: a peer's report would hold the screen busy.
    FollowLinkedSources(kBusyReport);
    FollowLinkedSources(kManualBusy);
}

cSystemBusyStatusClient::~cSystemBusyStatusClient()
{
    Unregister();
}

void cSystemBusyStatusClient::CreateAssignments(const char* rackHostName)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", rackHostName, kManagerName);
    CreateAssignmentsUtility(path, kManagerBusyReport, GetName(), kBusyReport, false, 0, 1);
    CreateAssignmentsUtility(path, kManagerManualBusy, GetName(), kManualBusy, true, 0, 0);
}

void cSystemBusyStatusClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == kBusyReport) {
        ReceiveBusyReport(message);
    } else if (message.mMethod == kManualBusy) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        Q_EMIT SetBusy(message.GetDataBufferUWORD(0) != 0, false);
        Q_EMIT ManualEnterBusy();
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cSystemBusyStatusClient::ReceiveBusyReport(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kReportHeaderLength))
        return;
    const int count = message.GetDataBufferUBYTE(0);
    // A count beyond the message refuses the whole report.
    if (!CheckParameterPayloadLength(*this, message, UWORD(kReportHeaderLength + count * kReportEntryLength)))
        return;

    mBusyStates.clear();
    for (int i = 0; i < count; ++i) {
        const int offset = kReportHeaderLength + i * kReportEntryLength;
        sSystemBusyState state;
        state.mConnectionId = message.GetDataBufferUBYTE(offset);
        state.mBusy = UBYTEToBool(message.GetDataBufferUBYTE(offset + 1));
        state.mDeviceCode = message.GetDataBufferUBYTE(offset + 2);
        mBusyStates.append(state);
    }

    const bool reportedBusy = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (reportedBusy != mReportedBusy) {
        mReportedBusy = reportedBusy;
        if (reportedBusy) {
            if (mSystemBusy)
                Q_EMIT StopTimer();
            else
                Q_EMIT SetBusy(true, true);
        } else {
            if (mSystemBusy)
                Q_EMIT StartTimer();
            else
                Q_EMIT SetBusy(false, true);
        }
    }
    Q_EMIT SystemBusyStatesUpdated();
}

void cSystemBusyStatusClient::PrivateSetSystemBusy(bool SystemBusy, bool Internal)
{
    if (SystemBusy == mSystemBusy) {
        mExitBusyTimer.stop();
        return;
    }
    if (SystemBusy) {
        mSystemBusy = true;
        Q_EMIT SystemBusyChanged(true);
        if (!mReportedBusy)
            mExitBusyTimer.start(Internal ? kInternalExitDelayMs : kManualExitDelayMs);
        return;
    }
    // The system stays busy while the manager reports it.
    if (mReportedBusy)
        return;
    mExitBusyTimer.stop();
    mSystemBusy = false;
    Q_EMIT SystemBusyChanged(false);
}

void cSystemBusyStatusClient::StartExitBusyTimer()
{
    if (mSystemBusy && !mExitBusyTimer.isActive())
        mExitBusyTimer.start(kReportedExitDelayMs);
}

void cSystemBusyStatusClient::StopExitBusyTimer()
{
    mExitBusyTimer.stop();
}

void cSystemBusyStatusClient::ExitBusyTimeout()
{
    mExitBusyTimer.stop();
    if (!mReportedBusy && mSystemBusy) {
        mSystemBusy = false;
        Q_EMIT SystemBusyChanged(false);
    }
}

void cSystemBusyStatusClient::SetSystemBusy(bool SystemBusy)
{
    PrivateSetSystemBusy(SystemBusy, false);
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kManualBusy, 2);
    mMessage.SetDataBufferUWORD(kManualBusyTicks, 0);
    InformOtherObjects(mMessage);
}

#include "moc_SystemBusyStatusClient.cpp"
