#include "fuzz/TouchScreen/ExternalAppSetting/ExternalAppSettingFuzzEntry.h"

#include "TouchScreen/Core/ExternalAppSetting.h"

sExternalAppSettingFuzzOutcome RunExternalAppSettingFuzzInput(const UBYTE* data, size_t size)
{
    sExternalAppSettingFuzzOutcome outcome;
    const int type = ParseExternalAppSetting(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    outcome.mAccepted = type >= 0;
    if (type < -1 || type > kHighestExternalAppType)
        outcome.mConsistent = false;
    else if (outcome.mAccepted)
        outcome.mConsistent = ParseExternalAppSetting(QByteArray::number(type)) == type;
    return outcome;
}
