#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>

cExternalDeviceWorker::cExternalDeviceWorker(cExternalDeviceManager& manager)
    : mManager(manager)
{
}

cExternalDeviceWorker::~cExternalDeviceWorker() = default;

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
}

void cExternalDeviceWorker::DeviceLocateRequested(QString, bool)
{
}

void cExternalDeviceWorker::DeviceSetGainRequested(QString, UBYTE, SBYTE)
{
}

void cExternalDeviceWorker::DeviceSetMuteRequested(QString, UBYTE, UBYTE)
{
}

void cExternalDeviceWorker::DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex,
                                                          sAudioSource AudioSource)
{
    mManager.DeviceAudioSourceSet(NodeName, AudioSource, ChannelIndex);
}

void cExternalDeviceWorker::DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory,
                                                             UBYTE ChannelCount, UBYTE QuadversityMode,
                                                             sAudioSource AudioSource0, sAudioSource AudioSource1,
                                                             sAudioSource AudioSource2, sAudioSource AudioSource3)
{
    mManager.DeviceAllAudioSourceSet(NodeName, DeviceCategory, ChannelCount, QuadversityMode, AudioSource0,
                                     AudioSource1, AudioSource2, AudioSource3);
}

void cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices()
{
    mManager.ClearingAllUnconnectedAndMutedDevices();
}

void cExternalDeviceWorker::UnassignAllUnconnectedChannels()
{
    mManager.UnassigningAllUnconnectedChannels();
}

void cExternalDeviceWorker::UnassignAllChannels()
{
    mManager.UnassigningAllChannels();
}

void cExternalDeviceWorker::RequestingFullStatusUpdate(QString)
{
}

void cExternalDeviceWorker::SetShureSystemActive(bool)
{
}
