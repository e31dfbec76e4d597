#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cGatedVerbGraphWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The front panel of the gated reverb: seven rotaries and two three-position switches over the
// effect's artwork, none showing a value, and the gate envelope graph drawn from four of them.
class cGatedVerbControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfRotaries = 7;
    static constexpr int kNumberOfSwitches = 2;

    cGatedVerbControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cGatedVerbControlUnit() override;

    cRotaryWidget* GetRotary(int index) const;
    cUserControlSwitch* GetSwitch(int index) const;
    cUserControlDriverWrapper* GetRotaryDriver(int index) const;
    cUserControlDriverWrapper* GetSwitchDriver(int index) const;
    cGatedVerbGraphWidget* GetGraph() const { return mGraph; }
    cTextDisplay* GetReceivePointNameDisplay() const { return mReceivePointName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public Q_SLOTS:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mReceivePointName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryWidget* mRotaries[kNumberOfRotaries] = {};
    cUserControlDriverWrapper* mRotaryDrivers[kNumberOfRotaries] = {};
    cUserControlSwitch* mSwitches[kNumberOfSwitches] = {};
    cUserControlDriverWrapper* mSwitchDrivers[kNumberOfSwitches] = {};
    cGatedVerbGraphWidget* mGraph = nullptr;
};
