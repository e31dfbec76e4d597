// The scene manager's "Scene Options" menu: eight switches, each a view of one scene preference
// of the surface's preferences manager through the preferences client. A press sets the
// preference; each change the client reports, from anywhere, moves the switch through the form's
// slot for it, and the client sends no value it already holds, so the two ways do not echo.
// Users without "Scene Edit" see the switches covered.
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

namespace {

using tGetter = bool (cPreferencesManagerClient::*)() const;
using tSetter = void (cPreferencesManagerClient::*)(UBYTE);

struct sOptionRow
{
    const char* mLabel;
    const char* mObjectName;
    int mX;
    int mY;
    tGetter mGetter;
    tSetter mSetter;
};

const sOptionRow kOptionRows[cScenesForm::kSceneOptionCount] = {
    {QT_TRANSLATE_NOOP("cScenesForm", "Scene Overwrite\nConfirmation"), "SceneOverwriteConfirmation", 15, 55,
     &cPreferencesManagerClient::GetSceneStoreConifmration, &cPreferencesManagerClient::SetSceneStoreConifmration},
    {QT_TRANSLATE_NOOP("cScenesForm", "Scene Recall\nConfirmation"), "SceneRecallConfirmation", 150, 55,
     &cPreferencesManagerClient::GetSceneRecallConifmration, &cPreferencesManagerClient::SetSceneRecallConifmration},
    {QT_TRANSLATE_NOOP("cScenesForm", "Display\nLast Recalled"), "DisplayLastRecalled", 305, 55,
     &cPreferencesManagerClient::GetSceneDisplayLastRecalled, &cPreferencesManagerClient::SetSceneDisplayLastRecalled},
    {QT_TRANSLATE_NOOP("cScenesForm", "Disable Surface\nControls"), "DisableSurfaceControls", 450, 55,
     &cPreferencesManagerClient::GetSceneDisableSurfaceControls,
     &cPreferencesManagerClient::SetSceneDisableSurfaceControls},
    {QT_TRANSLATE_NOOP("cScenesForm", "Auto Store"), "AutoStore", 15, 147,
     &cPreferencesManagerClient::GetSceneAutoUpdate, &cPreferencesManagerClient::SetSceneAutoUpdate},
    {QT_TRANSLATE_NOOP("cScenesForm", "Track Embedded"), "TrackEmbedded", 150, 147,
     &cPreferencesManagerClient::GetSceneMoveCurrentWithEmbedded,
     &cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded},
    {QT_TRANSLATE_NOOP("cScenesForm", "Auto Increment"), "AutoIncrement", 305, 147,
     &cPreferencesManagerClient::GetSceneAutoIncrement, &cPreferencesManagerClient::SetSceneAutoIncrement},
    {QT_TRANSLATE_NOOP("cScenesForm", "Go On Touch"), "GoOnTouch", 450, 147,
     &cPreferencesManagerClient::GetSceneGoOnTouch, &cPreferencesManagerClient::SetSceneGoOnTouch},
};

QSize ScaledSize(int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(0, 0, width, height).size();
}

} // namespace

void cScenesForm::CreateOptionsMenu()
{
    mOptionsMenu = new cFormContextMenu(ScaledSize(600, 220), this, tr("Scene Options"), Qt::Vertical,
                                        QColor(0, 0, 255, 190).darker(200), false);
    mOptionsMenu->setObjectName(QStringLiteral("SceneOptionsMenu"));
    mOptionsMenu->SetMenuPanelTitle(tr("Scene Options"));
    mOptionsMenu->mHelpTag = QStringLiteral("ScenesSetup");
    SetContextMenu(mOptionsMenu);

    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    const sFontStyle& labelStyle = cTouchScreenFontManager::Instance()->White10();
    for (int index = 0; index < kSceneOptionCount; ++index) {
        const sOptionRow& row = kOptionRows[index];
        auto* component = new cLabeledComponent(mOptionsMenu->mMenuPanel);
        auto* button = new cSwitchWidget(component);
        button->setObjectName(QString::fromLatin1(row.mObjectName));
        button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        button->setFixedSize(ScaledSize(55, 30));
        component->Init(tr(row.mLabel), labelStyle, button, 0, LABEL_ABOVE);
        component->setGeometry(cQRVScreenScaling::GetScaledGeometry(row.mX, row.mY, 140, 80));
        mOptionSwitches[size_t(index)] = button;
        mOptionBlocks[size_t(index)] = new cPermissionBlockingWidget(button, this, kSceneEditPermission, true);
        if (preferences != nullptr) {
            button->SetState((preferences->*row.mGetter)() ? 1 : 0);
            connect(button, &cSwitchWidget::StateChangedSignal, preferences, row.mSetter);
        }
    }
}

cSwitchWidget* cScenesForm::GetOptionSwitch(int index) const
{
    return index >= 0 && index < kSceneOptionCount ? mOptionSwitches[size_t(index)] : nullptr;
}

cPermissionBlockingWidget* cScenesForm::GetOptionBlock(int index) const
{
    return index >= 0 && index < kSceneOptionCount ? mOptionBlocks[size_t(index)] : nullptr;
}

void cScenesForm::ShowOptionState(int index, bool state)
{
    if (cSwitchWidget* button = GetOptionSwitch(index))
        button->SetState(state ? 1 : 0);
}

void cScenesForm::ConnectOptionsMenu()
{
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    if (preferences == nullptr)
        return;
    using tChange = void (cPreferencesManagerClient::*)(bool);
    using tShow = void (cScenesForm::*)(bool);
    const std::pair<tChange, tShow> options[] = {
        {&cPreferencesManagerClient::SceneStoreConifmrationChange, &cScenesForm::SceneStoreConifmrationChange},
        {&cPreferencesManagerClient::SceneRecallConifmrationChange, &cScenesForm::SceneRecallConifmrationChange},
        {&cPreferencesManagerClient::SceneDisplayLastRecalledChange, &cScenesForm::SceneDisplayLastRecalledChange},
        {&cPreferencesManagerClient::SceneAutoUpdateChange, &cScenesForm::SceneAutoUpdateChange},
        {&cPreferencesManagerClient::SceneAutoIncrementChange, &cScenesForm::SceneAutoIncrementChange},
        {&cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange, &cScenesForm::SceneMoveCurrentWithEmbedded},
        {&cPreferencesManagerClient::SceneGoOnTouchChange, &cScenesForm::SceneGoOnTouchChange},
        {&cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
         &cScenesForm::SceneDisableSurfaceControlsChange},
    };
    for (const auto& option : options)
        connect(preferences, option.first, this, option.second);
}

void cScenesForm::SceneStoreConifmrationChange(bool State)
{
    ShowOptionState(kSceneOverwriteConfirmation, State);
}

void cScenesForm::SceneRecallConifmrationChange(bool State)
{
    ShowOptionState(kSceneRecallConfirmation, State);
}

void cScenesForm::SceneDisplayLastRecalledChange(bool State)
{
    ShowOptionState(kDisplayLastRecalled, State);
}

void cScenesForm::SceneAutoUpdateChange(bool State)
{
    ShowOptionState(kAutoStore, State);
}

void cScenesForm::SceneAutoIncrementChange(bool State)
{
    ShowOptionState(kAutoIncrement, State);
}

void cScenesForm::SceneMoveCurrentWithEmbedded(bool State)
{
    ShowOptionState(kTrackEmbedded, State);
}

void cScenesForm::SceneGoOnTouchChange(bool State)
{
    ShowOptionState(kGoOnTouch, State);
}

void cScenesForm::SceneDisableSurfaceControlsChange(bool State)
{
    ShowOptionState(kDisableSurfaceControls, State);
}
