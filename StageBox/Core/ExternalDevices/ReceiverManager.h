#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/DeviceDataModel.h"
#include "StageBox/Core/ExternalDevices/ReceiverPropertyTables.h"

#include <QString>

#include <map>
#include <string>

class cExternalDeviceManager;
class cReceiverTransport;

// Follows the wireless receivers the network offers: recognises them by their device class,
// joins them into the rack's session, walks each through the property handshake, keeps their
// values and reports every change to the external device registry; and sends them the gain,
// mute and locate requests of the console.
//
// The protocol layer's recursive lock guards every device record and every call into the
// registry, whichever thread (discovery, receive, timer or worker) makes it.
class cReceiverManager
{
public:
    enum eSessionEvent : int {
        SessionConnected = 2,
        SessionRefused = 3,
        SessionExpired = 4,
        SessionLost = 5,
    };
    // Reconnection passes (about a second each) a handshake stage may wait for its answers.
    static constexpr int kStageTimeLimitPasses = 5;

    struct DeviceRecord_t
    {
        DeviceReqInfo_t mReqInfo;
        bool mJoinPending = true;
        bool mConnected = false;
        bool mGetDone = false;
        bool mSubscribeDone = false;
        bool mLateSubscribeDone = false;
        int mStagePasses = 0;
        sDeviceDataModel mData;
    };

    cReceiverManager(cExternalDeviceManager* registry, cReceiverTransport& transport);
    virtual ~cReceiverManager();

    cReceiverManager(const cReceiverManager&) = delete;
    cReceiverManager& operator=(const cReceiverManager&) = delete;

    // Protocol events.
    void ComponentDiscovered(const CCid& cid, const CCid& dcid);
    void ComponentLapsed(const CCid& cid);
    void SessionEvent(const CCid& cid, int event);
    void DmpProperty(const CCid& cid, UBYTE command, ULONG address, const UBYTE* value, UWORD size);
    // The byte length of the value at a property address; kAcnVariableSize for texts, 0 unknown.
    static UWORD GetDataSize(ULONG address);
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

    // For tests and diagnostics, under the lock.
    bool FindRecord(const CCid& cid, DeviceRecord_t& copy) const;
    std::size_t NumberOfDevices() const;

private:
    using DeviceMap = std::map<CCid, DeviceRecord_t>;

    // The first device, in id order, whose node name is exactly the name.
    DeviceMap::iterator FindByNodeName(const std::string& nodeName);
    void StartHandshake(const CCid& cid, DeviceRecord_t& record);
    void SendSubscriptions(const CCid& cid, const std::set<ULONG>& addresses);
    void AnswerGet(const CCid& cid, DeviceRecord_t& record, ULONG address, bool reply, const UBYTE* value,
                   UWORD size);
    void AnswerSubscribe(const CCid& cid, DeviceRecord_t& record, ULONG address);
    void CloseSubscribeStage(const CCid& cid, DeviceRecord_t& record);
    void CloseGetStage(const CCid& cid, DeviceRecord_t& record);
    void CheckStageTime(const CCid& cid, DeviceRecord_t& record);
    void OnDeviceDataUpdated(const CCid& cid, DeviceRecord_t& record, ULONG address, const UBYTE* value, UWORD size);
    void AntennaUpdate(const std::string& name, sDeviceDataModel& model, int channel, int antenna, SWORD raw);
    bool ConnectedDeviceFor(const char* function, const std::string& nodeName, DeviceMap::iterator& found);
    bool ChannelRequestTarget(const char* function, const std::string& nodeName, UBYTE channel,
                              DeviceMap::iterator& found);

    cExternalDeviceManager* mRegistry;
    cReceiverTransport& mTransport;
    const cDcidInfoList& mDcidInfoList;
    DeviceMap mDeviceMap;
};
