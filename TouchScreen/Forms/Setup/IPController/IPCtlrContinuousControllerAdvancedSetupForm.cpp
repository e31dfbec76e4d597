#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrFormTexts.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

using IPCtlrForms::kSetupPermission;
constexpr int kPanelTitleHeight = 32;

// The range values in dB with one decimal, -Inf for 0.
const cKVCCFormat kRangeFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE);

const eChannelStripType kInputLevelTypes[] = {CST_INPUT, CST_FX_RETURN};
const eChannelStripType kMixLevelTypes[] = {CST_MONO_GROUP,   CST_STEREO_GROUP,  CST_MONO_AUX, CST_STEREO_AUX,
                                            CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MONO_MATRIX,
                                            CST_STEREO_MATRIX, CST_MAIN,          CST_MONO_WEDGE, CST_STEREO_IEM};
const eChannelStripType kSendTypes[] = {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_FX_RETURN};
const eChannelStripType kMatrixSendTypes[] = {CST_MAIN,       CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,
                                              CST_STEREO_AUX, CST_INPUT,      CST_FX_RETURN};
const eChannelStripType kAuxReceiveTypes[] = {CST_MONO_AUX, CST_STEREO_AUX};
const eChannelStripType kFXReceiveTypes[] = {CST_MONO_FX_SEND, CST_STEREO_FX_SEND};
const eChannelStripType kMatrixReceiveTypes[] = {CST_MONO_MATRIX, CST_STEREO_MATRIX};
const eChannelStripType kPanTypes[] = {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_FX_RETURN};
const eChannelStripType kAuxPanReceiveTypes[] = {CST_STEREO_AUX};
const eChannelStripType kFXPanReceiveTypes[] = {CST_STEREO_FX_SEND};
const eChannelStripType kMatrixPanReceiveTypes[] = {CST_STEREO_MATRIX};
const eChannelStripType kFirstReceiveTypes[] = {CST_MONO_AUX,      CST_STEREO_AUX,  CST_MONO_FX_SEND,
                                                CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX};

template <size_t N>
sChannelTypes TypesOf(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, int(N)};
}

const QList<eIPCtlrContinuousControllerFunction> kFaderFunctions = {
    CCF_UNUSED,    CCF_INPUT_LEVEL,      CCF_MIX_LEVEL,    CCF_DCA_LEVEL,       CCF_AUX_SEND_LEVEL,  CCF_FX_SEND_LEVEL,
    CCF_MATRIX_SEND_LEVEL, CCF_PAN,      CCF_AUX_SEND_PAN, CCF_FX_SEND_PAN,     CCF_MATRIX_SEND_PAN};
const QList<eIPCtlrContinuousControllerFunction> kMainRotaryFunctions = {
    CCF_UNUSED,        CCF_INPUT_LEVEL,       CCF_MIX_LEVEL,           CCF_DCA_LEVEL,
    CCF_AUX_SEND_LEVEL, CCF_FX_SEND_LEVEL,    CCF_MATRIX_SEND_LEVEL,   CCF_SOURCE_SELECTOR_LEVEL};
const QList<eIPCtlrContinuousControllerFunction> kShiftedRotaryFunctions = {
    CCF_UNUSED,      CCF_PAN, CCF_AUX_SEND_PAN, CCF_FX_SEND_PAN, CCF_MATRIX_SEND_PAN, CCF_SOURCE_SELECTOR_SOURCE,
    CCF_SCENE_SELECT};

constexpr UWORD kRemtaMainRotaries = 6;

QString Tr(const char* text)
{
    return QCoreApplication::translate("cIPCtlrContinuousControllerAdvancedSetupForm", text);
}

using IPCtlrForms::ButtonLabel;

bool UsesRange(eIPCtlrContinuousControllerFunction function)
{
    return IsLevelCCFunction(function) || function == CCF_SOURCE_SELECTOR_LEVEL;
}

bool IsControlAttached(QWidget* control)
{
    const auto* user = dynamic_cast<const cUserControl*>(control);
    return user != nullptr && user->IsControlConnected();
}

} // namespace

struct Ui_cIPCtlrContinuousControllerAdvancedSetupForm : public cControlData
{
    explicit Ui_cIPCtlrContinuousControllerAdvancedSetupForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    cListSelectionWidget* mFunctionList = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    cSquishableWidget* mSceneRangeFrame = nullptr;
    cSquishableWidget* mZoneSelectFrame = nullptr;
    cSquishableWidget* mChannelSelectFrame = nullptr;
    cSquishableWidget* mSendChannelSelectFrame = nullptr;
    cSquishableWidget* mReceiveChannelSelectFrame = nullptr;
    cSquishableWidget* mCCRangeFrame = nullptr;
    cValueWidget* mSourceSelectorValue = nullptr;
    cValueWidget* mSceneStartValue = nullptr;
    cValueWidget* mSceneEndValue = nullptr;
    cTextDisplay* mStartSceneName = nullptr;
    cTextDisplay* mEndSceneName = nullptr;
    cValueWidget* mCCRangeMinimum = nullptr;
    cValueWidget* mCCRangeMaximum = nullptr;
    cLabeledComponent* mCCRangeMinimumValue = nullptr;
    cLabeledComponent* mCCRangeMaximumValue = nullptr;
    cSwitchWidget* mCCUseAudioTaper = nullptr;
    cSwitchWidget* mCCUseAudioLevel = nullptr;
    cChannelSelectForm* mChannelSelectForm = nullptr;
    cChannelSelectForm* mSendChannelSelectForm = nullptr;
    cChannelSelectForm* mReceiveChannelSelectForm = nullptr;

    cSquishableWidget* Frame(const char* name, int height)
    {
        auto* frame = new cSquishableWidget(true, false, false, verticalLayoutWidget);
        frame->setObjectName(QLatin1String(name));
        frame->setFixedSize(478, height);
        verticalLayout->addWidget(frame, 0, Qt::AlignHCenter);
        return frame;
    }

    cValueWidget* Value(QWidget* parent, const char* name, const char* label, QRect geometry,
                        cLabeledComponent** component = nullptr)
    {
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        auto* labelled = new cLabeledComponent(parent);
        labelled->setGeometry(geometry);
        auto* value = new cValueWidget(GetControlFlags(), labelled);
        value->setObjectName(QLatin1String(name));
        value->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        value->setFixedSize(80, 40);
        labelled->Init(Tr(label), fonts->White10(), value, 2, LABEL_ABOVE);
        if (component != nullptr)
            *component = labelled;
        return value;
    }

    cSwitchWidget* Switch(QWidget* parent, const char* name, QRect geometry, const char* style, const QString& label)
    {
        auto* button = new cSwitchWidget(parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        SetSwitchStyleAndFonts(button, QLatin1String(style));
        button->SetLabelText(label, label);
        return button;
    }

    void setupUi(cSquishableWidget* form)
    {
        const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
        form->resize(cIPCtlrContinuousControllerAdvancedSetupForm::kBaseWidth,
                     cIPCtlrContinuousControllerAdvancedSetupForm::kBaseHeight);
        form->setWindowTitle(QStringLiteral("Form"));

        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(0, 0, 518, 500);
        mMainPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
        mMainPanel->SetFont(fonts->TitleText(), false);

        mCloseButton = Switch(mMainPanel, "mCloseButton", QRect(428, 2, 86, 28), "MOMENTARY_RED", ButtonLabel("Close"));

        mFunctionComponent = new cLabeledComponent(mMainPanel);
        mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
        mFunctionComponent->setGeometry(139, 40, 240, 59);
        mFunctionList = new cListSelectionWidget(*this, mFunctionComponent, true);
        mFunctionList->setObjectName(QStringLiteral("mFunctionList"));
        mFunctionList->setGeometry(0, 0, 240, 35);
        mFunctionComponent->Init(Tr("Function"), fonts->White10(), mFunctionList, 2, LABEL_ABOVE);

        verticalLayoutWidget = new QWidget(mMainPanel);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(10, 104, 498, 340);
        verticalLayout = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        mSceneRangeFrame = Frame("mSceneRangeFrame", 100);
        mSceneStartValue = Value(mSceneRangeFrame, "mSceneStartValue", "Scene Start", QRect(99, 4, 120, 62));
        mSceneEndValue = Value(mSceneRangeFrame, "mSceneEndValue", "Scene End", QRect(259, 4, 120, 62));
        mStartSceneName = new cTextDisplay(mSceneRangeFrame);
        mStartSceneName->setObjectName(QStringLiteral("mStartSceneName"));
        mStartSceneName->setGeometry(39, 70, 240, 24);
        mEndSceneName = new cTextDisplay(mSceneRangeFrame);
        mEndSceneName->setObjectName(QStringLiteral("mEndSceneName"));
        mEndSceneName->setGeometry(239, 70, 200, 24);
        for (cTextDisplay* name : {mStartSceneName, mEndSceneName}) {
            name->SetFontStyle(fonts->White10());
            name->SetAlignment(Qt::AlignCenter);
        }
        mStartSceneName->setGeometry(19, 70, 200, 24);
        mEndSceneName->setGeometry(259, 70, 200, 24);

        mZoneSelectFrame = Frame("mZoneSelectFrame", 70);
        mSourceSelectorValue =
            Value(mZoneSelectFrame, "mSourceSelectorValue", "Source Selector", QRect(159, 4, 160, 62));

        mChannelSelectFrame = Frame("mChannelSelectFrame", 85);
        mSendChannelSelectFrame = Frame("mSendChannelSelectFrame", 85);
        mReceiveChannelSelectFrame = Frame("mReceiveChannelSelectFrame", 85);

        mCCRangeFrame = Frame("mCCRangeFrame", 70);
        mCCRangeMinimum = Value(mCCRangeFrame, "mCCRangeMinimum", "Range Min", QRect(8, 4, 100, 62),
                                &mCCRangeMinimumValue);
        mCCRangeMinimumValue->setObjectName(QStringLiteral("mCCRangeMinimumValue"));
        mCCRangeMaximum = Value(mCCRangeFrame, "mCCRangeMaximum", "Range Max", QRect(113, 4, 100, 62),
                                &mCCRangeMaximumValue);
        mCCRangeMaximumValue->setObjectName(QStringLiteral("mCCRangeMaximumValue"));
        // With the taper on the range is fixed, and still shown.
        for (cValueWidget* range : {mCCRangeMinimum, mCCRangeMaximum})
            range->SetDisabledTextFontStyles(fonts->White10(), fonts->White10());
        mCCUseAudioTaper = Switch(mCCRangeFrame, "mCCUseAudioTaper", QRect(222, 26, 122, 36), "LATCHING_GREY_GREEN",
                                  Tr("Audio Taper"));
        mCCUseAudioLevel = Switch(mCCRangeFrame, "mCCUseAudioLevel", QRect(350, 26, 122, 36), "LATCHING_GREY_GREEN",
                                  Tr("Min = -Inf"));
        verticalLayout->addStretch(1);

        mApplySwitch = Switch(mMainPanel, "mApplySwitch", QRect(139, 452, 110, 36), "MOMENTARY_GREEN", ButtonLabel("Apply"));
        mCancelSwitch =
            Switch(mMainPanel, "mCancelSwitch", QRect(269, 452, 110, 36), "MOMENTARY_RED", ButtonLabel("Cancel"));
    }
};

cIPCtlrContinuousControllerAdvancedSetupForm::cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* parentForm,
                                                                                           bool rackSide,
                                                                                           cIPCtlrUIManager* uiManager)
    : cSquishableWidget(true, false, false, parentForm)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cIPCtlrContinuousControllerAdvancedSetupForm>(*this))
    , mParentForm(parentForm)
    , mIsKorvoSide(rackSide)
    , mUIManager(uiManager)
    , mDefaultSetting(std::make_unique<cIPCtlrContinuousControllerSetting>(CCF_UNUSED, sChannelStripKey{},
                                                                           sChannelStripKey{}, 0, 0xFFFF, false, 0,
                                                                           false))
{
    setObjectName(QStringLiteral("IPCtlrContinuousControllerAdvancedSetupForm"));
    CreateUI();
    CreateDrivers();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreatePopups();
    ConnectSignals();
    if (mUIManager != nullptr)
        mManagerType = mUIManager->GetManagerType();
    SceneRangeUpdated();
    hide();
}

cIPCtlrContinuousControllerAdvancedSetupForm::~cIPCtlrContinuousControllerAdvancedSetupForm()
{
    // The children go with the base widget, after this part: nothing they emit on the way may
    // reach these slots.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

cStyledPanel* cIPCtlrContinuousControllerAdvancedSetupForm::GetMainPanel() const
{
    return mUi->mMainPanel;
}

cListSelectionWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetFunctionSelector() const
{
    return mUi->mFunctionList;
}

cSwitchWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetApplySwitch() const
{
    return mUi->mApplySwitch;
}

cSwitchWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetCancelSwitch() const
{
    return mUi->mCancelSwitch;
}

cSwitchWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetCloseButton() const
{
    return mUi->mCloseButton;
}

cSwitchWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetAudioTaperSwitch() const
{
    return mUi->mCCUseAudioTaper;
}

cSwitchWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetMinusInfSwitch() const
{
    return mUi->mCCUseAudioLevel;
}

cValueWidget* cIPCtlrContinuousControllerAdvancedSetupForm::GetRangeMinimumControl() const
{
    return mUi->mCCRangeMinimum;
}

cChannelSelectForm* cIPCtlrContinuousControllerAdvancedSetupForm::GetChannelSelectForm() const
{
    return mUi->mChannelSelectForm;
}

cChannelSelectForm* cIPCtlrContinuousControllerAdvancedSetupForm::GetSendChannelSelectForm() const
{
    return mUi->mSendChannelSelectForm;
}

cChannelSelectForm* cIPCtlrContinuousControllerAdvancedSetupForm::GetReceiveChannelSelectForm() const
{
    return mUi->mReceiveChannelSelectForm;
}

QString cIPCtlrContinuousControllerAdvancedSetupForm::GetNamePrefix() const
{
    return mIsKorvoSide ? QStringLiteral("IP Ctlr StageBox ") : QStringLiteral("IP Ctlr Surface ");
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateUI()
{
    mUi->setupUi(this);
    SoftkeySubForms::InitSelector(mUi->mFunctionList, mParentForm);
    mApplyBlocker = new cPermissionBlockingWidget(mUi->mApplySwitch, mParentForm, kSetupPermission, true);

    const QString prefix = GetNamePrefix();
    mUi->mChannelSelectForm =
        new cChannelSelectForm(mParentForm, prefix + QStringLiteral("CCAdvForm Chan"), mUi->mChannelSelectFrame);
    mUi->mSendChannelSelectForm =
        new cChannelSelectForm(mParentForm, prefix + QStringLiteral("CCAdvForm Send"), mUi->mSendChannelSelectFrame);
    mUi->mReceiveChannelSelectForm = new cChannelSelectForm(mParentForm, prefix + QStringLiteral("CCAdvForm Receive"),
                                                            mUi->mReceiveChannelSelectFrame);
    mUi->mReceiveChannelSelectForm->SetChannelTypes(TypesOf(kFirstReceiveTypes), Tr("Receive Channel Type"));

    mAllFrames = {mUi->mSceneRangeFrame,         mUi->mZoneSelectFrame,           mUi->mChannelSelectFrame,
                  mUi->mSendChannelSelectFrame, mUi->mReceiveChannelSelectFrame, mUi->mCCRangeFrame};
    for (cSquishableWidget* frame : qAsConst(mAllFrames))
        frame->hide();
    mUi->mApplySwitch->setEnabled(false);
    mUi->mCancelSwitch->setEnabled(false);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateDrivers()
{
    const QByteArray prefix = GetNamePrefix().toLatin1();
    const auto name = [&](const char* format) { return QString::asprintf(format, prefix.constData()).toLatin1(); };
    const QByteArray names[] = {name("%s SourceSelectorNumberDriver"), name("%s SceneStartNumberDriver"),
                                name("%s SceneEndNumberDriver"), name("%s CC Range Minimum Name"),
                                name("%s CC Range Maximum Name")};
    const sRepresentedData* scenes = cProjectUIUtility::GetSceneNumberRepresentedData();
    // Nothing is linked: the form posts the stored setting and reads the edits back. The number
    // fields show their tables' texts through their representers.
    const sBindingRow rows[] = {
        sBindingRow::List(mUi->mFunctionList->GetListbox(),
                          mIsKorvoSide ? "IPCtlr StageBox UI CC Function Select Adv Form"
                                       : "IPCtlr Surface UI CC Function Select Adv Form",
                          PARAMETER_BASE),
        sBindingRow::Data(mUi->mSourceSelectorValue, names[0].constData(), PARAMETER_BASE,
                          cProjectUIUtility::GetZoneNumberRepresentedData())
            .NotShown(),
        sBindingRow::Data(mUi->mSceneStartValue, names[1].constData(), PARAMETER_BASE, scenes).NotShown(),
        sBindingRow::Data(mUi->mSceneEndValue, names[2].constData(), PARAMETER_BASE, scenes).NotShown(),
        sBindingRow::Value(mUi->mCCRangeMinimum, names[3].constData(), PARAMETER_BASE)
            .Format(&kRangeFormat)
            .Range(kRangeMinimum, kRangeMaximum),
        sBindingRow::Value(mUi->mCCRangeMaximum, names[4].constData(), PARAMETER_BASE)
            .Format(&kRangeFormat)
            .Range(kRangeMinimum, kRangeMaximum),
    };
    mBindings = std::make_unique<cBindingTable>("IPCtlrContinuousControllerAdvancedSetupForm", GetTouchScreenType(),
                                                GetExternalControllerManager());
    mBindings->AddRows(rows);
    mBindings->Bind(this);
    mFunctionDriver = mBindings->Wrapper<cListboxControlDriverWrapper>(0);
    mSourceSelectorDriver = mBindings->Wrapper<cUserControlDataRepresenter>(1);
    mSceneStartDriver = mBindings->Wrapper<cUserControlDataRepresenter>(2);
    mSceneEndDriver = mBindings->Wrapper<cUserControlDataRepresenter>(3);
    mRangeMinimumDriver = mBindings->Wrapper<cUserControlDriverWrapper>(4);
    mRangeMaximumDriver = mBindings->Wrapper<cUserControlDriverWrapper>(5);
    mSourceSelectorDriver->SetSelectedDataNoEmit(0);
    mSceneStartDriver->SetSelectedDataNoEmit(0);
    mSceneEndDriver->SetSelectedDataNoEmit(0);
    PostRange(kRangeMinimum, kRangeMaximum);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreatePopups()
{
    static const sButtonDetail kUnsavedButtons[4] = {BUTTON_APPLY, BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_END_MARKER};
    static const sButtonDetail kInvalidButtons[4] = {BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_END_MARKER,
                                                     BUTTON_END_MARKER};
    mUnsavedChangesPopup = new cPopupMessage(mParentForm, Tr("Unsaved Changes"),
                                             Tr("Apply/Discard alterations or press Cancel to return."),
                                             kUnsavedButtons, POPUP_ICON_WARNING, true, true);
    mUnsavedChangesPopup->setObjectName(QStringLiteral("Unsaved ChangesPopup"));
    mInvalidUnsavedChangesPopup =
        new cPopupMessage(mParentForm, Tr("Invalid Unsaved Changes"), Tr("Discard alterations or press Cancel to return."),
                          kInvalidButtons, POPUP_ICON_WARNING, true, true);
    mInvalidUnsavedChangesPopup->setObjectName(QStringLiteral("Invalid Unsaved ChangesPopup"));
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectSignals()
{
    using tForm = cIPCtlrContinuousControllerAdvancedSetupForm;
    connect(mUi->mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::FunctionComboSelectionChanged);
    connect(mUi->mApplySwitch, &cSwitchWidget::Released, this, &tForm::ApplySwitchPressed);
    connect(mUi->mCancelSwitch, &cSwitchWidget::Released, this, &tForm::CancelSwitchPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &tForm::CloseButtonPressed);
    for (cChannelSelectForm* form :
         {mUi->mChannelSelectForm, mUi->mSendChannelSelectForm, mUi->mReceiveChannelSelectForm})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this, &tForm::ChannelSelectionValidityChanged);
    ConnectAllFormStateChanges();
    connect(mSourceSelectorDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &tForm::SourceSelectorChanged);
    connect(mSceneStartDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &tForm::SceneRangeUpdated);
    connect(mSceneEndDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &tForm::SceneRangeUpdated);
    connect(mUi->mCCUseAudioTaper, &cSwitchWidget::StateChangedSignal, this, &tForm::CCUseAudioTaperPressed);
    connect(mUi->mCCUseAudioLevel, &cSwitchWidget::StateChangedSignal, this, &tForm::CCUseAudioLevelTypePressed);
    connect(mRangeMinimumDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            &tForm::CCRangeUpdated);
    connect(mRangeMaximumDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            &tForm::CCRangeUpdated);
    if (mUIManager != nullptr)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &tForm::SelectedUnitChangedSlot);
    if (mParentForm != nullptr) {
        connect(mParentForm, &cFormBase::AboutToShowFormSignal, this, &tForm::ShowHelp);
        connect(mParentForm, &cFormBase::AboutToHideFormSignal, this, &tForm::HideHelp);
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectAllFormStateChanges()
{
    for (cChannelSelectForm* form :
         {mUi->mChannelSelectForm, mUi->mSendChannelSelectForm, mUi->mReceiveChannelSelectForm})
        connect(form, &cChannelSelectForm::FormControlsChanged, this,
                &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged, Qt::UniqueConnection);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::DisconnectAllFormStateChanges()
{
    for (cChannelSelectForm* form :
         {mUi->mChannelSelectForm, mUi->mSendChannelSelectForm, mUi->mReceiveChannelSelectForm})
        disconnect(form, &cChannelSelectForm::FormControlsChanged, this,
                   &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ResetAllForms()
{
    for (cChannelSelectForm* form :
         {mUi->mChannelSelectForm, mUi->mSendChannelSelectForm, mUi->mReceiveChannelSelectForm})
        form->Reset();
}

QString cIPCtlrContinuousControllerAdvancedSetupForm::TitleFor(eIPControllerManagerType type, UBYTE layerIndex,
                                                              UWORD ccIndex)
{
    const QString layer = Tr("Layer ") + QString::number(int(layerIndex) + 1) + QStringLiteral(" - ");
    const QString rotary = Tr("Rotary ");
    const QString shift = Tr("(Shift) ");
    switch (type) {
    case IP_CONTROLLER_REMTA:
        if (ccIndex < kRemtaMainRotaries)
            return layer + rotary + QString::number(int(ccIndex) + 1);
        return layer + rotary + shift + QString::number(int(ccIndex) - (kRemtaMainRotaries - 1));
    case IP_CONTROLLER_REMVO:
        return layer + Tr("Fader ") + QString::number(int(ccIndex) + 1);
    case IP_CONTROLLER_REMKO:
        // One layer only: the rotary alone.
        if (ccIndex == 0)
            return rotary + QString::number(1);
        return rotary + shift + QString::number(int(ccIndex));
    default:
        DebugErrTrace(TRACE_HERE, "Invalid manager type");
        return layer;
    }
}

QList<eIPCtlrContinuousControllerFunction> cIPCtlrContinuousControllerAdvancedSetupForm::FunctionsFor(
    eIPControllerManagerType type, UWORD ccIndex)
{
    switch (type) {
    case IP_CONTROLLER_REMVO:
        return kFaderFunctions;
    case IP_CONTROLLER_REMTA:
        return ccIndex < kRemtaMainRotaries ? kMainRotaryFunctions : kShiftedRotaryFunctions;
    case IP_CONTROLLER_REMKO:
        return ccIndex == 0 ? kMainRotaryFunctions : kShiftedRotaryFunctions;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid Manager type");
        return {};
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex,
                                                                                     int pairedIndex)
{
    mLayerIndex = layerIndex;
    mCCIndex = ccIndex;
    mPairedCCIndex = pairedIndex;
    mIsDirty = false;

    const int titleHeight = cQRVScreenScaling::GetScaledGeometry(0, 0, kPanelTitleHeight, kPanelTitleHeight).height();
    mUi->mMainPanel->SetTitle(TitleFor(mManagerType, layerIndex, ccIndex), UBYTE(std::min(titleHeight, 255)),
                              Qt::Horizontal, Qt::AlignHCenter);

    // Without a row selected nothing can be built: the list starts on its first row.
    const bool wasBlocked = mUi->mFunctionList->blockSignals(true);
    mUi->mFunctionList->RemoveAllItems();
    mFunctionList = FunctionsFor(mManagerType, ccIndex);
    for (eIPCtlrContinuousControllerFunction function : qAsConst(mFunctionList))
        mUi->mFunctionList->AddItem(cIPCtlrUIUtility::GetContinuousControllerFunctionName(function), true);
    mUi->mFunctionList->UpdateList();
    mUi->mFunctionList->blockSignals(wasBlocked);
    if (mFunctionList.isEmpty()) {
        ShowHideFrames({});
        return;
    }
    mUi->mFunctionList->SetCurrentIndex(0);

    if (const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting(mCCIndex))
        SetUIFromSetting(*stored);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Display()
{
    const QRect area = cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600);
    mDisplayRect = QRect(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2, width(), height());
    // Opened again while shown (another controller), it stays the one entry on the layer.
    if (mParentForm != nullptr && !mIsDisplayed)
        mParentForm->AddToLocalLayer(this, mDisplayRect, UI_LAYER_2, true);
    mIsDisplayed = true;
    UpdateIsDirtyState();
    ApplyHelpTag();
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrContinuousControllerAdvancedSetupForm::StoredSetting(
    UWORD index) const
{
    if (mUIManager == nullptr)
        return nullptr;
    return mUIManager->GetSoftContinuousControllerSettingCopy(mLayerIndex, index);
}

eIPCtlrContinuousControllerFunction cIPCtlrContinuousControllerAdvancedSetupForm::CurrentFunction() const
{
    const int row = mUi->mFunctionList->CurrentIndex();
    if (row < 0 || row >= mFunctionList.size())
        return CCF_UNUSED;
    return mFunctionList.at(row);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SelectFunctionInList(eIPCtlrContinuousControllerFunction function)
{
    const int row = mFunctionList.indexOf(function);
    if (row >= 0)
        mUi->mFunctionList->SetCurrentIndex(row);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    mValidityForms.clear();
    mShowHelp = false;
    mHelpTag.clear();
    if (Index < 0 || Index >= mFunctionList.size())
        return;
    const eIPCtlrContinuousControllerFunction function = mFunctionList.at(Index);
    cChannelSelectForm* channel = mUi->mChannelSelectForm;
    cChannelSelectForm* send = mUi->mSendChannelSelectForm;
    cChannelSelectForm* receive = mUi->mReceiveChannelSelectForm;
    const QString channelType = Tr("Channel Type");
    const auto sendAndReceive = [&](const sChannelTypes& sending, const sChannelTypes& receiving) {
        send->SetChannelTypes(sending, channelType);
        receive->SetChannelTypes(receiving, channelType);
        mValidityForms << send << receive;
    };

    QList<cSquishableWidget*> shown;
    switch (function) {
    case CCF_UNUSED:
        break;
    case CCF_INPUT_LEVEL:
        channel->SetChannelTypes(TypesOf(kInputLevelTypes), channelType);
        mValidityForms << channel;
        shown << mUi->mChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_MIX_LEVEL:
        channel->SetChannelTypes(TypesOf(kMixLevelTypes), channelType);
        mValidityForms << channel;
        shown << mUi->mChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_DCA_LEVEL:
        channel->SetChannelType(CST_DCA, channelType, true);
        mValidityForms << channel;
        shown << mUi->mChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_AUX_SEND_LEVEL:
        sendAndReceive(TypesOf(kSendTypes), TypesOf(kAuxReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_FX_SEND_LEVEL:
        sendAndReceive(TypesOf(kSendTypes), TypesOf(kFXReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_MATRIX_SEND_LEVEL:
        sendAndReceive(TypesOf(kMatrixSendTypes), TypesOf(kMatrixReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame << mUi->mCCRangeFrame;
        break;
    case CCF_PAN:
        channel->SetChannelTypes(TypesOf(kPanTypes), channelType);
        mValidityForms << channel;
        shown << mUi->mChannelSelectFrame;
        break;
    case CCF_AUX_SEND_PAN:
        sendAndReceive(TypesOf(kSendTypes), TypesOf(kAuxPanReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame;
        break;
    case CCF_FX_SEND_PAN:
        sendAndReceive(TypesOf(kSendTypes), TypesOf(kFXPanReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame;
        break;
    case CCF_MATRIX_SEND_PAN:
        sendAndReceive(TypesOf(kMatrixSendTypes), TypesOf(kMatrixPanReceiveTypes));
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame;
        break;
    case CCF_GAIN:
        channel->SetChannelType(CST_INPUT, channelType, true);
        mValidityForms << channel;
        shown << mUi->mChannelSelectFrame;
        break;
    case CCF_SOURCE_SELECTOR_LEVEL:
        shown << mUi->mCCRangeFrame << mUi->mZoneSelectFrame;
        break;
    case CCF_SOURCE_SELECTOR_SOURCE:
        shown << mUi->mZoneSelectFrame;
        break;
    case CCF_SCENE_SELECT:
        shown << mUi->mSceneRangeFrame;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Function type");
        break;
    }
    if (UsesRange(function)) {
        SetCCRangeFrameDefaults();
        SetHelpTag(true);
    }
    ShowHideFrames(shown);
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetCCRangeFrameDefaults()
{
    PostRange(kRangeMinimum, kRangeMaximum);
    mUi->mCCUseAudioTaper->SetState(1);
    mUi->mCCUseAudioLevel->SetState(0);
    CCUseAudioTaperPressed(1);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowHideFrames(const QList<cSquishableWidget*>& shown)
{
    HideWindowHelp();
    for (cSquishableWidget* frame : qAsConst(mAllFrames))
        frame->setVisible(shown.contains(frame));
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetUIFromSetting(const cIPCtlrContinuousControllerSetting& setting)
{
    DisconnectAllFormStateChanges();
    const eIPCtlrContinuousControllerFunction function = setting.GetFunction();
    SelectFunctionInList(function);
    const auto range = [&] {
        PostRange(setting.GetMinimum(), setting.GetMaximum());
        mUi->mCCUseAudioTaper->SetState(setting.GetUseAudioLevel() ? 1 : 0);
        mUi->mCCUseAudioLevel->SetState(setting.GetUseAudioTaper() ? 1 : 0);
        CCUseAudioTaperPressed(setting.GetUseAudioLevel() ? 1 : 0);
    };
    switch (function) {
    case CCF_UNUSED:
        break;
    case CCF_INPUT_LEVEL:
    case CCF_MIX_LEVEL:
    case CCF_DCA_LEVEL:
        range();
        mUi->mChannelSelectForm->SetSelectedChannelStripKey(setting.GetChannelStripKey());
        break;
    case CCF_AUX_SEND_LEVEL:
    case CCF_FX_SEND_LEVEL:
    case CCF_MATRIX_SEND_LEVEL:
        range();
        mUi->mSendChannelSelectForm->SetSelectedChannelStripKey(setting.GetChannelStripKey());
        mUi->mReceiveChannelSelectForm->SetSelectedChannelStripKey(setting.GetSecondChannelStripKey());
        break;
    case CCF_PAN:
    case CCF_GAIN:
        mUi->mChannelSelectForm->SetSelectedChannelStripKey(setting.GetChannelStripKey());
        break;
    case CCF_AUX_SEND_PAN:
    case CCF_FX_SEND_PAN:
    case CCF_MATRIX_SEND_PAN:
        mUi->mSendChannelSelectForm->SetSelectedChannelStripKey(setting.GetChannelStripKey());
        mUi->mReceiveChannelSelectForm->SetSelectedChannelStripKey(setting.GetSecondChannelStripKey());
        break;
    case CCF_SOURCE_SELECTOR_LEVEL:
    case CCF_SOURCE_SELECTOR_SOURCE:
        if (function == CCF_SOURCE_SELECTOR_LEVEL)
            range();
        mSourceSelector = UBYTE(std::min<UWORD>(setting.GetSourceSelector(), kSourceSelectors - 1));
        mSourceSelectorDriver->SetSelectedDataNoEmit(mSourceSelector);
        break;
    case CCF_SCENE_SELECT:
        PostScenes(std::min<UWORD>(setting.GetMinimum() / kSceneStep, kNumberOfScenes - 1),
                   std::min<UWORD>(setting.GetMaximum() / kSceneStep, kNumberOfScenes - 1));
        ShowSceneNames();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown CC function: %d", int(function));
        break;
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

std::unique_ptr<cIPCtlrContinuousControllerSetting>
cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewSettingFromUI() const
{
    const eIPCtlrContinuousControllerFunction function = CurrentFunction();
    const sChannelStripKey none{};
    const bool taper = mUi->mCCUseAudioTaper->GetStateProperty() == 1;
    const bool minusInf = mUi->mCCUseAudioLevel->GetStateProperty() == 1;
    const UWORD minimum = taper ? kRangeMinimum : mRangeMin;
    const UWORD maximum = taper ? kRangeMaximum : mRangeMax;
    const sChannelStripKey channel = mUi->mChannelSelectForm->mSelectedChannelStripKey;
    const sChannelStripKey send = mUi->mSendChannelSelectForm->mSelectedChannelStripKey;
    const sChannelStripKey receive = mUi->mReceiveChannelSelectForm->mSelectedChannelStripKey;
    using tSetting = cIPCtlrContinuousControllerSetting;
    switch (function) {
    case CCF_INPUT_LEVEL:
    case CCF_MIX_LEVEL:
    case CCF_DCA_LEVEL:
        return std::make_unique<tSetting>(function, channel, none, minimum, maximum, minusInf, 0, taper);
    case CCF_AUX_SEND_LEVEL:
    case CCF_FX_SEND_LEVEL:
    case CCF_MATRIX_SEND_LEVEL:
        return std::make_unique<tSetting>(function, send, receive, minimum, maximum, minusInf, 0, taper);
    case CCF_PAN:
        return std::make_unique<tSetting>(function, channel, none, 0, kPanMaximum, false, 0, false);
    case CCF_AUX_SEND_PAN:
    case CCF_FX_SEND_PAN:
    case CCF_MATRIX_SEND_PAN:
        return std::make_unique<tSetting>(function, send, receive, 0, kPanMaximum, false, 0, false);
    case CCF_GAIN:
        return std::make_unique<tSetting>(function, channel, none, kGainMinimum, kGainMaximum, false, 0, false);
    case CCF_SOURCE_SELECTOR_LEVEL:
        return std::make_unique<tSetting>(function, none, none, minimum, maximum, minusInf, mSourceSelector, taper);
    case CCF_SOURCE_SELECTOR_SOURCE:
        return std::make_unique<tSetting>(function, none, none, 0, 0, false, mSourceSelector, false);
    case CCF_SCENE_SELECT:
        return std::make_unique<tSetting>(function, none, none, UWORD(mSceneStart * kSceneStep),
                                          UWORD(mSceneEnd * kSceneStep), false, 0, false);
    case CCF_UNUSED:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown CC function: %d", int(function));
        break;
    }
    return std::make_unique<tSetting>(CCF_UNUSED, none, none, 0, 0xFFFF, false, 0, false);
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewPairedSetting(
    const cIPCtlrContinuousControllerSetting& setting)
{
    const sChannelStripKey none{};
    switch (setting.GetFunction()) {
    case CCF_SOURCE_SELECTOR_SOURCE:
        return std::make_unique<cIPCtlrContinuousControllerSetting>(CCF_SOURCE_SELECTOR_LEVEL, none, none, kRangeMinimum,
                                                                    kRangeMaximum, true, setting.GetSourceSelector(),
                                                                    true);
    case CCF_SOURCE_SELECTOR_LEVEL:
        return std::make_unique<cIPCtlrContinuousControllerSetting>(CCF_SOURCE_SELECTOR_SOURCE, none, none, 0, 0, false,
                                                                    setting.GetSourceSelector(), false);
    default:
        return nullptr;
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::PostRange(UWORD minimum, UWORD maximum)
{
    mRangeMin = std::clamp(minimum, kRangeMinimum, kRangeMaximum);
    mRangeMax = std::clamp(maximum, kRangeMinimum, kRangeMaximum);
    mRangeMinimumDriver->PostContinuousControllerValue(mRangeMin);
    mRangeMaximumDriver->PostContinuousControllerValue(mRangeMax);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::PostScenes(UWORD start, UWORD end)
{
    mSceneStart = start;
    mSceneEnd = end;
    mSceneStartDriver->SetSelectedDataNoEmit(start);
    mSceneEndDriver->SetSelectedDataNoEmit(end);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowSceneNames()
{
    const cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    mUi->mStartSceneName->SetText(scenes != nullptr ? scenes->GetSceneNameAsQString(mSceneStart) : QString());
    mUi->mEndSceneName->SetText(scenes != nullptr ? scenes->GetSceneNameAsQString(mSceneEnd) : QString());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SourceSelectorChanged(UWORD SelectedData)
{
    if (SelectedData < kSourceSelectors)
        mSourceSelector = UBYTE(SelectedData);
    UpdateIsDirtyState();
}

// The bound being turned holds and the other follows, so that a range never starts after its end
// nor spans more than 20 scenes. The bound attached to the screen's hardware control is the one
// turned; with neither attached (a touch on the editor's screen), the one that reported.
void cIPCtlrContinuousControllerAdvancedSetupForm::SceneRangeUpdated()
{
    const UWORD reportedStart = mSceneStartDriver->GetSelectedData();
    const UWORD reportedEnd = mSceneEndDriver->GetSelectedData();
    const QObject* reporter = sender();
    bool startTurned = IsControlAttached(mUi->mSceneStartValue);
    bool endTurned = !startTurned && IsControlAttached(mUi->mSceneEndValue);
    // A bound moved by touch is kept in order too: a start after its end is no range at all.
    if (!startTurned && !endTurned) {
        startTurned = reporter == mSceneStartDriver && reportedStart != mSceneStart;
        endTurned = reporter == mSceneEndDriver && reportedEnd != mSceneEnd;
    }
    // A report of what the form itself set is no turn.
    if (reporter == mSceneStartDriver && reportedStart != mSceneStart)
        mSceneStart = reportedStart;
    if (reporter == mSceneEndDriver && reportedEnd != mSceneEnd)
        mSceneEnd = reportedEnd;

    UWORD start = mSceneStart;
    UWORD end = mSceneEnd;
    if (startTurned) {
        if (start > end)
            end = start;
        else if (int(start) < int(end) - kSceneSpan)
            end = std::min<UWORD>(UWORD(start + kSceneSpan), kNumberOfScenes - 1);
    } else if (endTurned) {
        if (end < start)
            start = end;
        else if (end > start + kSceneSpan)
            start = UWORD(end - kSceneSpan);
    }
    if (start != mSceneStart) {
        mSceneStart = start;
        mSceneStartDriver->SetSelectedDataNoEmit(start);
    }
    if (end != mSceneEnd) {
        mSceneEnd = end;
        mSceneEndDriver->SetSelectedDataNoEmit(end);
    }
    ShowSceneNames();
    UpdateIsDirtyState();
}

// The bound being turned holds and the other follows. A bound moved by touch is kept in order as
// well as one on the screen's hardware control: a minimum above its maximum would give the unit a
// range that runs backwards.
void cIPCtlrContinuousControllerAdvancedSetupForm::CCRangeUpdated()
{
    const UWORD reportedMin = mRangeMinimumDriver->GetValueInterpreter()->GetCurrentValue();
    const UWORD reportedMax = mRangeMaximumDriver->GetValueInterpreter()->GetCurrentValue();
    const QObject* reporter = sender();
    const bool minTurned = reporter == mRangeMinimumDriver->GetValueInterpreter() && reportedMin != mRangeMin;
    const bool maxTurned = reporter == mRangeMaximumDriver->GetValueInterpreter() && reportedMax != mRangeMax;
    if (minTurned)
        mRangeMin = reportedMin;
    if (maxTurned)
        mRangeMax = reportedMax;
    if ((minTurned || IsControlAttached(mUi->mCCRangeMinimum)) && mRangeMin > mRangeMax) {
        mRangeMax = mRangeMin;
        mRangeMaximumDriver->PostContinuousControllerValue(mRangeMax);
    } else if ((maxTurned || IsControlAttached(mUi->mCCRangeMaximum)) && mRangeMax < mRangeMin) {
        mRangeMin = mRangeMax;
        mRangeMinimumDriver->PostContinuousControllerValue(mRangeMin);
    }
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioTaperPressed(UBYTE State)
{
    const bool taper = State != 0;
    mUi->mCCRangeMinimum->setEnabled(!taper);
    mUi->mCCRangeMaximum->setEnabled(!taper);
    mUi->mCCUseAudioLevel->setEnabled(!taper);
    if (taper) {
        mUi->mCCRangeMinimum->PublicRequestDisconnection();
        mUi->mCCRangeMaximum->PublicRequestDisconnection();
    }
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioLevelTypePressed(UBYTE)
{
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateIsDirtyState()
{
    if (!mIsDisplayed || mUIManager == nullptr || !mUIManager->IsLinked())
        return;
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> built = BuildNewSettingFromUI();
    if (const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting(mCCIndex))
        mIsDirty = *built != *stored;
    UpdateApplyCancelEnabled();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ChannelSelectionValidityChanged()
{
    mChannelSelectionValid = std::all_of(mValidityForms.cbegin(), mValidityForms.cend(),
                                         [](const cChannelSelectForm* form) { return form->IsSelectionValid(); });
    UpdateApplyCancelEnabled();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting(mCCIndex);
    if (stored != nullptr && mIsDirty) {
        const eIPCtlrContinuousControllerFunction function = stored->GetFunction();
        mCancelAllowed = function == CCF_SOURCE_SELECTOR_LEVEL || function == CCF_SOURCE_SELECTOR_SOURCE ||
                         function == CCF_SCENE_SELECT ||
                         cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(stored.get()) || *stored == *mDefaultSetting;
    } else {
        mCancelAllowed = !mIsDirty;
    }
    mUi->mApplySwitch->setEnabled(mIsDirty && mChannelSelectionValid);
    mUi->mCancelSwitch->setEnabled(mIsDirty && mCancelAllowed);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ApplySwitchPressed()
{
    if (mUIManager == nullptr)
        return;
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> setting = BuildNewSettingFromUI();
    mUIManager->SetContinuousControllerSetting(mLayerIndex, mCCIndex, setting.get());
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> paired = BuildNewPairedSetting(*setting);
    if (paired != nullptr) {
        if (mPairedCCIndex < 0)
            DebugErrTrace(TRACE_HERE, "Invalid paired index");
        else
            mUIManager->SetContinuousControllerSetting(mLayerIndex, UWORD(mPairedCCIndex), paired.get());
    } else if (mPairedCCIndex >= 0) {
        // A source selector is set on both halves only: its partner no longer has one.
        const std::unique_ptr<cIPCtlrContinuousControllerSetting> partner = StoredSetting(UWORD(mPairedCCIndex));
        if (partner != nullptr && IsSourceSelectorCCFunction(partner->GetFunction()))
            mUIManager->SetContinuousControllerSetting(mLayerIndex, UWORD(mPairedCCIndex), mDefaultSetting.get());
    }
    mIsDirty = false;
    UpdateApplyCancelEnabled();
    Q_EMIT SettingChanged(mLayerIndex, mCCIndex);
    Close();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Cancel()
{
    ShowStoredSetting();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CancelSwitchPressed()
{
    if (cExternalControllerManagerBase* external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    Cancel();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowStoredSetting()
{
    if (const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting(mCCIndex))
        SetUIFromSetting(*stored);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CloseButtonPressed()
{
    if (!mIsDirty) {
        Close();
        return;
    }
    const cUIUserProfileManager* users = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (users == nullptr || !users->GetCurrentUserPermission(kSetupPermission)) {
        ShowStoredSetting();
        Close();
        return;
    }
    if (!mChannelSelectionValid && mCancelAllowed)
        mInvalidUnsavedChangesPopup->Display(UI_LAYER_13);
    else
        mUnsavedChangesPopup->Display(UI_LAYER_13);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ExternalCloseRequest(QPoint Point)
{
    if (!mDisplayRect.contains(Point))
        CloseButtonPressed();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mUnsavedChangesPopup) {
        if (result == POPUP_RESULT_POSITIVE) {
            ApplySwitchPressed();
        } else if (result == POPUP_RESULT_NEGATIVE) {
            ShowStoredSetting();
            Close();
        }
    } else if (source == mInvalidUnsavedChangesPopup) {
        if (result == POPUP_RESULT_NEGATIVE) {
            ShowStoredSetting();
            Close();
        }
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Close()
{
    HideWindowHelp();
    if (mParentForm != nullptr && mIsDisplayed)
        mParentForm->RemoveFromLocalLayer(this);
    mIsDisplayed = false;
    if (cExternalControllerManagerBase* external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    mHelpTag.clear();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot()
{
    if (mUIManager != nullptr)
        mManagerType = mUIManager->GetManagerType();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SetHelpTag(bool show)
{
    mShowHelp = show;
    ApplyHelpTag();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ApplyHelpTag()
{
    mHelpTag = mIsDisplayed && mShowHelp ? QStringLiteral("IPCtlrAdvancedSetupCCRangeFrame") : QString();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowHelp()
{
    ApplyHelpTag();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::HideHelp()
{
    mHelpTag.clear();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::HideWindowHelp()
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
}

#include "moc_IPCtlrContinuousControllerAdvancedSetupForm.cpp"
