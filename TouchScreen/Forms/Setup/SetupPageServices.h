#pragma once

#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QObject>

class cFormBase;
class cNetworkConnectionCounter;
class cNetworkFormParent;
class cTab;
class cUINetworkSettingsManager;

// What the Korvo and Surface set-up pages take from the UI manager holder, each of its own side
// (the Korvo page the rack's, the Surface page the surface's), and the glue they share around
// it: the Network tab's form on the side's connection counter and network settings manager, and
// the "Quick Setup" tab following the side's remote controller unit. The holder has a counter and a
// settings manager only while the editor is connected to that live unit, and none of them at all
// without a holder: each lookup is null then. GUI thread.
namespace SetupPageServices {

enum eSide { SIDE_RACK, SIDE_SURFACE };

cIPCtlrUIManager* IPCtlrUIManager(eSide side);
cNetworkConnectionCounter* NetworkConnectionCounter(eSide side);
cUINetworkSettingsManager* NetworkSettingsManager(eSide side);

// The Network tab's form, on the side's current objects, the page its owner.
cNetworkFormParent* MakeNetworkForm(eSide side, cFormBase* page);
// The Network tab's form takes the side's current objects; nothing before it is made (null).
void AssignNetworkObjects(eSide side, cFormBase* networkForm);
// "Quick Setup" is visible exactly when the manager's unit is not the GPIO unit; a missing
// manager counts as no GPIO unit.
void FollowIPCtlrUnit(cTab* quickSetup, const cIPCtlrUIManager* manager);

// The page's AssignNetworkTabContents follows every replacement of the side's connection counter
// or network settings manager.
template <class tPage>
void ConnectNetworkObjectChanges(tPage& page, eSide side)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return;
    QObject::connect(holder,
                     side == SIDE_RACK ? &cUIManagerHolder::KorvoNetworkConnectionCounterChanged
                                       : &cUIManagerHolder::SurfaceNetworkConnectionCounterChanged,
                     &page, &tPage::AssignNetworkTabContents);
    QObject::connect(holder,
                     side == SIDE_RACK ? &cUIManagerHolder::KorvoNetworkSettingsManagerChanged
                                       : &cUIManagerHolder::SurfaceNetworkSettingsManagerChanged,
                     &page, &tPage::AssignNetworkTabContents);
}

// The side's remote controller UI manager, whose unit changes the page's
// SelectedIPCtlrUnitChanged follows from now on; null for none.
template <class tPage>
cIPCtlrUIManager* ConnectIPCtlrUnitChanges(tPage& page, eSide side)
{
    cIPCtlrUIManager* manager = IPCtlrUIManager(side);
    if (manager != nullptr)
        QObject::connect(manager, &cIPCtlrUIManager::SelectedUnitChanged, &page, &tPage::SelectedIPCtlrUnitChanged);
    return manager;
}

} // namespace SetupPageServices
