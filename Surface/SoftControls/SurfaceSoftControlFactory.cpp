#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "Surface/SoftControls/PAFLComboSoftControl.h"
#include "Surface/SoftControls/SurfaceSoftControls.h"

namespace {

UBYTE CurrentRole(const cSurfaceRoleSource* roles)
{
    return roles != nullptr ? roles->GetCurrentRoleID() : 0;
}

} // namespace

std::unique_ptr<cSoftControl> BuildSurfaceSoftControl(const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                                      cSoftLEDCallback* callback, const char* prefix,
                                                      cSoftControlAssignmentHelpers* helpers, UBYTE role)
{
    char name[cSoftControl::kNameSize];
    cSoftControl::FormatName(name, prefix, isLED, keyIndex, setting.GetFunction());
    switch (setting.GetFunction()) {
    case SF_SEL:
        return BuildSoftControlOfKind<cSelSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_MIX:
        return BuildSoftControlOfKind<cMixSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
        return BuildSoftControlOfKind<cPAFLComboSoftControl, cPAFLComboSoftSetting>(name, setting, keyIndex, isLED, callback, helpers,
                                                                    role);
    case SF_SCENE_RECALL:
        return BuildSoftControlOfKind<cSceneRecallSoftControl, cSceneRecallSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                        helpers, role);
    case SF_SCENE_GO:
        return BuildSoftControlOfKind<cSceneControlSoftControl, cSceneGoSoftSetting>(name, setting, keyIndex, isLED, callback);
    case SF_SCENE_CONTROL:
        return BuildSoftControlOfKind<cSceneControlSoftControl, cSceneControlSoftSetting>(name, setting, keyIndex, isLED, callback);
    case SF_DCA_SPILL_ACTIVE:
        return std::make_unique<cSpillsSoftControl>(name, setting, keyIndex, isLED, callback);
    default:
        return nullptr;
    }
}

cSurfaceSoftControlFactory::cSurfaceSoftControlFactory(const cSurfaceRoleSource* roles)
    : mRoles(roles)
{
}

std::unique_ptr<cSoftControl> cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting,
                                                                          UWORD keyIndex, bool isLED,
                                                                          cSoftLEDCallback* callback,
                                                                          const char* prefix,
                                                                          cSoftControlAssignmentHelpers* helpers) const
{
    if (!CheckArguments(setting, helpers))
        return nullptr;
    if (std::unique_ptr<cSoftControl> control =
            BuildSurfaceSoftControl(*setting, keyIndex, isLED, callback, prefix, helpers, CurrentRole(mRoles)))
        return control;
    return cSoftControlFactoryBase::FromSoftSetting(setting, keyIndex, isLED, callback, prefix, helpers);
}

cSurfaceIPCtlrSoftControlFactory::cSurfaceIPCtlrSoftControlFactory(const cSurfaceRoleSource* roles)
    : mRoles(roles)
{
}

std::unique_ptr<cSoftControl> cSurfaceIPCtlrSoftControlFactory::FromSoftSetting(
    const cSoftSetting* setting, UWORD keyIndex, bool isLED, cSoftLEDCallback* callback, const char* prefix,
    cSoftControlAssignmentHelpers* helpers, const char* managerName) const
{
    // The controller kinds need no helpers; the functions passed on are checked there.
    if (!CheckArguments(setting, helpers, false))
        return nullptr;
    if (std::unique_ptr<cSoftControl> control =
            BuildSurfaceSoftControl(*setting, keyIndex, isLED, callback, prefix, helpers, CurrentRole(mRoles)))
        return control;
    return cIPCtlrSoftControlFactory::FromSoftSetting(setting, keyIndex, isLED, callback, prefix, helpers,
                                                      managerName);
}
