#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cSystemInfoPanel;

// The home screen as the menus show it until the screen itself is built, with the system info
// panel the home menu reports events to.
class cHomeScreen : public cPlaceholderForm
{
    Q_OBJECT

public:
    cHomeScreen(const cControlData& controlData, QWidget* parent);
    ~cHomeScreen() override;

    cSystemInfoPanel* GetSystemInfoPanel() const { return mSystemInfoPanel; }

private:
    // A child of the form.
    cSystemInfoPanel* mSystemInfoPanel;
};
