#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/UISceneSafeNetObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QByteArray>
#include <QResizeEvent>
#include <QTimerEvent>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUnsavedChanges(this, tr("Unsaved Changes"),
                      tr("There are modifications to the global safes\nwhich have not been applied.\n\n"
                         "What would you like to do?"))
{
    mHelpTag = QStringLiteral("GlobalSceneSafes");
    setObjectName(QStringLiteral("cGlobalSceneSafesForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kWidth, kHeight));
    CreateUI();
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm()
{
    // Before the form's own teardown: the view's scene reads the models until it is gone.
    delete mView;
    mSceneSafeNetObject.reset();
}

void cGlobalSceneSafesForm::CreateUI()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* safes = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (safes == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the global safes");
        return;
    }
    mSceneSafeNetObject = std::make_unique<cUISceneSafeNetObject<GlobalSafes>>(
        ApplyPrefix(GetTouchScreenType(), kNetObjectName).mName, safes->UISceneSafeManager());

    mView = new cQuickScenesWidget(safes->UISceneSafeManager(), safes->SafesModels(), cSceneSafeNode::GlobalSafe,
                                   false, this);
    mView->setObjectName(QStringLiteral("GlobalSafesView"));
    mView->setGeometry(rect());
    mView->SetTitle(tr("Global Scene Safes"));

    // Made now, so that the first question costs nothing.
    mUnsavedChanges.Popup();

    connect(mView, &cQuickScenesWidget::apply, this, &cGlobalSceneSafesForm::ApplyPressed);
    connect(mView, &cQuickScenesWidget::cancel, this, &cGlobalSceneSafesForm::CancelPressed);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cGlobalSceneSafesForm::NewMixerConfiguration);

    LinkManagers();
}

void cGlobalSceneSafesForm::LinkManagers()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // A live unit's host name comes first; the links refuse a path that would not fit.
    const QByteArray rackPath = QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + kRackManagerName;
    const QByteArray surfacePath = QByteArray(surface != nullptr ? surface->GetUnitPrefix() : "") + kSurfaceManagerName;
    LinkSceneSafeManagers(mSceneSafeNetObject.get(), false, rackPath.constData(), surfacePath.constData());
}

cQuickScenesWidget* cGlobalSceneSafesForm::GetView() const
{
    return mView;
}

void cGlobalSceneSafesForm::ApplyPressed()
{
    if (mSceneSafeNetObject == nullptr)
        return;
    mSceneSafeNetObject->SendFiltersFromCells();
    mView->setDirty(false);
}

void cGlobalSceneSafesForm::CancelPressed()
{
    if (mSceneSafeNetObject == nullptr)
        return;
    mSceneSafeNetObject->CancelEdits();
    mView->setDirty(false);
}

void cGlobalSceneSafesForm::NewMixerConfiguration()
{
    if (mSceneSafeNetObject == nullptr)
        return;
    mSceneSafeNetObject->FitFiltersToMixerConfig();
    mView->setDirty(false);
}

void cGlobalSceneSafesForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mDirtyTimerID == 0 && mSceneSafeNetObject != nullptr)
        mDirtyTimerID = startTimer(kDirtyPollMilliseconds, Qt::CoarseTimer);
}

void cGlobalSceneSafesForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDirtyTimerID != 0) {
        killTimer(mDirtyTimerID);
        mDirtyTimerID = 0;
    }
}

void cGlobalSceneSafesForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mDirtyTimerID || mSceneSafeNetObject == nullptr) {
        cFormBase::timerEvent(event);
        return;
    }
    mView->setDirty(mSceneSafeNetObject->IsDirty());
}

void cGlobalSceneSafesForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    if (mView != nullptr)
        mView->setGeometry(rect());
}

bool cGlobalSceneSafesForm::TabCanClose()
{
    if (mSceneSafeNetObject == nullptr)
        return true;
    if (!mView->dirty() && !mSceneSafeNetObject->IsDirty())
        return true;
    mUnsavedChanges.Ask();
    return false;
}

void cGlobalSceneSafesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    switch (mUnsavedChanges.Answer(source, result)) {
    case cSafesUnsavedChanges::ANSWER_NONE:
        cFormBase::ActionPopupResult(source, result);
        return;
    case cSafesUnsavedChanges::ANSWER_DISCARD:
        CancelPressed();
        Q_EMIT ResumeTabChange();
        return;
    case cSafesUnsavedChanges::ANSWER_APPLY:
        ApplyPressed();
        Q_EMIT ResumeTabChange();
        return;
    case cSafesUnsavedChanges::ANSWER_KEEP_EDITING:
        return;
    }
}

#include "moc_GlobalSceneSafesForm.cpp"
