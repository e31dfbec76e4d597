#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QSize>

class cChannelDelayForm;
class cDelayUnitsForm;
class cFormContextMenu;

// The processing screen's Delay tab for inputs: every input's delay in one grid, with a set-up
// menu of delay units. Its grid follows the selected channel on its own.
class cInputDelayForm : public cFormBase
{
    Q_OBJECT

public:
    cInputDelayForm(const cControlData& controlData, QWidget* parent);

    cChannelDelayForm* GetDelayForm() const { return mDelayForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mUnitsForm; }

public Q_SLOTS:
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    void CreateSetupMenuPopup();

    QSize mSetupMenuSize;
    cChannelDelayForm* mDelayForm = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
};
