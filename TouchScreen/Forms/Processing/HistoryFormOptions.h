#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <QMetaType>

class cSwitchWidget;

// The views of the event log form.
enum eEventFormType : int
{
    EVENT_FORM_HISTORY = 0,
    EVENT_FORM_EVENT_LOGS = 1,
};
// Declared here, beside the type, so that every source that registers or queues it agrees.
Q_DECLARE_METATYPE(eEventFormType)

// The event log form's setup menu content: one button that switches the form to its other view
// (history or detailed event logs) and closes the menu. The button names the view it switches to.
class cHistoryFormOptions : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT

public:
    cHistoryFormOptions(const cControlData& controlData, QWidget* parent);

    bool CheckClose() override { return true; }

    eEventFormType GetState() const { return mState; }
    cSwitchWidget* GetButton() const { return mButton; }

Q_SIGNALS:
    void RequestClose();
    void ChangeFormState(eEventFormType State);

public Q_SLOTS:
    void SwitchState();

private:
    cSwitchWidget* mButton = nullptr;
    eEventFormType mState = EVENT_FORM_HISTORY;
};
