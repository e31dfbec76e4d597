#include "QRVQtGUIComponents/ControlData.h"

cControlData::cControlData(cExternalControllerManagerBase* externalControllerManager,
                           QFlags<ControlFlags> controlFlags, eTouchScreenType touchScreenType)
    : mContext(QSharedPointer<sContext>::create(sContext{externalControllerManager, controlFlags, touchScreenType}))
{
}
