#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cChannelMapper;
class cSideChainSelectDriver;

// Which channel keys the detector of a channel's gate or compressor. The detector stays on the
// channel's own signal (internal) unless another channel is selected that the channel mapper can
// patch into the detector's side-chain input; a source the mapper refuses leaves it internal.
class cSideChainSelect : public cSingleRecordObject
{
public:
    static constexpr UWORD kSourceMethod = PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 3;

    // ownKind: 0 an input channel, 2 a mix channel (by mix number).
    cSideChainSelect(const char* name, cSideChainSelectDriver& driver, cChannelMapper& mapper, UBYTE ownKind,
                     UBYTE ownNumber, bool compressor, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cSideChainSelect() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void IdentifyAndRefresh();
    // Decides internal or external for the selected source and sets the detector's flags.
    void RefreshSource();
    // A source as strip type (eChannelStripType) and number within the type.
    void SetSource(UBYTE type, UBYTE number);
    bool SetChannelMapperForSource();

    UBYTE GetSourceType() const { return UBYTE(mSourceType.Get()); }
    UBYTE GetSourceNumber() const { return mSourceNumber.Get(); }
    UBYTE GetOwnSourceType() const { return UBYTE(mOwnSourceType); }
    UBYTE GetOwnSourceNumber() const { return mOwnSourceNumber; }
    bool IsInternal() const { return mInternal; }

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void LoadDefaultsOnRequest() override { LoadDefaults(); }

private:
    void IdentifySelf();
    bool DecideInternal();
    void StoreSource(ULONG type, UBYTE number);
    void InformSource();

    cSideChainSelectDriver& mDriver;
    cChannelMapper& mMapper;
    UBYTE mOwnKind;
    UBYTE mOwnNumber;
    bool mCompressor;
    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mSourceType;
    tStoredValue<UBYTE> mSourceNumber;
    ULONG mOwnSourceType = 0;
    UBYTE mOwnSourceNumber = 0;
    bool mOwnStereo = false;
    bool mFirstOfPair = true;
    bool mInternal = true;
};
