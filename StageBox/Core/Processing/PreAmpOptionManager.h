#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cChannelSelectorLinks;
class cNonVolatileStorageManager;

// "PreAmp Option Manager": per input, whether the control surface works only the trim of that
// input's preamp, its preamp gain controls disabled. The switches survive restarts and travel with
// show archives through their links; they take no part in scenes.
class cPreAmpOptionManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    // With a non-zero byte: every switch on, or every switch off.
    static constexpr UWORD kAllOnMethod = NON_PARAMETER_BASE + 0;
    static constexpr UWORD kAllOffMethod = NON_PARAMETER_BASE + 1;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager& storage);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The channel selector manager, asked to re-make an input's preamp links in every selector
    // around a change of that input's switch; null (none) by default.
    void SetChannelSelectorManager(cChannelSelectorLinks* manager) { mChannelSelectorManager = manager; }

    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;
    // Two inputs becoming a stereo pair start with the switches off; both are reported.
    void ResetStereoPair(UBYTE firstInput);

private:
    void SetAll(bool on);
    // Stores one switch with the selectors' preamp links of that input taken down around it.
    void SetSwitch(UBYTE input, bool on);
    void InformSwitch(UBYTE input);

    cChannelSelectorLinks* mChannelSelectorManager = nullptr;
    cStoredSentinels mSentinels;
    tStoredValue<bool> mTrimOnSurface[kNumberOfInputs];
};
