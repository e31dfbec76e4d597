#pragma once

#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

// "Global Direct Outputs": the source point and the follow-fader, follow-mute and
// follow-preamp switches of all 128 direct outputs, linked to each of them. No recall filter
// reaches it, so a scene record is always applied.
class cDirectOutputGlobal : public cSingleRecordObject
{
public:
    static constexpr const char* kObjectName = "Global Direct Outputs";
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kSourcePointMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kFollowFaderMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kFollowMuteMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kFollowPreampMethod = PARAMETER_BASE + 3;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 5;

    explicit cDirectOutputGlobal(cNonVolatileStorageManager& storage);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments();
    // Stores the source point and marks the change; true when it differed. Informs nobody.
    bool SetGlobalSource(ULONG sourcePoint);
    // Parameter 0 to 3 as it travels.
    UBYTE GetParameter(UWORD parameter) const;

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

private:
    // Stores parameter 0 to 3; true when it differed.
    bool StoreParameter(UWORD parameter, UBYTE value);

    cStoredSentinels mSentinels;
    tStoredValue<ULONG> mSourcePoint;
    tStoredValue<UBYTE> mFollowMute;
    tStoredValue<UBYTE> mFollowFader;
    tStoredValue<UBYTE> mFollowPreamp;
};
