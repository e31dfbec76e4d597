#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cHighPassFilterDriver;

enum eHighPassType : UBYTE {
    HPT_BUTTERWORTH_12DB = 0,
    HPT_BUTTERWORTH_18DB = 1,
    HPT_BUTTERWORTH_24DB = 2,
    HPT_BESSEL_18DB = 3,
};

// An input's high-pass filter: two biquad sections, each kept as the five words in the
// processor's order (b2, b1, b0, -a2, -a1), with the frequency, type and bypass they came from.
// The intermediate designs them; the bypass is a flag of the channel.
class cHighPassFilter : public cSingleRecordAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kHPFSetMethod = PARAMETER_BASE + 0;
    static constexpr int kNumberOfWords = 10;
    static constexpr UWORD kHPFSetLength = 44;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 45;
    static constexpr UWORD kDefaultFrequency = 21398;

    struct sSettings
    {
        ULONG mWords[kNumberOfWords] = {};
        UWORD mFrequency = 0;
        UBYTE mType = 0;
        UBYTE mBypass = 0;
    };

    cHighPassFilter(const char* name, cHighPassFilterDriver& driver, cNonVolatileStorageManager& storage);
    ~cHighPassFilter() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void InformObjectsOfNewSettings();
    sSettings GetSettings() const;

    // The HPF set from the offset on.
    static sSettings ReadHPFSet(const cKVNetMessage& message, int offset);
    static void WriteHPFSet(cKVNetMessage& message, int offset, const sSettings& settings);

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    void SetHPF(const cKVNetMessage& message);
    void Store(const sSettings& settings);
    void WriteWords();
    void UpdateObjectHPFSet();

    cHighPassFilterDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mWords[kNumberOfWords];
    tStoredValue<UWORD> mFrequency;
    tStoredValue<UBYTE> mType;
    tStoredValue<UBYTE> mBypass;
};
