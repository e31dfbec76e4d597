#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

// Made on first use: the shared end marker is another file's static.
const sButtonDetail* ApplyDiscardButtons()
{
    static const sButtonDetail buttons[4] = {
        {QStringLiteral("Apply"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
        {QStringLiteral("Discard"), POPUP_RESULT_NEGATIVE, 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    return buttons;
}

cSceneManagerIntermediateClient* SceneClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

} // namespace

cRecallSceneSafesForm::cRecallSceneSafesForm(cUISceneSafeManager* safes, const cControlData& controlData,
                                             QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Recall Filter"), controlData, parent)
    , mSafes(safes)
{
    setObjectName(QStringLiteral("RecallSceneSafesForm"));
}

cRecallSceneSafesForm::~cRecallSceneSafesForm()
{
    delete mUnsavedChanges.data();
}

void cRecallSceneSafesForm::SetScene(UWORD sceneNumber)
{
    if (sceneNumber == 0 || sceneNumber > kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Invalid scene number %d", int(sceneNumber));
        return;
    }
    mSceneNumber = sceneNumber;
    mChanged = false;
    const UWORD slot = UWORD(sceneNumber - 1);
    cSceneManagerIntermediateClient* client = SceneClient();
    const QString name = client != nullptr ? client->GetSceneNameAsQString(slot) : QString();
    mTitle = tr("Recall Filter - %1").arg(name.isEmpty() ? QString::number(sceneNumber) : name);
    if (client != nullptr)
        client->PostGetSceneRecallFilters(slot);
}

void cRecallSceneSafesForm::SetFilters(const cStageBoxSceneSafesOrRecallFilter& stageBox,
                                       const cSurfaceSceneSafesOrRecallFilter& surface, bool changed)
{
    mStageBoxFilter = stageBox;
    mSurfaceFilter = surface;
    mChanged = changed;
}

bool cRecallSceneSafesForm::TabCanClose()
{
    if (!mChanged)
        return true;
    if (mUnsavedChanges == nullptr || !mUnsavedChanges->IsDisplaying()) {
        delete mUnsavedChanges.data();
        mUnsavedChanges = new cPopupMessage(this, tr("Unsaved Changes"),
                                            tr("Apply the changes to the recall filter?"), ApplyDiscardButtons(),
                                            POPUP_ICON_QUESTION, true, true);
        mUnsavedChanges->Display(UI_LAYER_13);
    }
    return false;
}

void cRecallSceneSafesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mUnsavedChanges) {
        cPlaceholderForm::ActionPopupResult(source, result);
        return;
    }
    const bool apply = result == POPUP_RESULT_POSITIVE;
    Q_EMIT RequestToClose(apply);
    mChanged = false;
    if (auto* owner = qobject_cast<cFormBase*>(parentWidget()))
        Q_EMIT owner->ResumeTabChange();
}

#include "moc_RecallSceneSafesForm.cpp"
