#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"

const char* const gSceneControlModeNames[SCM_COUNT] = {
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Specific Scene Recall"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Go"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Store"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "New"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Update"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Next"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Previous"),
};

const QList<eSceneControlFormControlMode> gSoftkeySceneControlModes = {
    SCM_SPECIFIC_SCENE_RECALL, SCM_GO, SCM_STORE, SCM_NEW, SCM_UPDATE, SCM_NEXT, SCM_PREVIOUS};
const QList<eSceneControlFormControlMode> gIPCtlrSurfaceSceneControlModes = gSoftkeySceneControlModes;
const QList<eSceneControlFormControlMode> gIPCtlrStageBoxSceneControlModes = {SCM_SPECIFIC_SCENE_RECALL};

cSceneControlForm::cSceneControlForm(cFormBase* parentForm, const QString&, QList<eSceneControlFormControlMode> modes,
                                     QWidget* parent, bool useRoleScenes)
    : QWidget(parent)
    , mParentForm(parentForm)
    , mModes(modes)
    , mUseRoleScenes(useRoleScenes)
{
    setObjectName(QStringLiteral("cSceneControlForm"));
}

cSceneControlForm::~cSceneControlForm() = default;

void cSceneControlForm::Reset() {}
void cSceneControlForm::SetMode(eSceneControlFormControlMode) {}
eSceneControlFormControlMode cSceneControlForm::GetMode() const { return SCM_SPECIFIC_SCENE_RECALL; }
void cSceneControlForm::SetAndNext(bool) {}
bool cSceneControlForm::GetAndNext() const { return false; }
void cSceneControlForm::SetSelectedPatch(UWORD, bool) {}
void cSceneControlForm::ModeChanged(int) {}
void cSceneControlForm::SelectedPatchChanged() {}
void cSceneControlForm::CurrentRoleChanged(UBYTE) {}
void cSceneControlForm::RoleProfileChanged(UBYTE) {}
void cSceneControlForm::CreateUI() {}
void cSceneControlForm::CreateDrivers(const QString&) {}
void cSceneControlForm::ShowModeControls(int) {}
void cSceneControlForm::SelectFirstAllowedScene() {}
void cSceneControlForm::SelectSceneIndex(UWORD) {}
void cSceneControlForm::UpdateAllowedScenes() {}

#include "moc_SceneControlForm.cpp"
