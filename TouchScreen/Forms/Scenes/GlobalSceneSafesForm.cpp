#include "TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SafesMirrorTab.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QByteArray>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mDirtyTimerID(0)
{
    mHelpTag = QStringLiteral("GlobalSceneSafes");
    setObjectName(QStringLiteral("cGlobalSceneSafesForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, SafesMirrorTab::kWidth, SafesMirrorTab::kHeight));
    CreateUI();
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm()
{
    // The view's scene reads the models until it is gone, so it goes before the mirror.
    delete mQuickScenesWidget;
    delete mSceneSafeNetObject;
}

void cGlobalSceneSafesForm::CreateUI()
{
    cUISceneSafeManager* grid = SafesMirrorTab::SharedGrid("global safes");
    if (grid == nullptr)
        return;
    mSceneSafeNetObject =
        new cUISceneSafeNetObject<GlobalSafes>(ApplyPrefix(GetTouchScreenType(), kNetObjectName).mName, grid);
    mQuickScenesWidget = SafesMirrorTab::CreateView(this, cSceneSafeNode::GlobalSafe,
                                                    QStringLiteral("GlobalSafesView"), tr("Global Scene Safes"));
    mUnsavedChangesPopup = cSafesUnsavedChanges::MakePopup(
        this, tr("Unsaved Changes"),
        tr("There are modifications to the global safes\nwhich have not been applied.\n\nWhat would you like to do?"));
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, &cGlobalSceneSafesForm::ApplyPressed);
    connect(mQuickScenesWidget, &cQuickScenesWidget::cancel, this, &cGlobalSceneSafesForm::CancelPressed);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cGlobalSceneSafesForm::NewMixerConfiguration);

    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // A live unit's host name comes first; the links refuse a path that would not fit.
    const QByteArray rackPath = QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + kRackManagerName;
    const QByteArray surfacePath = QByteArray(surface != nullptr ? surface->GetUnitPrefix() : "") + kSurfaceManagerName;
    LinkSceneSafeManagers(mSceneSafeNetObject, false, rackPath.constData(), surfacePath.constData());
}

void cGlobalSceneSafesForm::ApplyPressed()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<GlobalSafes>::SendFiltersFromCells);
}

void cGlobalSceneSafesForm::CancelPressed()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<GlobalSafes>::CancelEdits);
}

void cGlobalSceneSafesForm::NewMixerConfiguration()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<GlobalSafes>::FitFiltersToMixerConfig);
}

void cGlobalSceneSafesForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    SafesMirrorTab::StartDirtyPoll(this, mDirtyTimerID);
}

void cGlobalSceneSafesForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    SafesMirrorTab::StopDirtyPoll(this, mDirtyTimerID);
}

void cGlobalSceneSafesForm::timerEvent(QTimerEvent*)
{
    SafesMirrorTab::Poll(mQuickScenesWidget, mSceneSafeNetObject);
}

bool cGlobalSceneSafesForm::TabCanClose()
{
    return SafesMirrorTab::CanClose(mQuickScenesWidget, mSceneSafeNetObject, mUnsavedChangesPopup);
}

void cGlobalSceneSafesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (!SafesMirrorTab::Answer(*this, mUnsavedChangesPopup, source, result))
        cFormBase::ActionPopupResult(source, result);
}

#include "moc_GlobalSceneSafesForm.cpp"
