#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

class cNonVolatileStorageManager;

// "Surface Scene Safe Manager" (and each role's "Surface Role Scene Safe Manager %d"): one set
// of the surface's scene safes, kept in the surface's non-volatile storage and served over
// KVNet. The safes forms change it strip by strip, socket by socket or whole; the manager also
// publishes, for each MIDI strip, whether all of that strip's safes are set.
class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 329;
    static constexpr UWORD kFrontSentinel = 5027;
    static constexpr UWORD kBackSentinel = 4847;
    static constexpr UBYTE kStatusVersion = 1;

    // Parameters.
    static constexpr UWORD SSSM_MIDI_STRIP_ALL_SAFE = 0x1000;      // + MIDI strip 0 to 31
    static constexpr UWORD SSSM_PREAMP_SAFE = 0x1020;              // + the surface's own input 0 to 7
    static constexpr UWORD SSSM_QSNAKE_PREAMP_SAFE = 0x1028;       // + expander link input 0 to 31
    static constexpr UWORD SSSM_PORTB_QSNAKE_PREAMP_SAFE = 0x1048; // + port 4 and 5 input 0 to 255
    static constexpr UWORD SSSM_ALL_SETTINGS = 0x1148;

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafes() const { return mSceneSafes; }

    // Publishes, for every MIDI strip whose all-safes-set state moved since it was last
    // published, the new state on its own parameter.
    void UpdateAllChannelSafes();

    // One socket's safe: the surface's own input 0 to 7, the expander link's 0 to 31, the
    // expanders' on ports 4 and 5 0 to 255; or both safes of MIDI strip 0 to 31. Each informs
    // the whole-filter parameter; the MIDI strips' published states are left as they were.
    void SetPreampSafe(UBYTE socket, bool on);
    void SetQSnakePreampSafe(UBYTE input, bool on);
    void SetPortBPlusQSnakePreampSafe(UBYTE input, bool on);
    void SetMIDIStripAllSafe(UBYTE strip, bool on);

    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool on);
    void InformOtherObjectsOfAllSettingsChanged();

private:
    void Persist();
    void SetPreamp(UWORD preamp, bool on);
    void SetStatus(const cKVNetMessage& message);
    void SendStatus(const cKVNetMessage& request);
    void SetAllSettings(const cKVNetMessage& message);
    void SetOneSafe(const cKVNetMessage& message);

    cSurfaceSceneSafesOrRecallFilter mSceneSafes;
    UWORD* mFrontSentinel = nullptr;
    UBYTE* mStoredSafes = nullptr;
    UWORD* mBackSentinel = nullptr;
    bool mMIDIStripAllSafe[cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips] = {};
};
