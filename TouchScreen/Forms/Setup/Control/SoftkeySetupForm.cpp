#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/AMMSoftkeyForm.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "TouchScreen/Forms/SendLevelChannelTypes.h"
#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

struct Ui_cSoftkeySetupForm : public cControlData
{
    explicit Ui_cSoftkeySetupForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cStyledPanel* mSetupPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    cTextDisplay* mSoftkeyInactiveLabel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cStyledPanel* mSoftKeyPanel = nullptr;
    QVBoxLayout* mSoftKeyLayout = nullptr;
    cQRVListboxWidget* mSoftkeyListbox = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cSoftkeySetupForm"));
        form->resize(788, 468);
        mSetupPanel = new cStyledPanel(form);
        mSetupPanel->setObjectName(QStringLiteral("mSetupPanel"));
        mSetupPanel->setGeometry(7, 7, 640, 488);
        mFunctionComponent = new cLabeledComponent(mSetupPanel);
        mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
        mFunctionComponent->setGeometry(220, 18, 200, 57);
        mSoftkeyInactiveLabel = new cTextDisplay(mSetupPanel);
        mSoftkeyInactiveLabel->setObjectName(QStringLiteral("mSoftkeyInactiveLabel"));
        mSoftkeyInactiveLabel->setGeometry(430, 18, 200, 57);
        mApplyButton = new cSwitchWidget(mSetupPanel);
        mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
        mApplyButton->setGeometry(212, 433, 100, 30);
        mResetButton = new cSwitchWidget(mSetupPanel);
        mResetButton->setObjectName(QStringLiteral("mResetButton"));
        mResetButton->setGeometry(328, 433, 100, 30);
        mSoftKeyPanel = new cStyledPanel(form);
        mSoftKeyPanel->setObjectName(QStringLiteral("mSoftKeyPanel"));
        mSoftKeyPanel->setGeometry(653, 7, 110, 486);
        mSoftKeyPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        mSoftKeyPanel->setMinimumWidth(110);
        mSoftKeyLayout = new QVBoxLayout(mSoftKeyPanel);
        mSoftKeyLayout->setObjectName(QStringLiteral("mSoftKeyLayout"));
        mSoftKeyLayout->setSpacing(5);
        mSoftKeyLayout->setContentsMargins(5, 5, 5, 5);
        mSoftkeyListbox = new cQRVListboxWidget(GetControlFlags(), mSoftKeyPanel);
        mSoftkeyListbox->setObjectName(QStringLiteral("mSoftkeyListbox"));
        mSoftKeyLayout->addWidget(mSoftkeyListbox);
    }
};

namespace {

// The function list's rows, in list order.
constexpr eSoftFunction kFunctionRows[] = {
    SF_UNUSED,        SF_MUTE,          SF_SEL,          SF_MIX,          SF_PAFL,
    SF_PAFL_CLEAR,    SF_SEL_MIX_PAFL,  SF_DCA_SPILL_ACTIVE, SF_SCENE_GO, SF_TAP_TEMPO,
    SF_CUSTOM_MIDI,   SF_TALKBACK_ASSIGN, SF_MUTE_GROUP, SF_LEVEL_UP,     SF_LEVEL_DOWN,
    SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN, SF_FADER_ON_OFF, SF_FADER_START, SF_AMM_CONTROL,
};
constexpr int kFunctionRowCount = int(std::size(kFunctionRows));

const eChannelStripType kGeneralTypes[] = {CST_DCA,         CST_INPUT,       CST_MONO_GROUP, CST_STEREO_GROUP,
                                           CST_MONO_AUX,    CST_STEREO_AUX,  CST_MAIN,       CST_MONO_MATRIX,
                                           CST_STEREO_MATRIX, CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_FX_RETURN};
const eChannelStripType kTalkbackTypes[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,    CST_STEREO_AUX,
                                            CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};

template <size_t N>
sChannelTypes TypesOf(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, int(N)};
}

// Custom MIDI strings of a soft key hold at most this many bytes.
constexpr UBYTE kMIDIStringLimit = UBYTE(cCustomMIDISoftSetting::kMaximumStringLength);

QString Tr(const char* text)
{
    return QCoreApplication::translate("cSoftkeySetupForm", text);
}

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

} // namespace

cSoftkeySetupForm::cSoftkeySetupForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cSoftkeySetupForm>(controlData))
{
    setObjectName(QStringLiteral("SoftkeySetupForm"));
    mHelpTag = QStringLiteral("Softkeys");
    mSoftControls = qobject_cast<cUISoftControlManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL));
    if (mSoftControls == nullptr)
        DebugErrTrace(TRACE_HERE, "No UI soft control manager: the soft keys show unused");
    CreateUI();
    ConnectSignals();

    FunctionSelectionChanged(mFunctionList->CurrentIndex());
    mIsDirty = false;
    SoftKeySelectionChanged();

    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
}

cSoftkeySetupForm::~cSoftkeySetupForm()
{
    // The sub-forms and lists go with the base widget, after this form's part: nothing they emit
    // on the way may reach this form's slots.
    QList<QObject*> senders{mFunctionList, mUi->mSoftkeyListbox, mUi->mApplyButton, mUi->mResetButton};
    for (QWidget* form : SubForms())
        senders << form;
    for (QObject* sender : senders) {
        if (sender != nullptr)
            disconnect(sender, nullptr, this, nullptr);
    }
}

void cSoftkeySetupForm::CreateUI()
{
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mSetupPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUi->mSoftkeyListbox);
    mPermissionBlocker = new cPermissionBlockingWidget(mUi->mSetupPanel, this, eUserPermissions(1), true);

    CreateFunctionList();
    mUi->mSoftKeyPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    CreateSoftKeyList();

    mUi->mSoftkeyInactiveLabel->SetFontStyle(fonts->White10());
    mUi->mSoftkeyInactiveLabel->SetAlignment(Qt::AlignCenter);
    mUi->mSoftkeyInactiveLabel->SetTextWrapMode(Qt::TextWordWrap);
    mUi->mSoftkeyInactiveLabel->SetText(Tr("Softkey unavailable for current surface."));
    mUi->mSoftkeyInactiveLabel->hide();

    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(ButtonLabel("Apply"));
    SetSwitchStyleAndFonts(mUi->mResetButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mResetButton->SetLabelText(ButtonLabel("Cancel"));
    mUi->mApplyButton->setEnabled(false);
    mUi->mResetButton->setEnabled(false);

    CreateChannelSelectFrame();
    CreateChannelSelectWithMuteGroupsFrame();
    CreateInvertLEDFrame();
    CreatePAFLChannelSelectFrame();
    CreateSelMixPAFLComboSelectFrame();
    CreateGainFrame();
    CreateReceiveChannelSelectFrame();
    CreateFXUnitSelectFrame();
    CreateCustomMIDIFrame();
    CreateSceneControlFrame();
    CreateMuteGroupSelectFrame();
    CreateAMMSoftKeyFrame();
    // The permission overlay stays above every control of the panel.
    mPermissionBlocker->raise();
}

void cSoftkeySetupForm::CreateFunctionList()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mFunctionList = new cListSelectionWidget(*this, this, true);
    mFunctionList->setObjectName(QStringLiteral("mFunctionSelect"));
    mFunctionList->setFixedSize(200, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mFunctionList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    // The smaller font keeps "Sel Mix PAFL Scene" on one line beside the list's arrow.
    mFunctionList->Init(this, this, fonts->White9(), styles->Selected, styles->Normal, styles->Touched,
                        styles->Inactive);
    mUi->mFunctionComponent->Init(Tr("Function"), fonts->White10(), mFunctionList, 2, LABEL_ABOVE);
    for (eSoftFunction function : kFunctionRows)
        mFunctionList->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(function));
    mFunctionList->SetCurrentIndex(0);
    mFunctionListDriver = new cListboxControlDriverWrapper(
        mFunctionList->GetListbox(), ApplyPrefix(GetTouchScreenType(), "SoftkeySetupForm Function Select Driver").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
}

void cSoftkeySetupForm::CreateSoftKeyList()
{
    const UBYTE available = SurfaceSoftKeyCount();
    for (int key = 0; key < kNumberOfSoftKeys; ++key) {
        mUi->mSoftkeyListbox->AddItem(
            QCoreApplication::translate("cSoftkeySetupForm", "Soft %1", "%1:Softkey number").arg(key + 1));
        mUi->mSoftkeyListbox->SetItemAppearsActive(key, key < available);
    }
    mUi->mSoftkeyListbox->SetSelectedIndex(0);
}

void cSoftkeySetupForm::CreatePopups()
{
    mUnsavedChangesPopup = new cPopupMessage(this, Tr("Unsaved Changes"),
                                             Tr("Settings for this softkey have not been applied.\nApply now?"),
                                             POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, nullptr,
                                             false);
    mUnsavedChangesPopup->setObjectName(QStringLiteral("SoftkeyUnsavedChangesPopup"));
    mInvalidUnsavedChangesPopup =
        new cPopupMessage(this, Tr("Invalid Unsaved Changes"), Tr("Discard changes or Return and continue editing."),
                          POPUP_BUTTONS_DISCARD_RETURN, POPUP_ICON_WARNING, true, true, nullptr, false);
    mInvalidUnsavedChangesPopup->setObjectName(QStringLiteral("SoftkeyInvalidUnsavedChangesPopup"));
}

cSquishableWidget* cSoftkeySetupForm::MakeFrame(const char* name, QRect geometry)
{
    auto* frame = new cSquishableWidget(true, false, false, mUi->mSetupPanel);
    frame->setObjectName(QLatin1String(name));
    frame->setStyleSheet(QString());
    frame->setGeometry(geometry);
    mFrames << frame;
    return frame;
}

// The frames' places on the panel: the channel choice under the function list, what goes with it
// below, and the gain range on the right.
namespace {
constexpr int kLeft = 20;
constexpr int kFirstRow = 95;
constexpr int kSecondRow = 190;
constexpr int kThirdRow = 285;
constexpr int kRightColumn = 530;
} // namespace

void cSoftkeySetupForm::CreateChannelSelectFrame()
{
    cSquishableWidget* frame = MakeFrame("mChannelSelectFrame", QRect(kLeft, kFirstRow, 478, 85));
    mChannelSelectForm = new cChannelSelectForm(this, QStringLiteral("SoftkeySetupForm Channel"), frame);
}

void cSoftkeySetupForm::CreateChannelSelectWithMuteGroupsFrame()
{
    cSquishableWidget* frame = MakeFrame("mChannelSelectWithMutesFrame", QRect(kLeft, kFirstRow, 478, 85));
    mChannelSelectWithMutesForm =
        new cChannelSelectWithMuteGroupsForm(this, QStringLiteral("SoftKeySetupForm Channel w Mute Grp "), frame);
}

void cSoftkeySetupForm::CreateInvertLEDFrame()
{
    cSquishableWidget* frame = MakeFrame("mInvertLEDFrame", QRect(kLeft, kSecondRow, 107, 31));
    mInvertLEDForm = new cInvertLEDForm(frame);
}

void cSoftkeySetupForm::CreatePAFLChannelSelectFrame()
{
    cSquishableWidget* frame = MakeFrame("mPAFLChannelSelectFrame", QRect(kLeft, kSecondRow, 478, 85));
    mPAFLChannelSelectForm = new cPAFLChannelSelectForm(QStringLiteral("SoftkeySetupForm PAFL Channel"), *this, frame);
    frame->resize(mPAFLChannelSelectForm->size());
}

void cSoftkeySetupForm::CreateSelMixPAFLComboSelectFrame()
{
    cSquishableWidget* frame = MakeFrame("mSelMixPAFLComboFrame", QRect(kLeft, kThirdRow, 478, 85));
    mSelMixPAFLComboForm = new cSelMixPAFLComboForm(this, QStringLiteral("SoftkeySetupForm SelMixPAFL"), frame);
    frame->resize(mSelMixPAFLComboForm->size());
}

void cSoftkeySetupForm::CreateGainFrame()
{
    cSquishableWidget* frame = MakeFrame("mMinMaxGainFrame", QRect(kRightColumn, kFirstRow, 80, 171));
    mMinMaxGainForm = new cMinMaxGainForm(QStringLiteral("SoftkeySetupForm Gain"), *this, frame);
}

void cSoftkeySetupForm::CreateReceiveChannelSelectFrame()
{
    cSquishableWidget* send = MakeFrame("mSendChannelSelectFrame", QRect(kLeft, kSecondRow, 478, 85));
    mSendChannelSelectForm = new cChannelSelectForm(this, QStringLiteral("SoftkeySetupForm Send"), send);
    cSquishableWidget* receive = MakeFrame("mReceiveChannelSelectFrame", QRect(kLeft, kFirstRow, 478, 85));
    mReceiveChannelSelectForm = new cChannelSelectForm(this, QStringLiteral("SoftkeySetupForm Receive"), receive);
    mReceiveChannelSelectForm->SetChannelTypes(SendLevelChannelTypes::ReceiveTypes(), Tr("Receive Channel Type"));
    ReceiveChannelTypeChanged(mReceiveChannelSelectForm->mSelectedChannelStripKey.mChannelStripType);
}

void cSoftkeySetupForm::CreateFXUnitSelectFrame()
{
    cSquishableWidget* frame = MakeFrame("mFXUnitSelectFrame", QRect(kLeft, kFirstRow, 478, 85));
    mFXUnitSelectForm = new cFXUnitSelectForm(QStringLiteral("SoftkeySetupForm FX Unit"), *this, frame);
    frame->resize(mFXUnitSelectForm->size());
}

void cSoftkeySetupForm::CreateCustomMIDIFrame()
{
    cSquishableWidget* frame = MakeFrame("mCustomMIDIFrame", QRect(kLeft, kFirstRow, 478, 85));
    mCustomMIDIForm = new cCustomMIDISoftkeyForm(this, frame);
    frame->resize(mCustomMIDIForm->size());
}

void cSoftkeySetupForm::CreateSceneControlFrame()
{
    cSquishableWidget* frame = MakeFrame("mSceneControlFrame", QRect(kLeft, kFirstRow, 478, 85));
    mSceneControlForm = new cSceneControlForm(this, QStringLiteral("SoftkeySetupForm NextGoPrev"),
                                              gSoftkeySceneControlModes, frame, true);
    frame->resize(mSceneControlForm->size());
}

void cSoftkeySetupForm::CreateMuteGroupSelectFrame()
{
    cSquishableWidget* frame = MakeFrame("mMuteGroupSelectFrame", QRect(kLeft, kFirstRow, 478, 85));
    mMuteGroupSelectForm = new cMuteGroupSelectForm(QStringLiteral("SoftkeySetupForm MuteGroup"), *this, frame);
    frame->resize(mMuteGroupSelectForm->size());
}

void cSoftkeySetupForm::CreateAMMSoftKeyFrame()
{
    cSquishableWidget* frame = MakeFrame("mAMMSoftkeyFrame", QRect(kLeft, kFirstRow, 220, 150));
    mAMMSoftkeyForm = new cAMMSoftkeyForm(this, QStringLiteral("SoftkeySetupForm AMM"), *this, frame);
}

QList<QWidget*> cSoftkeySetupForm::SubForms() const
{
    return {mChannelSelectForm,     mChannelSelectWithMutesForm, mInvertLEDForm,     mSendChannelSelectForm,
            mReceiveChannelSelectForm, mPAFLChannelSelectForm,   mSelMixPAFLComboForm, mMinMaxGainForm,
            mFXUnitSelectForm,      mCustomMIDIForm,             mSceneControlForm,  mMuteGroupSelectForm,
            mAMMSoftkeyForm};
}

void cSoftkeySetupForm::ConnectSignals()
{
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSoftkeySetupForm::FunctionSelectionChanged);
    connect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
            &cSoftkeySetupForm::SoftKeySelectionChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ResetButtonPressed);
    for (cChannelSelectForm* form : {mChannelSelectForm, static_cast<cChannelSelectForm*>(mChannelSelectWithMutesForm),
                                     mSendChannelSelectForm, mReceiveChannelSelectForm})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this, &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mPAFLChannelSelectForm, &cPAFLChannelSelectForm::SelectionValidityChanged, this,
            &cSoftkeySetupForm::SelectionValidityChanged);
    connect(mReceiveChannelSelectForm, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ReceiveChannelTypeChanged);
    ConnectAllFormStateChanges();
    if (mSoftControls != nullptr) {
        connect(mSoftControls, &cUISoftControlManager::SwitchSettingChanged, this,
                &cSoftkeySetupForm::SwitchSettingChanged, Qt::QueuedConnection);
    }
}

// Every sub-form's FormControlsChanged, of whatever class, into the dirty check.
void cSoftkeySetupForm::ConnectAllFormStateChanges()
{
    for (QWidget* form : SubForms())
        connect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()), Qt::UniqueConnection);
}

void cSoftkeySetupForm::DisconnectAllFormStateChanges()
{
    for (QWidget* form : SubForms())
        disconnect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

int cSoftkeySetupForm::FunctionRow(eSoftFunction function)
{
    switch (function) {
    case SF_ON:
        return FunctionRow(SF_MUTE);
    case SF_SEL_MIX_PAFL_SCENE:
        return FunctionRow(SF_SEL_MIX_PAFL);
    case SF_SCENE_RECALL:
    case SF_SCENE_CONTROL:
        return FunctionRow(SF_SCENE_GO);
    case SF_MUTE_GROUP_ON:
        return FunctionRow(SF_MUTE_GROUP);
    default:
        break;
    }
    for (int row = 0; row < kFunctionRowCount; ++row) {
        if (kFunctionRows[row] == function)
            return row;
    }
    return -1;
}

eSoftFunction cSoftkeySetupForm::RowFunction(int row)
{
    return row >= 0 && row < kFunctionRowCount ? kFunctionRows[row] : eSoftFunction(NUMBER_OF_SOFT_FUNCTIONS);
}

void cSoftkeySetupForm::SelectFunctionInList(eSoftFunction function)
{
    const int row = FunctionRow(function);
    if (row >= 0)
        mFunctionList->SetCurrentIndex(row);
}

void cSoftkeySetupForm::FunctionSelectionChanged(int Index)
{
    const eSoftFunction function = RowFunction(Index);
    mValidityForms.clear();
    QList<cSquishableWidget*> shown;
    auto frameOf = [](QWidget* form) { return static_cast<cSquishableWidget*>(form->parentWidget()); };
    auto channel = [&](const sChannelTypes& types) {
        mChannelSelectForm->SetChannelTypes(types, Tr("Channel Type"));
        mValidityForms << mChannelSelectForm;
        shown << frameOf(mChannelSelectForm);
    };
    switch (function) {
    case SF_UNUSED:
    case SF_DCA_SPILL_ACTIVE:
        break;
    case SF_MUTE:
        channel(TypesOf(kGeneralTypes));
        shown << frameOf(mInvertLEDForm);
        break;
    case SF_SEL:
    case SF_MIX:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        channel(TypesOf(kGeneralTypes));
        break;
    case SF_PAFL:
        mChannelSelectWithMutesForm->SetChannelTypes(TypesOf(kGeneralTypes), Tr("Channel Type"));
        mValidityForms << mChannelSelectWithMutesForm << mPAFLChannelSelectForm;
        shown << frameOf(mChannelSelectWithMutesForm) << frameOf(mPAFLChannelSelectForm);
        break;
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
        channel(TypesOf(kGeneralTypes));
        mValidityForms << mPAFLChannelSelectForm;
        shown << frameOf(mPAFLChannelSelectForm) << frameOf(mSelMixPAFLComboForm);
        break;
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        channel(TypesOf(kGeneralTypes));
        shown << frameOf(mMinMaxGainForm);
        break;
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        mValidityForms << mSendChannelSelectForm << mReceiveChannelSelectForm;
        shown << frameOf(mSendChannelSelectForm) << frameOf(mReceiveChannelSelectForm) << frameOf(mMinMaxGainForm);
        break;
    case SF_TALKBACK_ASSIGN:
        channel(TypesOf(kTalkbackTypes));
        break;
    case SF_TAP_TEMPO:
        shown << frameOf(mFXUnitSelectForm);
        break;
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL:
        shown << frameOf(mSceneControlForm);
        break;
    case SF_CUSTOM_MIDI:
        shown << frameOf(mCustomMIDIForm);
        break;
    case SF_PAFL_CLEAR:
        mValidityForms << mPAFLChannelSelectForm;
        shown << frameOf(mPAFLChannelSelectForm);
        break;
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        shown << frameOf(mMuteGroupSelectForm) << frameOf(mInvertLEDForm);
        break;
    case SF_AMM_CONTROL:
        shown << frameOf(mAMMSoftkeyForm);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown function type");
        break;
    }
    ShowHideFrames(shown);
    SelectionValidityChanged();
    UpdateIsDirtyState();
    UpdateHelpTags(function);
}

void cSoftkeySetupForm::ShowHideFrames(const QList<cSquishableWidget*>& shown)
{
    for (cSquishableWidget* frame : mFrames)
        frame->setVisible(shown.contains(frame));
}

void cSoftkeySetupForm::UpdateHelpTags(eSoftFunction function)
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
    mHelpSubTag = function == SF_MUTE ? QStringLiteral("Softkeys-Mute") : QString();
}

void cSoftkeySetupForm::SelectionValidityChanged()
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

void cSoftkeySetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    if (mSendChannelSelectForm != nullptr)
        SendLevelChannelTypes::OfferSenders(*mSendChannelSelectForm, Type, Tr("Send Channel Type"));
}

UBYTE cSoftkeySetupForm::SurfaceSoftKeyCount() const
{
    cMessagesPollLocker locker;
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetSurfaceHardware().GetNumberOfSoftKeys() : UBYTE(kNumberOfSoftKeys);
}

int cSoftkeySetupForm::SelectedSoftKey() const
{
    return mUi->mSoftkeyListbox->GetSelectedIndex();
}

void cSoftkeySetupForm::ShowStoredSetting(UWORD index)
{
    if (mSoftControls == nullptr)
        return;
    if (std::unique_ptr<cSoftSetting> stored = mSoftControls->GetSoftSwitchSetting(index))
        SetUIFromSoftkeySetting(*stored);
}

void cSoftkeySetupForm::SoftKeySelectionChanged()
{
    if (!CanChangeRadioButton()) {
        if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
            manager->DisconnectThisWidget(mUi->mSoftkeyListbox);
        return;
    }
    const int selected = SelectedSoftKey();
    if (selected < 0 || selected >= kNumberOfSoftKeys)
        return;
    mCurrentSoftKey = UWORD(selected);
    mUi->mSoftkeyInactiveLabel->setVisible(selected >= SurfaceSoftKeyCount());
    ResetAllForms();
    ShowStoredSetting(mCurrentSoftKey);
}

void cSoftkeySetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    mChannelSelectForm->Reset();
    mChannelSelectWithMutesForm->Reset();
    mInvertLEDForm->Reset();
    mSendChannelSelectForm->Reset();
    mReceiveChannelSelectForm->Reset();
    mPAFLChannelSelectForm->Reset();
    mSelMixPAFLComboForm->Reset();
    mMinMaxGainForm->Reset();
    mFXUnitSelectForm->Reset();
    mCustomMIDIForm->Reset();
    mSceneControlForm->Reset();
    mMuteGroupSelectForm->Reset();
    mAMMSoftkeyForm->Reset();
    ConnectAllFormStateChanges();
}

bool cSoftkeySetupForm::CanChangeRadioButton()
{
    if (!mIsDirty)
        return true;
    cPopupMessage* popup = mSelectionValid ? mUnsavedChangesPopup : mInvalidUnsavedChangesPopup;
    if (popup != nullptr)
        popup->Display(UI_LAYER_13);
    return false;
}

void cSoftkeySetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnsavedChangesPopup && source != mInvalidUnsavedChangesPopup) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        if (source != mUnsavedChangesPopup)
            return;
        ApplyButtonPressed();
        SoftKeySelectionChanged();
        break;
    case POPUP_RESULT_NEGATIVE:
        mIsDirty = false;
        SoftKeySelectionChanged();
        break;
    case POPUP_RESULT_NO_ACTION:
        disconnect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
                   &cSoftkeySetupForm::SoftKeySelectionChanged);
        mUi->mSoftkeyListbox->SetSelectedIndex(mCurrentSoftKey);
        connect(mUi->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
                &cSoftkeySetupForm::SoftKeySelectionChanged);
        break;
    default:
        break;
    }
}

std::unique_ptr<cSoftSetting> cSoftkeySetupForm::BuildNewSoftkeySettingFromUI() const
{
    const eSoftFunction function = RowFunction(mFunctionList->CurrentIndex());
    const sChannelStripKey channel = mChannelSelectForm->mSelectedChannelStripKey;
    const UBYTE paflNumber = mPAFLChannelSelectForm->mPAFLNumber;
    const bool follow = mPAFLChannelSelectForm->mFollowSurfacePAFL != 0;
    switch (function) {
    case SF_UNUSED:
        return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
    case SF_MUTE:
        return std::make_unique<cChannelBasedSoftSetting>(mInvertLEDForm->GetLEDInvertState() ? SF_ON : SF_MUTE,
                                                          RGB_LED_RED, channel);
    case SF_SEL:
        return std::make_unique<cChannelBasedSoftSetting>(SF_SEL, RGB_LED_GREEN, channel);
    case SF_MIX:
        return std::make_unique<cChannelBasedSoftSetting>(SF_MIX, RGB_LED_BLUE, channel);
    case SF_PAFL:
        return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, mChannelSelectWithMutesForm->mSelectedChannelStripKey,
                                                  paflNumber, follow);
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE: {
        const UWORD number = mSelMixPAFLComboForm->GetSelectedScene();
        const UWORD scene = number >= 1 && number <= cSceneRecallSoftSetting::kNumberOfScenes
                                ? UWORD(number - 1)
                                : cPAFLComboSoftSetting::kNoScene;
        return std::make_unique<cPAFLComboSoftSetting>(channel, mSelMixPAFLComboForm->GetSelectedComboType(), scene,
                                                       RGB_LED_YELLOW, paflNumber, follow);
    }
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        return std::make_unique<cLevelSoftSetting>(function, RGB_LED_GREEN, channel, mMinMaxGainForm->GetMinGain(),
                                                   mMinMaxGainForm->GetMaxGain());
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        return std::make_unique<cSendLevelSoftSetting>(
            function, RGB_LED_BLUE, mSendChannelSelectForm->mSelectedChannelStripKey,
            mReceiveChannelSelectForm->mSelectedChannelStripKey, mMinMaxGainForm->GetMinGain(),
            mMinMaxGainForm->GetMaxGain());
    case SF_TALKBACK_ASSIGN:
        return std::make_unique<cChannelBasedSoftSetting>(SF_TALKBACK_ASSIGN, RGB_LED_GREEN, channel);
    case SF_TAP_TEMPO:
        return std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, mFXUnitSelectForm->GetGlobalMode(),
                                                      UBYTE(mFXUnitSelectForm->GetSelectedFXUnit()),
                                                      mFXUnitSelectForm->GetLeftSide());
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL: {
        const int mode = int(mSceneControlForm->GetMode());
        if (mode == 0)
            return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, UWORD(mSceneControlForm->mSelectedPatch - 1));
        if (mode == 1)
            return std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, mSceneControlForm->GetAndNext());
        if (mode >= 2 && mode <= 6)
            return std::make_unique<cSceneControlSoftSetting>(RGB_LED_GREEN, eSceneControlMode(mode - 2));
        DebugErrTrace(TRACE_HERE, "Unknown Scene function: %d", mode);
        return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
    }
    case SF_CUSTOM_MIDI: {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        mCustomMIDIForm->GetPressMIDIString(press, kMIDIStringLimit);
        mCustomMIDIForm->GetReleaseMIDIString(release, kMIDIStringLimit);
        return std::make_unique<cCustomMIDISoftSetting>(RGB_LED_WHITE, press, release);
    }
    case SF_PAFL_CLEAR:
        return std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, paflNumber, follow);
    case SF_MUTE_GROUP:
        return std::make_unique<cChannelBasedSoftSetting>(
            mInvertLEDForm->GetLEDInvertState() ? SF_MUTE_GROUP_ON : SF_MUTE_GROUP, RGB_LED_RED,
            mMuteGroupSelectForm->mSelectedChannelStripKey);
    case SF_DCA_SPILL_ACTIVE:
        return std::make_unique<cSpillsSoftSetting>(RGB_LED_MAGENTA);
    case SF_AMM_CONTROL: {
        const eAMMSoftSettingMode mode = mAMMSoftkeyForm->GetMode();
        const eRGBLEDColours colour =
            mode == AMM_MODE_IN_OUT ? RGB_LED_GREEN : mode == AMM_MODE_CHANNEL_ACTIVE ? RGB_LED_CYAN : RGB_LED_OFF;
        return std::make_unique<cAMMSoftSetting>(colour, mode, mAMMSoftkeyForm->GetAMMNumber(),
                                                 mAMMSoftkeyForm->GetInputNumber());
    }
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_RED, channel);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
    return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
}

void cSoftkeySetupForm::SetUIFromSoftkeySetting(const cSoftSetting& setting)
{
    DisconnectAllFormStateChanges();
    const eSoftFunction function = setting.GetFunction();
    SelectFunctionInList(function);
    switch (function) {
    case SF_UNUSED:
    case SF_DCA_SPILL_ACTIVE:
        break;
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_TALKBACK_ASSIGN:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        if (auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(channel->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(function == SF_ON);
        }
        break;
    case SF_PAFL:
        if (auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&setting)) {
            mChannelSelectWithMutesForm->SetSelectedChannelStripKey(pafl->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(false);
            mPAFLChannelSelectForm->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFLChannelSelectForm->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        break;
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
        if (auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(combo->GetChannelStripKey());
            mPAFLChannelSelectForm->SetSelectedPAFLNumber(combo->GetPAFLNumber());
            mPAFLChannelSelectForm->SetFollowSurfacePAFL(combo->GetFollowSurface());
            mSelMixPAFLComboForm->SetSelectedComboType(combo->GetCombination());
            // Scenes are 0 to 499; "No Scene" (0xFFFF) and anything past the last scene show as
            // no scene.
            const UWORD scene = combo->GetScene();
            mSelMixPAFLComboForm->SetSelectedScene(scene < cSceneRecallSoftSetting::kNumberOfScenes ? UWORD(scene + 1)
                                                                                                     : UWORD(0));
        }
        break;
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        if (auto* level = dynamic_cast<const cLevelSoftSetting*>(&setting)) {
            mChannelSelectForm->SetSelectedChannelStripKey(level->GetChannelStripKey());
            mMinMaxGainForm->SetMinGain(level->GetMinimumLevel());
            mMinMaxGainForm->SetMaxGain(level->GetMaximumLevel());
        }
        break;
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        if (auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&setting)) {
            // The receive first: its type gives the send sub-form the senders it offers.
            mReceiveChannelSelectForm->SetSelectedChannelStripKey(send->GetDestinationChannelStripKey());
            mSendChannelSelectForm->SetSelectedChannelStripKey(send->GetChannelStripKey());
            mMinMaxGainForm->SetMinGain(send->GetMinimumLevel());
            mMinMaxGainForm->SetMaxGain(send->GetMaximumLevel());
        }
        break;
    case SF_TAP_TEMPO:
        if (auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&setting)) {
            mFXUnitSelectForm->SetGlobalMode(tap->GetGlobal());
            mFXUnitSelectForm->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnitSelectForm->SetLeftSide(tap->GetLeftSide());
        }
        break;
    case SF_SCENE_RECALL:
        if (auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&setting)) {
            mSceneControlForm->SetMode(eSceneControlFormControlMode(0));
            mSceneControlForm->SetSelectedPatch(UWORD(recall->GetScene() + 1), false);
        }
        break;
    case SF_CUSTOM_MIDI:
        if (auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&setting)) {
            mCustomMIDIForm->SetPressMIDIString(midi->GetPressString());
            mCustomMIDIForm->SetReleaseMIDIString(midi->GetReleaseString());
        }
        break;
    case SF_PAFL_CLEAR:
        if (auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&setting)) {
            mPAFLChannelSelectForm->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFLChannelSelectForm->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        break;
    case SF_SCENE_GO:
        if (auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&setting)) {
            mSceneControlForm->SetMode(eSceneControlFormControlMode(1));
            mSceneControlForm->SetAndNext(go->GetAutoIncrement());
        }
        break;
    case SF_SCENE_CONTROL:
        if (auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&setting)) {
            if (ULONG(control->GetMode()) <= ULONG(SCENE_CONTROL_PREVIOUS))
                mSceneControlForm->SetMode(eSceneControlFormControlMode(int(control->GetMode()) + 2));
        }
        break;
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        if (auto* group = dynamic_cast<const cChannelBasedSoftSetting*>(&setting)) {
            mMuteGroupSelectForm->SetSetSelectedChannelStripKey(group->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(function == SF_MUTE_GROUP_ON);
        }
        break;
    case SF_AMM_CONTROL:
        if (auto* amm = dynamic_cast<const cAMMSoftSetting*>(&setting)) {
            mAMMSoftkeyForm->SetMode(amm->GetMode());
            mAMMSoftkeyForm->SetAMMNumber(amm->GetAMM());
            mAMMSoftkeyForm->SetInputNumber(amm->GetChannel());
        }
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
        break;
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
    // Sub-forms that take their values on a later turn of the event loop are compared again then.
    QMetaObject::invokeMethod(this, &cSoftkeySetupForm::FormControlsChanged, Qt::QueuedConnection);
}

void cSoftkeySetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

void cSoftkeySetupForm::UpdateIsDirtyState()
{
    if (mFunctionList == nullptr || mAMMSoftkeyForm == nullptr)
        return;
    const std::unique_ptr<cSoftSetting> built = BuildNewSoftkeySettingFromUI();
    // The key the controls belong to: while a question about leaving it is open, the list already
    // shows the next one.
    std::unique_ptr<cSoftSetting> stored;
    if (mSoftControls != nullptr)
        stored = mSoftControls->GetSoftSwitchSetting(mCurrentSoftKey);
    if (stored != nullptr) {
        mIsDirty = *built != *stored;
        const eSoftFunction function = stored->GetFunction();
        switch (function) {
        case SF_UNUSED:
        case SF_TAP_TEMPO:
        case SF_SCENE_RECALL:
        case SF_CUSTOM_MIDI:
        case SF_PAFL_CLEAR:
        case SF_SCENE_GO:
        case SF_SCENE_CONTROL:
        case SF_LAYER_CHANGE:
        case SF_LCD_VIEW:
        case SF_DCA_SPILL_ACTIVE:
        case SF_AMM_CONTROL:
            mStoredSettingValid = true;
            break;
        default:
            if (ULONG(function) <= ULONG(SF_FADER_START)) {
                auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(stored.get());
                mStoredSettingValid =
                    channel != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(channel->GetChannelStripKey());
            } else {
                DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
                mStoredSettingValid = false;
            }
            break;
        }
    }
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::UpdateApplyCancelEnabled()
{
    mUi->mApplyButton->setEnabled(mIsDirty && mSelectionValid);
    mUi->mResetButton->setEnabled(mIsDirty && mStoredSettingValid);
}

void cSoftkeySetupForm::ApplyUISoftkeySetting()
{
    if (mSoftControls == nullptr)
        return;
    const std::unique_ptr<cSoftSetting> setting = BuildNewSoftkeySettingFromUI();
    mSoftControls->SetSoftSwitchSetting(mCurrentSoftKey, setting.get());
    mSoftControls->SetSoftLEDSetting(mCurrentSoftKey, setting.get());
}

void cSoftkeySetupForm::ApplyButtonPressed()
{
    ApplyUISoftkeySetting();
    mIsDirty = false;
    mUi->mApplyButton->setEnabled(false);
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::ResetButtonPressed()
{
    const int selected = SelectedSoftKey();
    if (selected >= 0 && selected < kNumberOfSoftKeys)
        ShowStoredSetting(UWORD(selected));
}

void cSoftkeySetupForm::ResetForm()
{
    ResetButtonPressed();
}

void cSoftkeySetupForm::InitialiseUI()
{
    FunctionSelectionChanged(mFunctionList->CurrentIndex());
    mIsDirty = false;
    SoftKeySelectionChanged();
}

// Only the key the controls belong to: during an open question the list shows another one, whose
// stored setting the controls must not take over (Apply would write it to the edited key).
void cSoftkeySetupForm::SwitchSettingChanged(UWORD SwitchIndex)
{
    if (SwitchIndex != mCurrentSoftKey)
        return;
    ResetAllForms();
    ShowStoredSetting(SwitchIndex);
}

void cSoftkeySetupForm::LEDSettingChanged(UWORD LEDIndex)
{
    SwitchSettingChanged(LEDIndex);
}

#include "moc_SoftkeySetupForm.cpp"
