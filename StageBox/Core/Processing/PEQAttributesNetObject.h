#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

// One setting shared by every parametric EQ of a kind of channel: whether their bands may use
// the full frequency range. The 4-band EQ intermediates follow it through a synchronised link.
class cPEQAttributesNetObject : public cSingleRecordObject
{
public:
    static constexpr UWORD kFullRangeMethod = PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 2;

    cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage, bool defaultFullRange);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void InformObjectsOfNewSettings();
    bool GetAllowFullFreqRange() const { return mFullRange.Get() != 0; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    bool mDefault;
    cStoredSentinels mSentinels;
    tStoredValue<UBYTE> mFullRange;
};
