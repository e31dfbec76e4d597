#include "IPController/Common/IPCtlrSoftControlFactory.h"

#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"

std::unique_ptr<cSoftControl> cIPCtlrSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex,
                                                                         bool isLED, cSoftLEDCallback* callback,
                                                                         const char* prefix,
                                                                         cSoftControlAssignmentHelpers* helpers,
                                                                         const char* managerName) const
{
    // The controller kinds need no helpers; the functions passed on are checked there.
    if (!CheckArguments(setting, helpers, false))
        return nullptr;
    if (std::unique_ptr<cSoftControl> control =
            BuildIPCtlrControl(*setting, keyIndex, isLED, callback, prefix, managerName))
        return control;
    return cSoftControlFactoryBase::FromSoftSetting(setting, keyIndex, isLED, callback, prefix, helpers);
}

std::unique_ptr<cSoftControl> cIPCtlrSoftControlFactory::BuildIPCtlrControl(const cSoftSetting& setting,
                                                                            UWORD keyIndex, bool isLED,
                                                                            cSoftLEDCallback* callback,
                                                                            const char* prefix,
                                                                            const char* managerName)
{
    const eSoftFunction function = setting.GetFunction();
    if (function != SF_LAYER_CHANGE && function != SF_LCD_VIEW)
        return nullptr;
    char name[cSoftControl::kNameSize];
    cSoftControl::FormatName(name, prefix, isLED, keyIndex, function);
    if (function == SF_LCD_VIEW)
        return std::make_unique<cIPCtlrLCDViewSoftControl>(name, managerName, setting, keyIndex, isLED, callback);
    if (const auto* layer = SoftSettingAs<cIPCtlrLayerSoftSetting>(setting))
        return std::make_unique<cIPCtlrLayerSoftControl>(name, managerName, *layer, keyIndex, isLED, callback);
    return BuildUnhandledSoftControl(name, setting, keyIndex, isLED, callback);
}
