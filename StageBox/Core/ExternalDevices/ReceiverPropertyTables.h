#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <cstddef>
#include <map>
#include <set>

// What the rack asks of one receiver model: its category and the property addresses of the
// three stages of the handshake (subscribe, then read, then the late subscriptions), each kept
// in ascending order, the order they are sent in.
struct DeviceReqInfo_t
{
    DevCategory_t mCategory = DevCategoryNone;
    std::set<ULONG> mGetProperties;
    std::set<ULONG> mSubscribeProperties;
    std::set<ULONG> mLateSubscribeProperties;
};

// The supported models' records by device class id, in the order of the id's bytes; it owns its
// records.
template <typename tRecord>
class DcidInfoList
{
public:
    using const_iterator = typename std::map<CCid, tRecord>::const_iterator;

    virtual ~DcidInfoList() = default;

    void emplace(const CCid& dcid, const tRecord& record) { mRecords.emplace(dcid, record); }
    const_iterator find(const CCid& dcid) const { return mRecords.find(dcid); }
    const_iterator begin() const { return mRecords.begin(); }
    const_iterator end() const { return mRecords.end(); }
    const tRecord& at(const CCid& dcid) const { return mRecords.at(dcid); }
    std::size_t size() const { return mRecords.size(); }

private:
    std::map<CCid, tRecord> mRecords;
};

using cDcidInfoList = DcidInfoList<DeviceReqInfo_t>;

namespace ReceiverProperty {
constexpr ULONG kModelName = 0x1000000;
constexpr ULONG kDeviceName = 0x1000012;
constexpr ULONG kLocateOn = 0x1000021;
constexpr ULONG kLocateOff = 0x1000027;
constexpr ULONG kChannelCount = 0x1060001;
constexpr ULONG kQuadversityMode = 0x1070009;
constexpr ULONG kNetworkSettings = 0x1400112;
// Channel properties of channel 0; channel n adds n * kChannelStride.
constexpr ULONG kChannelStride = 0x10000;
constexpr ULONG kChannelName = 0x2000001;
constexpr ULONG kAudioSettings = 0x2000101;
constexpr ULONG kGain = 0x2000102;
constexpr ULONG kMute = 0x2000104;
constexpr ULONG kRMSAudioLevel = 0x2000113;
constexpr ULONG kPeakAudioLevel = 0x2000114;
constexpr ULONG kFrequency = 0x2000804;
constexpr ULONG kRFLevelA = 0x2000812;
constexpr ULONG kRFLevelB = 0x2000813;
constexpr ULONG kAntennaMask = 0x2000815;
constexpr ULONG kRFLevelC = 0x2000819;
constexpr ULONG kRFLevelD = 0x200081A;
constexpr ULONG kBatteryBars = 0x2001100;
constexpr ULONG kBatteryType = 0x2001107;
constexpr ULONG kBatteryMins = 0x200110A;
constexpr ULONG kPowerSource = 0x2001126;
} // namespace ReceiverProperty

void SetupUlxdProperties(cDcidInfoList& list);
void SetupQlxdProperties(cDcidInfoList& list);
void SetupAxtProperties(cDcidInfoList& list);
void SetupP10TProperties(cDcidInfoList& list);
void SetupADProperties(cDcidInfoList& list);
// All five, in that order.
void SetupReceiverPropertyTables(cDcidInfoList& list);
