#pragma once

#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <memory>
#include <mutex>

class cVeloxStatus;

// The far-end id of a Velox link as its status object carries it: on the surface, where its
// high-capacity link reaches the rack.
enum eVeloxConnection : ULONG
{
    VELOX_CONNECTION_NONE = 0,
    VELOX_CONNECTION_UNKNOWN = 1,
    VELOX_CONNECTION_KORVO_MAIN = 1,
    VELOX_CONNECTION_KORVO_IO_PORT_A = 2,
    VELOX_CONNECTION_KORVO_IO_PORT_B = 3,
    VELOX_CONNECTION_KORVO_IO_PORT_C = 4,
    // Surfaces chained behind another surface.
    VELOX_CONNECTION_SURFACE_CHAIN_1 = 5,
    VELOX_CONNECTION_SURFACE_CHAIN_2 = 6,
    NUMBER_OF_VELOX_CONNECTIONS = 7,
};

// What every Velox endpoint shares: the link's register shadows, the far-end id, the transmit
// format and the status object that publishes the link's state.
class cVeloxBase
{
public:
    cVeloxBase(const char* statusName, UBYTE receivedFormatRegister);
    virtual ~cVeloxBase();

    cVeloxBase(const cVeloxBase&) = delete;
    cVeloxBase& operator=(const cVeloxBase&) = delete;

    virtual void FarEndVeloxIdChanged(eVeloxConnection, eVeloxConnection) {}
    virtual void ReceivedTxFormatChanged(eVeloxTxFormat) {}

    // The register frames of the link belong to the hardware; these write nothing.
    void SetEthernetHeaders() {}
    void GetRxRegistersTx() {}
    void ReadClkCtrlTx() {}
    void ResetRx() {}
    void SetTX_PAD_0(UBYTE) {}
    void SetTxFormat(eVeloxTxFormat) {}
    void GetMiscRegistersTx() {}
    void GetMiscRegistersRx() {}
    // Update the shadows from what the link reported.
    void ReadClkCtrlRx();
    void GetRxRegistersRx();

    // The status object's view of the registers: links A and B are up while their clock control
    // bit is clear.
    bool IsLinkAUp() const;
    bool IsLinkBUp() const;
    UBYTE GetMiscBits() const;
    eVeloxConnection GetFarEndId() const;
    eVeloxTxFormat GetTxFormat() const;
    void SetFarEndId(eVeloxConnection id);
    void SetTxFormatShadow(eVeloxTxFormat format);
    cVeloxStatus& GetStatus() const { return *mStatus; }

private:
    mutable std::recursive_mutex mRegistersMutex;
    ULONG mFarEndId = VELOX_CONNECTION_UNKNOWN;
    ULONG mTxFormat = 1;
    UBYTE mReceivedFormatRegister;
    UBYTE mClockControl = 0xFF;
    UBYTE mMisc = 0;
    std::unique_ptr<cVeloxStatus> mStatus;
};
