#pragma once

#include "KVNet/Core/NetObject.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <atomic>

// One unit's entry of the rack's busy report.
struct sSystemBusyState
{
    UBYTE mConnectionId = 0;
    bool mBusy = false;
    // The byte the unit's system builder sends with its busy state.
    ULONG mDeviceCode = 0;
};

// The touch screen's end of the rack's "System Busy Status Manager": keeps the last busy report
// and turns it into one debounced busy flag for the user interface, and lets the user interface
// declare the system busy for a while.
//
// Reports arrive on the syscall thread, which only stores them and emits signals; the shown
// state and the exit timer change only on the GUI thread, through the client's own signals.
class cSystemBusyStatusClient : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool SystemBusy READ GetSystemBusy WRITE SetSystemBusy NOTIFY SystemBusyChanged)

public:
    static constexpr const char* kObjectName = "TouchScreen Busy Status Client";
    static constexpr const char* kManagerName = "System Busy Status Manager";
    static constexpr UWORD kBusyReport = PARAMETER_BASE + 0;
    static constexpr UWORD kManualBusy = PARAMETER_BASE + 1;
    // The manager's ticks of 20 ms the system stays busy at least after SetSystemBusy: 3 s.
    static constexpr UWORD kManualBusyTicks = 150;
    static constexpr int kReportedExitDelayMs = 1000;
    static constexpr int kInternalExitDelayMs = 1000;
    static constexpr int kManualExitDelayMs = 5000;

    explicit cSystemBusyStatusClient(QObject* parent = nullptr);
    ~cSystemBusyStatusClient() override;

    // Links the manager of the rack with that host name.
    void CreateAssignments(const char* rackHostName);

    bool GetSystemBusy() const { return mSystemBusy; }
    bool GetReportedBusy() const { return mReportedBusy.load(); }
    // The entries of the last report; read on the GUI thread after SystemBusyStatesUpdated.
    QList<sSystemBusyState> GetBusyStates() const { return mBusyStates; }

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // Shows the system busy at once and asks the manager to stay busy for a while; the
    // argument only sets what is shown here, the manager is asked either way.
    void SetSystemBusy(bool SystemBusy);
    void PrivateSetSystemBusy(bool SystemBusy, bool Internal);
    void ExitBusyTimeout();
    void StopExitBusyTimer();
    void StartExitBusyTimer();

Q_SIGNALS:
    void SystemBusyChanged(bool SystemBusy);
    void SystemBusyStatesUpdated();
    void ManualEnterBusy();
    // Connected to the client's own slots, so that the timer is touched on the GUI thread only.
    void StopTimer();
    void StartTimer();
    void SetBusy(bool SystemBusy, bool Internal);

private:
    void ReceiveBusyReport(const cKVNetMessage& message);

    QList<sSystemBusyState> mBusyStates;
    // Written on the syscall thread, read on the GUI thread.
    std::atomic<bool> mReportedBusy{false};
    // Written on the GUI thread, read on the syscall thread when a report arrives.
    std::atomic<bool> mSystemBusy{false};
    QTimer mExitBusyTimer;
};
