#pragma once

#include "QRVCommon/OptionCards/OptionCardStoreObject.h"

#include <mutex>

class cNonVolatileStorageManager;

// The settings of an AES/XLR card: the output sample rate and each input's sample-rate
// converter bypass, kept in storage and in scenes.
class cPortBPlusAESXLRNetObject : public cOptionCardStoreObject
{
public:
    static constexpr const char* kNameFormat = "Port B Plus AES Option Card, %02d";
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kStartSentinel = 62545;
    static constexpr UWORD kEndSentinel = 39236;
    static constexpr int kNumberOfInputs = 3;
    // 0 44.1 kHz, 1 48 kHz, 2 88.2 kHz, 3 96 kHz.
    static constexpr ULONG kDefaultSampleRate = 3;

    cPortBPlusAESXLRNetObject(const char* name, cNonVolatileStorageManager& storage);
    ~cPortBPlusAESXLRNetObject() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    ULONG GetSampleRate() const;
    bool GetSRCBypass(int input) const;
    // Set by every change; the card is programmed from the values while it is set.
    bool NeedsProgramming() const;
    void ClearNeedsProgramming();

protected:
    void ApplyRecord(const cKVNetMessage& record) override;
    void WriteRecord() override;
    UWORD RecordLength() const override { return 5; }
    bool ParameterMessage(cKVNetMessage& message) override;

private:
    struct sStore
    {
        UWORD mStartSentinel;
        ULONG mSampleRate;
        bool mBypass[kNumberOfInputs];
    };

    UBYTE ParameterValue(int parameter) const;
    void InformParameter(int parameter);

    // The card driver reads the values from the USB walk while recalls arrive on the syscall
    // thread.
    mutable std::recursive_mutex mMutex;
    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
    bool mNeedsProgramming = true;
};
