#pragma once

#include "QRVCommon/Expanders/DigitalOutputSampleRate.h"
#include "QRVCommon/Expanders/QSnakeNetObject.h"
#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"

#include <memory>

class cNonVolatileStorageManager;

// The USB end of one expander link: what the devices must be told about every port (preamp
// codes, pad and phantom power of 128 inputs, SRC bypass of 64 input pairs, sample rates of 64
// output pairs), the link FPGA's local status, and the transfers that carry the device manager's
// messages. A setter stores its value and, while any device is present, has the device manager
// queue the settings message of the card concerned.
class cQSnakeDriverBase : public cUSBDriverBase
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfPairs = 64;
    static constexpr UBYTE kNumberOfLocalPorts = cQSnakeNetObject::kNumberOfLocalPorts;
    static constexpr int kTransferBufferSize = 4 + 256;

    cQSnakeDriverBase(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                      UBYTE usbAddress, UWORD setupWord1, UWORD setupWord2, bool startInMessageState);
    ~cQSnakeDriverBase() override;

    void SetDeviceManager(cQSnakeDeviceManager* deviceManager) { mDeviceManager = deviceManager; }
    cQSnakeDeviceManager* GetDeviceManager() const { return mDeviceManager; }
    cQSnakeNetObject& GetNetObject() const { return *mNetObject; }

    // Registers with the USB manager; the link then runs on its kicks.
    virtual void Initialised();
    bool IsInitialised() const { return mInitialised; }

    bool USBSetup() override;
    void USBReturn() override;
    virtual bool IsVeloxLinkUp(UBYTE) const { return false; }
    virtual bool SetEthernetHeaders() { return false; }
    virtual bool IsTransactionAllowed() const { return true; }

    void SetMicPreData(UBYTE input, UBYTE code);
    void SetPad(UBYTE input, bool on);
    void SetPhPwr(UBYTE input, bool on);
    void SetSRCBypass(UBYTE pair, bool on);
    void SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate);

    UBYTE GetMicPreData(UBYTE input) const { return input < kNumberOfInputs ? mMicPreData[input] : 0; }
    UBYTE GetPPAndPadData(UBYTE input) const { return input < kNumberOfInputs ? mPhantomPad[input / 4] : 0; }
    bool GetSRCBypass(UBYTE pair) const { return pair < kNumberOfPairs && mSRCBypass[pair] != 0; }
    SLONG GetSampleRate(UBYTE pair) const { return pair < kNumberOfPairs ? mSampleRate[pair] : 3; }
    bool GetStereoLink(UBYTE pair) const;
    // Link up on the FPGA's local port 0..4.
    bool IsLinkUp(UBYTE port) const { return port < kNumberOfLocalPorts && mLocalLinkStatus[port] != 0; }
    bool IsDeluxeMixPre(UBYTE input) const;
    sDiscoveredQSnakeDevice GetDeviceDetails(UBYTE position) const;
    // A finished firmware update has been published once and can be forgotten.
    void UpdateCompleteStateSent(UBYTE position);

    // Transfers the device manager prepares; each sets the length and direction of the next one.
    void SendQSnakeMessage(const sQSnakeMessage& message);
    void CheckForNewMessage();
    void ReadQSnakeMessage(UBYTE length);
    bool ReadLocalStatus(UWORD address, UBYTE length);
    void ResetQSnakeRx();
    void ResetQSnakeTx();
    void TriggerGetLocalStatus() { mLocalStatusRequested = true; }

    UBYTE GetUSBAddress() const { return mUSBAddress; }
    UWORD GetSetupWord(int n) const { return n == 0 ? mSetupWords[0] : mSetupWords[1]; }
    SLONG GetTransferState() const { return mTransferState; }
    UBYTE GetTransferLength() const { return mTransferLength; }

protected:
    void SetTransferState(SLONG state, SLONG subState)
    {
        mTransferState = state;
        mTransferSubState = subState;
    }
    void SetReadDirection(bool read) { mReadDirection = read; }
    bool StartsInMessageState() const { return mStartInMessageState; }

private:
    void QueueMicPre(UBYTE input);
    void WriteHeader(UWORD length);

    cQSnakeDeviceManager* mDeviceManager = nullptr;
    std::unique_ptr<cQSnakeNetObject> mNetObject;
    UBYTE mTransferLength = 0;
    UBYTE mMicPreData[kNumberOfInputs] = {};
    UBYTE mPhantomPad[kNumberOfInputs / 4];
    UBYTE mSRCBypass[kNumberOfPairs] = {};
    SLONG mSampleRate[kNumberOfPairs];
    UWORD mSetupWords[2];
    UBYTE mLocalLinkStatus[kNumberOfLocalPorts] = {};
    bool mLocalStatusRequested = false;
    bool mRestartRequested = false;
    bool mReadDirection = false;
    UBYTE mUSBAddress;
    SLONG mTransferState = 0;
    SLONG mTransferSubState = 0;
    bool mStartInMessageState;
    bool mInitialised = false;
    bool mRegistered = false;
    UBYTE mTransfer[kTransferBufferSize] = {};
};
