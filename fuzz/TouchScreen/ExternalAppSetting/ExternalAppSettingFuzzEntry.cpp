#include "fuzz/TouchScreen/ExternalAppSetting/ExternalAppSettingFuzzEntry.h"

#include "TouchScreen/Core/ExternalAppSetting.h"

sExternalAppSettingFuzzOutcome RunExternalAppSettingFuzzInput(const UBYTE* data, size_t size)
{
    sExternalAppSettingFuzzOutcome outcome;
    const quint32 type = ParseExternalAppSetting(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    outcome.mNamesAMenu = type <= kHighestExternalAppType;
    // The type is read as a signed decimal, so its own text is that of the signed value.
    outcome.mConsistent = ParseExternalAppSetting(QByteArray::number(qint32(type))) == type;
    return outcome;
}
