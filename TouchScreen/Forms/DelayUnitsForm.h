#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cBindingTable;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

// The designer record of the delay units form: the three labelled places at their base geometry.
struct Ui_cDelayUnitsForm
{
    cLabeledComponent* mInputUnitsCombo = nullptr;
    cLabeledComponent* mTemperatureTextField = nullptr;
    cLabeledComponent* mMixUnitsCombo = nullptr;

    void setupUi(QWidget* form);
};

// The units channel delays are shown in and the air temperature distance units are worked out
// from, kept by the rack's "Delay Settings" object for all screens: one list each for the input
// and the mix delays (the other kind's list shows disabled) and the temperature, enabled for the
// distance units only. The owner follows the two signals. GUI thread.
class cDelayUnitsForm : public cFormBase
{
    Q_OBJECT

public:
    enum eDelayUnitsChannelType : int
    {
        DELAY_UNITS_INPUT = 0,
        DELAY_UNITS_MIX = 1,
        DELAY_UNITS_PAFL = 2,
    };
    enum eDelayUnits : int
    {
        UNITS_MILLISECONDS = 0,
        UNITS_METRES = 1,
        UNITS_FEET = 2,
        UNITS_SAMPLES = 3,
        UNITS_COUNT
    };
    static constexpr const char* kSettingsObject = "Delay Settings";
    static constexpr UWORD kInputUnitsParam = 0x1000;
    static constexpr UWORD kMixUnitsParam = 0x1002;
    static constexpr UWORD kTemperatureParam = 0x1006;
    // -20 to +40 degrees Celsius, in 1/256 degree above 0x8000.
    static constexpr UWORD kLowestTemperature = 0x6C00;
    static constexpr UWORD kHighestTemperature = 0xA800;

    cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData& controlData, QWidget* parent);
    ~cDelayUnitsForm() override;

    static float TemperatureOf(UWORD value) { return (int(value) - 32768) / 256.0f; }

    cListSelectionWidget* GetInputUnitsList() const { return mInputUnits; }
    cListSelectionWidget* GetMixUnitsList() const { return mMixUnits; }
    cValueWidget* GetTemperatureField() const { return mTemperatureField; }
    cUserControlDriverWrapper* GetTemperatureDriver() const;
    cListboxControlDriverWrapper* GetInputUnitsDriver() const;
    cListboxControlDriverWrapper* GetMixUnitsDriver() const;

Q_SIGNALS:
    void DelayUnitsChanged(UBYTE Index);
    void TemperatureChanged(float Temperature);

public Q_SLOTS:
    void DelayUnitsComboChanged(int ComboIndex);
    void TemperatureFieldChanged();

private:
    cListSelectionWidget* MakeUnitsList(cLabeledComponent* component);

    std::unique_ptr<Ui_cDelayUnitsForm> mUi;
    cListSelectionWidget* mInputUnits = nullptr;
    cListSelectionWidget* mMixUnits = nullptr;
    cValueWidget* mTemperatureField = nullptr;
    // The temperature and mix list; the input list, made for inputs and mixes only.
    std::unique_ptr<cBindingTable> mScreenBindings;
    std::unique_ptr<cBindingTable> mInputBindings;
};
