#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>
#include <string>

namespace {

// The receiver side names a device by a standard string of at most eight characters.
std::string ToNodeName(const QString& name)
{
    return name.toLocal8Bit().left(int(kNodeNameLength)).toStdString();
}

} // namespace

cExternalDeviceWorker::cExternalDeviceWorker(cExternalDeviceManager& manager)
    : mManager(manager)
    , mActiveAtStart(manager.IsShureSystemActive())
{
}

cExternalDeviceWorker::~cExternalDeviceWorker()
{
    // Stops the layer and its threads before the worker's thread ends.
    std::unique_ptr<cShureDeviceManager> network;
    {
        const std::lock_guard<std::mutex> lock(mShureDeviceManagerMutex);
        network = std::move(mShureDeviceManager);
    }
    network.reset();
}

cShureDeviceManager* cExternalDeviceWorker::ShureDeviceManager() const
{
    const std::lock_guard<std::mutex> lock(mShureDeviceManagerMutex);
    return mShureDeviceManager.get();
}

void cExternalDeviceWorker::StartShure()
{
    {
        const std::lock_guard<std::mutex> lock(mShureDeviceManagerMutex);
        // The rack is already stopping: no receiver side is started for nobody to wait on.
        if (mReleased || mShureDeviceManager)
            return;
    }
    auto network = std::make_unique<cShureDeviceManager>(&mManager);
    cShureDeviceManager* waiting = network.get();
    {
        const std::lock_guard<std::mutex> lock(mShureDeviceManagerMutex);
        mShureDeviceManager = std::move(network);
        // A release that came while the receiver side was being made holds for it too.
        if (mReleased)
            waiting->WakeLibStartedWait();
    }
    waiting->WaitForLibStarted();
}

void cExternalDeviceWorker::WakeLibStartedWait()
{
    const std::lock_guard<std::mutex> lock(mShureDeviceManagerMutex);
    mReleased = true;
    if (mShureDeviceManager)
        mShureDeviceManager->WakeLibStartedWait();
}

void cExternalDeviceWorker::ConnectRequests()
{
    const auto queued = Qt::QueuedConnection;
    connect(&mManager, &cExternalDeviceManager::SetShureSystemActive, this,
            &cExternalDeviceWorker::SetShureSystemActive, queued);
    connect(&mManager, &cExternalDeviceManager::DeviceLocateRequested, this,
            &cExternalDeviceWorker::DeviceLocateRequested, queued);
    connect(&mManager, &cExternalDeviceManager::DeviceSetGainRequested, this,
            &cExternalDeviceWorker::DeviceSetGainRequested, queued);
    connect(&mManager, &cExternalDeviceManager::DeviceSetMuteRequested, this,
            &cExternalDeviceWorker::DeviceSetMuteRequested, queued);
    connect(&mManager, &cExternalDeviceManager::DeviceSetAudioSourceRequested, this,
            &cExternalDeviceWorker::DeviceSetAudioSourceRequested, queued);
    connect(&mManager, &cExternalDeviceManager::DeviceSetAllAudioSourceRequested, this,
            &cExternalDeviceWorker::DeviceSetAllAudioSourceRequested, queued);
    connect(&mManager, &cExternalDeviceManager::ClearAllUnconnectedAndMutedDevices, this,
            &cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices, queued);
    connect(&mManager, &cExternalDeviceManager::UnassignAllUnconnectedChannels, this,
            &cExternalDeviceWorker::UnassignAllUnconnectedChannels, queued);
    connect(&mManager, &cExternalDeviceManager::UnassignAllChannels, this,
            &cExternalDeviceWorker::UnassignAllChannels, queued);
    connect(&mManager, &cExternalDeviceManager::RequestingFullStatusUpdate, this,
            &cExternalDeviceWorker::RequestingFullStatusUpdate, queued);
}

void cExternalDeviceWorker::RaisePriority()
{
    sched_param parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    parameters.sched_priority = kRealTimePriority;
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) != 0) {
        DebugErrTrace(TRACE_HERE, "Unable to set ExternalDevice priority");
        return;
    }
    mRealTime.store(true);
}

void cExternalDeviceWorker::InitOnThread()
{
    RaisePriority();
    if (mActiveAtStart)
        StartShure();
}

void cExternalDeviceWorker::DeviceLocateRequested(QString NodeName, bool Locate)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->SetLocate(ToNodeName(NodeName), Locate);
}

void cExternalDeviceWorker::DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->SetGain(ToNodeName(NodeName), ChannelIndex, Gain);
}

void cExternalDeviceWorker::DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->SetMute(ToNodeName(NodeName), ChannelIndex, Mute);
}

void cExternalDeviceWorker::DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex,
                                                          sAudioSource AudioSource)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->DeviceSetAudioSourceRequested(NodeName, ChannelIndex, AudioSource);
    else
        mManager.DeviceAudioSourceSet(NodeName, AudioSource, ChannelIndex);
}

void cExternalDeviceWorker::DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory,
                                                             UBYTE ChannelCount, UBYTE QuadversityMode,
                                                             sAudioSource AudioSource0, sAudioSource AudioSource1,
                                                             sAudioSource AudioSource2, sAudioSource AudioSource3)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->DeviceSetAllAudioSourceRequested(NodeName, DeviceCategory, ChannelCount,
                                                              QuadversityMode, AudioSource0, AudioSource1,
                                                              AudioSource2, AudioSource3);
    else
        mManager.DeviceAllAudioSourceSet(NodeName, DeviceCategory, ChannelCount, QuadversityMode, AudioSource0,
                                         AudioSource1, AudioSource2, AudioSource3);
}

void cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices()
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->ClearAllUnconnectedAndMutedDevices();
    else
        mManager.ClearingAllUnconnectedAndMutedDevices();
}

void cExternalDeviceWorker::UnassignAllUnconnectedChannels()
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->UnassignAllUnconnectedChannels();
    else
        mManager.UnassigningAllUnconnectedChannels();
}

void cExternalDeviceWorker::UnassignAllChannels()
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->UnassignAllChannels();
    else
        mManager.UnassigningAllChannels();
}

void cExternalDeviceWorker::RequestingFullStatusUpdate(QString NodeName)
{
    if (cShureDeviceManager* network = ShureDeviceManager())
        network->RequestingFullStatusUpdate(ToNodeName(NodeName));
}

void cExternalDeviceWorker::SetShureSystemActive(bool Active)
{
    // Switching off leaves the receiver side running until the worker ends.
    if (Active)
        StartShure();
}

#include "moc_ExternalDeviceWorker.cpp"
