#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"
#include "TouchScreen/Forms/Scenes/RolesPanel.h"
#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr eUserPermissions kPrefsPermission = eUserPermissions(1);
constexpr eUserPermissions kRolesPermission = eUserPermissions(48);
constexpr UWORD kScenes = 500;
constexpr int kRightColumnX = 560;
constexpr int kRightColumnWidth = 204;

QString PrefsButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cUIManagerHolder* PrefsHolder()
{
    return cUIManagerHolder::Instance();
}

cUIBankSwitcherManager* PrefsBankSwitcher()
{
    return PrefsHolder() != nullptr ? PrefsHolder()->GetBankSwitcherManager() : nullptr;
}

cUIRoleManager* PrefsRoleManager()
{
    return PrefsHolder() != nullptr ? PrefsHolder()->GetRoleManager() : nullptr;
}

cSceneManagerIntermediateClient* PrefsSceneClient()
{
    return PrefsHolder() != nullptr ? PrefsHolder()->GetSceneManagerIntermediateClient() : nullptr;
}

eUnitType SurfaceUnitType()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetUnitType() : UNIT_TYPE_NONE;
}

cTextDisplay* PrefsText(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* text = new cTextDisplay(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(geometry);
    return text;
}

cSwitchWidget* PrefsSwitch(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The roles area, in the order its rows read.
constexpr const char* kRoleTextNames[] = {"mLabelCurrentRole", "mRoleNumber",      "mRoleName",
                                          "mLabelStartScene",  "mStartSceneNumber", "mStartSceneName",
                                          "mLabelEndScene",    "mEndSceneNumber",  "mEndSceneName"};

} // namespace

struct Ui_cSurfacePreferencesForm
{
    cStyledPanel* mCustomRotaryPanel = nullptr;
    QWidget* layoutWidget = nullptr;
    QVBoxLayout* mCustomRotaryLayout = nullptr;
    std::array<cCustomRotarySelectWidget*, cSurfacePreferencesForm::kNumberOfCustomRotaries> mCustomRotaries{};

    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mParameterOnLCDLabel = nullptr;
    cSwitchWidget* mParameterOnLCDSwitch = nullptr;
    cTextDisplay* mNoSendsOnFadersLabel = nullptr;
    cSwitchWidget* mNoSendsOnFadersSwitch = nullptr;

    cStyledPanel* mLayerLinkPanel = nullptr;
    QVBoxLayout* mLayerLinkLayout = nullptr;
    QHBoxLayout* mBankSwitchLayout = nullptr;
    std::array<cSwitchWidget*, cSurfacePreferencesForm::kNumberOfBanks> mBankLinkSwitches{};

    cStyledPanel* mRolesOverviewContainer = nullptr;
    std::array<cTextDisplay*, std::size(kRoleTextNames)> mRoleTexts{};
    cSwitchWidget* mRolesEditButton = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(788, 510);
        mCustomRotaryPanel = new cStyledPanel(form);
        mCustomRotaryPanel->setObjectName(QStringLiteral("mCustomRotaryPanel"));
        mCustomRotaryPanel->setGeometry(5, 10, 549, 490);
        mCustomRotaryPanel->setFixedSize(549, 490);
        layoutWidget = new QWidget(mCustomRotaryPanel);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(0, 40, 549, 450);
        mCustomRotaryLayout = new QVBoxLayout(layoutWidget);
        mCustomRotaryLayout->setObjectName(QStringLiteral("mCustomRotaryLayout"));
        mCustomRotaryLayout->setContentsMargins(6, 2, 6, 6);

        mSettingsPanel = new cStyledPanel(form);
        mSettingsPanel->setObjectName(QStringLiteral("mSettingsPanel"));
        mSettingsPanel->setGeometry(kRightColumnX, 10, kRightColumnWidth, 100);
        mParameterOnLCDLabel = PrefsText(mSettingsPanel, "mParameterOnLCDLabel", QRect(8, 5, 140, 40));
        // 48 wide, not 40: at 40 our switch font runs "OFF" into the switch's edges.
        mParameterOnLCDSwitch = PrefsSwitch(mSettingsPanel, "mParameterOnLCDSwitch");
        mParameterOnLCDSwitch->setGeometry(150, 10, 48, 30);
        mNoSendsOnFadersLabel = PrefsText(mSettingsPanel, "mNoSendsOnFadersLabel", QRect(8, 52, 140, 40));
        mNoSendsOnFadersSwitch = PrefsSwitch(mSettingsPanel, "mNoSendsOnFadersSwitch");
        mNoSendsOnFadersSwitch->setGeometry(150, 57, 48, 30);

        mLayerLinkPanel = new cStyledPanel(form);
        mLayerLinkPanel->setObjectName(QStringLiteral("mLayerLinkPanel"));
        mLayerLinkPanel->setGeometry(kRightColumnX, 116, kRightColumnWidth, 100);
        mLayerLinkLayout = new QVBoxLayout(mLayerLinkPanel);
        mLayerLinkLayout->setObjectName(QStringLiteral("mLayerLinkLayout"));
        mLayerLinkLayout->setContentsMargins(5, 50, 5, 0);
        mLayerLinkLayout->setSpacing(9);
        mBankSwitchLayout = new QHBoxLayout;
        mBankSwitchLayout->setObjectName(QStringLiteral("mBankSwitchLayout"));
        mBankSwitchLayout->setSpacing(5);
        const char* const bankNames[] = {"mLeftBankLinkSwitch", "mMiddleBankLinkSwitch", "mRightBankLinkSwitch"};
        for (size_t bank = 0; bank < mBankLinkSwitches.size(); ++bank) {
            mBankLinkSwitches[bank] = PrefsSwitch(mLayerLinkPanel, bankNames[bank]);
            mBankLinkSwitches[bank]->setMinimumHeight(30);
            mBankSwitchLayout->addWidget(mBankLinkSwitches[bank]);
        }
        mLayerLinkLayout->addLayout(mBankSwitchLayout);
        mLayerLinkLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

        mRolesOverviewContainer = new cStyledPanel(form);
        mRolesOverviewContainer->setObjectName(QStringLiteral("mRolesOverviewContainer"));
        mRolesOverviewContainer->setGeometry(kRightColumnX, 222, kRightColumnWidth, 278);
        // Under the title: a label, the number and Edit on the first row, then a row each.
        const QRect places[] = {QRect(10, 40, 104, 34),  QRect(114, 40, 32, 34),  QRect(10, 78, 188, 34),
                                QRect(10, 116, 100, 34), QRect(110, 116, 88, 34), QRect(10, 154, 188, 34),
                                QRect(10, 192, 100, 34), QRect(110, 192, 88, 34), QRect(10, 230, 188, 34)};
        for (size_t line = 0; line < mRoleTexts.size(); ++line)
            mRoleTexts[line] = PrefsText(mRolesOverviewContainer, kRoleTextNames[line], places[line]);
        mRolesEditButton = PrefsSwitch(mRolesOverviewContainer, "mRolesEditButton");
        mRolesEditButton->setGeometry(146, 42, 52, 30);
    }
};

cSurfacePreferencesForm::sBankLinkLayout cSurfacePreferencesForm::BankLinkLayoutFor(eUnitType unitType)
{
    switch (unitType) {
    case UNIT_TYPE_VARO_A:
    case UNIT_TYPE_NIMO_B:
    case UNIT_TYPE_NIMO_C:
        return {{1, -1, 2}, true, true};
    case UNIT_TYPE_VARO_B:
    case UNIT_TYPE_VARO_C:
        return {{1, 2, 3}, true, true};
    case UNIT_TYPE_NIMO_A:
        return {{0, 0, 0}, false, true};
    default:
        return {{0, 0, 0}, true, false};
    }
}

cSurfacePreferencesForm::cSurfacePreferencesForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cSurfacePreferencesForm>())
{
    mHelpTag = QStringLiteral("SurfacePreferences");
    setObjectName(QStringLiteral("SurfacePreferencesForm"));
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateAssignments();
    ConnectSignalSlots();
}

// The popups leave the local layer while the form is whole: their own destructors run only once
// the form's widgets are being taken down.
cSurfacePreferencesForm::~cSurfacePreferencesForm()
{
    for (cCustomRotarySelectWidget* rotary : mUi->mCustomRotaries)
        if (rotary != nullptr)
            rotary->Popup()->Close();
    if (mRolesPanel != nullptr)
        mRolesPanel->Close();
}

void cSurfacePreferencesForm::CreateUI()
{
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const UBYTE titleHeight = UBYTE(int(32 * cScreenScaling::GetScalingFactor()));

    mUi->mCustomRotaryPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mCustomRotaryPanel->SetFont(fonts->TitleText(), false);
    mUi->mCustomRotaryPanel->SetTitle(tr("Custom Rotary Functions"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    for (int rotary = 0; rotary < kNumberOfCustomRotaries; ++rotary) {
        auto* widget = new cCustomRotarySelectWidget(eCustomRotaryId(rotary), this, mUi->layoutWidget);
        widget->setObjectName(QStringLiteral("CustomRotarySelectWidget%1").arg(rotary));
        mUi->mCustomRotaryLayout->addWidget(widget);
        mUi->mCustomRotaries[size_t(rotary)] = widget;
    }

    mUi->mSettingsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const std::pair<cTextDisplay*, QString> settingLabels[] = {
        {mUi->mParameterOnLCDLabel, tr("Display Parameter Values On LCD")},
        {mUi->mNoSendsOnFadersLabel, tr("No Sends On Faders")}};
    for (const auto& [label, text] : settingLabels) {
        label->SetFontStyle(fonts->White10());
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->SetTextWrapMode(Qt::TextWordWrap);
        label->SetText(text);
    }
    const eTouchScreenType screen = GetTouchScreenType();
    const std::pair<cSwitchWidget*, const char*> settingSwitches[] = {
        {mUi->mParameterOnLCDSwitch, "Surface Prefs Display Parameter On LCD Switch"},
        {mUi->mNoSendsOnFadersSwitch, "Surface Prefs No Sends On Faders Switch"}};
    for (const auto& [button, driverName] : settingSwitches) {
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(PrefsButtonLabel("OFF"), PrefsButtonLabel("ON"));
        auto* driver = new cSwitchControlDriverWrapper(button, ApplyPrefix(screen, driverName).mName);
        (button == mUi->mParameterOnLCDSwitch ? mParameterOnLCDDriver : mNoSendsOnFadersDriver) = driver;
    }

    mUi->mLayerLinkPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mLayerLinkPanel->SetFont(fonts->TitleText(), false);
    mUi->mLayerLinkPanel->SetTitle(tr("Layer Link"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    for (cSwitchWidget* button : mUi->mBankLinkSwitches)
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    LabelBankSwitches();

    mPermissionBlocker = new cPermissionBlockingWidget(this, kPrefsPermission, true);

    mUi->mRolesOverviewContainer->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mRolesOverviewContainer->SetFont(fonts->TitleText(), false);
    mUi->mRolesOverviewContainer->SetTitle(QStringLiteral("Roles"), titleHeight, Qt::Vertical, Qt::AlignCenter);
    for (cTextDisplay* text : mUi->mRoleTexts) {
        text->SetFontStyle(fonts->White10());
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    RoleText("mLabelCurrentRole")->SetText(tr("Current Role:"));
    RoleText("mLabelStartScene")->SetText(QStringLiteral("Start Scene:"));
    RoleText("mLabelEndScene")->SetText(QStringLiteral("End Scene:"));

    SetSwitchStyleAndFonts(mUi->mRolesEditButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mRolesEditButton->SetNumberOfStates(1);
    mUi->mRolesEditButton->SetLabelText(tr("Edit"));
    connect(mUi->mRolesEditButton, &cSwitchWidget::Released, this, &cSurfacePreferencesForm::RolesEditButtonPressed);
    mRolesEditBlocker = new cPermissionBlockingWidget(mUi->mRolesEditButton, this, kRolesPermission, true);

    if (cUIRoleManager* roles = PrefsRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSurfacePreferencesForm::CurrentRoleIDChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSurfacePreferencesForm::RoleProfileChanged);
    }
    if (cSceneManagerIntermediateClient* scenes = PrefsSceneClient())
        connect(scenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSurfacePreferencesForm::SceneHeaderChanged);
    UpdateRoleDetails();
}

void cSurfacePreferencesForm::LabelBankSwitches()
{
    const eUnitType unitType = SurfaceUnitType();
    const sBankLinkLayout layout = BankLinkLayoutFor(unitType);
    if (!layout.mKnownUnit)
        DebugErrTrace(TRACE_HERE, "Unhandled unit type");
    for (size_t bank = 0; bank < mUi->mBankLinkSwitches.size(); ++bank) {
        cSwitchWidget* button = mUi->mBankLinkSwitches[bank];
        const int label = layout.mLabels[bank];
        button->setVisible(label >= 0);
        if (label > 0)
            button->SetLabelText(tr("Bank %1", "%1:Bank number").arg(label));
    }
    mUi->mLayerLinkPanel->setVisible(layout.mPanelShown);
}

void cSurfacePreferencesForm::CreateAssignments()
{
    const std::string bankSwitcher = SurfaceObjectPath("Bank Switcher Manager");
    mParameterOnLCDDriver->Link(bankSwitcher.c_str(), kDisplayParameterValuesParameter, 0, 1);
    mNoSendsOnFadersDriver->Link(bankSwitcher.c_str(), kNoSendsOnFadersParameter, 0, 1);
}

void cSurfacePreferencesForm::ConnectSignalSlots()
{
    connect(mUi->mBankLinkSwitches[0], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged);
    connect(mUi->mBankLinkSwitches[1], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged);
    connect(mUi->mBankLinkSwitches[2], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::RightBankLinkSwitchStateChanged);
    cUIBankSwitcherManager* banks = PrefsBankSwitcher();
    if (banks == nullptr)
        return;
    connect(banks, &cUIBankSwitcherManager::LayerLinkChanged, this, &cSurfacePreferencesForm::LayerLinkChanged);
    for (UBYTE bank = 0; bank < kNumberOfBanks; ++bank)
        mUi->mBankLinkSwitches[bank]->SetState(banks->GetBankLayerLinked(bank) ? 1 : 0);
}

cCustomRotarySelectWidget* cSurfacePreferencesForm::CustomRotary(int rotary) const
{
    return rotary >= 0 && rotary < kNumberOfCustomRotaries ? mUi->mCustomRotaries[size_t(rotary)] : nullptr;
}

cSwitchWidget* cSurfacePreferencesForm::BankLinkSwitch(int bank) const
{
    return bank >= 0 && bank < kNumberOfBanks ? mUi->mBankLinkSwitches[size_t(bank)] : nullptr;
}

cSwitchWidget* cSurfacePreferencesForm::ParameterOnLCDSwitch() const
{
    return mUi->mParameterOnLCDSwitch;
}

cSwitchWidget* cSurfacePreferencesForm::NoSendsOnFadersSwitch() const
{
    return mUi->mNoSendsOnFadersSwitch;
}

cSwitchWidget* cSurfacePreferencesForm::RolesEditButton() const
{
    return mUi->mRolesEditButton;
}

QWidget* cSurfacePreferencesForm::LayerLinkPanel() const
{
    return mUi->mLayerLinkPanel;
}

cTextDisplay* cSurfacePreferencesForm::RoleText(const char* objectName) const
{
    for (size_t line = 0; line < mUi->mRoleTexts.size(); ++line)
        if (qstrcmp(kRoleTextNames[line], objectName) == 0)
            return mUi->mRoleTexts[line];
    return nullptr;
}

void cSurfacePreferencesForm::BankLinkSwitchStateChanged(UBYTE bank, UBYTE state)
{
    cUIBankSwitcherManager* banks = PrefsBankSwitcher();
    if (banks == nullptr)
        return;
    const bool linked = state != 0;
    // A switch set from the manager's own change finds it already stored: nothing goes back.
    if (linked != banks->GetBankLayerLinked(bank))
        banks->SetBankLayerLinked(bank, linked);
}

void cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(0, State);
}

void cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(1, State);
}

void cSurfacePreferencesForm::RightBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(2, State);
}

void cSurfacePreferencesForm::LayerLinkChanged(UBYTE BankIndex, bool Linked)
{
    if (BankIndex >= kNumberOfBanks) {
        DebugErrTrace(TRACE_HERE, "Unknown bank %d", int(BankIndex));
        return;
    }
    mUi->mBankLinkSwitches[BankIndex]->SetState(Linked ? 1 : 0);
}

void cSurfacePreferencesForm::CurrentRoleIDChanged(UBYTE)
{
    UpdateRoleDetails();
}

void cSurfacePreferencesForm::RoleProfileChanged(UBYTE)
{
    UpdateRoleDetails();
}

void cSurfacePreferencesForm::SceneHeaderChanged(UWORD SceneNumber)
{
    const cUIRoleManager* roles = PrefsRoleManager();
    if (roles == nullptr)
        return;
    const cRoleProfile profile = roles->GetCurrentRoleProfile();
    if (SceneNumber == profile.GetStartScene() || SceneNumber == profile.GetEndScene())
        UpdateRoleDetails();
}

void cSurfacePreferencesForm::UpdateRoleDetails()
{
    const cUIRoleManager* roles = PrefsRoleManager();
    const UBYTE role = roles != nullptr ? roles->GetCurrentRoleID() : 0;
    const cRoleProfile profile = roles != nullptr ? roles->GetCurrentRoleProfile() : cRoleProfile();
    for (const char* name : {"mRoleName", "mRoleNumber", "mLabelStartScene", "mStartSceneNumber", "mStartSceneName",
                             "mLabelEndScene", "mEndSceneNumber", "mEndSceneName"})
        RoleText(name)->setVisible(role != 0);
    if (role == 0) {
        RoleText("mLabelCurrentRole")->SetText(QStringLiteral("No Role"));
        return;
    }
    RoleText("mLabelCurrentRole")->SetText(QStringLiteral("Current Role:"));
    RoleText("mRoleNumber")->SetText(QString::asprintf(" %d", int(role)));
    RoleText("mRoleName")->SetText(QString::fromLatin1(profile.GetRoleName()));
    const UWORD first = profile.GetStartScene();
    const UWORD last = profile.GetEndScene();
    RoleText("mStartSceneNumber")->SetText(QString::asprintf(" %d", first < kScenes ? first + 1 : 1));
    RoleText("mEndSceneNumber")->SetText(QString::asprintf(" %d", last < kScenes ? last + 1 : int(kScenes)));
    const cSceneManagerIntermediateClient* scenes = PrefsSceneClient();
    RoleText("mStartSceneName")->SetText(scenes != nullptr ? scenes->GetSceneNameAsQString(first) : QString());
    RoleText("mEndSceneName")->SetText(scenes != nullptr ? scenes->GetSceneNameAsQString(last) : QString());
}

void cSurfacePreferencesForm::RolesEditButtonPressed()
{
    if (cExternalControllerManagerBase* external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    if (mRolesPanel == nullptr) {
        mRolesPanel = new cRolesPanel(this, this);
        new cPermissionBlockingWidget(mRolesPanel, this, kRolesPermission, true);
    }
    mRolesPanel->Display();
}

#include "moc_SurfacePreferencesForm.cpp"
