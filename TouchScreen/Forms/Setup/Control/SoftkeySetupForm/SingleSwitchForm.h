#pragma once

class QWidget;
class cSwitchWidget;

// The one-switch layout the LED option forms share: a latching switch filling the form.
struct Ui_cSingleSwitchForm
{
    cSwitchWidget* mSwitchWidget = nullptr;

    void setupUi(QWidget* form);
};
