#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ThreadController.h"
#include "QRVCommon/AudioSource.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class cExternalDeviceManager;
class cShureDeviceManager;

// Lives on the external device worker thread and carries out the registry's requests there, one
// at a time in the order they were emitted. It creates the receiver side (the Shure device
// manager, with the receivers' data and requests) when the integration is active at the start or is switched on, and hands
// each request to it; while there is none, the registry's own operations are called directly
// and requests that need a receiver are dropped.
class cExternalDeviceWorker : public cThreadWorker
{
    Q_OBJECT

public:
    // The real-time policy the thread asks for.
    static constexpr int kRealTimePriority = 30;

    explicit cExternalDeviceWorker(cExternalDeviceManager& manager);
    ~cExternalDeviceWorker() override;

    // Connects every request signal of the registry to this worker, queued. Called before the
    // worker's thread starts.
    void ConnectRequests();
    bool IsRealTime() const { return mRealTime.load(); }

    // Creates the receiver side if there is none and waits until its layer has started, or
    // until WakeLibStartedWait releases the thread.
    void StartShure();
    // From the thread that ends the worker: releases a wait for the layer, now or to come.
    void WakeLibStartedWait();
    // Null until the receiver side is created; only the worker thread changes it.
    cShureDeviceManager* ShureDeviceManager() const;

public Q_SLOTS:
    void InitOnThread() override;
    void DeviceLocateRequested(QString NodeName, bool Locate);
    void DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain);
    void DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute);
    void DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory, UBYTE ChannelCount,
                                          UBYTE QuadversityMode, sAudioSource AudioSource0,
                                          sAudioSource AudioSource1, sAudioSource AudioSource2,
                                          sAudioSource AudioSource3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString NodeName);
    void SetShureSystemActive(bool Active);

private:
    void RaisePriority();

    cExternalDeviceManager& mManager;
    // The system's state when the worker was made, beside the rack's objects: the manager's
    // stored flag is the message thread's, and every later change comes queued.
    const bool mActiveAtStart;
    std::atomic<bool> mRealTime{false};
    mutable std::mutex mShureDeviceManagerMutex;
    std::unique_ptr<cShureDeviceManager> mShureDeviceManager;
    bool mReleased = false;
};
