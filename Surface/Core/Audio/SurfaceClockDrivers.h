#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <QMutex>

#include <functional>
#include <memory>
#include <string>

class cNonVolatileStorageManager;
class cSurfaceMicPreDriver;
class cSurfaceAESSampleRateSelectorDriver;

// Queues a synced one-way link from the source object's 0x1000 to the destination's 0x1000.
void QueueSurfaceSyncLink(const char* sourcePath, const char* destinationPath);

// The surface's AES output rate: 0 44.1 kHz and 1 48 kHz through the converter, 2 96 kHz with
// the converter bypassed.
enum eAESSampleRate : UBYTE { AES_SAMPLE_RATE_44K1 = 0, AES_SAMPLE_RATE_48K = 1, AES_SAMPLE_RATE_96K = 2 };

// "Surface SRC Bypass": follows the AES rate and switches the AES output converter.
class cSurfaceDigitalSampleRateController : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface SRC Bypass";

    explicit cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver& micPreDriver);
    ~cSurfaceDigitalSampleRateController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Queues the link from the AES rate setting.
    void CreateAssignments();

private:
    cSurfaceMicPreDriver& mMicPreDriver;
};

// "Surface AES Sample Rate": the surface's own setting, kept in storage and in shows (not in
// scenes).
class cSurfaceAESSampleRateSelector : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface AES Sample Rate";
    static constexpr UWORD kStartSentinel = 0x6A51;
    static constexpr UWORD kEndSentinel = 0xA516;
    static constexpr UBYTE kRecordVersion = 2;

    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage, cSurfaceAESSampleRateSelectorDriver& driver);
    ~cSurfaceAESSampleRateSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSetting() const { return UBYTE(*mSetting); }

private:
    // False, traced, for a rate beyond 96 kHz.
    bool IsKnownRate(UBYTE setting) const;
    void Store(UBYTE setting);

    cSurfaceAESSampleRateSelectorDriver& mDriver;
    UWORD* mStartSentinel = nullptr;
    ULONG* mSetting = nullptr;
    UWORD* mEndSentinel = nullptr;
};

// The AES rate byte of the digital audio board.
class cSurfaceAESSampleRateSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;
    static constexpr UBYTE kKickPeriod = 20;

    cSurfaceAESSampleRateSelectorDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    void SetAESSampleRateConfigByte(UBYTE rate);
    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetSelectByte() const { return mSelectByte; }
    bool IsPending() const { return mPending; }
    cSurfaceAESSampleRateSelector& GetSelector() const { return *mSelector; }

private:
    UBYTE mSelectByte = 0;
    bool mPending = false;
    std::unique_ptr<cSurfaceAESSampleRateSelector> mSelector;
};

class cSurfaceClockSourceSelectorDriver;
class cSurfaceWordClockOutSelectorDriver;
class cSurfacePLLStatusDriver;

// A net object that follows one rack parameter and hands its byte to a driver.
class cSurfaceClockSync : public cNetObject
{
public:
    // Queues a synced one-way link from the rack object's 0x1000 (rackPrefix + rackObject).
    cSurfaceClockSync(const char* name, const char* rackPrefix, const char* rackObject,
                      std::function<void(UBYTE)> apply);
    ~cSurfaceClockSync() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void CreateAssignments();

private:
    std::string mRackPath;
    std::function<void(UBYTE)> mApply;
};

// "Surface Clock Source Sync": the rack's "Audio Clock Source", handed to the clock source driver.
class cSurfaceClockSourceSync : public cSurfaceClockSync
{
public:
    cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver& driver, const char* rackPrefix);
};

// "Surface Word Clock Out Sync": the rack's "Word Clock Out", handed to the word clock driver.
class cSurfaceWordClockOutSync : public cSurfaceClockSync
{
public:
    cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver& driver, const char* rackPrefix);
};

// Chooses where the surface's frame sync comes from, from the rack's clock source and the far
// end of the high-capacity link, and polls the PLL lock state.
class cSurfaceClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr const char* kSyncName = "Surface Clock Source Sync";
    static constexpr const char* kRackObject = "Audio Clock Source";
    static constexpr UBYTE kOrderKey = 21;
    static constexpr UBYTE kKickPeriod = 20;
    static constexpr UBYTE kPLLLockedPin = 24;
    static constexpr UBYTE kPLLLocked = 3;

    cSurfaceClockSourceSelectorDriver(cUSBManager& usbManager, const char* rackPrefix);
    ~cSurfaceClockSourceSelectorDriver() override;

    void SetClkConfigByte(UBYTE clockSource);
    void NewVeloxId(UBYTE farEnd);
    bool GetPLLLocked();
    void GetPLLLockedMessage();
    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetFrameSyncSelect() const;
    bool IsFrameSyncPending() const;

private:
    void SetFSyncSel();
    // Hands the frame-sync byte to the board; it sends nothing, as no device file is open.
    void SetFsyncSelection() {}
    void WritePLLQuery();

    // Guards what the USB exchange and the syscall thread both touch: the frame-sync byte, its
    // pending flag and the PLL status.
    mutable QRecursiveMutex mMutex;
    UBYTE mFarEnd = 0;
    UBYTE mClockSource = 0;
    UBYTE mFrameSyncSelect = 0;
    UBYTE mPLLStatus = 0;
    bool mFrameSyncPending = false;
    bool mPLLReadPending = false;
    std::unique_ptr<cSurfaceClockSourceSync> mSync;
    std::unique_ptr<cSurfacePLLStatusDriver> mPLLStatusDriver;
};

// The rate of the surface's word clock output, following the rack's "Word Clock Out".
class cSurfaceWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr const char* kSyncName = "Surface Word Clock Out Sync";
    static constexpr const char* kRackObject = "Word Clock Out";

    cSurfaceWordClockOutSelectorDriver(cUSBManager& usbManager, const char* rackPrefix);
    ~cSurfaceWordClockOutSelectorDriver() override;

    void SetWordClkOutConfigByte(UBYTE wordClock);
    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetSelectByte() const { return mSelectByte; }

private:
    UBYTE mSelectByte = 0;
    bool mPending = false;
    std::unique_ptr<cSurfaceWordClockOutSync> mSync;
};
