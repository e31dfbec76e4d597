#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class cEventLoggerController;
class cMultiUnitFinder;
class cRemoteConnectionManager;
class cRemoteConnectionManagerControl;
class cRemoteConnectionServicesAdapter;
class cShowRecallActivationManager;
class cSystemBusyStatusManager;
class QCoreApplication;
class QWidget;

// Owns the editor's main window and runs the program in passes. A pass builds the messaging
// system and both sides of the console in this process (through the application object), runs
// the Qt event loop and tears it all down when the loop ends; a restart request makes it start
// the next pass at once, anything else ends the program. Across passes live the main window, the
// remote connection manager, the unit finder, the event logger controller and the screen scaling.
class cApplicationLauncher : public QObject
{
    Q_OBJECT

public:
    // The nine find strings the unit finder broadcasts, in order.
    static const char* const kFindStrings[9];

    explicit cApplicationLauncher(QObject* parent = nullptr);
    // Saves the main window's geometry.
    ~cApplicationLauncher() override;

    // The pass loop; the result of the last event loop.
    int exec(QCoreApplication* application);
    // The pass loop in three calls, for a host that turns the event loop between them: Begin
    // makes what lives across passes and starts the first pass; RunPasses runs the running
    // pass's event loop, and each pass a restart asks for, and returns when a loop ends without
    // one, the pass still up; Finish ends that pass and takes down what Begin made.
    void Begin();
    int RunPasses();
    void Finish();
    // The longest the quick close waits for a copy of the event logs being packed onto a drive
    // and a unit's logs being unpacked: a drive that stops answering held the close for good.
    // Ending the process then loses nothing: a copy is packed under a hidden name, and a unit's
    // logs are fetched again.
    static constexpr std::chrono::milliseconds kLongestArchiveWaitAtExit{5000};

    // In place of Finish, in a process that ends right after it (the program, once no restart is
    // asked for): the pass's ticks and threads stop, what it keeps is written and synced (the
    // settings, the main window's place, the battery-backed memories, a show being stored), a
    // copy of the event logs being packed and a unit's logs being unpacked end, or archiveWait
    // passes, and last the event logger's thread ends, its file synced. Nothing is deleted: the
    // process's end takes back the windows, the views, both sides and their memory far sooner
    // than deleting them one by one. The launcher is then left to the process's end, not deleted.
    void FinishForExit(std::chrono::milliseconds archiveWait = kLongestArchiveWaitAtExit);
    // Keeps the first; a second is refused with "EventLoggerController already set!".
    void SetEventLoggerController(cEventLoggerController* controller);

    // Ends the current pass and starts a new one; without a running loop only the flag is set.
    static void RequestApplicationRestart();
    static bool IsRestartRequested() { return mRestartApplication; }
    // How many restarts were requested in this process.
    static int GetRestartRequestCount() { return mRestartRequests; }

    QWidget* GetMainWindow() const { return mMainWindow; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    bool IsApplicationRunning() const { return mApplicationRunning; }
    // How many passes ran, the first included.
    int GetPassCount() const { return mPasses; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplicationStarted(bool first);
    void SetMainWindowGeometry();
    void SaveMainWindowGeometry();
    // A pass's set-up and teardown, its event loop between them.
    void StartPass(bool first);
    void EndPass();

    static bool mRestartApplication;
    static int mRestartRequests;

    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    std::unique_ptr<cRemoteConnectionServicesAdapter> mConnectionServices;
    std::unique_ptr<cRemoteConnectionManagerControl> mConnectionControl;
    std::unique_ptr<cSystemBusyStatusManager> mBusyStatus;
    std::unique_ptr<cShowRecallActivationManager> mShowRecall;
    bool mPassUp = false;
    std::unique_ptr<cEventLoggerController> mEventLoggerController;
    QWidget* mMainWindow = nullptr;
    // Whether the main window has been mapped once: the first time is traced with the time since
    // the start, as the boot is.
    bool mWindowMapped = false;
    bool mApplicationRunning = false;
    int mPasses = 0;
};
