#pragma once

#include <QPointer>
#include <QWidget>

class cColouredWidget;
class cDynamicsUnitClient;
class cLabeledComponent;
class cSwitchWidget;
class cTextDisplay;

// The content of a Tessa insert's "Tessa Options" menu: which unit the insert edits, and whether
// that unit's multiband compressor runs three bands instead of four. The switch shows only what
// the unit reports: a press asks the unit for the other type and the switch follows once the unit
// has taken it. GUI thread.
class cDynamicsSetupOptionsForm : public QWidget
{
    Q_OBJECT

public:
    explicit cDynamicsSetupOptionsForm(QWidget* parent);

    // Null unbinds; the title and the switch then keep what they show.
    void SetDynamicsUnitClient(cDynamicsUnitClient* unit, bool stereo);

    cDynamicsUnitClient* GetDynamicsUnitClient() const { return mUnit.data(); }
    cTextDisplay* GetTitle() const { return mTitle; }
    cSwitchWidget* GetTypeSwitch() const { return mTypeSwitch; }
    cColouredWidget* GetPressCatcher() const { return mPressCatcher; }

public Q_SLOTS:
    void TessaMBCTypeSwitchPressed();
    void DynamicsTypeChanged();

private:
    void ShowUnitType();

    QPointer<cDynamicsUnitClient> mUnit;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mTypeSwitch = nullptr;
    cColouredWidget* mPressCatcher = nullptr;
};
