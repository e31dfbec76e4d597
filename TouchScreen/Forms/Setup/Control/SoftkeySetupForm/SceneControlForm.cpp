#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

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
const QList<eSceneControlFormControlMode> gIPCtlrSurfaceSceneControlModes = {
    SCM_SPECIFIC_SCENE_RECALL, SCM_GO, SCM_STORE, SCM_NEW, SCM_UPDATE, SCM_NEXT, SCM_PREVIOUS};
const QList<eSceneControlFormControlMode> gIPCtlrStageBoxSceneControlModes = {SCM_SPECIFIC_SCENE_RECALL};

using SoftkeySubForms::DriverName;
using SoftkeySubForms::kNumberOfScenes;

namespace {

constexpr UWORD kLastScene = kNumberOfScenes - 1;

} // namespace

void Ui_cSceneControlForm::setupUi(QWidget* form)
{
    form->setWindowTitle(QString());
    form->resize(251, 125);
    mModeComponent = new cLabeledComponent(form);
    mModeComponent->setObjectName(QStringLiteral("mModeComponent"));
    mModeComponent->setGeometry(15, 0, 220, 57);
    mModeLabel = new cTextDisplay(mModeComponent);
    mModeLabel->setObjectName(QStringLiteral("mModeLabel"));
    mModeLabel->setGeometry(0, 0, 220, 22);
    mModeSelect = new cListSelectionWidget(*this, mModeComponent, true);
    mModeSelect->setObjectName(QStringLiteral("mModeSelect"));
    mModeSelect->setGeometry(0, 22, 220, 35);
    mAndNextButton = new cSwitchWidget(form);
    mAndNextButton->setObjectName(QStringLiteral("mAndNextButton"));
    mAndNextButton->setGeometry(50, 76, 150, 30);
    mPatchLabel = new cTextDisplay(form);
    mPatchLabel->setObjectName(QStringLiteral("mPatchLabel"));
    mPatchLabel->setGeometry(0, 68, 250, 22);
    mPatchSelect = new cSceneListSelectionWidget(*this, form);
    mPatchSelect->setObjectName(QStringLiteral("mPatchSelect"));
    mPatchSelect->setGeometry(0, 90, 250, 35);
}

cSceneControlForm::cSceneControlForm(cFormBase* parentForm, const QString& driverName,
                                     QList<eSceneControlFormControlMode> modes, QWidget* parent, bool useRoleScenes)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mParentForm(parentForm)
    , mModes(std::move(modes))
    , mUseRoleScenes(useRoleScenes)
    , mUi(std::make_unique<Ui_cSceneControlForm>(static_cast<const cControlData&>(*this)))
{
    setObjectName(QStringLiteral("cSceneControlForm"));
    CreateUI();
    CreateDrivers(driverName);
    SoftkeySubForms::InitSelector(mUi->mModeSelect, mParentForm);
    SetMode(SCM_SPECIFIC_SCENE_RECALL);
    mUi->mAndNextButton->SetState(0);
    SelectFirstAllowedScene();

    if (cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSceneControlForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSceneControlForm::RoleProfileChanged);
    }
    connect(mUi->mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSceneControlForm::SelectedPatchChanged);
    mUi->mPatchSelect->SetCurrentIndex(0);
    connect(mUi->mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneControlForm::ModeChanged);
    connect(mUi->mAndNextButton, &cSwitchWidget::StateChangedSignal, this, &cSceneControlForm::FormControlsChanged);
    UpdateAllowedScenes();
}

cSceneControlForm::~cSceneControlForm() = default;

void cSceneControlForm::CreateUI()
{
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mModeLabel->SetFontStyle(fonts->White10());
    mUi->mModeLabel->SetText(QCoreApplication::translate("cSceneControlForm", "Scene Function"));
    for (eSceneControlFormControlMode mode : qAsConst(mModes)) {
        const bool known = mode >= 0 && mode < SCM_COUNT;
        mUi->mModeSelect->AddItem(known ? QCoreApplication::translate("Scene NextGoPrevious Modes",
                                                                      gSceneControlModeNames[mode])
                                        : QString::number(int(mode)));
    }
    mUi->mModeSelect->UpdateList();
    mUi->mModeSelect->SetCurrentIndex(0);
    mUi->mModeComponent->Init(mUi->mModeLabel, mUi->mModeSelect, 2, LABEL_ABOVE);

    SetSwitchStyleAndFonts(mUi->mAndNextButton, QStringLiteral("LATCHING_GREY_GREEN"));
    const QString autoIncrement = QCoreApplication::translate("cSceneControlForm", "Auto Increment");
    mUi->mAndNextButton->SetLabelText(autoIncrement, autoIncrement);

    mUi->mPatchLabel->SetFontStyle(fonts->White10());
    mUi->mPatchLabel->SetText(QCoreApplication::translate("cUICommonTr", "Scene", "Button label"));
    SoftkeySubForms::InitSelector(mUi->mPatchSelect, mParentForm);
    SoftkeySubForms::AddSceneRows(mUi->mPatchSelect, mUseRoleScenes);
}

void cSceneControlForm::CreateDrivers(const QString& driverName)
{
    const eTouchScreenType screen = GetTouchScreenType();
    mModeDriver = new cListboxControlDriverWrapper(mUi->mModeSelect->GetListbox(),
                                                   DriverName(screen, driverName, " Scene Button Type Driver").constData(),
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH_BACKED);
    mPatchDriver = new cListboxControlDriverWrapper(mUi->mPatchSelect->GetListbox(),
                                                    DriverName(screen, driverName, " Scene Select Driver").constData(),
                                                    GetExternalControllerManager(),
                                                    cListboxControlDriverWrapper::DELTA_BACKED);
}

void cSceneControlForm::Reset()
{
    SetMode(SCM_SPECIFIC_SCENE_RECALL);
    mUi->mAndNextButton->SetState(0);
    SelectFirstAllowedScene();
}

void cSceneControlForm::SetMode(eSceneControlFormControlMode mode)
{
    const int position = mModes.indexOf(mode);
    if (position < 0) {
        DebugErrTrace(TRACE_HERE, "Mode %d not available for this device", int(mode));
        return;
    }
    mUi->mModeSelect->SetCurrentIndex(position);
    ShowModeControls(position);
}

eSceneControlFormControlMode cSceneControlForm::GetMode() const
{
    return mModes.value(mUi->mModeSelect->CurrentIndex(), SCM_SPECIFIC_SCENE_RECALL);
}

void cSceneControlForm::SetAndNext(bool andNext)
{
    mUi->mAndNextButton->SetState(andNext ? 1 : 0);
}

bool cSceneControlForm::GetAndNext() const
{
    return mUi->mAndNextButton->GetStateProperty() == 1;
}

void cSceneControlForm::SetSelectedPatch(UWORD number, bool clamp)
{
    if (number == 0 || number > kNumberOfScenes) {
        DebugErrTrace(TRACE_HERE, "Patch Number %d not in range %d to %d", int(number), 1, int(kNumberOfScenes));
        return;
    }
    UWORD index = UWORD(number - 1);
    if (clamp) {
        if (index < mAllowedSceneStart)
            index = mAllowedSceneStart;
        if (index > mAllowedSceneEnd)
            index = mAllowedSceneEnd;
    }
    SelectSceneIndex(index);
}

void cSceneControlForm::SelectFirstAllowedScene()
{
    SelectSceneIndex(qMin(mAllowedSceneStart, mAllowedSceneEnd));
}

void cSceneControlForm::SelectSceneIndex(UWORD index)
{
    mUi->mPatchSelect->SetLastSelectionIndex(index);
    mSelectedPatch = UWORD(index + 1);
    mUi->mPatchSelect->SetCurrentIndex(index);
}

// The mode list keeps the enum's order, so a position stands for the mode with that value.
void cSceneControlForm::ShowModeControls(int position)
{
    mUi->mAndNextButton->setVisible(position == SCM_GO);
    mUi->mPatchLabel->setVisible(position == SCM_SPECIFIC_SCENE_RECALL);
    mUi->mPatchSelect->setVisible(position == SCM_SPECIFIC_SCENE_RECALL);
}

void cSceneControlForm::ModeChanged(int Index)
{
    ShowModeControls(Index);
    Q_EMIT FormControlsChanged();
}

void cSceneControlForm::SelectedPatchChanged()
{
    const int index = mUi->mPatchSelect->CurrentIndex();
    if (index >= 0)
        mSelectedPatch = UWORD(index + 1);
    Q_EMIT FormControlsChanged();
}

void cSceneControlForm::UpdateAllowedScenes()
{
    if (mUseRoleScenes) {
        const cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
        UWORD start = roles != nullptr ? roles->GetCurrentRoleAllowedScenesStartNumber() : 0;
        UWORD end = roles != nullptr ? roles->GetCurrentRoleAllowedScenesEndNumber() : kLastScene;
        if (start > kLastScene)
            start = 0;
        if (end > kLastScene)
            end = kLastScene;
        mAllowedSceneStart = start;
        mAllowedSceneEnd = end;
        mUi->mPatchSelect->SetAllowedScenesRange(start, end);
    } else {
        mUi->mPatchSelect->SetAllowedScenesRange(0, kLastScene);
    }
    mUi->mPatchSelect->Update();
    mUi->mPatchSelect->SetDisplayLastSelection(true);
}

void cSceneControlForm::CurrentRoleChanged(UBYTE)
{
    UpdateAllowedScenes();
}

void cSceneControlForm::RoleProfileChanged(UBYTE RoleID)
{
    const cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
    if (roles != nullptr && RoleID == roles->GetCurrentRoleID())
        UpdateAllowedScenes();
}

#include "moc_SceneControlForm.cpp"
