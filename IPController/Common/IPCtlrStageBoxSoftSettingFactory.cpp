#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"

std::unique_ptr<cSoftSetting> cIPCtlrStageBoxSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (std::unique_ptr<cSoftSetting> setting = CreateBlankIPCtlrSoftSetting(function))
        return setting;
    return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
}
