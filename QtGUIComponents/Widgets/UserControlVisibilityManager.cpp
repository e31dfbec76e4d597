#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent)
{
}

void cUserControlVisibilityManager::SetState(unsigned char state)
{
    if (mUserControl != nullptr)
        SetControlVisibilty(mUserControl, state != 0);
}

#include "moc_UserControlVisibilityManager.cpp"
