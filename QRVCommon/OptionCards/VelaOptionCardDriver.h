#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <array>
#include <memory>
#include <mutex>

class cVelaOptionCardStatus;

// The Vela card's MAC address m0 to m5; as a 48-bit value m0 is the lowest byte.
struct sVelaMAC
{
    std::array<UBYTE, 6> mBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

// What the card reports of itself, carried unchanged to the card form.
struct sVelaStatus
{
    UBYTE mS0 = 0;
    UBYTE mS1 = 0;
    UBYTE mS2 = 0;
    UBYTE mS3 = 0;
    ULONG mV1 = 0;
    UWORD mV2 = 0;
    ULONG mV3 = 0;
};

enum eVelaInputRoutingMode : ULONG
{
    VELA_ROUTING_ALL_FROM_LINK_1 = 0,
    VELA_ROUTING_SPLIT_BETWEEN_LINKS = 1,
};

// The driver of a Vela audio-over-Ethernet card behind a port B adapter. Setters change the
// configuration and select a transfer sequence; the sequence runs in the USB walk.
class cVelaOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE kFreshConfiguration = 0xC1;
    static constexpr UBYTE kSplitRouting = 0xF0;
    static constexpr const char* kStatusNameFormat = "Vela Option Card Status. Option Card, %02d";

    cVelaOptionCardDriver(cUSBManager& manager, UBYTE usbAddress);
    ~cVelaOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;

    void SetVelaTXConnectionType(UBYTE type);
    void SetInterfaceMode(UBYTE mode);
    void SetDefaultRXPort(bool port);
    void SetPLLEnabled(bool enabled);
    void SetBridgeEnabled(bool enabled);
    void SetEnableRedundant(bool enabled);
    void SetInputRouting(UBYTE routing);
    void SetMAC(const sVelaMAC& mac);
    sVelaMAC GetMAC() const;
    // The status last read; every call asks the card for a fresh one.
    sVelaStatus GetVelaStatus();

    UBYTE GetConfiguration() const;
    UBYTE GetInputRouting() const;
    UBYTE GetStep() const;
    bool IsTransferPending() const;
    // A step's frame has gone to the card and its return is still to come.
    bool IsTransferStarted() const;

private:
    void SetConfigurationBits(UBYTE mask, UBYTE bits);
    void SelectStep(UBYTE step);
    void WriteStepFrame(UBYTE step);

    mutable std::recursive_mutex mMutex;
    UBYTE mConfiguration = kFreshConfiguration;
    UBYTE mInputRouting = 0;
    sVelaMAC mMAC;
    sVelaStatus mStatus;
    UBYTE mStep = 2;
    bool mTransferPending = false;
    bool mTransferStarted = false;
    bool mStatusReceived = false;
    std::unique_ptr<cVelaOptionCardStatus> mStatusObject;
};
