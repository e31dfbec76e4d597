#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/AMMSoftkeyForm.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/LEDOnOffForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupFormUi.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyFunctionMapping.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include <QCoreApplication>

namespace {

// Set-up of the remote controllers ("IP Controller configuration and settings").
constexpr eUserPermissions kKeyEditorPermission = eUserPermissions(42);
constexpr int kKeyEditorTitleHeight = 32;

QString KeyEditorTr(const char* text)
{
    return QCoreApplication::translate("cIPCtlrSoftKeyAdvancedSetupForm", text);
}

QString KeyEditorButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cSquishableWidget* MakeKeyEditorFrame(QWidget* form, const char* name, QRect geometry)
{
    auto* frame = new cSquishableWidget(true, false, false, form);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    return frame;
}

cSwitchWidget* MakeKeyEditorSwitch(QWidget* form, const char* name, QRect geometry)
{
    auto* button = new cSwitchWidget(form);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

cLabeledComponent* MakeKeyEditorComponent(QWidget* form, const char* name)
{
    auto* component = new cLabeledComponent(form);
    component->setObjectName(QLatin1String(name));
    component->setGeometry(159, 50, 200, 57);
    return component;
}

} // namespace

void Ui_cIPCtlrSoftKeyAdvancedSetupForm::setupUi(QWidget* form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    form->resize(cIPCtlrSoftKeyAdvancedSetupForm::kBaseWidth, cIPCtlrSoftKeyAdvancedSetupForm::kBaseHeight);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, cIPCtlrSoftKeyAdvancedSetupForm::kBaseWidth,
                            cIPCtlrSoftKeyAdvancedSetupForm::kBaseHeight);
    mFunctionComponent = MakeKeyEditorComponent(form, "mFunctionComponent");
    mGPIFunctionComponent = MakeKeyEditorComponent(form, "mGPIFunctionComponent");
    mGPOFunctionComponent = MakeKeyEditorComponent(form, "mGPOFunctionComponent");
    mChannelSelectFrame = MakeKeyEditorFrame(form, "mChannelSelectFrame", QRect(34, 125, 478, 65));
    mChannelSelectWithMutesFrame = MakeKeyEditorFrame(form, "mChannelSelectWithMutesFrame", QRect(34, 125, 478, 65));
    mSendChannelSelectFrame = MakeKeyEditorFrame(form, "mSendChannelSelectFrame", QRect(34, 122, 478, 65));
    mReceiveChannelSelectFrame = MakeKeyEditorFrame(form, "mReceiveChannelSelectFrame", QRect(34, 205, 478, 65));
    mPAFLChannelSelectFrame = MakeKeyEditorFrame(form, "mPAFLChannelSelectFrame", QRect(69, 210, 250, 70));
    mInvertLEDFrame = MakeKeyEditorFrame(form, "mInvertLEDFrame", QRect(209, 232, 107, 40));
    mLEDOnOffFrame = MakeKeyEditorFrame(form, "mLEDOnOffFrame", QRect(209, 132, 107, 40));
    mFXUnitSelectFrame = MakeKeyEditorFrame(form, "mFXUnitSelectFrame", QRect(83, 140, 350, 165));
    mCustomMIDIFrame = MakeKeyEditorFrame(form, "mCustomMIDIFrame", QRect(83, 136, 351, 147));
    mSceneControlFrame = MakeKeyEditorFrame(form, "mSceneControlFrame", QRect(134, 137, 251, 125));
    mMuteGroupSelectFrame = MakeKeyEditorFrame(form, "mMuteGroupSelectFrame", QRect(199, 137, 121, 85));
    mLayerSelectFrame = MakeKeyEditorFrame(form, "mLayerSelectFrame", QRect(189, 172, 140, 120));
    mAMMSoftkeyFrame = MakeKeyEditorFrame(form, "mAMMSoftkeyFrame", QRect(149, 142, 220, 150));
    mApplySwitch = MakeKeyEditorSwitch(form, "mApplySwitch", QRect(140, 452, 100, 30));
    mCancelSwitch = MakeKeyEditorSwitch(form, "mCancelSwitch", QRect(280, 452, 100, 30));
    mCloseButton = MakeKeyEditorSwitch(form, "mCloseButton", QRect(457, 1, 60, 30));
}

cIPCtlrSoftKeyAdvancedSetupForm::cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* ownerForm, bool rackSide, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(ownerForm != nullptr ? static_cast<const cControlData&>(*ownerForm) : cControlData())
    , mUi(std::make_unique<Ui_cIPCtlrSoftKeyAdvancedSetupForm>())
    , mOwnerForm(ownerForm)
    , mRackSide(rackSide)
    , mSwitchFunctions(IPCtlrSoftKeyFunctions::SwitchKeyFunctions(rackSide))
    , mGPIFunctions(IPCtlrSoftKeyFunctions::GPIKeyFunctions(rackSide))
    , mGPOFunctions(IPCtlrSoftKeyFunctions::GPOKeyFunctions(rackSide))
{
    setObjectName(QStringLiteral("IPCtlrSoftKeyAdvancedSetupForm"));
    if (const cIPCtlrUISetup* setup = cUIManagerHolder::Instance()->GetIPCtlrUISetup())
        mUIManager = &setup->GetUIManager(mRackSide);
    else
        DebugErrTrace(TRACE_HERE, "No IP controller UI manager for the key editor");

    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignals();

    if (std::unique_ptr<cSoftSetting> stored = StoredSetting())
        SetUIFromSoftkeySetting(stored.get());
}

cIPCtlrSoftKeyAdvancedSetupForm::~cIPCtlrSoftKeyAdvancedSetupForm()
{
    // The sub-forms and lists go with the base widget, after this part of the popup: nothing they
    // emit on the way may reach its slots.
    QList<QObject*> senders{mUi->mFunctionList, mUi->mGPIFunctionList, mUi->mGPOFunctionList, mUi->mApplySwitch,
                            mUi->mCancelSwitch, mUi->mCloseButton};
    for (QWidget* form : SubForms())
        senders << form;
    for (QObject* sender : senders) {
        if (sender != nullptr)
            disconnect(sender, nullptr, this, nullptr);
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreateUI()
{
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mUi->mMainPanel->SetFont(fonts->TitleText(), false);

    CreateFunctionLists();

    SetSwitchStyleAndFonts(mUi->mApplySwitch, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplySwitch->SetLabelText(KeyEditorButtonLabel("Apply"));
    SetSwitchStyleAndFonts(mUi->mCancelSwitch, QStringLiteral("MOMENTARY_RED"));
    mUi->mCancelSwitch->SetLabelText(KeyEditorButtonLabel("Cancel"));
    SetSwitchStyleAndFonts(mUi->mCloseButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mCloseButton->SetLabelText(KeyEditorButtonLabel("Close"));
    mUi->mApplySwitch->setEnabled(false);
    mUi->mCancelSwitch->setEnabled(false);
    mApplyBlocker = new cPermissionBlockingWidget(mUi->mApplySwitch, mOwnerForm, kKeyEditorPermission, true);

    CreateSubForms();
    mAllFrames = {mUi->mChannelSelectFrame,  mUi->mChannelSelectWithMutesFrame, mUi->mInvertLEDFrame,
                  mUi->mLEDOnOffFrame,       mUi->mPAFLChannelSelectFrame,      mUi->mSendChannelSelectFrame,
                  mUi->mReceiveChannelSelectFrame, mUi->mFXUnitSelectFrame,     mUi->mCustomMIDIFrame,
                  mUi->mSceneControlFrame,   mUi->mMuteGroupSelectFrame,        mUi->mLayerSelectFrame,
                  mUi->mAMMSoftkeyFrame};
    // The first entry of every list is "Unused", which needs no frame.
    ShowHideFrames({});
    mUi->mGPIFunctionComponent->hide();
    mUi->mGPOFunctionComponent->hide();
    mApplyBlocker->raise();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreateFunctionLists()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const char* side = mRackSide ? "StageBox" : "Surface";
    struct sList
    {
        cLabeledComponent* mComponent;
        cListSelectionWidget** mList;
        const char* mLabel;
        const char* mKind;
        const char* mName;
        const QList<eSoftFunction>* mFunctions;
        cListboxControlDriverWrapper** mDriver;
    };
    const sList lists[] = {
        {mUi->mFunctionComponent, &mUi->mFunctionList, "Function", "Switch", "FunctionSelect", &mSwitchFunctions,
         &mSwitchListDriver},
        {mUi->mGPIFunctionComponent, &mUi->mGPIFunctionList, "GPI Function", "GPI", "GPIFunctionSelect",
         &mGPIFunctions, &mGPIListDriver},
        {mUi->mGPOFunctionComponent, &mUi->mGPOFunctionList, "GPO Function", "GPO", "GPOFunctionSelect",
         &mGPOFunctions, &mGPOListDriver},
    };
    for (const sList& entry : lists) {
        auto* list = new cListSelectionWidget(*this, entry.mComponent, true);
        list->setObjectName(QLatin1String(entry.mName));
        list->setFixedSize(200, 35);
        SoftkeySubForms::InitSelector(list, mOwnerForm);
        entry.mComponent->Init(KeyEditorTr(entry.mLabel), fonts->White10(), list, 2, LABEL_ABOVE);
        for (eSoftFunction function : *entry.mFunctions)
            list->AddItem(IPCtlrSoftKeyFunctions::FunctionText(function), true);
        list->SetCurrentIndex(0);
        const QByteArray name =
            QStringLiteral("IPCtlr %1 UI %2 Function Select Adv Form")
                .arg(QLatin1String(side), QLatin1String(entry.mKind))
                .toLatin1()
                .left(63);
        *entry.mDriver = new cListboxControlDriverWrapper(list->GetListbox(),
                                                          ApplyPrefix(GetTouchScreenType(), name.constData()).mName,
                                                          GetExternalControllerManager(),
                                                          cListboxControlDriverWrapper::SWITCH_BACKED);
        *entry.mList = list;
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreateSubForms()
{
    const QString prefix = GetNamePrefix();
    mChannelSelectForm = new cChannelSelectForm(mOwnerForm, prefix + QStringLiteral("AdvForm Chan"),
                                                mUi->mChannelSelectFrame);
    mChannelSelectWithMutesForm = new cChannelSelectWithMuteGroupsForm(
        mOwnerForm, prefix + QStringLiteral("AdvForm Chan w MGrp "), mUi->mChannelSelectWithMutesFrame);
    mInvertLEDForm = new cInvertLEDForm(mUi->mInvertLEDFrame);
    mLEDOnOffForm = new cLEDOnOffForm(mUi->mLEDOnOffFrame);
    mPAFLChannelSelectForm =
        new cPAFLChannelSelectForm(prefix + QStringLiteral("AdvForm PAFL Chan"), *this, mUi->mPAFLChannelSelectFrame);
    mSendChannelSelectForm = new cChannelSelectForm(mOwnerForm, prefix + QStringLiteral("AdvForm Send"),
                                                    mUi->mSendChannelSelectFrame);
    mReceiveChannelSelectForm = new cChannelSelectForm(mOwnerForm, prefix + QStringLiteral("AdvForm Receive"),
                                                       mUi->mReceiveChannelSelectFrame);
    IPCtlrSoftKeyFunctions::OfferReceiveTypes(*mReceiveChannelSelectForm);
    ReceiveChannelTypeChanged(mReceiveChannelSelectForm->mSelectedChannelStripKey.mChannelStripType);
    mFXUnitSelectForm =
        new cFXUnitSelectForm(prefix + QStringLiteral("AdvForm FX Unit"), *this, mUi->mFXUnitSelectFrame);
    mCustomMIDIForm = new cCustomMIDISoftkeyForm(mOwnerForm, mUi->mCustomMIDIFrame);
    mSceneControlForm = new cSceneControlForm(
        mOwnerForm, prefix + QStringLiteral("AdvForm NextGoPrev"),
        mRackSide ? gIPCtlrStageBoxSceneControlModes : gIPCtlrSurfaceSceneControlModes, mUi->mSceneControlFrame, false);
    mMuteGroupSelectForm =
        new cMuteGroupSelectForm(prefix + QStringLiteral("AdvForm MuteGroup"), *this, mUi->mMuteGroupSelectFrame);
    mLayerSelectForm = new cLayerSelectSubForm(mOwnerForm, mRackSide, mUi->mLayerSelectFrame);
    mAMMSoftkeyForm = new cAMMSoftkeyForm(mOwnerForm, prefix + QStringLiteral("AdvForm AMM"), *this,
                                          mUi->mAMMSoftkeyFrame);
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreatePopups()
{
    mUnsavedChangesPopup =
        new cPopupMessage(mOwnerForm, KeyEditorTr("Unsaved Changes"),
                          KeyEditorTr("Apply/Discard alterations or press Cancel to return."),
                          POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, nullptr, false);
    mUnsavedChangesPopup->setObjectName(QStringLiteral("Close"));
    mInvalidUnsavedChangesPopup =
        new cPopupMessage(mOwnerForm, KeyEditorTr("Invalid Unsaved Changes"),
                          KeyEditorTr("Discard alterations or press Cancel to return."),
                          POPUP_BUTTONS_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, nullptr, false);
    mInvalidUnsavedChangesPopup->setObjectName(QStringLiteral("Invalid"));
}

QList<QWidget*> cIPCtlrSoftKeyAdvancedSetupForm::SubForms() const
{
    return {mChannelSelectForm,      mChannelSelectWithMutesForm, mInvertLEDForm,        mLEDOnOffForm,
            mPAFLChannelSelectForm,  mSendChannelSelectForm,      mReceiveChannelSelectForm, mFXUnitSelectForm,
            mCustomMIDIForm,         mSceneControlForm,           mMuteGroupSelectForm,  mLayerSelectForm,
            mAMMSoftkeyForm};
}

void cIPCtlrSoftKeyAdvancedSetupForm::ConnectSignals()
{
    connect(mUi->mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged);
    connect(mUi->mGPIFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctionComboSelectionChanged);
    connect(mUi->mGPOFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctionComboSelectionChanged);
    connect(mUi->mApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::ApplySwitchPressed);
    connect(mUi->mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed);
    for (cChannelSelectForm* form : {mChannelSelectForm, mSendChannelSelectForm, mReceiveChannelSelectForm,
                                     static_cast<cChannelSelectForm*>(mChannelSelectWithMutesForm)})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this,
                &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mPAFLChannelSelectForm, &cPAFLChannelSelectForm::SelectionValidityChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mReceiveChannelSelectForm, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged);
    ConnectAllFormStateChanges();
}

// Every sub-form's FormControlsChanged, of whatever class, into the dirty check.
void cIPCtlrSoftKeyAdvancedSetupForm::ConnectAllFormStateChanges()
{
    for (QWidget* form : SubForms())
        connect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()), Qt::UniqueConnection);
}

void cIPCtlrSoftKeyAdvancedSetupForm::DisconnectAllFormStateChanges()
{
    for (QWidget* form : SubForms())
        disconnect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

eIPControllerManagerType cIPCtlrSoftKeyAdvancedSetupForm::GetManagerType() const
{
    return mUIManager != nullptr ? mUIManager->GetManagerType() : IP_CONTROLLER_REMTA;
}

QString cIPCtlrSoftKeyAdvancedSetupForm::GetNamePrefix() const
{
    return mRackSide ? QStringLiteral("IP Ctlr StageBox ") : QStringLiteral("IP Ctlr Surface ");
}

bool cIPCtlrSoftKeyAdvancedSetupForm::GPISwitchSelected() const
{
    return GetManagerType() == IP_CONTROLLER_GPIO_UNIT && mKeyIndex < kFirstGPOKey;
}

bool cIPCtlrSoftKeyAdvancedSetupForm::GPOLEDSelected() const
{
    return GetManagerType() == IP_CONTROLLER_GPIO_UNIT && mKeyIndex >= kFirstGPOKey && mKeyIndex < kGPIOKeys;
}

QString cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedSwitchLabelString() const
{
    return LabelFor(GetManagerType(), mLayerIndex, mKeyIndex);
}

QString cIPCtlrSoftKeyAdvancedSetupForm::LabelFor(eIPControllerManagerType type, UBYTE layerIndex, UWORD keyIndex)
{
    const int key = keyIndex;
    const QString layer = QStringLiteral("Layer %1 - ").arg(int(layerIndex) + 1);
    // Upper strip keys, lower strip keys and layer keys: how many of each the model has.
    auto controllerKey = [&](int strips) {
        if (key < strips)
            return layer + QStringLiteral("Upper Strip Key %1").arg(key + 1);
        if (key < 2 * strips)
            return layer + QStringLiteral("Lower Strip Key %1").arg(key - strips + 1);
        if (key < 2 * strips + 6)
            return layer + QStringLiteral("Layer Key %1").arg(key - 2 * strips + 1);
        return layer + QStringLiteral("View Key");
    };
    switch (type) {
    case IP_CONTROLLER_REMTA:
        return controllerKey(6);
    case IP_CONTROLLER_REMVO:
        return controllerKey(8);
    case IP_CONTROLLER_REMKO:
        DebugErrTrace(TRACE_HERE, "Remko Doesnt have switches");
        return layer + QStringLiteral("Invalid");
    case IP_CONTROLLER_GPIO_UNIT:
        if (keyIndex >= kFirstGPOKey && keyIndex < kGPIOKeys)
            return QStringLiteral("GPO Out %1").arg(key - int(kFirstGPOKey) + 1);
        return QStringLiteral("GPI In %1").arg(key + 1);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Invalid manager type");
    return layer;
}

void cIPCtlrSoftKeyAdvancedSetupForm::SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex)
{
    mLayerIndex = layerIndex;
    mKeyIndex = keyIndex;
    mUi->mGPIFunctionComponent->setVisible(GPISwitchSelected());
    mUi->mGPOFunctionComponent->setVisible(GPOLEDSelected());
    mUi->mMainPanel->SetTitle(GetSelectedSwitchLabelString(),
                              UBYTE(int(kKeyEditorTitleHeight * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                              Qt::AlignHCenter);
    ResetAllForms();
    ShowStoredSetting();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    mChannelSelectForm->Reset();
    mChannelSelectWithMutesForm->Reset();
    mInvertLEDForm->Reset();
    mLEDOnOffForm->Reset();
    mSendChannelSelectForm->Reset();
    mReceiveChannelSelectForm->Reset();
    mPAFLChannelSelectForm->Reset();
    mFXUnitSelectForm->Reset();
    mCustomMIDIForm->Reset();
    mSceneControlForm->Reset();
    mMuteGroupSelectForm->Reset();
    mLayerSelectForm->Reset();
    mAMMSoftkeyForm->Reset();
    ConnectAllFormStateChanges();
    if (GetManagerType() == IP_CONTROLLER_GPIO_UNIT) {
        mUi->mFunctionComponent->hide();
    } else {
        mUi->mFunctionComponent->show();
        mUi->mGPIFunctionComponent->hide();
        mUi->mGPOFunctionComponent->hide();
    }
}

std::unique_ptr<cSoftSetting> cIPCtlrSoftKeyAdvancedSetupForm::StoredSetting() const
{
    if (mUIManager == nullptr)
        return nullptr;
    if (GPOLEDSelected())
        return mUIManager->GetSoftLEDSettingCopy(mLayerIndex, UWORD(mKeyIndex - kFirstGPOKey));
    return mUIManager->GetSoftSwitchSettingCopy(mLayerIndex, mKeyIndex);
}

void cIPCtlrSoftKeyAdvancedSetupForm::ShowStoredSetting()
{
    if (std::unique_ptr<cSoftSetting> stored = StoredSetting())
        SetUIFromSoftkeySetting(stored.get());
}

void cIPCtlrSoftKeyAdvancedSetupForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int width = this->width();
    const int height = this->height();
    mDisplayRect = QRect(int(scale * 790 * 0.5 - width / 2), int(scale * 600 * 0.5 - height / 2), width, height);
    if (mOwnerForm != nullptr)
        mOwnerForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    mIsDisplayed = true;
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ShowHideFrames(const QList<cSquishableWidget*>& shown)
{
    for (cSquishableWidget* frame : mAllFrames)
        frame->setVisible(shown.contains(frame));
}

void cIPCtlrSoftKeyAdvancedSetupForm::UpdateIsDirtyState()
{
    if (!mIsDisplayed || mUIManager == nullptr || !mUIManager->IsLinked())
        return;
    const std::unique_ptr<cSoftSetting> built = BuildNewSoftkeySettingFromUI();
    const std::unique_ptr<cSoftSetting> stored = StoredSetting();
    if (built != nullptr && stored != nullptr)
        mIsDirty = *built != *stored;
    if (stored != nullptr)
        mStoredValid = IsStoredSettingValid(*stored);
    UpdateApplyCancelEnabled();
}

void cIPCtlrSoftKeyAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    mUi->mApplySwitch->setEnabled(mIsDirty && mSelectionValid);
    mUi->mCancelSwitch->setEnabled(mIsDirty && mStoredValid);
}

void cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged()
{
    bool valid = true;
    for (QWidget* form : mValidityForms) {
        if (!valid)
            break;
        if (auto* channel = qobject_cast<cChannelSelectForm*>(form))
            valid = channel->IsSelectionValid();
        else if (auto* pafl = qobject_cast<cPAFLChannelSelectForm*>(form))
            valid = pafl->IsSelectionValid();
        else
            DebugErrTrace(TRACE_HERE, "Handle potentially invalid forms here.");
    }
    mSelectionValid = valid;
    UpdateApplyCancelEnabled();
}

void cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::Apply()
{
    const std::unique_ptr<cSoftSetting> built = BuildNewSoftkeySettingFromUI();
    if (built != nullptr && mUIManager != nullptr) {
        if (GPOLEDSelected()) {
            mUIManager->SetSoftLEDSetting(mLayerIndex, UWORD(mKeyIndex - kFirstGPOKey), built.get());
        } else if (GPISwitchSelected()) {
            mUIManager->SetSoftSwitchSetting(mLayerIndex, mKeyIndex, built.get());
        } else {
            mUIManager->SetSoftSwitchSetting(mLayerIndex, mKeyIndex, built.get());
            mUIManager->SetSoftLEDSetting(mLayerIndex, mKeyIndex, built.get());
        }
    }
    mIsDirty = false;
    UpdateApplyCancelEnabled();
    Close();
}

void cIPCtlrSoftKeyAdvancedSetupForm::Close()
{
    if (mOwnerForm != nullptr)
        mOwnerForm->RemoveFromLocalLayer(this);
    mIsDisplayed = false;
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cIPCtlrSoftKeyAdvancedSetupForm::Cancel()
{
    ShowStoredSetting();
}

bool cIPCtlrSoftKeyAdvancedSetupForm::HasPermissionToApply() const
{
    // Without user profiles nobody is restricted.
    const cUIUserProfileManager* users = cUIManagerHolder::Instance()->GetUserProfileManager();
    return users == nullptr || users->GetCurrentUserPermission(kKeyEditorPermission);
}

void cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed()
{
    if (!mIsDirty) {
        Close();
        return;
    }
    if (HasPermissionToApply()) {
        if (!mStoredValid) {
            Close();
            return;
        }
        (mSelectionValid ? mUnsavedChangesPopup : mInvalidUnsavedChangesPopup)->Display(UI_LAYER_13);
        return;
    }
    ShowStoredSetting();
    Close();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ExternalCloseRequest(QPoint Point)
{
    if (mDisplayRect.contains(Point))
        return;
    CloseButtonPressed();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    const bool discard = result == POPUP_RESULT_NEGATIVE;
    if (source == mUnsavedChangesPopup) {
        if (result == POPUP_RESULT_POSITIVE) {
            Apply();
            return;
        }
    } else if (source != mInvalidUnsavedChangesPopup) {
        return;
    }
    if (discard) {
        ShowStoredSetting();
        Close();
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::ApplySwitchPressed()
{
    Apply();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed()
{
    Cancel();
}

#include "moc_IPCtlrSoftKeyAdvancedSetupForm.cpp"
