#include "QRVQtGUIComponents/ControlData.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstdio>
#include <cstring>

namespace {

cControlData::cControlDataInternal* NoScreenRecord()
{
    // One record for every control data made without a screen: one per handle would leak with
    // each, since nobody destroys them.
    static cControlData::cControlDataInternal record;
    return &record;
}

} // namespace

cControlData::cControlDataInternal::cControlDataInternal()
    : mExternalControllerManager(nullptr)
    , mControlFlags(CONTROL_FLAG_EXTERNAL_CONTROL)
    , mTouchScreenType(TOUCH_SCREEN_NONE)
    , mSetupSwitchManager(nullptr)
    , mExternalControllerManagerObject(nullptr)
    , mSetupSwitchManagerObject(nullptr)
{
}

cControlData::cControlDataInternal::~cControlDataInternal()
{
    delete mExternalControllerManagerObject;
    delete mSetupSwitchManagerObject;
}

cControlData::cControlData()
    : mRecord(NoScreenRecord())
{
}

cControlData::cControlData(cControlDataInternal* record)
    : mRecord(record)
{
    if (record == nullptr) {
        DebugErrTrace(TRACE_HERE, "Control data made without a record; it has no screen");
        mRecord = NoScreenRecord();
    }
}

cControlData::~cControlData() = default;

cExternalControllerManagerBase* cControlData::GetExternalControllerManager() const
{
    return mRecord->GetExternalControllerManager();
}

QFlags<cControlData::ControlFlags> cControlData::GetControlFlags() const
{
    return mRecord->GetControlFlags();
}

eTouchScreenType cControlData::GetTouchScreenType() const
{
    return mRecord->GetTouchScreenType();
}

cUISetupSwitchManager* cControlData::GetSetupSwitchManager() const
{
    return mRecord->GetSetupSwitchManager();
}

const char* cControlData::GetTouchScreenTypeString(eTouchScreenType type)
{
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
        return "Pr";
    case TOUCH_SCREEN_SETTINGS:
        return "Se";
    case TOUCH_SCREEN_UNIFIED:
        return "Un";
    case TOUCH_SCREEN_EXTERNAL:
        return "Ex";
    case TOUCH_SCREEN_NONE:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Unknown touchscreen type");
    return "";
}

sScreenObjectName cControlData::ApplyPrefix(eTouchScreenType type, const char* name)
{
    sScreenObjectName result;
    if (name == nullptr) {
        DebugErrTrace(TRACE_HERE, "No object name to prefix");
        name = "";
    }
    const int written = std::snprintf(result.mName, sizeof result.mName, "%s %s", GetTouchScreenTypeString(type), name);
    if (written >= int(sizeof result.mName))
        DebugErrTrace(TRACE_HERE, "Object name \"%s\" cut to \"%s\"", name, result.mName);
    return result;
}

void cControlData::DestroyControlData()
{
    if (mRecord == NoScreenRecord()) {
        DebugErrTrace(TRACE_HERE, "The control data of no screen lives as long as the process");
        return;
    }
    delete mRecord;
}
