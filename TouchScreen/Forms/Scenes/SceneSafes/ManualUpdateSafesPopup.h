#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cSwitchWidget;
class cUISceneSafeManager;

// The "Update Scope" of a manual scene update: which channels and parameters of each side the
// update writes into the chosen scenes (a set flag takes part). The scene update form shows it
// over itself and hands its two filters to the scene client; "Close" asks the form to hide it.
class cManualUpdateSafesPopup : public cPlaceholderForm
{
    Q_OBJECT

public:
    cManualUpdateSafesPopup(cUISceneSafeManager* safes, const cControlData& controlData, QWidget* parent);

    const cStageBoxSceneSafesOrRecallFilter* GetStageBoxSceneSafesOrRecallFilter() const { return &mStageBoxFilter; }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const { return &mSurfaceFilter; }
    // The grid's choice as it stands.
    void SetFilters(const cStageBoxSceneSafesOrRecallFilter& stageBox, const cSurfaceSceneSafesOrRecallFilter& surface);
    cSwitchWidget* GetCloseButton() const { return mClose; }

Q_SIGNALS:
    void RequestToClose();

private:
    cUISceneSafeManager* mSafes;
    cSwitchWidget* mClose = nullptr;
    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
};
