#pragma once

#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/SoftControls/SoftControlFactory.h"

// Who knows the surface's current role: scene keys recall in it.
class cSurfaceRoleSource
{
public:
    virtual UBYTE GetCurrentRoleID() const = 0;

protected:
    ~cSurfaceRoleSource() = default;
};

// The surface's soft keys: the functions every side has and those on the surface's own objects
// (select, mix, PAFL combination, scene go and controls, spills); scene recalls in the current
// role. The remote controllers' layer and view keys are unknown here.
class cSurfaceSoftControlFactory : public cSoftControlFactoryBase
{
public:
    // Without a role source every scene key works on role 0.
    explicit cSurfaceSoftControlFactory(const cSurfaceRoleSource* roles = nullptr);

    std::unique_ptr<cSoftControl> FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex, bool isLED,
                                                  cSoftLEDCallback* callback, const char* prefix,
                                                  cSoftControlAssignmentHelpers* helpers) const override;

private:
    const cSurfaceRoleSource* mRoles;
};

// Remote controllers held by the surface: the surface's functions, then the controllers' own.
class cSurfaceIPCtlrSoftControlFactory : public cIPCtlrSoftControlFactory
{
public:
    explicit cSurfaceIPCtlrSoftControlFactory(const cSurfaceRoleSource* roles = nullptr);

    using cIPCtlrSoftControlFactory::FromSoftSetting;
    std::unique_ptr<cSoftControl> FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex, bool isLED,
                                                  cSoftLEDCallback* callback, const char* prefix,
                                                  cSoftControlAssignmentHelpers* helpers,
                                                  const char* managerName) const override;

private:
    const cSurfaceRoleSource* mRoles;
};

// The control of a function only the surface runs, and of a scene recall in the role given; null
// for any other function.
std::unique_ptr<cSoftControl> BuildSurfaceSoftControl(const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                                      cSoftLEDCallback* callback, const char* prefix,
                                                      cSoftControlAssignmentHelpers* helpers, UBYTE role);
