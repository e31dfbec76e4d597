#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <cstdint>
#include <memory>

class cSurfacePSUStatusMonitor;

// "Surface PSU Status": whether each of the surface's two power supplies is good.
class cSurfacePSUStatusMonitorNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface PSU Status";
    static constexpr UWORD kPSU1Parameter = 0x1000;
    static constexpr UWORD kPSU2Parameter = 0x1001;

    explicit cSurfacePSUStatusMonitorNetObject(const cSurfacePSUStatusMonitor& monitor);
    ~cSurfacePSUStatusMonitorNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsPowerGood(UBYTE supply) const { return supply < 2 && mPowerGood[supply]; }

private:
    bool mPowerGood[2] = {};
};

// Reads the power supplies' state from the digital audio board.
class cSurfacePSUStatusMonitor : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 16;
    static constexpr UBYTE kKickPeriod = 100;

    explicit cSurfacePSUStatusMonitor(cUSBManager& usbManager);
    ~cSurfacePSUStatusMonitor() override;

    bool GetPSU1PowerGood() const { return (mStatus & 0x02) != 0; }
    bool GetPSU2PowerGood() const { return (mStatus & 0x04) != 0; }
    cSurfacePSUStatusMonitorNetObject& GetNetObject() const { return *mNetObject; }

    bool USBSetup() override;
    void USBReturn() override {}

private:
    UBYTE mStatus = 0;
    std::unique_ptr<cSurfacePSUStatusMonitorNetObject> mNetObject;
};

// The LEDs of the surface's high-speed link ports.
class cSurfaceHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kOrderKey = 21;
    static constexpr UBYTE kKickPeriod = 250;
    // Always lit: the link to the rack.
    static constexpr UBYTE kAlwaysOnBits = 0x04;

    explicit cSurfaceHSLinkStatusDriver(cUSBManager& usbManager);
    ~cSurfaceHSLinkStatusDriver() override;

    void SetMaskByte(UBYTE mask);
    // The board's two requests; false (traced) when the write fails.
    bool SetLEDMask();
    bool ReadStatus();

    UBYTE GetMaskByte() const { return mMask; }
    bool IsMaskChanged() const { return mMaskChanged; }
    // The exchange alternates: 1 reads the link status, 0 writes a changed mask.
    UBYTE GetExchangeState() const { return mExchangeState; }

    bool USBSetup() override;
    void USBReturn() override;

private:
    bool WriteRequest(const UBYTE* bytes, int count);

    UBYTE mMask = kAlwaysOnBits;
    bool mMaskChanged = false;
    UBYTE mExchangeState = 1;
};

// The surface's two link MAC addresses: its high-capacity link and the base of its expander
// links; both are logged at start.
class cSurfaceMacAddressManager : public cUSBDriverBase
{
public:
    explicit cSurfaceMacAddressManager(cUSBManager& usbManager);

    uint64_t GetVeloxMacAddress() const { return mVeloxMacAddress; }
    uint64_t GetLinxMacAddressBase() const { return mLinxMacAddressBase; }

    bool USBSetup() override { return false; }
    void USBReturn() override {}

private:
    uint64_t mVeloxMacAddress = 0;
    uint64_t mLinxMacAddressBase = 1;
};
