#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

// The settings of a Linx link card: whether its two link connections run as a dual redundant
// pair. The switch follows the card object of its port both ways and keeps no copy.
class cLinxOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kDualRedundancy = 0x1001;

    cLinxOptionCardForm(int portIndex, cFormBase* parentForm, QWidget* parent);
    ~cLinxOptionCardForm() override;

    cSwitchWidget* RedundancySwitch() const { return mRedundancySwitch; }
    cSwitchControlDriverWrapper* RedundancyDriver() const { return mRedundancyDriver; }

private:
    void CreateAssignments(int portIndex);

    cLabeledComponent* mRedundancyComponent = nullptr;
    cSwitchWidget* mRedundancySwitch = nullptr;
    cSwitchControlDriverWrapper* mRedundancyDriver = nullptr;
};
