#pragma once

#include "QtGUIComponents/Widgets/UserControlVisibilityManagerInterface.h"

// Shows or hides one user control.
class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManager(QObject* parent = nullptr);

    void SetUserControl(cUserControl* control) { mUserControl = control; }
    void SetState(unsigned char state) override;

private:
    cUserControl* mUserControl = nullptr;
};
