#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

class cChannel;
class cFXUnit;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The strip under an inserted FX unit's panel: which unit serves which channel, and the switch
// that opens the unit's return EQ over the panel.
class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT

public:
    // inInsertForm: shown inside a channel's insert form rather than the FX screen.
    cFXInsertControlForm(cFormBase* parentForm, bool inInsertForm);
    ~cFXInsertControlForm() override;

    // Builds the widgets, named after the owner's name; once.
    void CreateComponents(const QString& name);
    void SetFXUnit(cFXUnit* unit, cChannel* channel);
    // The same unit and channel again: show them afresh.
    void Reset(cFXUnit* unit, cChannel* channel);
    UBYTE GetPEQSwitchState() const;
    // Sets the switch from code; FXUnitPEQPressed follows presses only.
    void SetPEQSwitchState(UBYTE state);

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    bool IsInInsertForm() const { return mInInsertForm; }
    cSwitchWidget* GetPEQSwitch() const { return mPEQSwitch; }

Q_SIGNALS:
    void FXUnitPEQPressed();

private:
    void ShowUnit();

    bool mInInsertForm;
    cFXUnit* mFXUnit = nullptr;
    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mDescription = nullptr;
    cSwitchWidget* mPEQSwitch = nullptr;
};
