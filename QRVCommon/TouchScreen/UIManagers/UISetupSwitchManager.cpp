#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

cUISetupSwitchManager::cUISetupSwitchManager(const char* name, QObject* parent)
    : QObject(parent)
    , mName(name != nullptr ? name : "")
{
}

cUISetupSwitchManager::~cUISetupSwitchManager() = default;
