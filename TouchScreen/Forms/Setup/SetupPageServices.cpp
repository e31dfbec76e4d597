#include "TouchScreen/Forms/Setup/SetupPageServices.h"

#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

namespace SetupPageServices {

namespace {

using tHolderGetter = QObject* (cUIManagerHolder::*)() const;

// The holder keeps each side's network objects as plain QObjects.
template <class tObject>
tObject* SideObject(eSide side, tHolderGetter rack, tHolderGetter surface)
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? qobject_cast<tObject*>((holder->*(side == SIDE_RACK ? rack : surface))()) : nullptr;
}

} // namespace

cIPCtlrUIManager* IPCtlrUIManager(eSide side)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cIPCtlrUISetup* setup = holder != nullptr ? holder->GetIPCtlrUISetup() : nullptr;
    return setup != nullptr ? &setup->GetUIManager(side == SIDE_RACK) : nullptr;
}

cNetworkConnectionCounter* NetworkConnectionCounter(eSide side)
{
    return SideObject<cNetworkConnectionCounter>(side, &cUIManagerHolder::GetKorvoNetworkConnectionCounter,
                                                 &cUIManagerHolder::GetSurfaceNetworkConnectionCounter);
}

cUINetworkSettingsManager* NetworkSettingsManager(eSide side)
{
    return SideObject<cUINetworkSettingsManager>(side, &cUIManagerHolder::GetKorvoNetworkSettingsManager,
                                                 &cUIManagerHolder::GetSurfaceNetworkSettingsManager);
}

cNetworkFormParent* MakeNetworkForm(eSide side, cFormBase* page)
{
    return new cNetworkFormParent(NetworkConnectionCounter(side), NetworkSettingsManager(side), page, true, false);
}

void AssignNetworkObjects(eSide side, cFormBase* networkForm)
{
    if (auto* network = qobject_cast<cNetworkFormParent*>(networkForm))
        network->SetNetworkObjects(NetworkConnectionCounter(side), NetworkSettingsManager(side), true);
}

void FollowIPCtlrUnit(cTab* quickSetup, const cIPCtlrUIManager* manager)
{
    const bool gpio = manager != nullptr && manager->GetManagerType() == IP_CONTROLLER_GPIO_UNIT;
    if (quickSetup != nullptr && quickSetup->IsVisible() == gpio)
        quickSetup->SetVisibility(!gpio);
}

} // namespace SetupPageServices
