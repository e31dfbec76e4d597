#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

void cProjectUIConfigurationNames::Install()
{
    static cProjectUIConfigurationNames sNames;
    cUIManagerHolder::SetConfigurationNames(&sNames);
}

void cProjectUIConfigurationNames::Init()
{
    cProjectUIUtility::Init();
}

void cProjectUIConfigurationNames::CleanUp()
{
    cProjectUIUtility::CleanUp();
}

void cProjectUIConfigurationNames::InputConfigurationChanged()
{
    cProjectUIUtility::InputConfigurationChanged();
}

void cProjectUIConfigurationNames::MixerConfigurationChanged()
{
    cProjectUIUtility::MixerConfigurationChanged();
}
