#include "TouchScreen/Forms/Scenes/RolesPanel.h"

#include "Common/Qt/TextFields.h"
#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

namespace {

// The area of the form the panel is centred in, in design pixels.
constexpr int kCentringWidth = 790;
constexpr int kCentringHeight = 600;
// Where the rename keyboard lies on the form, in design pixels.
const QRect kKeyboardGeometry(28, 155, 734, 327);
// Touch-screen font table entries: 10, 11, 9 and 12 point regular, white.
constexpr int kLabelStyle = 19;
constexpr int kValueStyle = 20;
constexpr int kEditStyle = 18;
constexpr int kTitleStyle = 21;
// Scene numbers as the role manager's start and end parameters carry them.
constexpr UWORD kFirstSceneNumber = 1;
constexpr UWORD kLastSceneNumber = 500;

// The binding rows, in this order.
enum eBindingRow { ROW_START_SCENE, ROW_END_SCENE, ROW_ROLES_LIST };

// Made on first use: the buttons it copies are statics of another library.
const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[4] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}

cUIRoleManager* Roles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetRoleManager() : nullptr;
}

cSceneManagerIntermediateClient* Scenes()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

UBYTE CurrentRole()
{
    const cUIRoleManager* roles = Roles();
    return roles != nullptr ? roles->GetCurrentRoleID() : 0;
}

} // namespace

void Ui_RolesPanel::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("RolesPanel"));
    panel->resize(cRolesPanel::kWidth, cRolesPanel::kHeight);
    panel->setWindowTitle(QCoreApplication::translate("RolesPanel", "Form"));
    panel->setStyleSheet(QStringLiteral("background-color: lightgray"));

    mRolesStyledPanel = new cStyledPanel(panel);
    mRolesStyledPanel->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mRolesStyledPanel->setGeometry(0, 0, 421, 231);
    mRolesStyledPanel->setStyleSheet(QStringLiteral("background-color: gray"));
    const auto text = [this](const char* name, const QRect& geometry) {
        auto* display = new cTextDisplay(mRolesStyledPanel);
        display->setObjectName(QString::fromLatin1(name));
        display->setGeometry(geometry);
        display->setStyleSheet(QStringLiteral("background-color: red"));
        return display;
    };
    const auto component = [this](const char* name, const QRect& geometry) {
        auto* labelled = new cLabeledComponent(mRolesStyledPanel);
        labelled->setObjectName(QString::fromLatin1(name));
        labelled->setGeometry(geometry);
        labelled->setStyleSheet(QStringLiteral("background-color: red"));
        return labelled;
    };
    const auto button = [this](const char* name, const QRect& geometry) {
        auto* created = new cSwitchWidget(mRolesStyledPanel);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(geometry);
        return created;
    };
    mEndSceneName = text("mEndSceneName", QRect(220, 171, 190, 40));
    mStartSceneName = text("mStartSceneName", QRect(18, 171, 190, 40));
    mRoleListSelect = component("mRoleListSelect", QRect(16, 51, 286, 60));
    // Two pixels taller than described: our stand-in label font is taller than the design's, and
    // at 60 it cuts the bottom of the 40-pixel value's frame; the names below draw over the spare.
    mStartScene = component("mStartScene", QRect(14, 121, 90, 62));
    mEndScene = component("mEndScene", QRect(216, 121, 90, 62));
    mRoleNameEditButton = button("mRoleNameEditButton", QRect(326, 70, 38, 38));
    mRoleNameEditButton->setStyleSheet(QStringLiteral("background-color: rgb(155, 155, 155);"));
    mRoleListSelectLabel = text("mRoleListSelectLabel", QRect(16, 36, 250, 40));
    mButtonClose = button("mButtonClose", QRect(360, 1, 55, 29));
    mButtonClose->setStyleSheet(QStringLiteral("background-color: red"));

    QMetaObject::connectSlotsByName(panel);
}

cRolesPanel::cRolesPanel(QWidget* parent, cFormBase* form)
    : QWidget(parent)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mForm(form)
    , mUi(std::make_unique<Ui_RolesPanel>())
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // Four entries of the touch-screen table: labels and names, values (and the list), the edit
    // button and the title.
    const sFontStyle& labelStyle = fonts->Style(kLabelStyle);
    const sFontStyle& valueStyle = fonts->Style(kValueStyle);
    const sFontStyle& editStyle = fonts->Style(kEditStyle);

    mUi->mButtonClose->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mUi->mButtonClose->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);"));
    const sFontStyle& closeStyle = cFontManager::Instance()->mWhite10Bold;
    mUi->mButtonClose->SetStyle(QStringLiteral("MOMENTARY_RED"), true);
    mUi->mButtonClose->SetMomentary(true);
    mUi->mButtonClose->SetFonts(closeStyle, closeStyle);
    mUi->mButtonClose->SetLabelText(QStringLiteral("Close"));
    connect(mUi->mButtonClose, &cSwitchWidget::Released, this, &cRolesPanel::CloseButtonPressed);

    if (cSceneManagerIntermediateClient* scenes = Scenes())
        connect(scenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged),
                this, &cRolesPanel::SceneNameChanged, Qt::QueuedConnection);

    const UBYTE role = CurrentRole();

    mUi->mRolesStyledPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"),
                                     true);
    mUi->mRolesStyledPanel->SetFont(fonts->Style(kTitleStyle), true);
    mUi->mRolesStyledPanel->SetTitle(QStringLiteral("Roles"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())),
                                     Qt::Vertical, Qt::AlignHCenter);

    mRolesList = new cListSelectionWidget(*this, this, true);
    mRolesList->setObjectName(QStringLiteral("mRolesList"));
    mRolesList->setFixedSize(280, 35);
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    // The fifth style has no font, only the inactive colour of the palette: no role is ever
    // inactive, and a row drawn so falls back to the default font.
    const sFontStyle inactiveStyle(nullptr, listStyles->Inactive.mColour);
    mRolesList->Init(mForm, this, valueStyle, listStyles->Selected, listStyles->Normal, listStyles->Touched,
                     inactiveStyle);
    // An empty label would leave the component and its label without names.
    QWidget* listLabel = mUi->mRoleListSelect->Init(tr(""), labelStyle, mRolesList, 2, LABEL_ABOVE);
    mUi->mRoleListSelect->setObjectName(QStringLiteral("RoleListSelect"));
    listLabel->setObjectName(QStringLiteral("RoleListSelectBlankLabel"));
    mRolesList->SetCurrentIndex(role);

    mStartSceneValue = new cValueWidget(GetControlFlags(), this);
    mStartSceneValue->setObjectName(QStringLiteral("mStartSceneValue"));
    mEndSceneValue = new cValueWidget(GetControlFlags(), this);
    mEndSceneValue->setObjectName(QStringLiteral("mEndSceneValue"));
    CreateDrivers();
    connect(mRolesList, &cListSelectionWidget::CurrentIndexChanged, this, &cRolesPanel::RolesListCurrentIndexChanged);
    BuildRolesList();

    mUi->mRoleListSelectLabel->SetText(tr("Current role profile"));
    mUi->mRoleListSelectLabel->SetFontStyle(labelStyle);
    mUi->mRoleListSelectLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mUi->mRoleNameEditButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mUi->mRoleNameEditButton->SetNumberOfStates(1);
    mUi->mRoleNameEditButton->SetFonts(editStyle, editStyle, editStyle);
    mUi->mRoleNameEditButton->SetLabelText(tr(""));
    connect(mUi->mRoleNameEditButton, &cSwitchWidget::Released, this, &cRolesPanel::RoleNameEditButtonPressed);

    mKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_FULL, 0, this);
    mKeyboard->setObjectName(QStringLiteral("RoleNameKeyboard"));
    mKeyboard->hide();
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cRolesPanel::KeyboardResult);

    const struct
    {
        cValueWidget* mValue;
        cLabeledComponent* mComponent;
        const char* mLabel;
        cUserControlDriverWrapper* mDriver;
        void (cRolesPanel::*mChanged)();
        cTextDisplay* mName;
    } scenes[] = {
        {mStartSceneValue, mUi->mStartScene, QT_TR_NOOP("Start Scene"), mStartSceneDriver,
         &cRolesPanel::StartSceneChanged, mUi->mStartSceneName},
        {mEndSceneValue, mUi->mEndScene, QT_TR_NOOP("End Scene"), mEndSceneDriver, &cRolesPanel::EndSceneChanged,
         mUi->mEndSceneName},
    };
    for (const auto& scene : scenes) {
        scene.mValue->setFixedSize(80, 40);
        scene.mValue->Init(valueStyle, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        scene.mComponent->Init(tr(scene.mLabel), labelStyle, scene.mValue, 2, LABEL_ABOVE);
        if (scene.mDriver != nullptr) {
            scene.mValue->ConnectToValueInterpreter(scene.mDriver->GetValueInterpreter());
            connect(scene.mDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                    scene.mChanged);
        }
        scene.mName->SetFontStyle(labelStyle);
        scene.mName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        (this->*scene.mChanged)();
    }

    if (cUIRoleManager* roles = Roles()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cRolesPanel::CurrentRoleIDChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cRolesPanel::RoleProfileChanged);
    }
    ShowControls(role != 0);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

// The drivers go with the table, under the messages-poll lock, before the widgets they drive.
cRolesPanel::~cRolesPanel()
{
    if (mShown && !mForm.isNull())
        mForm->RemoveFromLocalLayer(this);
    mBindings.reset();
}

void cRolesPanel::CreateDrivers()
{
    // The fields show their values once set up, after the drivers are made.
    const sBindingRow rows[] = {
        sBindingRow::Value(mStartSceneValue, "Start Scene", cUIRoleManager::P_START_SCENE)
            .ControlNamed("Start Scene")
            .DelayedDelta()
            .Format(&FORMAT_NO_UNITS)
            .Range(kFirstSceneNumber, kLastSceneNumber)
            .NotShown()
            .Fixed(),
        sBindingRow::Value(mEndSceneValue, "End Scene", cUIRoleManager::P_END_SCENE)
            .ControlNamed("End Scene")
            .DelayedDelta()
            .Format(&FORMAT_NO_UNITS)
            .Range(kFirstSceneNumber, kLastSceneNumber)
            .NotShown()
            .Fixed(),
        // The list's own driver, for the screen's rotary; the choice goes to the role manager by post.
        sBindingRow::List(mRolesList->GetListbox(), "Role List Select Combo", PARAMETER_BASE)
            .ControlNamed("Role List Select Combo")
            .Unlinked(),
    };
    mBindings = std::make_unique<cBindingTable>("Roles Panel", GetTouchScreenType(), GetExternalControllerManager());
    // The role manager is the UI's own object, in this process whatever units it mirrors.
    mBindings->SetRemotePath(cUIRoleManager::kObjectName);
    mBindings->AddRows(rows);
    mBindings->Bind(this);
    mStartSceneDriver = mBindings->Wrapper<cUserControlDriverWrapper>(ROW_START_SCENE);
    mEndSceneDriver = mBindings->Wrapper<cUserControlDriverWrapper>(ROW_END_SCENE);
    mRolesListDriver = mBindings->Wrapper<cListboxControlDriverWrapper>(ROW_ROLES_LIST);
}

cSwitchWidget* cRolesPanel::CloseButton() const
{
    return mUi->mButtonClose;
}

void cRolesPanel::BuildRolesList()
{
    const cUIRoleManager* roles = Roles();
    // What the list reports while it is refilled is no choice of the user's.
    const bool wasBuilding = std::exchange(mBuildingList, true);
    mRolesList->RemoveAndDeleteAllItems();
    mRolesList->AddItem(tr("No Role"), true);
    for (UBYTE role = 1; role < kRoles; ++role) {
        const cRoleProfile profile = roles != nullptr ? roles->GetRoleProfile(role) : cRoleProfile();
        const QString name = QString::fromUtf8(profile.GetRoleName());
        mRolesList->AddItem(name.isEmpty() ? QString::asprintf("%d) ", int(role))
                                           : QString::asprintf("%d) ", int(role)) + name,
                            true);
    }
    mRolesList->SetCurrentIndex(CurrentRole());
    mBuildingList = wasBuilding;
}

void cRolesPanel::ShowControls(bool show)
{
    QWidget* const controls[] = {mUi->mRoleNameEditButton, mUi->mStartScene, mUi->mEndScene, mUi->mStartSceneName,
                                 mUi->mEndSceneName};
    for (QWidget* control : controls)
        control->setVisible(show);
}

UWORD cRolesPanel::GetStartSceneIndex() const
{
    return mStartSceneDriver != nullptr ? UWORD(mStartSceneDriver->GetValueInterpreter()->GetCurrentValue() - 1) : 0;
}

UWORD cRolesPanel::GetEndSceneIndex() const
{
    return mEndSceneDriver != nullptr ? UWORD(mEndSceneDriver->GetValueInterpreter()->GetCurrentValue() - 1) : 0;
}

// A number of no scene (the drivers' 0 before their links have answered) names no scene: the
// client gives such an index an empty name.
void cRolesPanel::ShowSceneName(UWORD index, cTextDisplay* name)
{
    const cSceneManagerIntermediateClient* scenes = Scenes();
    name->SetText(scenes != nullptr ? scenes->GetSceneNameAsQString(index) : QString());
}

void cRolesPanel::StartSceneChanged()
{
    if (mStartSceneDriver != nullptr)
        ShowSceneName(GetStartSceneIndex(), mUi->mStartSceneName);
}

void cRolesPanel::EndSceneChanged()
{
    if (mEndSceneDriver != nullptr)
        ShowSceneName(GetEndSceneIndex(), mUi->mEndSceneName);
}

void cRolesPanel::SceneNameChanged(UWORD Index)
{
    if (GetStartSceneIndex() == Index)
        StartSceneChanged();
    if (GetEndSceneIndex() == Index)
        EndSceneChanged();
}

void cRolesPanel::RolesListCurrentIndexChanged(int ListIndex)
{
    if (mBuildingList || ListIndex < 0 || ListIndex >= kRoles || ListIndex == CurrentRole())
        return;
    if (cUIRoleManager* roles = Roles())
        roles->PostCurrentRoleID(UBYTE(ListIndex));
    ShowControls(ListIndex != 0);
}

void cRolesPanel::CurrentRoleIDChanged(UBYTE RoleID)
{
    BuildRolesList();
    ShowControls(RoleID != 0);
}

void cRolesPanel::RoleProfileChanged(UBYTE RoleID)
{
    Q_UNUSED(RoleID)
    BuildRolesList();
    // The controls are the current role's: a profile of another role changes its list entry only.
    ShowControls(CurrentRole() != 0);
}

void cRolesPanel::RoleNameEditButtonPressed()
{
    if (mForm.isNull())
        return;
    const cUIRoleManager* roles = Roles();
    const cRoleProfile profile = roles != nullptr ? roles->GetCurrentRoleProfile() : cRoleProfile();
    mKeyboard->SetMultiLine(false);
    mKeyboard->SetMaxLength(kRoleNameBytes);
    mKeyboard->SetText(QString::fromUtf8(profile.GetRoleName()));
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(kKeyboardGeometry), mForm, false);
}

void cRolesPanel::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    cKeyboardForm* keyboard = Source != nullptr ? Source : mKeyboard;
    if (Result == POPUP_RESULT_POSITIVE)
        KeyboardApplyPressed(keyboard->GetText());
    else
        KeyboardCancelPressed();
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
}

void cRolesPanel::KeyboardApplyPressed(const QString& name)
{
    ApplyNameChanges(name);
}

void cRolesPanel::ApplyNameChanges(const QString& name)
{
    cUIRoleManager* roles = Roles();
    if (roles == nullptr)
        return;
    const UBYTE role = roles->GetCurrentRoleID();
    cRoleProfile profile = roles->GetRoleProfile(role);
    // The profile keeps eight bytes: cut here, a character never split.
    profile.SetRoleName(TextFields::Utf8Field(TextFields::KeyboardText(name, false), kRoleNameBytes).constData());
    roles->PostRoleProfile(role, profile);
    BuildRolesList();
}

void cRolesPanel::ApplyName(QString Name)
{
    ApplyNameChanges(Name);
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
}

void cRolesPanel::Display()
{
    if (mForm.isNull() || mShown)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(scale * kCentringWidth * 0.5 - width() / 2);
    const int top = int(scale * kCentringHeight * 0.5 - height() / 2);
    mDisplayRect = QRect(left, top, width(), height());
    mShown = true;
    mForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    show();
}

void cRolesPanel::CloseButtonPressed()
{
    if (cExternalControllerManagerBase* external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    if (mForm.isNull() || !mShown)
        return;
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    mShown = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

void cRolesPanel::ExternalCloseRequest(QPoint Position)
{
    if (!mDisplayRect.contains(Position))
        CloseButtonPressed();
}

#include "moc_RolesPanel.cpp"
