#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Expanders/DiscoveredQSnakeDevice.h"

#include <atomic>

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The net object of one expander link: the status record of each device position (from the
// offline expander settings in the editor), the link's local status and the stereo links of
// twenty channel pairs, which scenes keep. The device manager and the driver may flag a position
// from the USB thread; the flags are atomics that the action tick reads and clears.
class cQSnakeNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 31;
    static constexpr UBYTE kNumberOfPairs = 20;
    static constexpr UBYTE kNumberOfDevices = 10;
    static constexpr UBYTE kNumberOfLocalPorts = 5;
    static constexpr UWORD kStereoLinkBase = 0x1000;
    static constexpr UWORD kLocalStatusMethod = 0x1014;
    static constexpr UWORD kDeviceStatusBase = 0x1015;
    static constexpr UWORD kDeviceStatusLength = 27;
    static constexpr UWORD kStartSentinel = 0xAB56;
    static constexpr UWORD kEndSentinel = 0x17E1;
    static constexpr UBYTE kRecordVersion = 1;

    cQSnakeNetObject(cNonVolatileStorageManager& storage, cQSnakeDriverBase* driver, const char* name);
    ~cQSnakeNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void QSnakeDeviceStatusChanged(UBYTE position);
    void QSnakeLocalStatusChanged()
    {
        mLocalStatusChanged = true;
        WakeForTicksFromAnyThread();
    }
    bool GetStereoLink(UBYTE pair) const;
    void SetStereoLink(UBYTE pair, bool linked);
    sDiscoveredQSnakeDevice LoadDeviceDetailsFromSettings(UBYTE position) const;
    void BuildDeviceStatusMessage(UBYTE position, cKVNetMessage& message);
    void BuildLocalStatusMessage(cKVNetMessage& message) const;
    void ResetBatteryBackedMembers();

    // Scene recall skips the stereo links while set.
    bool mRecallFilter = false;

private:
    struct sBatteryBacked
    {
        UWORD mStartSentinel;
        UBYTE mStereoLinks[kNumberOfPairs];
        UWORD mEndSentinel;
    };

    void SetStatus(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);
    void InformStereoLink(UBYTE pair);

    cQSnakeDriverBase* mDriver;
    sBatteryBacked* mStored;
    std::atomic<bool> mDeviceChanged[kNumberOfDevices];
    std::atomic<bool> mLocalStatusChanged{false};
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = true;
};
