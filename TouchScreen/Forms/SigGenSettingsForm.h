#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

#include <memory>

class cBindingTable;
class cLabeledComponent;
class cListSelectionWidget;
class cMeterWidget;
class cSwitchWidget;
class cValueWidget;

// The rack signal generator's settings: signal type, level, frequency, mute and the generator's
// meter, linked to the rack's "Signal Generator Manager" and to the metering repeater's point of
// the generator's output. The owner names the drivers with its prefix so that every place showing
// the panel has drivers of its own; all of them follow the one generator. The frequency shows only
// for the signal types that have one. GUI thread.
class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kSignalTypeParameter = 0x1000;
    static constexpr UWORD kFrequencyParameter = 0x1001;
    static constexpr UWORD kLevelParameter = 0x1002;
    static constexpr UWORD kMuteParameter = 0x1003;
    // -72 dB to +18 dB, and 20 Hz to 20 kHz, in the rack's units.
    static constexpr UWORD kLevelLowest = 0x3800;
    static constexpr UWORD kLevelHighest = 0x9200;
    static constexpr UWORD kFrequencyLowest = 10699;
    static constexpr UWORD kFrequencyHighest = 56622;
    // The rack's signal types, in its order.
    enum eSignalType {
        SIGNAL_SINE = 0,
        SIGNAL_WHITE_NOISE,
        SIGNAL_PINK_NOISE,
        SIGNAL_BAND_PASS_NOISE,
        NUMBER_OF_SIGNAL_TYPES
    };

    cSigGenSettingsForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cSigGenSettingsForm() override;

    // Builds the controls and their drivers, named from the prefix; once.
    void Init(const QString& prefix, cFormBase* owner);

    cListSelectionWidget* GetSignalTypeList() const { return mSignalType; }
    cValueWidget* GetLevelField() const { return mLevel; }
    cValueWidget* GetFrequencyField() const { return mFrequency; }
    cSwitchWidget* GetMuteButton() const { return mMute; }
    cMeterWidget* GetMeter() const { return mMeter; }
    cBindingTable* GetBindings() const { return mBindings.get(); }
    // The labelled holder of the frequency field, hidden for the noise types without one.
    cLabeledComponent* GetFrequencyHolder() const { return mFrequencyHolder; }

public Q_SLOTS:
    // Shows the frequency for the sine and the band-pass noise, hides it for white and pink noise.
    void SignalTypeComboChanged(int NewIndex);

private:
    void SetupUi();
    cValueWidget* MakeField(cLabeledComponent* holder, const QString& label);
    void CreateAssignments(const QString& prefix);

    cFormBase* mOwner = nullptr;
    cLabeledComponent* mSignalTypeHolder = nullptr;
    cLabeledComponent* mLevelHolder = nullptr;
    cLabeledComponent* mFrequencyHolder = nullptr;
    cLabeledComponent* mMuteHolder = nullptr;
    cListSelectionWidget* mSignalType = nullptr;
    cValueWidget* mLevel = nullptr;
    cValueWidget* mFrequency = nullptr;
    cSwitchWidget* mMute = nullptr;
    cMeterWidget* mMeter = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
