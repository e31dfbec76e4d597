#include "TouchScreen/Forms/Scenes/ManualUpdateSafesPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QResizeEvent>

cManualUpdateSafesPopup::cManualUpdateSafesPopup(cUISceneSafeManager* safes, const cControlData& controlData,
                                                 QWidget* parent)
    : cFormBase(controlData, parent)
    , mStageBoxFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    , mSurfaceFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
    , mSceneSafeManager(safes)
{
    // Unscaled: the page lays it over its own area.
    setGeometry(0, 0, kWidth, kHeight);
    mStageBoxFilter->Reset();
    mSurfaceFilter->Reset();
    Reconfigure();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* models = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (mSceneSafeManager == nullptr && models != nullptr)
        mSceneSafeManager = models->UISceneSafeManager();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cManualUpdateSafesPopup::MixerConfigChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cManualUpdateSafesPopup::InputConfigChanged);
    }
    if (mSceneSafeManager == nullptr || models == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the update scope");
        return;
    }
    // Dirty for good: "Close" is offered whenever the view is not locked.
    mQuickScenesWidget =
        new cQuickScenesWidget(mSceneSafeManager, models->SafesModels(), UpdateFilters::kNodeType, true, this);
    mQuickScenesWidget->setObjectName(QStringLiteral("UpdateScopeView"));
    mQuickScenesWidget->setGeometry(rect());
    mQuickScenesWidget->SetTitle(QStringLiteral("Update Scope"));
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, &cManualUpdateSafesPopup::RequestToClose);
}

cManualUpdateSafesPopup::~cManualUpdateSafesPopup()
{
    // Before the popup's own teardown: the view's scene reads the models until it is gone.
    delete mQuickScenesWidget;
}

cStageBoxSceneSafesOrRecallFilter* cManualUpdateSafesPopup::GetStageBoxSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager != nullptr)
        GetStageBoxFilterFromCells<UpdateFilters>(*mSceneSafeManager, *mStageBoxFilter);
    return mStageBoxFilter.get();
}

cSurfaceSceneSafesOrRecallFilter* cManualUpdateSafesPopup::GetSurfaceSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager != nullptr)
        GetSurfaceFilterFromCells<UpdateFilters>(*mSceneSafeManager, *mSurfaceFilter);
    return mSurfaceFilter.get();
}

void cManualUpdateSafesPopup::Reset()
{
    mStageBoxFilter->Reset();
    mSurfaceFilter->Reset();
    if (mSceneSafeManager != nullptr)
        SetCellsFromFilters<UpdateFilters>(*mSceneSafeManager, *mStageBoxFilter, *mSurfaceFilter);
}

void cManualUpdateSafesPopup::Reconfigure()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    if (rack != nullptr)
        mStageBoxFilter->FitFilterToMixerConfig(rack->GetMixerConfiguration());
}

void cManualUpdateSafesPopup::MixerConfigChanged(bool ShowRestore)
{
    if (!ShowRestore)
        Reconfigure();
}

void cManualUpdateSafesPopup::InputConfigChanged()
{
    Reconfigure();
}

void cManualUpdateSafesPopup::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    if (mQuickScenesWidget != nullptr)
        mQuickScenesWidget->setGeometry(rect());
}

#include "moc_ManualUpdateSafesPopup.cpp"
