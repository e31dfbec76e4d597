#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QPointer>

class cEventLogForm;

// The utility set-up form as the menus show it until the form itself is built. It shows the
// window's event log form as one of its pages; the window owns that form.
class cUtilitySetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    // An external screen has no event log form.
    cUtilitySetupForm(const cControlData& controlData, cEventLogForm* eventLogForm, QWidget* parent);
    ~cUtilitySetupForm() override;

    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

private:
    QPointer<cEventLogForm> mEventLogForm;
};
