#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeFormLayout.h"

#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

namespace {

// The form area the popup is centred in, in base pixels.
constexpr int kRangeFormAreaWidth = 790;
constexpr int kRangeFormAreaHeight = 600;
constexpr int kRangeLinearRange = 2000;

} // namespace

cSceneUpdateSelectRangeForm::cSceneUpdateSelectRangeForm(const char* fieldName, const QString& title, cFormBase* owner)
    : QWidget(owner)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mUi(std::make_unique<Ui_cSceneUpdateSelectRangeForm>())
    , mOwner(owner)
{
    mUi->setupUi(this);
    CreateUI(title);
    CreateDrivers(fieldName);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSceneUpdateSelectRangeForm::ApplyButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cSceneUpdateSelectRangeForm::CancelButtonPressed);
    connect(mStartDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cSceneUpdateSelectRangeForm::StartSceneSelectedDataChanged);
    connect(mEndDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cSceneUpdateSelectRangeForm::EndSceneSelectedDataChanged);
    StartSceneSelectedDataChanged(mStartDriver->GetSelectedData());
    EndSceneSelectedDataChanged(mEndDriver->GetSelectedData());
    hide();
    if (cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSceneUpdateSelectRangeForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSceneUpdateSelectRangeForm::RoleProfileChanged);
    }
    ApplyAllowedRange();
}

cSceneUpdateSelectRangeForm::~cSceneUpdateSelectRangeForm()
{
    if (mDisplaying && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cSceneUpdateSelectRangeForm::CreateUI(const QString& title)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    Ui_cSceneUpdateSelectRangeForm& ui = *mUi;
    ui.mMainPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    ui.mMainPanel->SetFont(fonts->TitleText(), false);
    ui.mMainPanel->SetTitle(title, UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                            Qt::AlignCenter);
    const std::pair<cLabeledComponent*, cValueWidget**> ends[] = {{ui.mFromLabelledComponent, &ui.mStartValue},
                                                                  {ui.mToLabelledComponent, &ui.mEndValue}};
    for (const auto& end : ends) {
        auto* value = new cValueWidget(GetControlFlags(), end.first);
        value->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        value->setFixedSize(80, 40);
        value->SetLinearRange(kRangeLinearRange);
        *end.second = value;
    }
    ui.mFromLabelledComponent->Init(tr("From"), fonts->White10(), ui.mStartValue, 2, LABEL_ABOVE);
    ui.mToLabelledComponent->Init(tr("To"), fonts->White10(), ui.mEndValue, 2, LABEL_ABOVE);
    for (cTextDisplay* name : {ui.mStartSceneName, ui.mEndSceneName}) {
        name->SetFontStyle(fonts->White10());
        name->SetAlignment(Qt::AlignCenter);
    }
    SetSwitchStyleAndFonts(ui.mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    ui.mApplyButton->SetMomentary(true);
    ui.mApplyButton->SetLabelText(tr("Apply"));
    SetSwitchStyleAndFonts(ui.mCancelButton, QStringLiteral("MOMENTARY_RED"));
    ui.mCancelButton->SetMomentary(true);
    ui.mCancelButton->SetLabelText(tr("Close"));
}

void cSceneUpdateSelectRangeForm::CreateDrivers(const char* fieldName)
{
    const auto name = [fieldName](const char* end) {
        return QStringLiteral("Scene Range Form %1 Field %2").arg(QLatin1String(end), QLatin1String(fieldName)).toLatin1();
    };
    const QByteArray start = name("Start");
    const QByteArray finish = name("End");
    mStartDriver = new cUserControlDataRepresenter(mUi->mStartValue, ApplyPrefix(GetTouchScreenType(), start.constData()).mName,
                                                   cProjectUIUtility::GetSceneNumberRepresentedData(),
                                                   GetExternalControllerManager(), cUserControl::DELTA, false);
    mEndDriver = new cUserControlDataRepresenter(mUi->mEndValue, ApplyPrefix(GetTouchScreenType(), finish.constData()).mName,
                                                 cProjectUIUtility::GetSceneNumberRepresentedData(),
                                                 GetExternalControllerManager(), cUserControl::DELTA, false);
}

UWORD cSceneUpdateSelectRangeForm::GetStartScene() const
{
    return mStartDriver->GetSelectedData();
}

UWORD cSceneUpdateSelectRangeForm::GetEndScene() const
{
    return mEndDriver->GetSelectedData();
}

// Every role change resets both ends to the role's first scene.
void cSceneUpdateSelectRangeForm::ApplyAllowedRange()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    const UWORD first = range.mFirst;
    const UWORD last = range.mLast;
    mStartDriver->SetMinMaxDataAndValue(first, last, first);
    mEndDriver->SetMinMaxDataAndValue(first, last, first);
    StartSceneSelectedDataChanged(first);
    EndSceneSelectedDataChanged(first);
}

void cSceneUpdateSelectRangeForm::CurrentRoleChanged(UBYTE CurrentRoleID)
{
    Q_UNUSED(CurrentRoleID)
    ApplyAllowedRange();
}

void cSceneUpdateSelectRangeForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        ApplyAllowedRange();
}

namespace {

QString SceneName(UWORD scene)
{
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    return client != nullptr ? client->GetSceneNameAsQString(scene) : QString();
}

} // namespace

// The partner moves silently: its name shows what it had until the popup is shown again.
void cSceneUpdateSelectRangeForm::StartSceneSelectedDataChanged(UWORD SceneNumber)
{
    if (mEndDriver->GetSelectedData() < SceneNumber)
        mEndDriver->SetSelectedDataNoEmit(SceneNumber);
    ShowApplyState();
    mUi->mStartSceneName->SetText(SceneName(SceneNumber));
}

void cSceneUpdateSelectRangeForm::EndSceneSelectedDataChanged(UWORD SceneNumber)
{
    if (SceneNumber < mStartDriver->GetSelectedData())
        mStartDriver->SetSelectedDataNoEmit(SceneNumber);
    ShowApplyState();
    mUi->mEndSceneName->SetText(SceneName(SceneNumber));
}

void cSceneUpdateSelectRangeForm::ShowApplyState()
{
    mUi->mApplyButton->setEnabled(mEndDriver->GetSelectedData() >= mStartDriver->GetSelectedData());
}

void cSceneUpdateSelectRangeForm::ReleaseHardwareControl()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cSceneUpdateSelectRangeForm::Display()
{
    ReleaseHardwareControl();
    const double scale = cScreenScaling::GetScalingFactor();
    mRect = QRect(int(kRangeFormAreaWidth * scale / 2 - width() / 2), int(kRangeFormAreaHeight * scale / 2 - height() / 2), width(),
                  height());
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
    Q_EMIT DisplayingState(true, false);
    StartSceneSelectedDataChanged(GetStartScene());
    EndSceneSelectedDataChanged(GetEndScene());
}

void cSceneUpdateSelectRangeForm::Close(bool ApplyChanges)
{
    ReleaseHardwareControl();
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    mDisplaying = false;
    Q_EMIT DisplayingState(false, ApplyChanges);
}

void cSceneUpdateSelectRangeForm::ApplyButtonPressed()
{
    Close(true);
}

void cSceneUpdateSelectRangeForm::CancelButtonPressed()
{
    Close(false);
}

void cSceneUpdateSelectRangeForm::ExternalCloseRequest(QPoint Point)
{
    if (mDisplaying && !mRect.contains(Point))
        Close(false);
}

void Ui_cSceneUpdateSelectRangeForm::setupUi(QWidget* popup)
{
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("cSceneUpdateSelectRangeForm"));
    popup->resize(455, 225);
    popup->setWindowTitle(QStringLiteral("Form"));
    mMainPanel = new cStyledPanel(popup);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 451, 211);
    mFromLabelledComponent = new cLabeledComponent(mMainPanel);
    mFromLabelledComponent->setObjectName(QStringLiteral("mFromLabelledComponent"));
    mFromLabelledComponent->setGeometry(70, 50, 100, 61);
    mFromLabelledComponent->setMinimumWidth(100);
    mFromLabelledComponent->setStyleSheet(QStringLiteral("background-color: red"));
    mToLabelledComponent = new cLabeledComponent(mMainPanel);
    mToLabelledComponent->setObjectName(QStringLiteral("mToLabelledComponent"));
    mToLabelledComponent->setGeometry(280, 50, 100, 61);
    mToLabelledComponent->setMinimumWidth(100);
    mToLabelledComponent->setStyleSheet(QStringLiteral("background-color:orange"));
    mStartSceneName = NameDisplay(QStringLiteral("mStartSceneName"), 30);
    mEndSceneName = NameDisplay(QStringLiteral("mEndSceneName"), 240);
    mApplyButton = Button(QStringLiteral("mApplyButton"), 70);
    mCancelButton = Button(QStringLiteral("mCancelButton"), 280);
}

cTextDisplay* Ui_cSceneUpdateSelectRangeForm::NameDisplay(const QString& name, int x)
{
    auto* display = new cTextDisplay(mMainPanel);
    display->setObjectName(name);
    display->setGeometry(x, 116, 180, 41);
    display->setMinimumWidth(180);
    display->setMaximumWidth(125);
    return display;
}

cSwitchWidget* Ui_cSceneUpdateSelectRangeForm::Button(const QString& name, int x)
{
    auto* button = new cSwitchWidget(mMainPanel);
    button->setObjectName(name);
    button->setGeometry(x, 160, 100, 30);
    button->setMinimumSize(100, 30);
    button->setMaximumSize(150, 30);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

#include "moc_SceneUpdateSelectRangeForm.cpp"
