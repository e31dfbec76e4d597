#pragma once

#include "Surface/SoftControls/SurfaceSoftControls.h"

class cPAFLComboSoftSetting;

// Sel Mix PAFL Scene: one press turns on the channel's PAFL and, by its combination, selects the
// channel, makes it the current mix and recalls a scene; the next press turns them off again
// (nothing selected, the default mix). Lit only while every part is in effect, so once any
// part is changed elsewhere the next press switches them all on again.
class cPAFLComboSoftControl : public cSurfaceChannelSoftControl
{
public:
    static constexpr UWORD P_PAFL = 0x1000;
    static constexpr UWORD P_SELECTION = 0x1001;
    static constexpr UWORD P_MIX = 0x1002;
    static constexpr UWORD P_SCENE = 0x1003;
    static constexpr UWORD P_SPILL_ACTIVE = 0x1004;
    static constexpr UWORD P_SPILLED_DCA = 0x1005;

    // The role is the one whose current scene the key recalls.
    cPAFLComboSoftControl(const char* name, const cPAFLComboSoftSetting& setting, UWORD keyIndex, bool isLED,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers, UBYTE role);
    ~cPAFLComboSoftControl() override;

    void CreateAssignments(UBYTE remove) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    bool MixerConfigurationDependent() const override { return mKey.mChannelStripType != CST_INPUT; }
    bool InputConfigurationDependent() const override { return mKey.mChannelStripType == CST_INPUT; }

    bool GetToggle() const { return mToggle; }

protected:
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool DoesSel() const;
    bool DoesMix() const;
    bool DoesSceneRecall() const;
    void UpdateToggleState();
    bool SetSpillActive(bool active);
    bool SetSpillChannel(const sChannelStripKey& dca);
    // The selection and mix ones need the helpers, as every press does.
    void SendPAFLSelectMessage(bool on);
    void SendChannelSelectMessage(const sChannelStripKey& key);
    void SendMixSelectMessage(const sChannelStripKey& key);
    void SendSceneRecallMessage(UWORD scene);

    ULONG mCombination;
    UWORD mScene;
    UBYTE mPAFLNumber;
    UBYTE mRole;
    bool mToggle = false;
    bool mPAFLState = false;
    sChannelStripKey mCurrentSelection;
    sChannelStripKey mCurrentMix;
    sChannelStripKey mSpilledDCA;
    UWORD mCurrentScene = 0;
    bool mSpillActive = false;
};
