#include "StageBox/Core/ExternalDevices/ReceiverManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/ExternalDevices/ReceiverTransport.h"

#include <algorithm>

namespace {

using namespace ReceiverProperty;
// Holds the protocol layer's lock for a scope.
class cProtocolLock
{
public:
    explicit cProtocolLock(cReceiverTransport& transport)
        : mTransport(transport)
    {
        mTransport.LockProtocol();
    }
    ~cProtocolLock() { mTransport.UnlockProtocol(); }
    cProtocolLock(const cProtocolLock&) = delete;
    cProtocolLock& operator=(const cProtocolLock&) = delete;

private:
    cReceiverTransport& mTransport;
};

constexpr ULONG kDevicePropertyBase = 0x1000000;
constexpr ULONG kChannelPropertyBase = 0x2000000;
constexpr ULONG kAddressSpaceMask = 0xFF000000;
constexpr SBYTE kAxtMinimumGain = -30;
constexpr SBYTE kAxtMaximumGain = 0;
constexpr SBYTE kMinimumGain = -18;
constexpr SBYTE kMaximumGain = 42;

ULONG ReadBigEndian(const UBYTE* value, UWORD size)
{
    ULONG result = 0;
    for (UWORD i = 0; i < size; ++i)
        result = (result << 8) | value[i];
    return result;
}

// Replaces a stored value and says whether it changed.
template <typename T>
bool Replace(T& stored, T value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

cReceiverManager::cReceiverManager(cExternalDeviceManager* registry, cReceiverTransport& transport)
    : mRegistry(registry)
    , mTransport(transport)
    , mDcidInfoList(ReceiverPropertyTables())
{
}

cReceiverManager::~cReceiverManager() = default;

UWORD cReceiverManager::GetDataSize(ULONG address)
{
    switch (address) {
    case kModelName:
    case kDeviceName:
    case kNetworkSettings: return kAcnVariableSize;
    case 0x1000004: return 8;
    case kLocateOn:
    case kLocateOff:
    case kChannelCount:
    case kQuadversityMode: return 1;
    default: break;
    }
    if ((address & kAddressSpaceMask) != kChannelPropertyBase)
        return 0;
    const ULONG channel = (address >> 16) & 0xFF;
    if (channel >= ULONG(kExternalDeviceChannels))
        return 0;
    switch (address - channel * kChannelStride) {
    case kChannelName:
    case 0x2000802: return kAcnVariableSize;
    case kAudioSettings:
    case kGain:
    case kMute:
    case 0x2000120:
    case 0x200080E:
    case kAntennaMask:
    case kBatteryBars:
    case kBatteryType:
    case kPowerSource: return 1;
    case kRFLevelA:
    case kRFLevelB:
    case kRFLevelC:
    case kRFLevelD:
    case kBatteryMins: return 2;
    case kRMSAudioLevel:
    case kPeakAudioLevel:
    case kFrequency: return 4;
    default: return 0;
    }
}

bool cReceiverManager::FindRecord(const CCid& cid, DeviceRecord_t& copy) const
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return false;
    copy = it->second;
    return true;
}

std::size_t cReceiverManager::NumberOfDevices() const
{
    cProtocolLock lock(mTransport);
    return mDeviceMap.size();
}

cReceiverManager::DeviceMap::iterator cReceiverManager::FindByNodeName(const std::string& nodeName)
{
    return std::find_if(mDeviceMap.begin(), mDeviceMap.end(),
                        [&nodeName](const auto& entry) { return NodeNameFromCID(entry.first) == nodeName; });
}

// ---- Discovery and sessions

void cReceiverManager::ComponentDiscovered(const CCid& cid, const CCid& dcid)
{
    cProtocolLock lock(mTransport);
    const auto model = mDcidInfoList.find(dcid);
    if (model == mDcidInfoList.end()) {
        char text[CCid::kTextSize];
        cidToText(dcid, text);
        DebugTrace(TRACE_HERE, "Component %s of the unsupported class %s ignored", NodeNameFromCID(cid).c_str(), text);
        return;
    }
    const DeviceReqInfo_t& info = model->second;
    mTransport.JoinSession(cid);
    DeviceRecord_t record;
    record.mReqInfo = info;
    record.mData.Initialise(cid.Bytes(), dcid.Bytes(), info.mCategory);
    mDeviceMap.emplace(cid, record);
    if (mRegistry != nullptr)
        mRegistry->DeviceDiscovered(NodeNameFromCID(cid).c_str(), info.mCategory, false, true);
}

void cReceiverManager::ComponentLapsed(const CCid& cid)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it != mDeviceMap.end() && mRegistry != nullptr)
        mRegistry->DeviceConnectionUpdated(NodeNameFromCID(cid).c_str(), it->second.mConnected, DevCategoryNone);
}

void cReceiverManager::SessionEvent(const CCid& cid, int event)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return;
    DeviceRecord_t& record = it->second;
    const std::string name = NodeNameFromCID(cid);
    switch (event) {
    case SessionConnected:
        record.mJoinPending = false;
        record.mConnected = true;
        if (mRegistry != nullptr) {
            mRegistry->DeviceConnectionUpdated(name.c_str(), true, record.mData.mCategory);
            mRegistry->DeviceFullStatusUpdate(name.c_str(), true, record.mData);
        }
        StartHandshake(cid, record);
        return;
    case SessionRefused:
    case SessionExpired:
        record.mJoinPending = false;
        record.mConnected = false;
        if (mRegistry != nullptr)
            mRegistry->DeviceConnectionUpdated(name.c_str(), false, DevCategoryNone);
        return;
    case SessionLost:
        record.mJoinPending = false;
        record.mConnected = false;
        record.mData.ResetTransientData();
        if (mRegistry != nullptr) {
            mRegistry->DeviceConnectionUpdated(name.c_str(), false, DevCategoryNone);
            mRegistry->DeviceFullStatusUpdate(name.c_str(), false, record.mData);
        }
        return;
    default: return;
    }
}

void cReceiverManager::ReconnectDevices()
{
    cProtocolLock lock(mTransport);
    for (auto it = mDeviceMap.begin(); it != mDeviceMap.end();) {
        DeviceRecord_t& record = it->second;
        if (record.mConnected) {
            CheckStageTime(it->first, record);
        } else if (!record.mJoinPending) {
            if (!mTransport.IsComponentPresent(it->first)) {
                it = mDeviceMap.erase(it);
                continue;
            }
            if (mTransport.HasSession() && mTransport.JoinSession(it->first))
                record.mJoinPending = true;
        }
        ++it;
    }
}

// ---- The property handshake

void cReceiverManager::StartHandshake(const CCid& cid, DeviceRecord_t& record)
{
    // A device that joins again starts from full lists, so that its values are read anew.
    const auto model = mDcidInfoList.find(CCid(record.mData.mDcid));
    if (model != mDcidInfoList.end())
        record.mReqInfo = model->second;
    record.mSubscribeDone = false;
    record.mGetDone = false;
    record.mLateSubscribeDone = false;
    record.mStagePasses = 0;
    SendSubscriptions(cid, record.mReqInfo.mSubscribeProperties);
}

void cReceiverManager::SendSubscriptions(const CCid& cid, const std::set<ULONG>& addresses)
{
    for (ULONG address : addresses)
        mTransport.QueueSubscribe(cid, address);
    mTransport.Flush(cid);
}

void cReceiverManager::CloseSubscribeStage(const CCid& cid, DeviceRecord_t& record)
{
    record.mSubscribeDone = true;
    record.mStagePasses = 0;
    if (record.mReqInfo.mGetProperties.empty()) {
        CloseGetStage(cid, record);
        return;
    }
    for (ULONG address : record.mReqInfo.mGetProperties)
        mTransport.QueueGet(cid, address);
    mTransport.Flush(cid);
}

void cReceiverManager::CloseGetStage(const CCid& cid, DeviceRecord_t& record)
{
    record.mGetDone = true;
    record.mStagePasses = 0;
    if (record.mReqInfo.mLateSubscribeProperties.empty())
        record.mLateSubscribeDone = true;
    else
        SendSubscriptions(cid, record.mReqInfo.mLateSubscribeProperties);
}

void cReceiverManager::AnswerGet(const CCid& cid, DeviceRecord_t& record, ULONG address, bool reply,
                                 const UBYTE* value, UWORD size)
{
    if (record.mGetDone)
        return;
    if (record.mReqInfo.mGetProperties.erase(address) > 0 && reply)
        OnDeviceDataUpdated(cid, record, address, value, size);
    if (record.mReqInfo.mGetProperties.empty())
        CloseGetStage(cid, record);
}

void cReceiverManager::AnswerSubscribe(const CCid& cid, DeviceRecord_t& record, ULONG address)
{
    if (!record.mSubscribeDone) {
        record.mReqInfo.mSubscribeProperties.erase(address);
        if (record.mReqInfo.mSubscribeProperties.empty())
            CloseSubscribeStage(cid, record);
    }
    if (!record.mLateSubscribeDone) {
        record.mReqInfo.mLateSubscribeProperties.erase(address);
        if (record.mReqInfo.mLateSubscribeProperties.empty())
            record.mLateSubscribeDone = true;
    }
}

void cReceiverManager::CheckStageTime(const CCid& cid, DeviceRecord_t& record)
{
    // A transmitter is asked nothing, so nothing of it can be overdue.
    const DeviceReqInfo_t& asked = record.mReqInfo;
    if (record.mLateSubscribeDone ||
        (asked.mSubscribeProperties.empty() && asked.mGetProperties.empty() && asked.mLateSubscribeProperties.empty()))
        return;
    // A device that leaves requests unanswered would otherwise hold its handshake, and every
    // later stage of it, for ever: after the passes allowed the stage closes without them.
    if (++record.mStagePasses <= kStageTimeLimitPasses)
        return;
    const std::string name = NodeNameFromCID(cid);
    if (!record.mSubscribeDone) {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d subscriptions unanswered, going on without them", name.c_str(),
                      int(record.mReqInfo.mSubscribeProperties.size()));
        record.mReqInfo.mSubscribeProperties.clear();
        CloseSubscribeStage(cid, record);
    } else if (!record.mGetDone) {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d reads unanswered, going on without them", name.c_str(),
                      int(record.mReqInfo.mGetProperties.size()));
        record.mReqInfo.mGetProperties.clear();
        CloseGetStage(cid, record);
    } else {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d late subscriptions unanswered, going on without them",
                      name.c_str(), int(record.mReqInfo.mLateSubscribeProperties.size()));
        record.mReqInfo.mLateSubscribeProperties.clear();
        record.mLateSubscribeDone = true;
    }
}

void cReceiverManager::DmpProperty(const CCid& cid, UBYTE command, ULONG address, const UBYTE* value, UWORD size)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return;
    DeviceRecord_t& record = it->second;
    switch (command) {
    case DmpGetPropertyReply:
    case DmpGetPropertyFail: AnswerGet(cid, record, address, command == DmpGetPropertyReply, value, size); return;
    case DmpEvent:
        if (record.mLateSubscribeDone)
            OnDeviceDataUpdated(cid, record, address, value, size);
        return;
    case DmpSubscribeAccept:
    case DmpSubscribeReject: AnswerSubscribe(cid, record, address); return;
    default: return;
    }
}

// ---- Values

void cReceiverManager::OnDeviceDataUpdated(const CCid& cid, DeviceRecord_t& record, ULONG address,
                                           const UBYTE* value, UWORD size)
{
    // A value from the network of another size than its property's would be read past its end
    // or taken for something it is not: it is dropped.
    const UWORD expected = GetDataSize(address);
    if (expected == 0 || (expected != kAcnVariableSize && size != expected) || (size > 0 && value == nullptr)) {
        DebugErrTrace(TRACE_HERE, "Receiver value at 0x%X of %d bytes dropped", unsigned(address), int(size));
        return;
    }
    sDeviceDataModel& model = record.mData;
    const std::string name = NodeNameFromCID(cid);
    const char* node = name.c_str();
    const DevCategory_t category = model.mCategory;
    cExternalDeviceManager* registry = mRegistry;
    const auto text = [value, size] { return std::string(reinterpret_cast<const char*>(value), size); };

    if ((address & kAddressSpaceMask) == kDevicePropertyBase) {
        switch (address) {
        case kModelName:
            if (Replace(model.mModelName, text()) && registry != nullptr)
                registry->DeviceModelNameUpdated(node, category, model.mModelName.c_str());
            return;
        case kDeviceName:
            if (Replace(model.mDeviceName, text()) && registry != nullptr)
                registry->DeviceNameUpdated(node, category, model.mDeviceName.c_str());
            return;
        case kChannelCount:
            if (Replace(model.mChannelCount, value[0]) && registry != nullptr) {
                registry->ChannelCountUpdated(node, category, model.mChannelCount);
                registry->QuadversityModeUpdated(node, category, model.mQuadversityMode);
            }
            return;
        case kQuadversityMode:
            if (Replace(model.mQuadversityMode, value[0]) && registry != nullptr) {
                registry->QuadversityModeUpdated(node, category, model.mQuadversityMode);
                registry->ChannelCountUpdated(node, category, model.mChannelCount);
            }
            return;
        default: return;
        }
    }

    const int ch = int((address >> 16) & 0xFF);
    const UBYTE channel = UBYTE(ch);
    switch (address - ULONG(ch) * kChannelStride) {
    case kChannelName:
        if (Replace(model.mChannelName[ch], text()) && registry != nullptr)
            registry->DeviceChannelNameUpdated(node, category, model.mChannelName[ch].c_str(), channel);
        return;
    case kGain:
        if (Replace(model.mGain[ch], SBYTE(value[0])) && registry != nullptr)
            registry->DeviceGainUpdated(node, category, model.mGain[ch], channel);
        return;
    case kMute:
        if (Replace(model.mMute[ch], value[0]) && registry != nullptr)
            registry->DeviceMuteUpdated(node, category, model.mMute[ch], channel);
        return;
    case kRMSAudioLevel:
        if (Replace(model.mRMSAudioLevel[ch], SLONG(ReadBigEndian(value, 4))) && registry != nullptr)
            registry->DeviceRMSAudioLevelUpdated(node, category, model.mRMSAudioLevel[ch], channel);
        return;
    case kPeakAudioLevel:
        if (Replace(model.mPeakAudioLevel[ch], SLONG(ReadBigEndian(value, 4))) && registry != nullptr)
            registry->DevicePeakAudioLevelUpdated(node, category, model.mPeakAudioLevel[ch], channel);
        return;
    case kFrequency:
        if (Replace(model.mFrequency[ch], ReadBigEndian(value, 4)) && registry != nullptr)
            registry->DeviceFreqUpdated(node, category, model.mFrequency[ch], channel);
        return;
    case kRFLevelA: AntennaUpdate(name, model, ch, 0, SWORD(ReadBigEndian(value, 2))); return;
    case kRFLevelB: AntennaUpdate(name, model, ch, 1, SWORD(ReadBigEndian(value, 2))); return;
    case kRFLevelC: AntennaUpdate(name, model, ch, 2, SWORD(ReadBigEndian(value, 2))); return;
    case kRFLevelD: AntennaUpdate(name, model, ch, 3, SWORD(ReadBigEndian(value, 2))); return;
    case kAntennaMask: model.mMarcad[ch] = value[0]; return;
    case kBatteryBars:
        if (Replace(model.mBatteryBars[ch], value[0]) && registry != nullptr)
            registry->DeviceBatteryBarsUpdated(node, category, model.mBatteryBars[ch], channel);
        return;
    case kBatteryType:
        if (Replace(model.mBatteryType[ch], value[0]) && registry != nullptr)
            registry->DeviceBatteryTypeUpdated(node, category, model.mBatteryType[ch], channel);
        return;
    case kBatteryMins:
        if (Replace(model.mBatteryMins[ch], UWORD(ReadBigEndian(value, 2))) && registry != nullptr)
            registry->DeviceBatteryMinsUpdated(node, category, model.mBatteryMins[ch], channel);
        return;
    case kPowerSource:
        if (Replace(model.mPowerSource[ch], value[0]) && registry != nullptr)
            registry->DevicePowerSourceUpdated(node, category, model.mPowerSource[ch], channel);
        return;
    default: return;
    }
}

void cReceiverManager::AntennaUpdate(const std::string& name, sDeviceDataModel& model, int channel, int antenna,
                                     SWORD raw)
{
    const SWORD level = StandardiseRFLevel(raw, model.mCategory);
    if (!Replace(model.mRFLevel[channel][antenna], level) || mRegistry == nullptr)
        return;
    SWORD reported = level;
    if (model.mCategory == DevCategoryAD) {
        if (antenna >= 2 && model.mQuadversityMode == 0)
            return;
        for (int j = 0; j < sDeviceDataModel::kAntennas; ++j) {
            if ((model.mMarcad[channel] & (1 << j)) != 0)
                reported = std::max(reported, model.mRFLevel[channel][j]);
        }
    }
    mRegistry->DeviceRFLevelUpdated(name.c_str(), model.mCategory, reported, UBYTE(channel));
}

// ---- Requests

bool cReceiverManager::ConnectedDeviceFor(const char* function, const std::string& nodeName,
                                          DeviceMap::iterator& found)
{
    found = FindByNodeName(nodeName);
    if (found == mDeviceMap.end())
        return false;
    if (!found->second.mConnected) {
        DebugNotifTrace(__FILE__, __LINE__, function, "External device not connected: '%s'", nodeName.c_str());
        return false;
    }
    return true;
}

bool cReceiverManager::ChannelRequestTarget(const char* function, const std::string& nodeName, UBYTE channel,
                                            DeviceMap::iterator& found)
{
    if (FindByNodeName(nodeName) == mDeviceMap.end())
        return false;
    // A bad channel is the caller's fault and is told before whether the device is there.
    if (channel >= kExternalDeviceChannels) {
        DebugErrTrace(__FILE__, __LINE__, function, "Invalid device channel index");
        return false;
    }
    return ConnectedDeviceFor(function, nodeName, found);
}

void cReceiverManager::SetGain(const std::string& nodeName, UBYTE channel, SBYTE gain)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (!ChannelRequestTarget("void cShureDeviceManager::SetGain(string, UBYTE, int8_t)", nodeName, channel, found))
        return;
    const sDeviceDataModel& model = found->second.mData;
    const bool axt = model.mCategory == DevCategoryAXT;
    const SBYTE limited = std::min(std::max(gain, axt ? kAxtMinimumGain : kMinimumGain),
                                   axt ? kAxtMaximumGain : kMaximumGain);
    if (limited == model.mGain[channel])
        return;
    mTransport.SetProperty(found->first, kGain + channel * kChannelStride, UBYTE(limited));
}

void cReceiverManager::SetMute(const std::string& nodeName, UBYTE channel, UBYTE mute)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (ChannelRequestTarget("void cShureDeviceManager::SetMute(string, UBYTE, uint8_t)", nodeName, channel, found))
        mTransport.SetProperty(found->first, kMute + channel * kChannelStride, mute);
}

void cReceiverManager::SetLocate(const std::string& nodeName, bool locate)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (ConnectedDeviceFor("void cShureDeviceManager::SetLocate(string, bool)", nodeName, found))
        mTransport.SetProperty(found->first, locate ? kLocateOn : kLocateOff, 1);
}

void cReceiverManager::RequestingFullStatusUpdate(const std::string& nodeName)
{
    cProtocolLock lock(mTransport);
    const auto found = FindByNodeName(nodeName);
    if (found != mDeviceMap.end() && mRegistry != nullptr)
        mRegistry->DeviceFullStatusUpdate(nodeName.c_str(), found->second.mConnected, found->second.mData);
}

void cReceiverManager::DeviceSetAudioSourceRequested(QString nodeName, UBYTE channel, sAudioSource source)
{
    cProtocolLock lock(mTransport);
    if (mRegistry != nullptr)
        mRegistry->DeviceAudioSourceSet(nodeName, source, channel);
}

void cReceiverManager::DeviceSetAllAudioSourceRequested(QString nodeName, UBYTE category, UBYTE channelCount,
                                                        UBYTE quadversityMode, sAudioSource source0,
                                                        sAudioSource source1, sAudioSource source2,
                                                        sAudioSource source3)
{
    cProtocolLock lock(mTransport);
    if (mRegistry != nullptr)
        mRegistry->DeviceAllAudioSourceSet(nodeName, category, channelCount, quadversityMode, source0, source1,
                                           source2, source3);
}

void cReceiverManager::ClearAllUnconnectedAndMutedDevices()
{
    cProtocolLock lock(mTransport);
    if (mRegistry != nullptr)
        mRegistry->ClearingAllUnconnectedAndMutedDevices();
}

void cReceiverManager::UnassignAllUnconnectedChannels()
{
    cProtocolLock lock(mTransport);
    if (mRegistry != nullptr)
        mRegistry->UnassigningAllUnconnectedChannels();
}

void cReceiverManager::UnassignAllChannels()
{
    cProtocolLock lock(mTransport);
    if (mRegistry != nullptr)
        mRegistry->UnassigningAllChannels();
}
