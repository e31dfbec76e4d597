#include "TouchScreen/Forms/Scenes/SceneOptionsMenu.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QColor>

namespace {

// The options change how every scene command behaves: they belong to scene editing.
const eUserPermissions kOptionsPermission = eUserPermissions(33);

using tGetter = bool (cPreferencesManagerClient::*)() const;
using tSetter = void (cPreferencesManagerClient::*)(UBYTE);
using tChange = void (cPreferencesManagerClient::*)(bool);
using tShow = void (cSceneOptionsMenu::*)(bool);

struct sOptionRow
{
    const char* mLabel;
    const char* mObjectName;
    int mX;
    int mY;
    tGetter mGetter;
    tSetter mSetter;
    tChange mChange;
    tShow mShow;
};

const sOptionRow kRows[cSceneOptionsMenu::kSwitchCount] = {
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Scene Overwrite\nConfirmation"), "SceneOverwriteConfirmation", 15, 55,
     &cPreferencesManagerClient::GetSceneStoreConifmration, &cPreferencesManagerClient::SetSceneStoreConifmration,
     &cPreferencesManagerClient::SceneStoreConifmrationChange, &cSceneOptionsMenu::SceneStoreConifmrationChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Scene Recall\nConfirmation"), "SceneRecallConfirmation", 150, 55,
     &cPreferencesManagerClient::GetSceneRecallConifmration, &cPreferencesManagerClient::SetSceneRecallConifmration,
     &cPreferencesManagerClient::SceneRecallConifmrationChange, &cSceneOptionsMenu::SceneRecallConifmrationChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Display\nLast Recalled"), "DisplayLastRecalled", 305, 55,
     &cPreferencesManagerClient::GetSceneDisplayLastRecalled, &cPreferencesManagerClient::SetSceneDisplayLastRecalled,
     &cPreferencesManagerClient::SceneDisplayLastRecalledChange, &cSceneOptionsMenu::SceneDisplayLastRecalledChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Disable Surface\nControls"), "DisableSurfaceControls", 450, 55,
     &cPreferencesManagerClient::GetSceneDisableSurfaceControls,
     &cPreferencesManagerClient::SetSceneDisableSurfaceControls,
     &cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
     &cSceneOptionsMenu::SceneDisableSurfaceControlsChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Auto Store"), "AutoStore", 15, 147,
     &cPreferencesManagerClient::GetSceneAutoUpdate, &cPreferencesManagerClient::SetSceneAutoUpdate,
     &cPreferencesManagerClient::SceneAutoUpdateChange, &cSceneOptionsMenu::SceneAutoUpdateChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Track Embedded"), "TrackEmbedded", 150, 147,
     &cPreferencesManagerClient::GetSceneMoveCurrentWithEmbedded,
     &cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded,
     &cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange, &cSceneOptionsMenu::SceneMoveCurrentWithEmbedded},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Auto Increment"), "AutoIncrement", 305, 147,
     &cPreferencesManagerClient::GetSceneAutoIncrement, &cPreferencesManagerClient::SetSceneAutoIncrement,
     &cPreferencesManagerClient::SceneAutoIncrementChange, &cSceneOptionsMenu::SceneAutoIncrementChange},
    {QT_TRANSLATE_NOOP("cSceneOptionsMenu", "Go On Touch"), "GoOnTouch", 450, 147,
     &cPreferencesManagerClient::GetSceneGoOnTouch, &cPreferencesManagerClient::SetSceneGoOnTouch,
     &cPreferencesManagerClient::SceneGoOnTouchChange, &cSceneOptionsMenu::SceneGoOnTouchChange},
};

QSize Scaled(int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(0, 0, width, height).size();
}

} // namespace

cSceneOptionsMenu::cSceneOptionsMenu(cFormBase* form)
    : cFormContextMenu(Scaled(600, 220), form, tr("Scene Options"), Qt::Vertical,
                       QColor(0, 0, 255, 190).darker(200), false)
{
    setObjectName(QStringLiteral("SceneOptionsMenu"));
    SetMenuPanelTitle(tr("Scene Options"));
    mHelpTag = QStringLiteral("ScenesSetup");
    CreateSwitches();
    ConnectPreferences(cUIManagerHolder::Instance()->GetPreferencesManagerClient());
}

cSceneOptionsMenu::~cSceneOptionsMenu() = default;

cSwitchWidget* cSceneOptionsMenu::GetSwitch(int index) const
{
    return index >= 0 && index < kSwitchCount ? mSwitches[size_t(index)] : nullptr;
}

cPermissionBlockingWidget* cSceneOptionsMenu::GetBlock(int index) const
{
    return index >= 0 && index < kSwitchCount ? mBlocks[size_t(index)] : nullptr;
}

void cSceneOptionsMenu::CreateSwitches()
{
    auto* form = qobject_cast<cFormBase*>(parentWidget());
    const sFontStyle& labelStyle = cTouchScreenFontManager::Instance()->White10();
    for (int index = 0; index < kSwitchCount; ++index) {
        const sOptionRow& row = kRows[index];
        auto* component = new cLabeledComponent(mMenuPanel);
        auto* button = new cSwitchWidget(component);
        button->setObjectName(QString::fromLatin1(row.mObjectName));
        button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        button->setFixedSize(Scaled(55, 30));
        component->Init(tr(row.mLabel), labelStyle, button, 0, LABEL_ABOVE);
        component->setGeometry(cQRVScreenScaling::GetScaledGeometry(row.mX, row.mY, 140, 80));
        mSwitches[size_t(index)] = button;
        mBlocks[size_t(index)] = new cPermissionBlockingWidget(button, form, kOptionsPermission, true);
    }
}

void cSceneOptionsMenu::ConnectPreferences(cPreferencesManagerClient* preferences)
{
    if (preferences == nullptr)
        return;
    for (int index = 0; index < kSwitchCount; ++index) {
        const sOptionRow& row = kRows[index];
        cSwitchWidget* button = mSwitches[size_t(index)];
        button->SetState((preferences->*row.mGetter)() ? 1 : 0);
        connect(button, &cSwitchWidget::StateChangedSignal, preferences, row.mSetter);
        connect(preferences, row.mChange, this, row.mShow);
    }
}

void cSceneOptionsMenu::SceneStoreConifmrationChange(bool State)
{
    mSwitches[0]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneRecallConifmrationChange(bool State)
{
    mSwitches[1]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneDisplayLastRecalledChange(bool State)
{
    mSwitches[2]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneDisableSurfaceControlsChange(bool State)
{
    mSwitches[3]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneAutoUpdateChange(bool State)
{
    mSwitches[4]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneMoveCurrentWithEmbedded(bool State)
{
    mSwitches[5]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneAutoIncrementChange(bool State)
{
    mSwitches[6]->SetState(State ? 1 : 0);
}

void cSceneOptionsMenu::SceneGoOnTouchChange(bool State)
{
    mSwitches[7]->SetState(State ? 1 : 0);
}

#include "moc_SceneOptionsMenu.cpp"
