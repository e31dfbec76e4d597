#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/CardMacAddress.h"
#include "QRVCommon/USBDriverBase.h"

class cNetObject;
class cNonVolatileStorageManager;

// The format of the digital stream a Velox link receives, as the high-capacity link status
// reports it to the port B Velox card.
enum eVeloxTxFormat : ULONG
{
    VELOX_TX_FORMAT_UNKNOWN = 0,
};

// The driver of one option card in a slot of a rack or a surface. It is a USB driver of the
// unit's manager, addressed on the bus by the card's USB address; the slot's owner builds it,
// calls SetupCard at once and CreateNetObjects later with the slot's port index.
class cOptionCardDriverBase : public cUSBDriverBase
{
public:
    // Registration in the manager's order shared by every slot driver.
    static constexpr UBYTE kCardDriverOrder = 21;
    // Operations of a bus transfer frame.
    static constexpr UBYTE kReadBackTransfer = 0x1C;
    static constexpr UBYTE kWriteOnlyTransfer = 0x1D;
    static constexpr UBYTE kSlotControlRegister = 0x15;
    static constexpr int kFrameHeaderLength = 10;

    cOptionCardDriverBase(cUSBManager& manager, UBYTE usbAddress);
    ~cOptionCardDriverBase() override;

    virtual void SetupCard() {}
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex);
    virtual bool IsExternalSPITransactionAllowed() { return false; }
    virtual cNetObject* GetNetObject() { return nullptr; }
    virtual void SetRecallFilter(bool safe);
    virtual void ReceivedTxFormatChanged(eVeloxTxFormat) {}

    UBYTE GetUSBAddress() const { return mUSBAddress; }
    UWORD GetFirmwareVersion() const { return UWORD(mFirmwareVersionHigh << 8 | mFirmwareVersionLow); }

protected:
    // Writes one bus transfer frame: header, then the payload. A frame the device refuses is
    // traced with the driver's own text and otherwise treated as written.
    void WriteBusFrame(UBYTE target, UBYTE operation, const UBYTE* payload, int count,
                       const char* errorText = "Error Tx File");
    // Reads exactly count answer bytes into reply; false (traced by the manager) when the device
    // gave fewer, in which case the reply must not be used.
    bool ReadReply(UBYTE* reply, int count);

    // The transfers of a card whose serial EEPROM holds its MAC address: the address read back,
    // and the three writes that store one (write enable, the address, write disable), each of
    // which the EEPROM needs a while to take (WaitForMacEEPROM).
    enum eMacEEPROMTransfer
    {
        MAC_EEPROM_READ,
        MAC_EEPROM_WRITE_ENABLE,
        MAC_EEPROM_WRITE,
        MAC_EEPROM_WRITE_DISABLE,
    };
    void WriteMacEEPROMTransfer(eMacEEPROMTransfer transfer, const sCardMacAddress& address, const char* errorText);
    // Takes the address from the read-back's reply; false when the reply came up short, and the
    // address stays as it was. unsetText is traced for an address whose last three bytes are 0xFF.
    bool ReadMacEEPROMAddress(sCardMacAddress& address, const char* unsetText);
    static void WaitForMacEEPROM();
    void SetFirmwareVersion(UBYTE low, UBYTE high)
    {
        mFirmwareVersionLow = low;
        mFirmwareVersionHigh = high;
    }
    // The port number printed in a card's object names.
    static int PortNumber(UBYTE portIndex) { return portIndex + 1; }

private:
    UBYTE mUSBAddress;
    UBYTE mFirmwareVersionLow = 0;
    UBYTE mFirmwareVersionHigh = 0;
};
