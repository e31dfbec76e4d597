#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/ReceiverAcnTransport.h"
#include "StageBox/Core/ExternalDevices/ReceiverManager.h"


#include <QMutex>
#include <QWaitCondition>

#include <pthread.h>

#include <atomic>
#include <string>

class cExternalDeviceManager;

// The receiver manager of the Shure devices: runs the ACN layer for the receivers' data and
// requests (cReceiverManager) on the network interface "en0": starts it once
// the interface has an IPv4 address and mask, and stops and starts it again whenever either
// changes, and drives its timing and its receiving on threads of its own.
//
// The worker thread creates it, waits in WaitForLibStarted until the layer runs (or the rack
// stops), and deletes it when it ends.
class cShureDeviceManager final
{
public:
    // The data model of one Shure device, as the external device manager receives it.
    using DeviceSimpleDataModel_t = sDeviceDataModel;
    // What is subscribed and read of one model, by its device class id.
    using DeviceReqInfo_t = ::DeviceReqInfo_t;

    static constexpr const char* kInterfaceName = "en0";
    static constexpr const char* kDeviceClass = "EE9D7AC0-22F9-11E8-9785-0015C5F3F612";
    static constexpr const char* kComponentName = "Test Console";
    // Between a stop and the start that follows an address change.
    static constexpr int kRestartPauseMs = 200;

    explicit cShureDeviceManager(cExternalDeviceManager* registry);
    ~cShureDeviceManager();

    cShureDeviceManager(const cShureDeviceManager&) = delete;
    cShureDeviceManager& operator=(const cShureDeviceManager&) = delete;

    cReceiverManager& Receivers() { return mTransport.Receivers(); }

    // Starts the layer; false once the network is being destroyed.
    bool StartLib();
    // Stops the layer if it runs; always true.
    bool StopLib();
    bool IsLibStarted() const;
    // Blocks until the layer has started or WakeLibStartedWait was called, before or since.
    void WaitForLibStarted();
    void WakeLibStartedWait();

    // For tests and diagnostics: the rack's own component id and how often the layer started.
    const CCid& OwnCid() const { return mCid; }
    int NumberOfStarts() const { return mStarts.load(); }

private:
    void IpChangeThread();
    void TimerThread();
    void ReceiveThread();
    void ReconnectDevices();
    // A POSIX thread of the given stack size running the member; false when none started.
    bool StartThread(pthread_t& thread, size_t stackSize, void (cShureDeviceManager::*run)());

    cReceiverAcnTransport mTransport;

    static constexpr size_t kIpChangeStackSize = 0x4000;
    static constexpr size_t kThreadStackSize = 0x8000;

    pthread_t mIpChangeThread{};
    pthread_t mTimerThread{};
    pthread_t mReceiveThread{};
    bool mIpChangeThreadStarted = false;
    bool mTimerThreadStarted = false;
    bool mReceiveThreadStarted = false;

    QWaitCondition mLibStartedCondition;
    mutable QMutex mLibStartedMutex;
    bool mLibStarted = false;
    bool mLibStartedReleased = false;

    QMutex mStartStopMutex;
    bool mEnabled = true;
    std::atomic<bool> mThreadsRunning{false};
    std::atomic<int> mStarts{0};

    std::string mUacn;
    std::string mFctn;
    CCid mCid;
    CCid mDcid;
};
