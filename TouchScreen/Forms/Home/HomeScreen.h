#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cSystemInfoPanel;

// The form of a touch screen's Home menu: it holds the system info panel and registers itself
// with the UI manager holder, so the notification indicator knows whether it is in view and the
// event log form reaches the panel.
class cHomeScreen : public cFormBase
{
    Q_OBJECT

public:
    cHomeScreen(const cControlData& controlData, QWidget* parent);
    ~cHomeScreen() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void SetFormHolder(cFormHolder* holder) override;

    cSystemInfoPanel* GetSystemInfoPanel() const { return mSystemInfoPanel; }

private:
    void CreateUI();

    // A child of the form, made once.
    cSystemInfoPanel* mSystemInfoPanel = nullptr;
};
