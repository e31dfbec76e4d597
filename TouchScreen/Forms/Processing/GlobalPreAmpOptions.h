#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cGlobablPreAmpNetObject;
class cPopupMessage;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// The Preamp tab's setup menu: "Preamp on Surface" on or off for every input, and gain tracking
// on or off for a range of inputs. Every command is asked first and goes to the rack through the
// form's own net object. While the user turns one end of the range on the rotary, the other end
// is dragged along so that the range never runs backwards.
class cGlobalPreAmpOptions : public cFormBase
{
    Q_OBJECT

public:
    cGlobalPreAmpOptions(const cControlData& controlData, QWidget* parent);
    ~cGlobalPreAmpOptions() override;

    cGlobablPreAmpNetObject* GetNetObject() const { return mNetObject; }
    cSwitchWidget* GetEnableButton() const { return mEnable; }
    cSwitchWidget* GetDisableButton() const { return mDisable; }
    cSwitchWidget* GetOnButton() const { return mOn; }
    cSwitchWidget* GetOffButton() const { return mOff; }
    cPopupMessage* GetEnablePopup() const { return mEnablePopup; }
    cPopupMessage* GetDisablePopup() const { return mDisablePopup; }
    cPopupMessage* GetOnPopup() const { return mOnPopup; }
    cPopupMessage* GetOffPopup() const { return mOffPopup; }
    cValueWidget* GetStartValue() const { return mStartValue; }
    cValueWidget* GetEndValue() const { return mEndValue; }
    cUserControlDataRepresenter* GetStart() const { return mStart; }
    cUserControlDataRepresenter* GetEnd() const { return mEnd; }
    cTextDisplay* GetStartName() const { return mStartName; }
    cTextDisplay* GetEndName() const { return mEndName; }
    UWORD GetStartInput() const { return mStartData; }
    UWORD GetEndInput() const { return mEndData; }

public Q_SLOTS:
    void SetChannelNames();
    void StartRangeChanged();
    void EndRangeChanged();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreatePopups();

    cSwitchWidget* mEnable = nullptr;
    cSwitchWidget* mDisable = nullptr;
    cSwitchWidget* mOn = nullptr;
    cSwitchWidget* mOff = nullptr;
    cValueWidget* mStartValue = nullptr;
    cValueWidget* mEndValue = nullptr;
    cUserControlDataRepresenter* mStart = nullptr;
    cUserControlDataRepresenter* mEnd = nullptr;
    cTextDisplay* mStartName = nullptr;
    cTextDisplay* mEndName = nullptr;
    cPopupMessage* mEnablePopup = nullptr;
    cPopupMessage* mDisablePopup = nullptr;
    cPopupMessage* mOnPopup = nullptr;
    cPopupMessage* mOffPopup = nullptr;
    cGlobablPreAmpNetObject* mNetObject = nullptr;
    // The inputs (0-based) the two ends show.
    UWORD mStartData = 0;
    UWORD mEndData = 0;
};
