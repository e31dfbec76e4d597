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
// meter, linked to the rack's "Signal Generator Manager". The owner names the drivers with its
// prefix so that every place showing the panel has drivers of its own. GUI thread.
class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kSignalTypeParameter = 0x1000;
    static constexpr UWORD kFrequencyParameter = 0x1001;
    static constexpr UWORD kLevelParameter = 0x1002;
    static constexpr UWORD kMuteParameter = 0x1003;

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

private:
    cValueWidget* MakeField(cLabeledComponent* holder, const QString& label);
    void Bind(const QString& prefix);

    cFormBase* mOwner = nullptr;
    cListSelectionWidget* mSignalType = nullptr;
    cValueWidget* mLevel = nullptr;
    cValueWidget* mFrequency = nullptr;
    cSwitchWidget* mMute = nullptr;
    cMeterWidget* mMeter = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
