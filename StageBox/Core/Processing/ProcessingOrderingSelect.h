#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cProcessingOrderingSelectDriver;

// Whether an input channel runs its parametric EQ before its compressor (true, the default) or
// after it. It keeps no change tracking, so scene updates get the base's refusal. While the
// hardware is offline a change reaches the FPGA but the value kept from before comes back, and
// is written and reported, when the hardware is online again.
class cProcessingOrderingSelect : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kPEQBeforeCompressorMethod = PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 2;

    cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver& driver,
                              cNonVolatileStorageManager& storage);
    ~cProcessingOrderingSelect() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    // Stores and writes the flag only when it differs.
    void SetPEQComp(bool peqFirst);
    void SetOffline(bool offline);

    bool GetPEQBeforeCompressor() const { return mPEQFirst.Get() != 0; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    cProcessingOrderingSelectDriver& mDriver;
    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mPEQFirst;
    bool mOfflineCopy = true;
};
