#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <array>
#include <memory>

class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;
struct Ui_cMIDIForm;

// The Utility page's "MIDI" tab: MIDI machine control transport through the rack's "MIDI MMC
// Mediator", and the block of five MIDI channels the console sends and receives its control on,
// one of twelve (1 to 5 up to 12 to 16). The form is also the net object "MIDI Form Driver", which
// holds the edited block between the channel control (0x1000) and the rack's "MIDI Manager"
// (0x1001) until Apply sends it or Cancel drops it; a block from the rack replaces any edit.
class cMIDIForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "MIDI Form Driver";
    static constexpr const char* kMIDIManagerName = "MIDI Manager";
    static constexpr const char* kMediatorName = "MIDI MMC Mediator";
    static constexpr UWORD kEditedChannelParameter = 0x1000;
    static constexpr UWORD kAppliedChannelParameter = 0x1001;
    static constexpr UWORD kOffNodeParameter = 0x1002;
    static constexpr UWORD kMIDIManagerChannelParameter = 0x1000;
    static constexpr UWORD kMIDIManagerOffNodeParameter = 0x1001;
    static constexpr UBYTE kNumberOfChannelBlocks = 12;

    cMIDIForm(const cControlData& controlData, cFormBase* parent);
    ~cMIDIForm() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The edited block is compared with the applied one.
    void Validate();

    UBYTE GetAppliedMIDIChannel() const { return mAppliedMIDIChannel; }
    UBYTE GetPendingMIDIChannel() const { return mPendingMIDIChannel; }
    bool IsPlaying() const { return mPlaying; }
    cValueWidget* ChannelControl() const { return mChannelControl; }
    cUserControlDataRepresenter* ChannelDriver() const { return mChannelDriver; }
    cSwitchWidget* ApplyButton() const;
    cSwitchWidget* CancelButton() const;
    cSwitchWidget* PlayPauseButton() const;
    cSwitchWidget* PlaySwitch() const { return mPlaySwitch; }
    cSwitchWidget* PauseSwitch() const { return mPauseSwitch; }
    // Over the channel control, Apply and Cancel.
    const std::array<cPermissionBlockingWidget*, 3>& ChannelBlockers() const { return mChannelBlockers; }

Q_SIGNALS:
    void IsDirty(bool IsDirty);

public Q_SLOTS:
    void PlayPauseButtonPressed();
    void ApplyPressed();
    void CancelPressed();

private:
    void CreateUI();
    void CreateAssignments();
    void InformChannel(UWORD parameter, bool asWord, UBYTE block);

    cUserControlDataRepresenter* mChannelDriver = nullptr;
    cSwitchControlDriverWrapper* mRewindDriver = nullptr;
    cSwitchControlDriverWrapper* mPlayDriver = nullptr;
    cSwitchControlDriverWrapper* mPauseDriver = nullptr;
    cSwitchControlDriverWrapper* mStopDriver = nullptr;
    cSwitchControlDriverWrapper* mForwardDriver = nullptr;
    cSwitchControlDriverWrapper* mRecordDriver = nullptr;
    UBYTE mAppliedMIDIChannel = 0;
    UBYTE mPendingMIDIChannel = 0;
    cSwitchWidget* mPlaySwitch = nullptr;
    cSwitchWidget* mPauseSwitch = nullptr;
    bool mPlaying = false;
    std::unique_ptr<Ui_cMIDIForm> mUi;
    cValueWidget* mChannelControl = nullptr;
    std::array<cPermissionBlockingWidget*, 3> mChannelBlockers{};
};
