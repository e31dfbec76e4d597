#include "TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/CustomRotaryPopup.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr eUserPermissions kRotaryPermission = eUserPermissions(1);

// In mode order.
const char* const kModeTexts[cCustomRotarySelectWidget::kNumberOfModes] = {
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Unused"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Ip Direct Out"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Send Level"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "HPF Frequency"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Compressor Threshold"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Channel Level"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "AMM Priority Level"),
};

bool IsKnownMode(ULONG mode)
{
    return mode < ULONG(cCustomRotarySelectWidget::kNumberOfModes);
}

cUICustomRotaryManager* Rotaries()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomRotaryManager() : nullptr;
}

} // namespace

struct Ui_cCustomRotarySelectWidget
{
    cStyledPanel* mNamePanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* DisplayWidget = nullptr;
    cImageWidget* mValidImage = nullptr;
    cSwitchWidget* mSetupButton = nullptr;

    void setupUi(QWidget* widget)
    {
        widget->setFixedSize(cCustomRotarySelectWidget::kWidth, cCustomRotarySelectWidget::kHeight);
        widget->setWindowTitle(QString());
        mNamePanel = new cStyledPanel(widget);
        mNamePanel->setObjectName(QStringLiteral("mNamePanel"));
        mNamePanel->setGeometry(5, 2, 530, 100);

        mFunctionComponent = new cLabeledComponent(mNamePanel);
        mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
        mFunctionComponent->setGeometry(10, 18, 230, 60);
        mFunctionComponent->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 55);"));

        verticalLayoutWidget = new QWidget(mNamePanel);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(250, 0, 111, 101);
        DisplayWidget = new QVBoxLayout(verticalLayoutWidget);
        DisplayWidget->setObjectName(QStringLiteral("DisplayWidget"));
        DisplayWidget->setSpacing(0);
        DisplayWidget->setContentsMargins(0, 0, 0, 0);

        mValidImage = new cImageWidget(mNamePanel);
        mValidImage->setObjectName(QStringLiteral("mValidImage"));
        mValidImage->setGeometry(360, 41, 18, 18);

        mSetupButton = new cSwitchWidget(mNamePanel);
        mSetupButton->setObjectName(QStringLiteral("mSetupButton"));
        mSetupButton->setGeometry(388, 35, 130, 30);
        mSetupButton->setMinimumSize(120, 30);
    }
};

cCustomRotarySelectWidget::cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* form, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mUi(std::make_unique<Ui_cCustomRotarySelectWidget>())
    , mId(id)
    , mForm(form)
{
    if (const cUICustomRotaryManager* rotaries = Rotaries())
        mDefinition = rotaries->GetCustomRotarySetting(mId);
    if (!IsKnownMode(mDefinition.mMode)) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary Mode %d", int(mDefinition.mMode));
        mDefinition = sCustomRotaryDefinition();
    }
    if (mDefinition.mMode == CUSTOM_ROTARY_MODE_SEND_LEVEL)
        mSendLevelChannel = mDefinition.mSendStrip;
    mUi->setupUi(this);
    CreateUI();
    ConnectSignalSlots();
    SyncUI();
}

cCustomRotarySelectWidget::~cCustomRotarySelectWidget() = default;

QString cCustomRotarySelectWidget::ModeText(eCustomRotaryMode mode)
{
    return IsKnownMode(mode) ? QCoreApplication::translate("Custom Rotary Modes", kModeTexts[mode]) : QString();
}

cSwitchWidget* cCustomRotarySelectWidget::SetupButton() const
{
    return mUi->mSetupButton;
}

cImageWidget* cCustomRotarySelectWidget::ValidImage() const
{
    return mUi->mValidImage;
}

cLabeledComponent* cCustomRotarySelectWidget::FunctionComponent() const
{
    return mUi->mFunctionComponent;
}

void cCustomRotarySelectWidget::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mNamePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mNamePanel->SetFont(fonts->TitleText(), false);

    mModeList = new cListSelectionWidget(*this, this);
    mModeList->setObjectName(QStringLiteral("mModeList"));
    mModeList->setFixedHeight(35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mModeList->GetListbox());
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mModeList->Init(mForm, mForm, fonts->White10(), listStyles->Selected, listStyles->Normal, listStyles->Touched,
                    listStyles->Inactive);
    for (int mode = 0; mode < kNumberOfModes; ++mode)
        mModeList->AddItem(ModeText(eCustomRotaryMode(mode)));

    char driverName[sScreenObjectName::kSize];
    std::snprintf(driverName, sizeof(driverName), "Custom Rotary %d ListBox Driver", int(mId) + 1);
    mListboxDriver =
        new cListboxControlDriverWrapper(mModeList->GetListbox(), ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);

    mUi->mFunctionComponent->Init(QCoreApplication::translate("cUICommonTr", "Custom %1").arg(int(mId) + 1),
                                  fonts->White10(), mModeList, 2, LABEL_ABOVE);

    SetSwitchStyleAndFonts(mUi->mSetupButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mSetupButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Set Channel", "Button label"));
    mUi->mSetupButton->hide();

    mRotaryAssignWidget = new cRotaryAssignWidget(QSize(100, 60), mUi->verticalLayoutWidget);
    mRotaryAssignWidget->setObjectName(QStringLiteral("RotaryAssignWidget"));
    mUi->DisplayWidget->addWidget(mRotaryAssignWidget, 0, Qt::AlignHCenter);
    mRotaryAssignWidget->hide();

    mPopup = new cCustomRotaryPopup(mId, mForm, QStringLiteral("CustomRotaryForm Custom %1").arg(int(mId)), this);

    mUi->mValidImage->SetIcon(QStringLiteral("CROSS"));
    mUi->mValidImage->hide();

    new cPermissionBlockingWidget(this, mForm, kRotaryPermission, true);
}

void cCustomRotarySelectWidget::ConnectSignalSlots()
{
    connect(mUi->mSetupButton, &cSwitchWidget::Released, this, &cCustomRotarySelectWidget::OpenPopup);
    connect(mModeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotarySelectWidget::CustomRotaryModeChanged);
    connect(mPopup, &cCustomRotaryPopup::ApplyPressed, this, &cCustomRotarySelectWidget::ChannelSelectApplyPressed);
    if (cUICustomRotaryManager* rotaries = Rotaries())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cCustomRotarySelectWidget::CustomRotarySettingChanged);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomRotarySelectWidget::UpdateIsValidState);
}

bool cCustomRotarySelectWidget::IsSelectionValid() const
{
    if (mDefinition.mMode != CUSTOM_ROTARY_MODE_SEND_LEVEL)
        return true;
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mDefinition.mSendStrip);
}

void cCustomRotarySelectWidget::UpdateIsValidState()
{
    mUi->mValidImage->setVisible(!IsSelectionValid());
}

void cCustomRotarySelectWidget::ShowSendLevelControls(bool shown)
{
    mUi->mSetupButton->setVisible(shown);
    mRotaryAssignWidget->setVisible(shown);
}

void cCustomRotarySelectWidget::SyncUI()
{
    const bool sendLevel = mDefinition.mMode == CUSTOM_ROTARY_MODE_SEND_LEVEL;
    if (sendLevel) {
        mPopup->SetSelectedChannelStripKey(mDefinition.mSendStrip);
        mRotaryAssignWidget->SettingChanged(mDefinition.mSendStrip);
    }
    ShowSendLevelControls(sendLevel);
    if (mModeList->CurrentIndex() != int(mDefinition.mMode))
        mModeList->SetCurrentIndex(int(mDefinition.mMode));
    UpdateIsValidState();
}

void cCustomRotarySelectWidget::CustomRotaryModeChanged(int Index)
{
    if (Index == int(mDefinition.mMode))
        return;
    // The list offers only the known modes; anything else would reach the surface as a mode it
    // cannot run.
    if (Index < 0 || !IsKnownMode(ULONG(Index))) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary Mode %d", Index);
        return;
    }
    mDefinition.mMode = eCustomRotaryMode(Index);
    if (mDefinition.mMode == CUSTOM_ROTARY_MODE_SEND_LEVEL) {
        mDefinition.mSendStrip = mSendLevelChannel;
        mRotaryAssignWidget->SettingChanged(mSendLevelChannel);
        ShowSendLevelControls(true);
    } else {
        mDefinition.mSendStrip = sChannelStripKey{CST_NONE, 0};
        ShowSendLevelControls(false);
    }
    UpdateIsValidState();
    Send();
}

void cCustomRotarySelectWidget::OpenPopup()
{
    mPopup->Display();
}

void cCustomRotarySelectWidget::ChannelSelectApplyPressed()
{
    mDefinition.mSendStrip = mPopup->GetSelectedChannelStripKey();
    mSendLevelChannel = mDefinition.mSendStrip;
    Send();
    mRotaryAssignWidget->SettingChanged(mDefinition.mSendStrip);
    UpdateIsValidState();
}

void cCustomRotarySelectWidget::CustomRotarySettingChanged(eCustomRotaryId CustomID,
                                                           sCustomRotaryDefinition CustomRotaryDefinition)
{
    if (CustomID != mId)
        return;
    if (!IsKnownMode(CustomRotaryDefinition.mMode)) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary Mode %d", int(CustomRotaryDefinition.mMode));
        return;
    }
    mDefinition = CustomRotaryDefinition;
    SyncUI();
}

void cCustomRotarySelectWidget::Send()
{
    if (cUICustomRotaryManager* rotaries = Rotaries())
        rotaries->SetCustomRotarySetting(mId, mDefinition);
}

#include "moc_CustomRotarySelectWidget.cpp"
