#include "tests/TouchScreen/Forms/Setup/Pages/SetupPageTabsOf.h"

#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

cSetupPageTabs& TabsOf(cFormBase* page)
{
    if (auto* korvo = qobject_cast<cKorvoSetupForm*>(page))
        return korvo->Tabs();
    if (auto* surface = qobject_cast<cSurfaceSetupForm*>(page))
        return surface->Tabs();
    return qobject_cast<cUtilitySetupForm*>(page)->Tabs();
}

const cSetupPageTabs& TabsOf(const cFormBase* page)
{
    return TabsOf(const_cast<cFormBase*>(page));
}
