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
#include <QCoreApplication>

namespace {

// The options change how every scene command behaves: they belong to scene editing.
const eUserPermissions kOptionsPermission = eUserPermissions(33);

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

const sOptionRow kRows[cSceneOptionsMenu::kSwitchCount] = {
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

// The menu is the scene manager form's own: its texts are translated with the form's.
QString FormText(const char* text)
{
    return QCoreApplication::translate("cScenesForm", text);
}

QSize Scaled(int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(0, 0, width, height).size();
}

} // namespace

cSceneOptionsMenu::cSceneOptionsMenu(cFormBase* form)
    : cFormContextMenu(Scaled(600, 220), form, FormText("Scene Options"), Qt::Vertical,
                       QColor(0, 0, 255, 190).darker(200), false)
{
    setObjectName(QStringLiteral("SceneOptionsMenu"));
    SetMenuPanelTitle(FormText("Scene Options"));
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
        component->Init(FormText(row.mLabel), labelStyle, button, 0, LABEL_ABOVE);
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
    }
}

void cSceneOptionsMenu::ShowState(eOption option, bool state)
{
    if (cSwitchWidget* button = GetSwitch(option))
        button->SetState(state ? 1 : 0);
}

#include "moc_SceneOptionsMenu.cpp"
