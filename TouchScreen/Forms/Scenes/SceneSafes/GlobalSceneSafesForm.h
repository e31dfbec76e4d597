#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesMirrorForm.h"

// The Scenes page's "Global Safes" tab: the items no scene recall changes, on every role, in the
// safes view of the global safe kind. Its mirror keeps the grid in step with the rack's "Scene
// safe manager" and the surface's "Surface Scene Safe Manager"; polling, Apply, Cancel and
// "Unsaved Changes" are every mirrored safes tab's. The view is never locked.
class cGlobalSceneSafesForm : public cSafesMirrorForm<GlobalSafes>
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "UI Scene Safe Manager Name";
    static constexpr const char* kRackManagerName = "Scene safe manager";
    static constexpr const char* kSurfaceManagerName = "Surface Scene Safe Manager";

    cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent);
    ~cGlobalSceneSafesForm() override;

private:
    void CreateUI();
    void LinkManagers();
};
