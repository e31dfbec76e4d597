#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Forms/Scenes/CueList/ScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/RoleFilterForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include <QCoreApplication>

namespace {

QString TabLabel(const char* label, const char* comment = "Tab label")
{
    return QCoreApplication::translate("cScenesTabForm", label, comment);
}

cUIRoleManager* Roles()
{
    return cUIManagerHolder::Instance()->GetRoleManager();
}

} // namespace

cScenesTabForm::cScenesTabForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cScenesTabForm>())
    , mExternalScreen(controlData.GetTouchScreenType() == TOUCH_SCREEN_EXTERNAL)
{
    setObjectName(QStringLiteral("ScenesTabForm"));
    mHelpTag = QStringLiteral("Scenes");
    mUi->setupUi(this);
    mUi->mTitleToolbar->SetTitle(QCoreApplication::translate("cScenesTabForm", "Scenes", "Page title"));
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mTabs[TAB_SCENE_MANAGER] = new cTab(TabLabel("Scene Manager"), nullptr);
    mTabs[TAB_CUE_LIST_EDITOR] = new cTab(TabLabel("Cue List\nEditor"), nullptr);
    mTabs[TAB_IMPORT] = new cTab(TabLabel("Import"), nullptr);
    if (!mExternalScreen) {
        mTabs[TAB_UPDATE] = new cTab(TabLabel("Update"), nullptr);
        mTabs[TAB_GLOBAL_SAFES] = new cTab(TabLabel("Global Safes"), nullptr);
        mTabs[TAB_ROLE_SAFES] = new cTab(TabLabel("Role Safes", "Tab Label"), nullptr);
    }
    mGroup = new cTabGroup();
    for (eTabKind kind : {TAB_SCENE_MANAGER, TAB_UPDATE, TAB_CUE_LIST_EDITOR, TAB_IMPORT, TAB_GLOBAL_SAFES,
                          TAB_ROLE_SAFES})
        if (mTabs[kind] != nullptr)
            mGroup->AddTab(mTabs[kind]);
    mGroup->SetActiveTab(mTabs[TAB_SCENE_MANAGER]);

    const sTabWidgetStyle* style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    cTabWidget* tabs = mUi->mTabWidget;
    mUi->mTabBar->SetStyle(style);
    tabs->Init(mUi->mTabBar, style);
    mUi->mTabBar->SetMousePressRedirect(true);
    connect(tabs, &cTabControllerAbstractQWidget::TabChanged, this, &cScenesTabForm::TabChanged);
    tabs->AddTabGroup(mGroup);
    if (mTabs[TAB_ROLE_SAFES] != nullptr)
        mTabs[TAB_ROLE_SAFES]->SetVisibility(Roles() != nullptr && Roles()->GetCurrentRoleID() != 0);
    tabs->ShowTabGroup(mGroup);

    if (cUIRoleManager* roles = Roles())
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cScenesTabForm::RoleChanged);
}

cScenesTabForm::~cScenesTabForm() = default;

int cScenesTabForm::BuiltFormCount() const
{
    int count = 0;
    for (const cFormBase* form : mForms)
        count += form != nullptr ? 1 : 0;
    return count;
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    cTab* tab = nullptr;
    switch (int(state)) {
    case kCueListEditorState:
        tab = mTabs[TAB_CUE_LIST_EDITOR];
        break;
    case kSceneUpdateState:
        // An external screen has no update tab: nothing to show, nothing wrong.
        if (mExternalScreen)
            return;
        tab = mTabs[TAB_UPDATE];
        break;
    case kSceneManagerState:
        tab = mTabs[TAB_SCENE_MANAGER];
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Screen State %d", int(state));
        return;
    }
    mUi->mTabWidget->RequestTabChange(tab);
}

void cScenesTabForm::RoleChanged(UBYTE RoleID)
{
    if (mExternalScreen || mTabs[TAB_ROLE_SAFES] == nullptr)
        return;
    mTabs[TAB_ROLE_SAFES]->SetVisibility(RoleID != 0);
}

cScenesTabForm::eTabKind cScenesTabForm::KindOf(const cTab* tab) const
{
    for (int kind = 0; kind < TAB_COUNT; ++kind)
        if (tab != nullptr && mTabs[kind] == tab)
            return eTabKind(kind);
    return TAB_COUNT;
}

cFormBase* cScenesTabForm::CreateForm(eTabKind kind)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cControlData& data = *this;
    switch (kind) {
    case TAB_SCENE_MANAGER:
        return new cScenesForm(data, holder->GetSceneManagerIntermediateClient(), this);
    case TAB_UPDATE:
        return new cScenesUpdateForm(data, holder->GetSceneManagerIntermediateClient(), this);
    case TAB_CUE_LIST_EDITOR:
        return new cScenePlaylistForm(holder->GetSceneManagerIntermediateClient(), data, this);
    case TAB_IMPORT:
        return new cSceneImportForm(data, holder->GetSceneImportManagerClient(), this);
    case TAB_GLOBAL_SAFES:
        return new cGlobalSceneSafesForm(data, this);
    case TAB_ROLE_SAFES:
        return new cRoleFilterForm(data, this);
    case TAB_COUNT:
        break;
    }
    return nullptr;
}

void cScenesTabForm::TabChanged()
{
    cTabWidget* tabs = mUi->mTabWidget;
    cTab* tab = tabs->GetActiveTab();
    if (tab == nullptr) {
        DebugErrTrace(TRACE_HERE, "No active tab during call to change tab");
        return;
    }
    if (auto* form = dynamic_cast<cFormBase*>(tab->GetLinkedObject())) {
        UpdateActiveChildAndInform(form);
        return;
    }
    const eTabKind kind = KindOf(tab);
    if (kind == TAB_COUNT)
        return;
    if (mForms[kind] == nullptr) {
        mForms[kind] = CreateForm(kind);
        if (mForms[kind] == nullptr)
            return;
        AddChildForm(mForms[kind]);
        connect(mForms[kind], &cFormBase::ResumeTabChange, tabs, &cTabControllerAbstractQWidget::ResumeTabChangeSlot);
    }
    tab->SetLinkedObject(mForms[kind]);
    tabs->LazyLoadTab(tab);
    UpdateActiveChildAndInform(mForms[kind]);
}

#include "moc_ScenesTabForm.cpp"
