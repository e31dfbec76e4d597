#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/DeviceDataModel.h"
#include "StageBox/Core/ExternalDevices/ReceiverPropertyTables.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <pthread.h>

#include <atomic>
#include <map>
#include <set>
#include <string>

class cExternalDeviceManager;
class cReceiverTransport;

// The rack's bridge to the Shure wireless receivers and transmitters: runs the ACN layer on the
// network interface "en0" (started once the interface has an IPv4 address and mask, and stopped
// and started again whenever either changes), recognises the devices discovery reports by their
// device class, gathers them into the one session the rack leads, walks each through the
// property handshake, keeps their values and reports every change to the external device
// manager; and sends them the gain, mute and locate requests of the console.
//
// The ACN layer's recursive lock guards every device record and every call into the external
// device manager, whichever thread (discovery, receive, timer or worker) makes it.
//
// The worker thread creates it, waits in WaitForLibStarted until the layer runs (or the rack
// stops), and deletes it when it ends.
class cShureDeviceManager
{
public:
    // The data model of one Shure device, as the external device manager receives it.
    using DeviceSimpleDataModel_t = sDeviceDataModel;
    // What is subscribed and read of one model, by its device class id.
    using DeviceReqInfo_t = ::DeviceReqInfo_t;

    struct DeviceRecord_t
    {
        DeviceReqInfo_t mReqInfo;
        bool mJoinPending = true;
        bool mConnected = false;
        bool mGetDone = false;
        bool mSubscribeDone = false;
        bool mLateSubscribeDone = false;
        int mStagePasses = 0;
        DeviceSimpleDataModel_t mData;
    };

    enum eSessionEvent : int {
        SessionConnected = 2,
        SessionRefused = 3,
        SessionExpired = 4,
        SessionLost = 5,
    };

    static constexpr const char* kInterfaceName = "en0";
    static constexpr const char* kDeviceClass = "EE9D7AC0-22F9-11E8-9785-0015C5F3F612";
    static constexpr const char* kComponentName = "Test Console";
    // Between a stop and the start that follows an address change.
    static constexpr int kRestartPauseMs = 200;
    // Reconnection passes (about a second each) a handshake stage may wait for its answers.
    static constexpr int kStageTimeLimitPasses = 5;

    // On the process's ACN layer; starts the IP change thread, which starts the layer.
    explicit cShureDeviceManager(cExternalDeviceManager* externalDeviceManager);
    // On the given transport, with no thread and no layer of its own: the devices' traffic is
    // handed to the protocol entry points below.
    cShureDeviceManager(cExternalDeviceManager* externalDeviceManager, cReceiverTransport& transport);
    virtual ~cShureDeviceManager();

    cShureDeviceManager(const cShureDeviceManager&) = delete;
    cShureDeviceManager& operator=(const cShureDeviceManager&) = delete;

    // Starts the layer; false once the manager is being destroyed.
    bool StartLib();
    // Stops the layer if it runs; always true.
    bool StopLib();
    bool IsLibStarted() const;
    // Blocks until the layer has started or WakeLibStartedWait was called, before or since.
    void WaitForLibStarted();
    void WakeLibStartedWait();

    // The layer's callbacks; the context is the manager.
    static void DiscoverCallback(void* manager, DiscoverCbEvent_t event, component_s* component);
    static void SdtCallback(void* manager, sdt_event_type event, component_s* local, component_s* foreign,
                            sdt_session_s* session);
    static void DmpCallback(void* manager, dmp_command_type command, component_s* local, component_s* foreign,
                            sdt_session_s* session, ULONG address, const UBYTE* value, UWORD size);
    // The byte length of the value at a property address; kAcnVariableSize for texts, 0 unknown.
    static UWORD GetDataSize(void* manager, ULONG address, const UBYTE* device, const UBYTE* component);
    // The first four CID bytes as 8 upper-case hexadecimal digits.
    static std::string NodeNameFromCID(const CCid& cid);

    // What the callbacks hand on, by the device's CID.
    void ComponentDiscovered(const CCid& cid, const CCid& dcid);
    void ComponentLapsed(const CCid& cid);
    void SessionEvent(const CCid& cid, int event);
    void DmpProperty(const CCid& cid, UBYTE command, ULONG address, const UBYTE* value, UWORD size);
    // About once a second: joins idle devices again, forgets those discovery no longer offers,
    // and moves on a handshake stage whose answers are overdue.
    void ReconnectDevices();

    // Requests of the worker thread.
    void SetGain(const std::string& nodeName, UBYTE channel, SBYTE gain);
    void SetMute(const std::string& nodeName, UBYTE channel, UBYTE mute);
    void SetLocate(const std::string& nodeName, bool locate);
    void RequestingFullStatusUpdate(const std::string& nodeName);
    void DeviceSetAudioSourceRequested(QString nodeName, UBYTE channel, sAudioSource source);
    void DeviceSetAllAudioSourceRequested(QString nodeName, UBYTE category, UBYTE channelCount,
                                          UBYTE quadversityMode, sAudioSource source0, sAudioSource source1,
                                          sAudioSource source2, sAudioSource source3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();

    // For tests and diagnostics: the rack's own component id, how often the layer started, and
    // the device records, under the lock.
    const CCid& OwnCid() const { return mCid; }
    int NumberOfStarts() const { return mStarts.load(); }
    bool FindRecord(const CCid& cid, DeviceRecord_t& copy) const;
    std::size_t NumberOfDevices() const;
    sdt_session_s* Session() const;
    // What StartLib does with the rack's component once the layer made it, for a layer started
    // without its sockets and threads.
    void UseLocalComponent(component_s* local);

private:
    using DeviceMap = std::map<CCid, DeviceRecord_t>;

    static void* IpChangeThread(void* manager);
    static void* TimerThread(void* manager);
    static void* ReceiveThread(void* manager);
    void RunIpChange();
    void RunTimer();
    void RunReceive();
    // A POSIX thread of the given stack size; false when none started.
    bool StartThread(pthread_t& thread, size_t stackSize, void* (*body)(void*));

    void SetupUlxdProperties();
    void SetupQlxdProperties();
    void SetupAxtProperties();
    void SetupP10TProperties();
    void SetupADProperties();

    // The first device, in id order, whose node name is exactly the name.
    DeviceMap::iterator FindByNodeName(const std::string& nodeName);
    // Sends the device a join into the session, making the session with the first device.
    bool JoinSession(const CCid& cid);
    void StartHandshake(const CCid& cid, DeviceRecord_t& record);
    void SendSubscriptions(const CCid& cid, const std::set<ULONG>& addresses);
    void GetPropertyResponseHandler(const CCid& cid, DeviceRecord_t& record, ULONG address, bool reply,
                                    const UBYTE* value, UWORD size);
    void SubscribeResponseHandler(UBYTE command, ULONG address, const CCid& cid, DeviceRecord_t& record);
    void CloseSubscribeStage(const CCid& cid, DeviceRecord_t& record);
    void CloseGetStage(const CCid& cid, DeviceRecord_t& record);
    void CheckStageTime(const CCid& cid, DeviceRecord_t& record);
    void OnDeviceDataUpdated(const CCid& cid, DeviceRecord_t& record, ULONG address, const UBYTE* value, UWORD size);

    // The value handlers: each stores a changed value and reports it.
    void RMSAudioMeterMessageHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel);
    void PeakAudioMeterMessageHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel);
    void AntennaUpdateHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel, int antenna);
    void MarcadUpdateHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel);
    void UpdateBatteryBars(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel);
    void UpdateBatteryType(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel);
    void UpdateBatteryMins(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel);
    void UpdatePowerSource(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel);
    static bool IsAntennaActive(const DeviceSimpleDataModel_t& model, int channel, int antenna);

    bool ConnectedDeviceFor(const char* function, const std::string& nodeName, DeviceMap::iterator& found);
    bool ChannelRequestTarget(const char* function, const std::string& nodeName, UBYTE channel,
                              DeviceMap::iterator& found);

    static constexpr size_t kIpChangeStackSize = 0x4000;
    static constexpr size_t kThreadStackSize = 0x8000;

    cExternalDeviceManager* mExternalDeviceManager;
    pthread_t mIpChangeThread{};
    pthread_t mTimerThread{};
    pthread_t mReceiveThread{};
    QWaitCondition mLibStartedCondition;
    mutable QMutex mLibStartedMutex;
    bool mLibStarted = false;
    QMutex mStartStopMutex;
    bool mEnabled = true;
    std::atomic<bool> mThreadsRunning{false};
    std::string mUacn;
    std::string mFctn;
    CCid mCid;
    CCid mDcid;
    // Both belong to the layer and are guarded by its lock.
    component_s* mLocalComponent = nullptr;
    sdt_session_s* mSession = nullptr;
    DcidInfoList<DeviceReqInfo_t> mDcidInfoList;
    DeviceMap mDeviceMap;

    // The seam to the ACN layer, the layer itself unless a test records through another.
    cReceiverTransport& mTransport;
    bool mIpChangeThreadStarted = false;
    bool mTimerThreadStarted = false;
    bool mReceiveThreadStarted = false;
    bool mLibStartedReleased = false;
    std::atomic<int> mStarts{0};
};
