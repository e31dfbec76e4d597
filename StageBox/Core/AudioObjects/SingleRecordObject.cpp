#include "StageBox/Core/AudioObjects/SingleRecordObject.h"

#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

cSingleRecordObject::cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan,
                                         bool changedAtStart)
    : cNetObject(name, numberOfParameters, tickScan, tockScan)
    , mSafe(false)
    , mTrackingChanges(false)
    , mChanged(changedAtStart)
{
}

bool cSingleRecordObject::HandleStoreRequest(const cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSafe)
            SetStatus(message);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged)
            ReplyFail(message);
        else
            GetStatus(message);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (ReadTrackingSwitch(*this, message, mTrackingChanges))
            mChanged = false;
        return true;
    default:
        return false;
    }
}
