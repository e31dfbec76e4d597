#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"

#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cUIExternalDeviceManager* ExternalDeviceManager()
{
    return qobject_cast<cUIExternalDeviceManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
}
