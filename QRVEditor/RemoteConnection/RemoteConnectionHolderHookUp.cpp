#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

void cRemoteConnectionManager::HookUpUIManagerHolder(cUIManagerHolder* holder)
{
    if (mStageBoxDiscoveryObject != nullptr)
        holder->EditorRemoteKorvoConnected();
    if (mSurfaceDiscoveryObject != nullptr)
        holder->EditorRemoteSurfaceConnected();
    connect(this, &cRemoteConnectionManager::StageBoxConnectionCompleteSignal, holder,
            &cUIManagerHolder::EditorRemoteKorvoConnected, Qt::UniqueConnection);
    connect(this, &cRemoteConnectionManager::StageBoxDisconnected, holder,
            &cUIManagerHolder::EditorRemoteKorvoDisconnected, Qt::UniqueConnection);
    connect(this, &cRemoteConnectionManager::SurfaceConnectionCompleteSignal, holder,
            &cUIManagerHolder::EditorRemoteSurfaceConnected, Qt::UniqueConnection);
    connect(this, &cRemoteConnectionManager::SurfaceDisconnected, holder,
            &cUIManagerHolder::EditorRemoteSurfaceDisconnected, Qt::UniqueConnection);
}

cUIManagerHolder::sRemoteUnitObjects cRemoteConnectionManager::MakeRemoteUnitObjects(bool rack,
                                                                                     const char* counterName) const
{
    cUIManagerHolder::sRemoteUnitObjects objects;
    cDiscoveryObjectBase* unit = rack ? static_cast<cDiscoveryObjectBase*>(mStageBoxDiscoveryObject)
                                      : static_cast<cDiscoveryObjectBase*>(mSurfaceDiscoveryObject);
    if (unit == nullptr)
        return objects;
    cMessagesPollLocker lock;
    objects.mCounter = new cNetworkConnectionCounter(unit, counterName);
    objects.mSettingsManager = new cUINetworkSettingsManager(unit, rack);
    // The syscall thread stores what the unit reports under this lock.
    objects.mAddress = QString::fromLatin1(unit->GetNetworkSettings().mIPAddress);
    return objects;
}
