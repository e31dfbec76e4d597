#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"

#include <QCoreApplication>

namespace {

// "Configuration".
constexpr eUserPermissions kMixerConfigPermission = eUserPermissions(4);

// One count control: its net object's name, its row and column, its range and whether the record
// holds twice the control's value (mono buses are set up in pairs).
struct sCountControl
{
    const char* mName;
    const char* mObjectName;
    int mRow;
    bool mMono;
    UWORD mLower;
    UWORD mUpper;
};

const sCountControl kCountControls[cMixerConfigForm::NUMBER_OF_COUNT_CONTROLS] = {
    {"Group Mono", "mGroupMonoValue", 0, true, 0, 32},
    {"Group Stereo", "mGroupStereoValue", 0, false, 0, 32},
    {"Fx Mono", "mFXMonoValue", 1, true, 0, 8},
    {"Fx Stereo", "mFXStereoValue", 1, false, 0, 16},
    {"Aux Mono", "mAuxMonoValue", 2, true, 0, 32},
    {"Aux Stereo", "mAuxStereoValue", 2, false, 0, 32},
    {"Matrix Stereo", "mMatrixStereoValue", 3, false, 0, 32},
    {"Matrix Mono", "mMatrixMonoValue", 3, true, 0, 32},
    {"PAFL", "mPAFLStereoValue", 4, false, 1, 10},
};

constexpr int kRowY[] = {80, 135, 190, 245, 300, 355};
constexpr int kMonoX = 112;
constexpr int kStereoX = 192;

const char* const kMainModeNames[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround"};
constexpr int kNumberOfMainModes = int(sizeof(kMainModeNames) / sizeof(kMainModeNames[0]));

// The record's byte of a count control.
UBYTE& CountField(sMixerConfigurationSettings& record, int control)
{
    switch (control) {
    case cMixerConfigForm::GROUP_MONO:
        return record.mNumberOfMonoGroups;
    case cMixerConfigForm::GROUP_STEREO:
        return record.mNumberOfStereoGroups;
    case cMixerConfigForm::FX_MONO:
        return record.mNumberOfMonoFXSends;
    case cMixerConfigForm::FX_STEREO:
        return record.mNumberOfStereoFXSends;
    case cMixerConfigForm::AUX_MONO:
        return record.mNumberOfMonoAuxes;
    case cMixerConfigForm::AUX_STEREO:
        return record.mNumberOfStereoAuxes;
    case cMixerConfigForm::MATRIX_STEREO:
        return record.mNumberOfStereoMatrices;
    case cMixerConfigForm::MATRIX_MONO:
        return record.mNumberOfMonoMatrices;
    default:
        return record.mNumberOfPAFLs;
    }
}

int NumberOfMixes(const sMixerConfigurationSettings& record)
{
    return 2 * (record.mNumberOfStereoGroups + record.mNumberOfStereoFXSends + record.mNumberOfStereoAuxes +
                record.mNumberOfStereoMatrices + record.mNumberOfPAFLs) +
           record.mNumberOfMonoGroups + record.mNumberOfMonoFXSends + record.mNumberOfMonoAuxes +
           record.mNumberOfMonoMatrices + sMixerConfigurationSettings::GetNumberOfMainMixChannels(record.mMainMixMode);
}

int NumberOfFXSends(const sMixerConfigurationSettings& record)
{
    return record.mNumberOfMonoFXSends + record.mNumberOfStereoFXSends;
}

cStageBoxDiscoveryObject* MixerRack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

cTextDisplay* MakeMixerLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new cTextDisplay(text, ScreenTextStyles::Label(), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

cMixerConfigForm::cMixerConfigForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cMixerConfigForm>())
{
    setObjectName(QStringLiteral("MixerConfigForm"));
    mHelpTag = QStringLiteral("MixerConfig");
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        mSceneClient = holder->GetSceneManagerIntermediateClient();
        mBusyClient = holder->GetSystemBusyStatusClient();
    }
    if (mSceneClient != nullptr) {
        mAutoUpdate = mSceneClient->IsAutoUpdateActive();
        mPreviewMode = mSceneClient->GetPreviewMode();
    }
    mUi->setupUi(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    // Sized at the screen's scale already.
    CreatePopups();

    // Each waiting step is bounded: a scene store or a rack that never answers would otherwise
    // leave the screen behind a progress popup without a button, with the system busy, for good.
    mStepTimer.setSingleShot(true);
    mStepTimer.setInterval(kStepTimeoutMs);
    connect(&mStepTimer, &QTimer::timeout, this, &cMixerConfigForm::StepTimedOut);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMixerConfigForm::MixerConfigurationChanged);
    if (mBusyClient != nullptr)
        connect(mBusyClient.data(), &cSystemBusyStatusClient::SystemBusyChanged, this,
                &cMixerConfigForm::SystemBusyNotification);
    if (mSceneClient != nullptr) {
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cMixerConfigForm::SceneAutoUpdateStatusChangedSlot);
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cMixerConfigForm::ScenePreviewModeStatusChangedSlot);
    }
    InitialiseComponents();
}

cMixerConfigForm::~cMixerConfigForm()
{
    // A popup on display belongs to its layer, not to this form, and would answer a deleted form.
    delete mConfirmationPopup.data();
    delete mProgressPopup.data();
    delete mTimeoutPopup.data();
    mCountBindings.reset();
    mDrivers = {};
    delete mMainsDriver;
}

void Ui_cMixerConfigForm::setupUi(QWidget* form)
{
    form->resize(788, 510);
    form->setStyleSheet(QStringLiteral("color: white; font: 13pt \"Swis721 BlkCn BT\";"));
    mSetConfigPanel = new cStyledPanel(form);
    mSetConfigPanel->setObjectName(QStringLiteral("mSetConfigPanel"));
    mSetConfigPanel->setGeometry(7, 7, 561, 488);
    mDisplayConfigPanel = new cStyledPanel(form);
    mDisplayConfigPanel->setObjectName(QStringLiteral("mDisplayConfigPanel"));
    mDisplayConfigPanel->setGeometry(574, 7, 189, 488);
}

void cMixerConfigForm::CreateUI()
{
    mUi->mSetConfigPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mDisplayConfigPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    auto* mono = MakeMixerLabel(cProjectUIUtility::GetChannelTypeFullMonoPrefix().trimmed(), "mMonoLabel",
                           mUi->mSetConfigPanel);
    mono->setGeometry(kMonoX, 40, 70, 30);
    mono->SetAlignment(Qt::AlignCenter);
    auto* stereo = MakeMixerLabel(cProjectUIUtility::GetChannelTypeFullStereoPrefix().trimmed(), "mStereoLabel",
                             mUi->mSetConfigPanel);
    stereo->setGeometry(kStereoX, 40, 70, 30);
    stereo->SetAlignment(Qt::AlignCenter);
    const struct
    {
        const char* mText;
        const char* mName;
    } rows[] = {{"Group", "mGroupLabel"}, {"FX", "mFXLabel"},     {"Aux", "mAuxLabel"},
                {"Matrix", "mMatrixLabel"}, {"PAFL", "mPAFLLabel"}, {"Main", "mMainLabel"}};
    for (int row = 0; row < 6; ++row) {
        cTextDisplay* label = MakeMixerLabel(tr(rows[row].mText), rows[row].mName, mUi->mSetConfigPanel);
        label->setGeometry(-8, kRowY[row], 100, 40);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    CreateCountControls();

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mMainsSelect = new cListSelectionWidget(*this, mUi->mSetConfigPanel);
    mMainsSelect->setObjectName(QStringLiteral("mMainsSelect"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mMainsSelect->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mMainsSelect->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                       styles->Inactive);
    for (const char* name : kMainModeNames)
        mMainsSelect->AddItem(tr(name));
    mMainsSelect->setGeometry(kMonoX, kRowY[5], 150, 40);
    mMainsSelect->setFixedHeight(35);
    mMainsSelect->SetPopupHelpTag(QStringLiteral("MainModeSelect"));
    mMainsDriver = new cListboxControlDriverWrapper(
        mMainsSelect->GetListbox(), ApplyPrefix(GetTouchScreenType(), "MixerConfig Mains Combo").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    connect(mMainsSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cMixerConfigForm::FieldChanged);

    mMainChannelStripsLabel =
        MakeMixerLabel(tr("Main Channel Strips"), "mMainChannelStripsLabel", mUi->mSetConfigPanel);
    mMainChannelStripsLabel->setGeometry(280, 40, 262, 30);
    mMainChannelStripsLabel->SetAlignment(Qt::AlignCenter);
    mLRChannelsGanged = new cSwitchWidget(mUi->mSetConfigPanel);
    mLRChannelsGanged->setObjectName(QStringLiteral("mLRChannelsGanged"));
    SetSwitchStyleAndFonts(mLRChannelsGanged, QStringLiteral("MAIN_LR_GANGED_BUTTON"));
    mLRChannelsGanged->setGeometry(313, 76, 98, 202);
    mLRChannelsIndividual = new cSwitchWidget(mUi->mSetConfigPanel);
    mLRChannelsIndividual->setObjectName(QStringLiteral("mLRChannelsIndividual"));
    SetSwitchStyleAndFonts(mLRChannelsIndividual, QStringLiteral("MAIN_LR_INDIVIDUAL_BUTTON"));
    mLRChannelsIndividual->setGeometry(441, 76, 98, 202);
    mLRContainer = new cRadioButtonContainer(this);
    mLRContainer->AddButton(mLRChannelsGanged);
    mLRContainer->AddButton(mLRChannelsIndividual);
    connect(mLRContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cMixerConfigForm::FieldChanged);

    mApplyButton = new cSwitchWidget(mUi->mSetConfigPanel);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    SetSwitchStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mApplyButton->setGeometry(172, 426, 100, 30);
    mResetButton = new cSwitchWidget(mUi->mSetConfigPanel);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    SetSwitchStyleAndFonts(mResetButton, QStringLiteral("MOMENTARY_RED"));
    mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mResetButton->setGeometry(288, 426, 100, 30);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cMixerConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cMixerConfigForm::CancelButtonClicked);

    // The two remaining counts, each a caption over its number and the cross shown when negative.
    const struct
    {
        const char* mCaption;
        const char* mCaptionName;
        const char* mCountName;
        const char* mCrossName;
        int mTop;
        cTextDisplay** mCount;
        cImageWidget** mCross;
    } blocks[] = {
        {"Mixes Remaining", "mMixesRemainingLabel", "mMixesRemaining", "mMixesCross", 120, &mMixesRemaining,
         &mMixesCross},
        {"FX Remaining", "mFXRemainingLabel", "mFXRemaining", "mFXCross", 300, &mFXRemaining, &mFXCross},
    };
    for (const auto& block : blocks) {
        cTextDisplay* caption = MakeMixerLabel(tr(block.mCaption), block.mCaptionName, mUi->mDisplayConfigPanel);
        caption->setGeometry(10, block.mTop, 169, 30);
        caption->SetAlignment(Qt::AlignCenter);
        *block.mCount = MakeMixerLabel(QStringLiteral("0"), block.mCountName, mUi->mDisplayConfigPanel);
        (*block.mCount)->SetFontStyle(ScreenTextStyles::Value());
        (*block.mCount)->setGeometry(62, block.mTop + 36, 30, 30);
        (*block.mCount)->SetAlignment(Qt::AlignCenter);
        *block.mCross = new cImageWidget(mUi->mDisplayConfigPanel);
        (*block.mCross)->setObjectName(QString::fromLatin1(block.mCrossName));
        (*block.mCross)->setGeometry(94, block.mTop + 36, 30, 30);
        (*block.mCross)->SetIcon(QStringLiteral("CROSS"));
        (*block.mCross)->hide();
    }

    mPermissionBlock = new cPermissionBlockingWidget(this, kMixerConfigPermission, true);
    mPermissionBlock->setObjectName(QStringLiteral("MixerConfigPermissionBlock"));
}

void cMixerConfigForm::CreateCountControls()
{
    // The counts link nothing: the form posts the rack's configuration and reads the edits back.
    mCountBindings =
        std::make_unique<cBindingTable>("MixerConfigForm", GetTouchScreenType(), GetExternalControllerManager());
    for (int control = 0; control < NUMBER_OF_COUNT_CONTROLS; ++control) {
        const sCountControl& row = kCountControls[control];
        auto* widget = new cValueWidget(ScreenTextStyles::Value(), QSize(70, 40), GetControlFlags(),
                                        cValueWidgetBase::DISPLAY_STYLE_PLAIN, mUi->mSetConfigPanel);
        widget->setObjectName(QString::fromLatin1(row.mObjectName));
        widget->setGeometry(row.mMono ? kMonoX : kStereoX, kRowY[row.mRow], 70, 40);
        widget->setMaximumWidth(70);
        mCountWidgets[size_t(control)] = widget;
        const QByteArray name = QStringLiteral("Mixer Config Form %1 Field").arg(QLatin1String(row.mName)).toLatin1();
        mCountBindings->AddRow(sBindingRow::Value(widget, name.constData(), PARAMETER_BASE)
                                   .Format(row.mMono ? &FORMAT_DOUBLED_VALUE : &FORMAT_NO_UNITS)
                                   .Range(row.mLower, row.mUpper));
    }
    mCountBindings->Bind(this);
    for (int control = 0; control < NUMBER_OF_COUNT_CONTROLS; ++control) {
        cUserControlDriverWrapper* driver = mCountBindings->Wrapper<cUserControlDriverWrapper>(control);
        mDrivers[size_t(control)] = driver;
        // The driver names its control after its net object; the screen's tests know the control by its own.
        mCountWidgets[size_t(control)]->setObjectName(QString::fromLatin1(kCountControls[control].mObjectName));
        if (driver != nullptr && driver->GetValueInterpreter() != nullptr)
            connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                    &cMixerConfigForm::FieldChanged);
    }
}

void cMixerConfigForm::CreatePopups()
{
    mConfirmationPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"),
                                           tr("Apply selected mix configuration.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                           POPUP_ICON_QUESTION, true, true);
    mConfirmationPopup->setObjectName(QStringLiteral("MixerReconfigurationPopup"));
    // No button: the apply sequence closes it.
    mProgressPopup = new cPopupMessage(this, tr("Applying Config"),
                                       QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                       POPUP_BUTTONS_NONE, POPUP_ICON_INFORMATION, true, true);
    mProgressPopup->setObjectName(QStringLiteral("ApplyingConfigPopup"));
    mTimeoutPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"), QString(), POPUP_BUTTONS_OK,
                                      POPUP_ICON_WARNING, true, true);
    mTimeoutPopup->setObjectName(QStringLiteral("MixerReconfigurationTimeoutPopup"));
}

const sMixerConfigurationSettings* cMixerConfigForm::CurrentConfiguration() const
{
    cStageBoxDiscoveryObject* rack = MixerRack();
    return rack != nullptr ? &rack->GetMixerConfiguration() : nullptr;
}

void cMixerConfigForm::InitialiseComponents()
{
    const sMixerConfigurationSettings* current = CurrentConfiguration();
    if (current == nullptr)
        return;
    // The controls' values arrive later, one by one: until the last one the record stays the
    // rack's, not a mixture of old and new values.
    mLoading = true;
    mEdited = *current;
    for (int control = 0; control < NUMBER_OF_COUNT_CONTROLS; ++control) {
        const sCountControl& row = kCountControls[control];
        int value = CountField(mEdited, control);
        if (row.mMono)
            value /= 2;
        if (value < row.mLower || value > row.mUpper) {
            DebugErrTrace(TRACE_HERE, "%s count %d outside %u to %u: shown clamped", row.mName, value,
                          unsigned(row.mLower), unsigned(row.mUpper));
            value = qBound(int(row.mLower), value, int(row.mUpper));
        }
        mDrivers[size_t(control)]->PostContinuousControllerValue(UWORD(value));
    }
    SetMainsSelectSelectedItem(mEdited.mMainMixMode);
    mLRContainer->SetSelectedButton(mEdited.mMainLRStereo ? mLRChannelsGanged : mLRChannelsIndividual);
    mLoading = false;
    ValidateConfiguration();
}

void cMixerConfigForm::SetMainsSelectSelectedItem(eMainMixMode mode)
{
    if (int(mode) >= kNumberOfMainModes) {
        DebugErrTrace(TRACE_HERE, "MainsCombo attempt to set item out of range");
        return;
    }
    mMainsSelect->SetCurrentIndex(int(mode));
}

eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem() const
{
    const int index = mMainsSelect != nullptr ? mMainsSelect->CurrentIndex() : -1;
    if (index < 0 || index >= kNumberOfMainModes) {
        DebugErrTrace(TRACE_HERE, "MainsCombo does not exist or selected item is not a valid mix mode");
        return MAIN_MIX_MODE_NONE;
    }
    return eMainMixMode(index);
}

void cMixerConfigForm::FieldChanged()
{
    if (mLoading)
        return;
    for (int control = 0; control < NUMBER_OF_COUNT_CONTROLS; ++control) {
        cKVCCValueInterpreterQObject* value = mDrivers[size_t(control)]->GetValueInterpreter();
        if (value == nullptr)
            continue;
        const int shown = int(value->GetCurrentValue());
        CountField(mEdited, control) = UBYTE(kCountControls[control].mMono ? 2 * shown : shown);
    }
    mEdited.mMainMixMode = GetMainsSelectSelectedItem();
    mEdited.mMainLRStereo = mLRContainer->GetSelectedButton() == mLRChannelsGanged;
    ValidateConfiguration();
}

void cMixerConfigForm::ValidateConfiguration()
{
    const int mixes = NumberOfMixes(mEdited);
    const int fxSends = NumberOfFXSends(mEdited);
    SetNumberOfRemainingMixes(mMixesRemaining, short(kMaximumMixes - mixes), mMixesCross);
    SetNumberOfRemainingMixes(mFXRemaining, short(kMaximumFXSends - fxSends), mFXCross);
    const sMixerConfigurationSettings* current = CurrentConfiguration();
    if (mixes > kMaximumMixes || fxSends > kMaximumFXSends) {
        mApplyAllowed = false;
        mCancelAllowed = true;
    } else if (current != nullptr && mEdited != *current) {
        mApplyAllowed = true;
        mCancelAllowed = true;
    } else {
        mApplyAllowed = false;
        mCancelAllowed = false;
    }
    UpdateApplyEnabled();
    mResetButton->setEnabled(mCancelAllowed && mTaskState == TASK_IDLE);
    const bool mains = mEdited.mMainMixMode != MAIN_MIX_MODE_NONE && int(mEdited.mMainMixMode) < kNumberOfMainModes;
    mLRChannelsGanged->setVisible(mains);
    mLRChannelsIndividual->setVisible(mains);
    mMainChannelStripsLabel->setVisible(mains);
}

void cMixerConfigForm::SetNumberOfRemainingMixes(cTextDisplay* display, short remaining, QWidget* cross)
{
    display->SetText(QString::number(remaining));
    cross->setVisible(remaining < 0);
}

bool cMixerConfigForm::IsSystemBusy() const
{
    return mBusyClient != nullptr && mBusyClient->GetSystemBusy();
}

void cMixerConfigForm::UpdateApplyEnabled()
{
    mApplyButton->setEnabled(mApplyAllowed && mCancelAllowed && !IsSystemBusy() && !mAutoUpdate && !mPreviewMode &&
                             mTaskState == TASK_IDLE);
}

void cMixerConfigForm::ApplyButtonClicked()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    if (mConfirmationPopup != nullptr && !mConfirmationPopup->IsDisplaying())
        mConfirmationPopup->Display(UI_LAYER_13);
}

void cMixerConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

void cMixerConfigForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mConfirmationPopup || result != POPUP_RESULT_POSITIVE) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (mTaskState != TASK_IDLE) {
        DebugErrTrace(TRACE_HERE, "Cannot apply mix config - form is busy");
        return;
    }
    if (IsSystemBusy()) {
        mApplyPending = true;
        return;
    }
    DoMixerConfigTask();
}

void cMixerConfigForm::DoMixerConfigTask()
{
    switch (mTaskState) {
    case TASK_IDLE:
        if (mSceneClient == nullptr || MixerRack() == nullptr) {
            DebugErrTrace(TRACE_HERE, "No scene client or rack: the mixer configuration is not applied");
            mApplyPending = false;
            return;
        }
        mApplyPending = false;
        if (mBusyClient != nullptr)
            mBusyClient->SetSystemBusy(true);
        if (mProgressPopup != nullptr)
            mProgressPopup->Display(UI_LAYER_13);
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                &cMixerConfigForm::CurrentSettingsStored, Qt::UniqueConnection);
        mTaskState = TASK_STORING;
        UpdateApplyEnabled();
        mResetButton->setEnabled(false);
        mStepTimer.start();
        mSceneClient->StoreCurrentSettings();
        return;
    case TASK_SEND:
        mTaskState = TASK_WAITING_FOR_RACK;
        if (cStageBoxDiscoveryObject* rack = MixerRack()) {
            mPrevious = rack->GetMixerConfiguration();
            mStepTimer.start();
            rack->SendMixerConfigurationSetMessage(&mEdited, false);
        }
        return;
    case TASK_RECALL:
        mTaskState = TASK_RECALLING;
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                &cMixerConfigForm::SceneCurrentSettingsRecalled, Qt::UniqueConnection);
        mStepTimer.start();
        mSceneClient->RecallCurrentSettings();
        return;
    case TASK_DONE:
        mStepTimer.stop();
        if (mProgressPopup != nullptr)
            mProgressPopup->Close();
        mTaskState = TASK_IDLE;
        ValidateConfiguration();
        ResetMainMixNamesIfNecessary();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled mix config task state");
        return;
    }
}

void cMixerConfigForm::CurrentSettingsStored()
{
    if (mTaskState != TASK_STORING) {
        DebugErrTrace(TRACE_HERE, "Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    disconnect(mSceneClient.data(), &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
               &cMixerConfigForm::CurrentSettingsStored);
    mStepTimer.stop();
    mTaskState = TASK_SEND;
    DoMixerConfigTask();
}

void cMixerConfigForm::MixerConfigurationChanged()
{
    if (mTaskState == TASK_IDLE) {
        InitialiseComponents();
        return;
    }
    if (mTaskState != TASK_WAITING_FOR_RACK) {
        DebugErrTrace(TRACE_HERE, "Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    mStepTimer.stop();
    mTaskState = TASK_RECALL;
    DoMixerConfigTask();
}

void cMixerConfigForm::SceneCurrentSettingsRecalled()
{
    if (mTaskState != TASK_RECALLING) {
        DebugErrTrace(TRACE_HERE, "Unexpected mix config task state (%d)", mTaskState);
        return;
    }
    disconnect(mSceneClient.data(), &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
               &cMixerConfigForm::SceneCurrentSettingsRecalled);
    mStepTimer.stop();
    mTaskState = TASK_DONE;
    DoMixerConfigTask();
}

void cMixerConfigForm::StepTimedOut()
{
    QString text;
    switch (mTaskState) {
    case TASK_STORING:
        text = tr("The current settings were not stored in time.\nThe mixer configuration was not changed.");
        break;
    case TASK_WAITING_FOR_RACK:
        text = tr("The rack did not confirm the new mixer configuration.\nThe form keeps the values edited.");
        break;
    case TASK_RECALLING:
        text = tr("The stored settings were not recalled\ninto the new mixer configuration.");
        break;
    default:
        return;
    }
    DebugErrTrace(TRACE_HERE, "Mixer configuration step %d not answered in %d ms", mTaskState, kStepTimeoutMs);
    if (mSceneClient != nullptr) {
        disconnect(mSceneClient.data(), &cSceneManagerIntermediateClient::CurrentSettingsStored, this,
                   &cMixerConfigForm::CurrentSettingsStored);
        disconnect(mSceneClient.data(), &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, this,
                   &cMixerConfigForm::SceneCurrentSettingsRecalled);
    }
    const bool renamed = mTaskState == TASK_RECALLING;
    mTaskState = TASK_IDLE;
    if (mProgressPopup != nullptr)
        mProgressPopup->Close();
    ValidateConfiguration();
    if (renamed)
        ResetMainMixNamesIfNecessary();
    if (mTimeoutPopup != nullptr) {
        delete mTimeoutPopup.data();
        mTimeoutPopup = new cPopupMessage(this, tr("Mixer Reconfiguration"), text, POPUP_BUTTONS_OK,
                                          POPUP_ICON_WARNING, true, true);
        mTimeoutPopup->setObjectName(QStringLiteral("MixerReconfigurationTimeoutPopup"));
        mTimeoutPopup->Display(UI_LAYER_13);
    }
}

void cMixerConfigForm::SystemBusyNotification(bool SystemBusy)
{
    if (SystemBusy) {
        mApplyButton->setEnabled(false);
        return;
    }
    UpdateApplyEnabled();
    if (mApplyPending && mTaskState == TASK_IDLE)
        DoMixerConfigTask();
}

void cMixerConfigForm::SceneAutoUpdateStatusChangedSlot(bool AutoUpdate)
{
    mAutoUpdate = AutoUpdate;
    UpdateApplyEnabled();
}

void cMixerConfigForm::ScenePreviewModeStatusChangedSlot(bool PreviewMode)
{
    mPreviewMode = PreviewMode;
    UpdateApplyEnabled();
}

void cMixerConfigForm::ResetMainMixNamesIfNecessary()
{
    const sMixerConfigurationSettings* current = CurrentConfiguration();
    if (current == nullptr)
        return;
    const eMainMixMode mode = current->mMainMixMode;
    const bool ganged = current->mMainLRStereo;
    if ((mode == mPrevious.mMainMixMode && ganged == mPrevious.mMainLRStereo) || mode == MAIN_MIX_MODE_NONE ||
        int(mode) >= kNumberOfMainModes)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUINameColourManager* names = holder != nullptr ? holder->GetNameColourManager() : nullptr;
    if (names == nullptr)
        return;
    const auto name = [names](UBYTE number, const char* text) {
        names->SetName(sChannelStripKey{CST_MAIN, number}, QString::fromLatin1(text));
    };
    if (ganged) {
        name(0, "LR");
    } else {
        name(0, "L");
        name(1, "R");
    }
    switch (mode) {
    case MAIN_MIX_MODE_LR_MSUM:
        name(2, "M");
        name(3, "Msum");
        break;
    case MAIN_MIX_MODE_LR_M:
        name(2, "M");
        break;
    case MAIN_MIX_MODE_LCR:
        name(2, "C");
        break;
    case MAIN_MIX_MODE_5_1:
        if (ganged) {
            name(4, "sLR");
        } else {
            name(4, "sL");
            name(5, "sR");
        }
        name(2, "C");
        name(3, "LFE");
        break;
    default:
        break;
    }
}

#include "moc_MixerConfigForm.cpp"
