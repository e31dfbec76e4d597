#pragma once

#include "KVNet/Core/ActionTickParent.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/RackSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceSettings.h"

#include <QObject>

#include <memory>

class cActionTickDriver;
class cEventLogServer;
class cEventLoggerController;
class cSurface;
class cSurfaceApplicationInterface;
class cSyscallThread;
class cUnixSignalManager;

// The base of the application object: it creates and owns the process's services (the 20 ms
// action-tick driver, the syscall thread and the event log server), may hold the logger
// controller, owns the Unix signal manager, and takes the tick and the expander status callbacks.
// The rack and surface roots are made with it and read their settings from it: it is the
// application as the libraries below the editor see it. Main thread only, but for what the roots
// read through it.
class cApplicationBase : public QObject, public cActionTickParent, public cQSnakeStatusManagerParent
{
    Q_OBJECT

public:
    // The first application base made in the process becomes its current one until it goes.
    cApplicationBase();
    // Deletes, where present and in this order, the tick driver, the syscall thread, the signal
    // manager, the log server and the logger controller.
    ~cApplicationBase() override;

    // The process's application as the touch screen's forms reach it (they sit below the
    // editor), or null while there is none. Any thread.
    static cApplicationBase* Current();

    // The surface model; none here, the application object answers its surface root.
    virtual cSurface* GetSurfaceModel() { return nullptr; }
    virtual void StageboxConnectionCancelRequested() {}
    // Where the rack root keeps its files and how it reaches its hardware; the editor's
    // application answers its file locations, a test its own folder.
    virtual sRKBoxSettings GetRackSettings() const { return {}; }
    // The same for the surface root.
    virtual sSurfaceSettings GetSurfaceSettings() const { return {}; }
    // Told of shutdown and cancel requests that reach the surface's identity; none here.
    virtual cSurfaceApplicationInterface* GetSurfaceApplication() { return nullptr; }

    void QSnakeDeviceStatusChanging(eQSnakeLocation, eQSnakeDevice, eQSnakeUnitType) override {}
    void QSnakeDeviceStatusChanged(eQSnakeLocation, eQSnakeDevice, eQSnakeUnitType) override {}

    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();

    void CreateSyscallThread();
    void StartSyscall();
    void QuitSyscallAndWait();
    void DeleteSyscallThread();

    // "Event Log Server", packing the exported logs at the program's temporary archive path.
    void CreateEventLogServer();
    void DeleteEventLogServer();
    void LinkEventLogServerToClient(const char* clientPath);

    // Keeps the first controller; a second is refused with "EventLoggerController already set!".
    void SetEventLoggerController(cEventLoggerController* controller);
    void DeleteLoggerController();

    cActionTickDriver* GetActionTickDriver() const { return mActionTickDriver.get(); }
    cSyscallThread* GetSyscallThread() const { return mSyscallThread.get(); }
    cEventLogServer* GetEventLogServer() const { return mEventLogServer.get(); }
    cEventLoggerController* GetEventLoggerController() const { return mLoggerController.get(); }
    cUnixSignalManager* GetUnixSignalManager() const { return mUnixSignalManager.get(); }

Q_SIGNALS:
    void VgaHotPlugStartSignal();
    void VgaHotPlugCompleteSignal();
    // The surface reported a new PAFL number; emitted on the thread of the report (the syscall
    // thread), so receivers connect queued.
    void SurfacePAFLNumberChangedSignal(UBYTE PAFLNumber);

private:
    std::unique_ptr<cActionTickDriver> mActionTickDriver;
    std::unique_ptr<cSyscallThread> mSyscallThread;
    std::unique_ptr<cEventLogServer> mEventLogServer;
    std::unique_ptr<cEventLoggerController> mLoggerController;
    std::unique_ptr<cUnixSignalManager> mUnixSignalManager;
};
