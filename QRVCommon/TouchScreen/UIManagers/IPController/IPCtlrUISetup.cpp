#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QByteArray>

QByteArray cIPCtlrUISetup::HolderPath(bool rackSide)
{
    const char* prefix = "";
    if (rackSide) {
        if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            prefix = rack->GetUnitPrefix();
    } else if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()) {
        prefix = surface->GetUnitPrefix();
    }
    return QByteArray(prefix) + (rackSide ? "StageBox IP Ctlr Manager Holder" : "Surface IP Ctlr Manager Holder");
}

cIPCtlrUISetup::cIPCtlrUISetup()
{
    // Net objects are made and destroyed only under the messages-poll lock off the syscall thread.
    cMessagesPollLocker lock;
    mSurfaceManager = std::make_unique<cIPCtlrUIManager>("IPCtlr UI Surface Manager", false);
    mRackManager = std::make_unique<cIPCtlrUIManager>("IPCtlr UI StageBox Manager", true);
    mRackStatus = std::make_unique<cIPCtlrStatusManager>("IPCtlr StageBox Status Manager", HolderPath(true).constData());
    mSurfaceStatus = std::make_unique<cIPCtlrStatusManager>("IPCtlr Surface Status Manager",
                                                            HolderPath(false).constData());
}

cIPCtlrUISetup::~cIPCtlrUISetup()
{
    cMessagesPollLocker lock;
    DeleteUIManagers();
    mRackStatus.reset();
    mSurfaceStatus.reset();
}

void cIPCtlrUISetup::DeleteUIManagers()
{
    cMessagesPollLocker lock;
    mSurfaceManager.reset();
    mRackManager.reset();
}

void cIPCtlrUISetup::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetIPCtlrUISetupMaker([] { return std::make_shared<cIPCtlrUISetup>(); });
    cUIManagerHolder::SetIPCtlrUIManagersRelease([](cIPCtlrUISetup& setup) { setup.DeleteUIManagers(); });
}
