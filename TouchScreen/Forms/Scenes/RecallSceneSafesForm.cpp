#include "TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/Common/FirstShowBuilder.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QPointer>
#include <QMoveEvent>
#include <QResizeEvent>

namespace {

cSafesModelManager* SafesModels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
}

cSceneManagerIntermediateClient* SceneClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

} // namespace

cRecallSceneSafesForm::cRecallSceneSafesForm(cUISceneSafeManager* safes, const cControlData& controlData,
                                             QWidget* parent)
    : cFormBase(controlData, parent)
    , mSceneSafeManager(safes)
    , mUnsavedChanges(this, tr("Unsaved Changes"),
                      tr("There are modifications to the recall\nfilter which have not been applied.\n\n"
                         "What would you like to do?"))
{
    mHelpTag = QStringLiteral("RecallSceneSafes");
    setObjectName(QStringLiteral("cRecallSceneSafesForm"));
    // Unscaled: the page lays it over its own area.
    setGeometry(0, 0, kWidth, kHeight);
    if (parent != nullptr)
        parent->installEventFilter(this);
    if (cSceneManagerIntermediateClient* client = SceneClient()) {
        connect(client, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(client, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
    }
    // The view, its QML scene and the thirteen safes grids behind it wait for the form's first show
    // or first scene: the page opens with the form hidden, and a scene is given before it is shown.
    cFirstShowBuilder::BuildOnFirstShow(this, [this] { MakeView(); });
}

void cRecallSceneSafesForm::MakeView()
{
    cSafesModelManager* models = SafesModels();
    if (mSceneSafeManager == nullptr && models != nullptr)
        mSceneSafeManager = models->UISceneSafeManager();
    // The view reads the grid and the models from the start: without them there is nothing to show.
    if (mSceneSafeManager == nullptr || models == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the recall filter");
        return;
    }
    // Dirty for good: Apply is offered whenever the scene is not locked, Cancel always.
    mQuickScenesWidget =
        new cQuickScenesWidget(mSceneSafeManager, models->SafesModels(), RecallFilters::kNodeType, true, this);
    mQuickScenesWidget->setObjectName(QStringLiteral("RecallSafesView"));
    PlaceView();
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, [this] { Q_EMIT RequestToClose(true); });
    connect(mQuickScenesWidget, &cQuickScenesWidget::cancel, this, [this] { Q_EMIT RequestToClose(false); });
}

cRecallSceneSafesForm::~cRecallSceneSafesForm()
{
    // Before the form's own teardown: the view's scene reads the models until it is gone.
    delete mQuickScenesWidget;
}

cQuickScenesWidget* cRecallSceneSafesForm::GetView()
{
    cFirstShowBuilder::BuildNow(this);
    return mQuickScenesWidget;
}

void cRecallSceneSafesForm::SetScene(UWORD sceneNumber)
{
    // The filters asked for below are written into the grid as they arrive.
    cFirstShowBuilder::BuildNow(this);
    mScene = sceneNumber;
    const UWORD index = UWORD(sceneNumber - 1);
    cSceneManagerIntermediateClient* client = SceneClient();
    // A number of no scene (0xFFFF when nothing is selected, which the page traces) is asked for
    // all the same: the client's data objects refuse an index of no scene and name it with nothing.
    QString name;
    if (client != nullptr) {
        client->PostGetSceneRecallFilters(index);
        name = client->GetSceneNameAsQString(index);
    }
    if (mQuickScenesWidget != nullptr)
        mQuickScenesWidget->SetTitle(QStringLiteral("Recall Filter - %1").arg(name, 0, QLatin1Char(' ')));
}

QString cRecallSceneSafesForm::GetTitle() const
{
    return mQuickScenesWidget != nullptr ? mQuickScenesWidget->title() : QString();
}

void cRecallSceneSafesForm::SetLocked(bool locked)
{
    cFirstShowBuilder::BuildNow(this);
    if (mQuickScenesWidget != nullptr)
        mQuickScenesWidget->SetLocked(locked);
}

bool cRecallSceneSafesForm::IsLocked() const
{
    return mQuickScenesWidget != nullptr && mQuickScenesWidget->locked();
}

void cRecallSceneSafesForm::StageBoxSceneRecallFilterReceived(UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber)
    cSceneManagerIntermediateClient* client = SceneClient();
    const cStageBoxSceneManagerIntermediateData* rack = client != nullptr ? client->GetOwnStageBoxSceneData() : nullptr;
    if (rack == nullptr || mSceneSafeManager == nullptr)
        return;
    {
        // The syscall thread assembles the record area by area.
        cMessagesPollLocker locker;
        mStageBoxFilter = rack->GetReceivedRecallFilter();
    }
    SetStageBoxCellsFromFilter<RecallFilters>(*mSceneSafeManager, mStageBoxFilter);
}

void cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived(UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber)
    cSceneManagerIntermediateClient* client = SceneClient();
    const cSurfaceSceneManagerIntermediateData* surface =
        client != nullptr ? client->GetOwnSurfaceSceneData() : nullptr;
    if (surface == nullptr || mSceneSafeManager == nullptr)
        return;
    {
        cMessagesPollLocker locker;
        mSurfaceFilter = surface->GetReceivedRecallFilter();
    }
    SetSurfaceCellsFromFilter<RecallFilters>(*mSceneSafeManager, mSurfaceFilter);
}

cStageBoxSceneSafesOrRecallFilter* cRecallSceneSafesForm::GetStageBoxSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager != nullptr)
        GetStageBoxFilterFromCells<RecallFilters>(*mSceneSafeManager, mStageBoxFilter);
    return &mStageBoxFilter;
}

cSurfaceSceneSafesOrRecallFilter* cRecallSceneSafesForm::GetSurfaceSceneSafesOrRecallFilter()
{
    if (mSceneSafeManager != nullptr)
        GetSurfaceFilterFromCells<RecallFilters>(*mSceneSafeManager, mSurfaceFilter);
    return &mSurfaceFilter;
}

bool cRecallSceneSafesForm::TabCanClose()
{
    if (mSceneSafeManager == nullptr
        || !CheckFiltersDirty<RecallFilters>(*mSceneSafeManager, mStageBoxFilter, mSurfaceFilter))
        return true;
    if (!mUnsavedChanges.IsAsking())
        mUnsavedChanges.Ask();
    return false;
}

cPopupMessage* cRecallSceneSafesForm::GetUnsavedChangesPopup()
{
    return mUnsavedChanges.Popup();
}

void cRecallSceneSafesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    bool apply = false;
    switch (mUnsavedChanges.Answer(source, result)) {
    case cSafesUnsavedChanges::ANSWER_NONE:
        cFormBase::ActionPopupResult(source, result);
        return;
    case cSafesUnsavedChanges::ANSWER_KEEP_EDITING:
        return;
    case cSafesUnsavedChanges::ANSWER_APPLY:
        apply = true;
        break;
    case cSafesUnsavedChanges::ANSWER_DISCARD:
        break;
    }
    const QPointer<cFormBase> page = qobject_cast<cFormBase*>(parentWidget());
    Q_EMIT RequestToClose(apply);
    if (page != nullptr)
        Q_EMIT page->ResumeTabChange();
}

void cRecallSceneSafesForm::PlaceView()
{
    if (mQuickScenesWidget == nullptr)
        return;
    // The page lays the form a little past its own edges; the view keeps to what the page shows,
    // so that no line of the grid or of its frame lies where nobody can see or reach it.
    QRect area = rect();
    if (const QWidget* page = parentWidget())
        area &= page->rect().translated(-pos());
    mQuickScenesWidget->setGeometry(area.isEmpty() ? rect() : area);
}

void cRecallSceneSafesForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    PlaceView();
}

void cRecallSceneSafesForm::moveEvent(QMoveEvent* event)
{
    cFormBase::moveEvent(event);
    PlaceView();
}

bool cRecallSceneSafesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        PlaceView();
    return cFormBase::eventFilter(watched, event);
}

#include "moc_RecallSceneSafesForm.cpp"
