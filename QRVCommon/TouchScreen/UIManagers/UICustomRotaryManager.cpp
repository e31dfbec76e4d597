#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "KVNet/Core/DebugTrace.h"

cUICustomRotaryManager::cUICustomRotaryManager(QObject* parent)
    : QObject(parent)
{
}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId rotary) const
{
    return rotary < NUMBER_OF_CUSTOM_ROTARIES ? mSettings[rotary] : sCustomRotaryDefinition();
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown custom rotary %lu", static_cast<unsigned long>(rotary));
        return;
    }
    if (setting == mSettings[rotary])
        return;
    mSettings[rotary] = setting;
    Q_EMIT CustomRotarySettingChanged(rotary, setting);
}
