#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

#include <QPointer>

class cQuickScenesWidget;
class cUISceneSafeManager;

// The "Update Scope" of a manual scene update: which settings of each side the update writes into
// the chosen scenes, chosen in the shared safes grid's update filter value (an On cell takes
// part). The grid's values are the popup's working state and stay from one opening to the next;
// the two records are filled from them whenever the scene update page asks. The rack record
// follows the rack's mixer configuration, so that its per-bus flags stay on their buses. "Close"
// asks the page to hide it.
class cManualUpdateSafesPopup : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;

    // A null grid is the holder's safes models' one.
    cManualUpdateSafesPopup(cUISceneSafeManager* safes, const cControlData& controlData, QWidget* parent);
    ~cManualUpdateSafesPopup() override;

    // The grid's update filter values over what the records held; flags without a cell keep that.
    cStageBoxSceneSafesOrRecallFilter* GetStageBoxSceneSafesOrRecallFilter();
    cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter();
    // Both records cleared, and every existing cell's update filter value with them.
    void Reset();
    // The rack record fitted to the rack's present mixer configuration.
    void Reconfigure();
    // Null without a grid (a system without safes models).
    cQuickScenesWidget* GetView() const { return mQuickScenesWidget; }

Q_SIGNALS:
    void RequestToClose();

public Q_SLOTS:
    // A show recall's restore brings the configuration its scenes were stored with: the record is
    // fitted to the next change that is not one.
    void MixerConfigChanged(bool ShowRestore);
    void InputConfigChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mStageBoxFilter;
    const std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSurfaceFilter;
    // The holder's, which a new system replaces.
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    // A child of the popup, deleted first with it.
    cQuickScenesWidget* mQuickScenesWidget = nullptr;
};
