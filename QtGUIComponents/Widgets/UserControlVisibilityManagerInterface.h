#pragma once

#include <QObject>

class cExternalControllerManagerBase;
class cUserControl;

// Shows or hides user controls when a linked parameter says so. SetState runs on the syscall
// thread: controls are touched only through their thread-safe show and hide and their connected
// flag, and the manager only through a queued call.
class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT

public:
    cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* manager, QObject* parent = nullptr);

    virtual void SetState(unsigned char state) = 0;
    void SetControlVisibilty(cUserControl* control, bool visible);

protected:
    bool mInitialised = false;
    cExternalControllerManagerBase* mExternalControllerManager;
};
