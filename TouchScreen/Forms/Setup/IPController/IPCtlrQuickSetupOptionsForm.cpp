#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include <QCoreApplication>

namespace {

// The PAFL number as a plain integer, 1 to 10.
const cKVCCFormat kPAFLNumberFormat;
constexpr UWORD kLowestPAFLNumber = 1;
constexpr UWORD kHighestPAFLNumber = 10;

const eChannelStripType kMixTypes[] = {CST_MAIN,           CST_MONO_AUX,    CST_STEREO_AUX,   CST_MONO_FX_SEND,
                                       CST_STEREO_FX_SEND, CST_MONO_MATRIX, CST_STEREO_MATRIX};

const eSoftFunction kRackKeyFunctions[] = {SF_UNUSED,   SF_MUTE,       SF_PAFL,          SF_TALKBACK_ASSIGN,
                                           SF_LEVEL_UP, SF_LEVEL_DOWN, SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN};
const eSoftFunction kSurfaceKeyFunctions[] = {SF_UNUSED,          SF_MUTE,     SF_SEL,        SF_MIX,
                                              SF_PAFL,            SF_TALKBACK_ASSIGN, SF_LEVEL_UP, SF_LEVEL_DOWN,
                                              SF_SEND_LEVEL_UP,   SF_SEND_LEVEL_DOWN};

QString OptionsCommonText(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace

// The form's widget tree, at the 1024 x 768 design size.
struct cIPCtlrQuickSetupOptionsForm::sUi
{
    cStyledPanel* mMixPanel = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    cSwitchWidget* mMixApplySwitch = nullptr;
    cSwitchWidget* mMixCancelSwitch = nullptr;
    cStyledPanel* mSoftControlsPanel = nullptr;
    cLabeledComponent* mUpperKeysLabeledComponent = nullptr;
    cLabeledComponent* mLowerKeysLabeledComponent = nullptr;
    cLabeledComponent* mCCLabeledComponent = nullptr;
    cLabeledComponent* mPAFLNumberComponent = nullptr;

    void setupUi(QWidget* form)
    {
        form->setWindowTitle(QStringLiteral("Form"));
        form->resize(563, 474);
        mMixPanel = new cStyledPanel(form);
        mMixPanel->setObjectName(QStringLiteral("mMixPanel"));
        mMixPanel->setGeometry(20, 50, 521, 151);
        mChannelSelectFrame = new QWidget(mMixPanel);
        mChannelSelectFrame->setObjectName(QStringLiteral("mChannelSelectFrame"));
        mChannelSelectFrame->setGeometry(30, 20, 478, 65);
        mMixApplySwitch = new cSwitchWidget(mMixPanel);
        mMixApplySwitch->setObjectName(QStringLiteral("mMixApplySwitch"));
        mMixApplySwitch->setGeometry(140, 100, 100, 30);
        mMixCancelSwitch = new cSwitchWidget(mMixPanel);
        mMixCancelSwitch->setObjectName(QStringLiteral("mMixCancelSwitch"));
        mMixCancelSwitch->setGeometry(280, 100, 100, 30);
        mSoftControlsPanel = new cStyledPanel(form);
        mSoftControlsPanel->setObjectName(QStringLiteral("mSoftControlsPanel"));
        mSoftControlsPanel->setGeometry(20, 210, 521, 251);
        auto component = [this](const char* name, QRect geometry) {
            auto* widget = new cLabeledComponent(mSoftControlsPanel);
            widget->setObjectName(QString::fromLatin1(name));
            widget->setGeometry(geometry);
            widget->setStyleSheet(QStringLiteral("background-color: rgb(220, 180, 255);"));
            return widget;
        };
        // The two key components are 190 wide, not 180, and the PAFL one 106, not 100, each about
        // the same centre: their labels need that much on one line in our label font.
        mUpperKeysLabeledComponent = component("mUpperKeysLabeledComponent", QRect(165, 20, 190, 60));
        mLowerKeysLabeledComponent = component("mLowerKeysLabeledComponent", QRect(165, 100, 190, 60));
        mCCLabeledComponent = component("mCCLabeledComponent", QRect(170, 180, 180, 60));
        mPAFLNumberComponent = component("mPAFLNumberComponent", QRect(377, 60, 106, 65));
    }
};

cIPCtlrQuickSetupOptionsForm::cIPCtlrQuickSetupOptionsForm(bool rackSide, const cControlData& controlData,
                                                           QWidget* parent)
    : cFormBase(controlData, parent)
    , mRackSide(rackSide)
    , mKeyFunctions(KeyFunctions(rackSide))
    , mUi(std::make_unique<sUi>())
{
    setObjectName(QStringLiteral("IPCtlrQuickSetupOptionsForm"));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cIPCtlrUISetup* setup = holder != nullptr ? holder->GetIPCtlrUISetup() : nullptr;
    if (setup != nullptr)
        mUIManager = &setup->GetUIManager(rackSide);
    else
        DebugErrTrace(TRACE_HERE, "No IP controller UI managers");
    CreateUI();
    InitialiseSoftControlsPanelWidgets();
    ConnectSignals();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    SelectedUnitChanged();
}

cIPCtlrQuickSetupOptionsForm::~cIPCtlrQuickSetupOptionsForm() = default;

QList<eSoftFunction> cIPCtlrQuickSetupOptionsForm::KeyFunctions(bool rackSide)
{
    QList<eSoftFunction> functions;
    if (rackSide) {
        for (eSoftFunction function : kRackKeyFunctions)
            functions << function;
    } else {
        for (eSoftFunction function : kSurfaceKeyFunctions)
            functions << function;
    }
    return functions;
}

cSwitchWidget* cIPCtlrQuickSetupOptionsForm::GetApplySwitch() const
{
    return mUi->mMixApplySwitch;
}

cSwitchWidget* cIPCtlrQuickSetupOptionsForm::GetCancelSwitch() const
{
    return mUi->mMixCancelSwitch;
}

cLabeledComponent* cIPCtlrQuickSetupOptionsForm::GetUpperKeysComponent() const
{
    return mUi->mUpperKeysLabeledComponent;
}

cLabeledComponent* cIPCtlrQuickSetupOptionsForm::GetLowerKeysComponent() const
{
    return mUi->mLowerKeysLabeledComponent;
}

cLabeledComponent* cIPCtlrQuickSetupOptionsForm::GetCCShiftComponent() const
{
    return mUi->mCCLabeledComponent;
}

cLabeledComponent* cIPCtlrQuickSetupOptionsForm::GetPAFLComponent() const
{
    return mUi->mPAFLNumberComponent;
}

cStyledPanel* cIPCtlrQuickSetupOptionsForm::GetMixPanel() const
{
    return mUi->mMixPanel;
}

cListSelectionWidget* cIPCtlrQuickSetupOptionsForm::MakeList(cLabeledComponent* component, const QString& label,
                                                             const char* driverName,
                                                             cListboxControlDriverWrapper*& driver)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(*this, component, true);
    list->setObjectName(component->objectName() + QStringLiteral("List"));
    list->setFixedSize(180, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    list->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    const QString name = component->objectName();
    component->Init(label, fonts->White10(), list, 2, LABEL_ABOVE);
    // The label would name the component; it keeps the builder's name.
    component->setObjectName(name);
    driver = new cListboxControlDriverWrapper(list->GetListbox(), ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                              GetExternalControllerManager(),
                                              cListboxControlDriverWrapper::SWITCH_BACKED);
    return list;
}

void cIPCtlrQuickSetupOptionsForm::CreateUI()
{
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMixPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mUi->mSoftControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    mMixSelector = new cChannelSelectForm(
        this, mRackSide ? QStringLiteral("IPCtlr StageBox UI Mix Chan Form") : QStringLiteral("IPCtlr Surface UI Mix Chan Form"),
        mUi->mChannelSelectFrame);
    mMixSelector->SetChannelTypes(sChannelTypes{kMixTypes, int(sizeof(kMixTypes) / sizeof(kMixTypes[0]))},
                                  tr("Mix Channel Type"));
    ShowAppliedMix();
    mMixSelector->DisableChannelNumberBox(mMixSelector->mSelectedChannelStripKey.mChannelStripType == CST_MAIN);

    const std::pair<cSwitchWidget*, const char*> switches[] = {{mUi->mMixApplySwitch, "MOMENTARY_GREEN"},
                                                               {mUi->mMixCancelSwitch, "MOMENTARY_RED"}};
    for (const auto& [button, style] : switches) {
        SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
        button->SetFonts(fonts->White10(), fonts->White10());
    }
    mUi->mMixApplySwitch->SetLabelText(QStringLiteral("Apply"));
    mUi->mMixCancelSwitch->SetLabelText(QStringLiteral("Cancel"));

    mUpperKeyList = MakeList(mUi->mUpperKeysLabeledComponent, tr("Upper Strip Key Function"),
                             mRackSide ? "IPCtlr StageBox UI Upper Key Function Select"
                                       : "IPCtlr Surface UI Upper Key Function Select",
                             mUpperKeyDriver);
    mLowerKeyList = MakeList(mUi->mLowerKeysLabeledComponent, tr("Lower Strip Key Function"),
                             mRackSide ? "IPCtlr StageBox UI Lower Key Function Select"
                                       : "IPCtlr Surface UI Lower Key Function Select",
                             mLowerKeyDriver);
    for (eSoftFunction function : mKeyFunctions) {
        mUpperKeyList->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(function));
        mLowerKeyList->AddItem(cProjectUIUtility::GetSoftkeyFunctionName(function));
    }
    mCCShiftList = MakeList(mUi->mCCLabeledComponent, tr("Rotary Shift Function"),
                            mRackSide ? "IPCtlr StageBox UI CC Shift Function Select"
                                      : "IPCtlr Surface UI CC Shift Function Select",
                            mCCShiftDriver);
    for (eIPControllerCCShiftFunction shift : {IPCTLR_CC_SHIFT_UNUSED, IPCTLR_CC_SHIFT_PAN})
        mCCShiftList->AddItem(cIPCtlrUIUtility::GetCCShiftFunctionName(shift));

    if (mRackSide) {
        mPAFLValue = new cValueWidget(fonts->White10(), QSize(80, 40), GetControlFlags(),
                                      cValueWidgetBase::DISPLAY_STYLE_PLAIN, mUi->mPAFLNumberComponent);
        mPAFLValue->setObjectName(QStringLiteral("PAFLNumberValue"));
        mPAFLValue->setFixedSize(80, 40);
        mPAFLDriver = new cUserControlDriverWrapper(&kPAFLNumberFormat, mPAFLValue,
                                                    ApplyPrefix(GetTouchScreenType(), "IPCtlr SoftKey Form PAFL Edit").mName,
                                                    kLowestPAFLNumber, kHighestPAFLNumber, false,
                                                    GetExternalControllerManager(), cUserControl::DELTA);
        mPAFLValue->ConnectToValueInterpreter(mPAFLDriver->GetValueInterpreter());
        mPAFLDriver->PostContinuousControllerValue(kLowestPAFLNumber);
        const QString name = mUi->mPAFLNumberComponent->objectName();
        mUi->mPAFLNumberComponent->Init(OptionsCommonText("PAFL Number"), fonts->White10(), mPAFLValue, 2, LABEL_ABOVE);
        mUi->mPAFLNumberComponent->setObjectName(name);
    }
    mUi->mPAFLNumberComponent->hide();

    mCloseSwitch = new cSwitchWidget(this);
    mCloseSwitch->setObjectName(QStringLiteral("CloseSwitch"));
    SetSwitchStyleAndFonts(mCloseSwitch, QStringLiteral("MOMENTARY_RED"));
    mCloseSwitch->SetLabelText(OptionsCommonText("Close", "Button label"));
    mCloseSwitch->setFixedSize(55, 30);
    mCloseSwitch->move(width() - 56, 1);
}

void cIPCtlrQuickSetupOptionsForm::InitialiseSoftControlsPanelWidgets()
{
    mUpperKeyList->SetCurrentIndex(0);
    mLowerKeyList->SetCurrentIndex(0);
    if (!mUIManager.isNull()) {
        SelectFunction(mUpperKeyList, mUIManager->GetDefaultUpperSoftKeyFunction());
        SelectFunction(mLowerKeyList, mUIManager->GetDefaultLowerSoftKeyFunction());
    }
    CheckForPAFLSelection();
    mCCShiftList->SetCurrentIndex(mUIManager.isNull() ? int(IPCTLR_CC_SHIFT_PAN)
                                                      : int(mUIManager->GetDefaultCCShiftFunction()));
}

void cIPCtlrQuickSetupOptionsForm::ConnectSignals()
{
    if (!mUIManager.isNull()) {
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged);
        connect(mUIManager, &cIPCtlrUIManager::MixChannelChanged, this,
                &cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot);
    }
    connect(mMixSelector, &cChannelSelectForm::SelectionValidityChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches);
    connect(mMixSelector, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged);
    connect(mUi->mMixApplySwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed);
    connect(mUi->mMixCancelSwitch, &cSwitchWidget::Released, this,
            &cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed);
    connect(mUpperKeyList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged);
    connect(mLowerKeyList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged);
    if (mPAFLDriver != nullptr)
        connect(mPAFLDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
                &cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged);
    connect(mCCShiftList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged);
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::RequestClose);
}

void cIPCtlrQuickSetupOptionsForm::CreatePopups()
{
    mUnsavedPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                      tr("Apply/Discard alterations or press Cancel to return."),
                                      POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, nullptr, false);
    mInvalidPopup = new cPopupMessage(this, tr("Invalid Unsaved Changes"),
                                      tr("Discard alterations or press Cancel to return."),
                                      POPUP_BUTTONS_DISCARD_CANCEL, POPUP_ICON_WARNING, true, true, nullptr, false);
}

sChannelStripKey cIPCtlrQuickSetupOptionsForm::AppliedMix() const
{
    return mUIManager.isNull() ? sChannelStripKey{} : mUIManager->GetMixChannelKey();
}

void cIPCtlrQuickSetupOptionsForm::ShowAppliedMix()
{
    sChannelStripKey key = AppliedMix();
    if (key == sChannelStripKey{})
        key = sChannelStripKey{CST_MAIN, 0};
    mMixSelector->SetSelectedChannelStripKey(key);
}

bool cIPCtlrQuickSetupOptionsForm::IsSelectionChanged() const
{
    const sChannelStripKey applied = AppliedMix();
    const sChannelStripKey selected = mMixSelector->mSelectedChannelStripKey;
    if (applied == sChannelStripKey{} && selected.mChannelStripType == CST_MAIN)
        return false;
    return !(applied == selected);
}

eSoftFunction cIPCtlrQuickSetupOptionsForm::SelectedFunction(const cListSelectionWidget* list) const
{
    const int index = list->CurrentIndex();
    return index >= 0 && index < mKeyFunctions.size() ? mKeyFunctions.at(index) : SF_UNUSED;
}

void cIPCtlrQuickSetupOptionsForm::SelectFunction(cListSelectionWidget* list, eSoftFunction function)
{
    // A stored function this side does not offer leaves the list at "Unused".
    const int index = mKeyFunctions.indexOf(function);
    if (index >= 0)
        list->SetCurrentIndex(index);
}

void cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches()
{
    const bool changed = IsSelectionChanged();
    mUi->mMixApplySwitch->setEnabled(changed && mMixSelector->IsSelectionValid());
    mUi->mMixCancelSwitch->setEnabled(changed);
}

void cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed()
{
    if (mUIManager.isNull())
        return;
    const sChannelStripKey selected = mMixSelector->mSelectedChannelStripKey;
    // A mix that the configuration lacks is never applied, whoever asks.
    if (!mMixSelector->IsSelectionValid()) {
        DebugErrTrace(TRACE_HERE, "Mix %d %d not in the current configuration", int(selected.mChannelStripType),
                      int(selected.mChannelStripTypeNumber));
        return;
    }
    mUIManager->SetMixChannelKey(selected.mChannelStripType == CST_MAIN ? sChannelStripKey{} : selected);
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed()
{
    ShowAppliedMix();
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot(sChannelStripKey)
{
    ShowAppliedMix();
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged(eChannelStripType MixChannelType)
{
    mMixSelector->DisableChannelNumberBox(MixChannelType == CST_MAIN);
}

void cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged()
{
    CheckForPAFLSelection();
    if (!mUIManager.isNull())
        mUIManager->SetDefaultUpperSoftKeyFunction(SelectedFunction(mUpperKeyList), mRackSide);
}

void cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged()
{
    CheckForPAFLSelection();
    if (!mUIManager.isNull())
        mUIManager->SetDefaultLowerSoftKeyFunction(SelectedFunction(mLowerKeyList), mRackSide);
}

void cIPCtlrQuickSetupOptionsForm::CheckForPAFLSelection()
{
    if (!mRackSide || mPAFLDriver == nullptr) {
        mUi->mPAFLNumberComponent->hide();
        return;
    }
    const bool pafl = SelectedFunction(mUpperKeyList) == SF_PAFL || SelectedFunction(mLowerKeyList) == SF_PAFL;
    mUi->mPAFLNumberComponent->setVisible(pafl);
    if (pafl && !mUIManager.isNull())
        mPAFLDriver->PostContinuousControllerValue(UWORD(mUIManager->GetPAFLNumber() + 1));
}

void cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged()
{
    if (mPAFLDriver == nullptr || mUIManager.isNull())
        return;
    const UWORD value = mPAFLDriver->GetValueInterpreter()->GetCurrentValue();
    if (value < kLowestPAFLNumber || value > kHighestPAFLNumber)
        return;
    mUIManager->SetPAFLNumber(UBYTE(value - 1));
}

void cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged()
{
    const int index = mCCShiftList->CurrentIndex();
    if (mUIManager.isNull() || index < 0)
        return;
    mUIManager->SetDefaultCCShiftFunction(eIPControllerCCShiftFunction(index));
}

void cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged()
{
    const int type = mUIManager.isNull() ? int(IP_CONTROLLER_REMTA) : int(mUIManager->GetManagerType());
    struct sView
    {
        bool mMix;
        bool mUpper;
        bool mLower;
        bool mPAFL;
        bool mShift;
        bool mShiftEnabled;
    };
    static const sView kViews[] = {
        {true, true, true, true, true, true},     // Remta
        {true, true, true, true, false, false},   // Remvo
        {true, false, false, false, true, true},  // Remko
        {false, true, false, true, false, false}, // Remgo
    };
    if (type < 0 || type >= int(sizeof(kViews) / sizeof(kViews[0]))) {
        DebugErrTrace(TRACE_HERE, "Invalid Manager type");
        return;
    }
    const sView& view = kViews[type];
    mUi->mChannelSelectFrame->setVisible(view.mMix);
    mUi->mMixApplySwitch->setVisible(view.mMix);
    mUi->mMixCancelSwitch->setVisible(view.mMix);
    mUi->mUpperKeysLabeledComponent->setVisible(view.mUpper);
    mUi->mLowerKeysLabeledComponent->setVisible(view.mLower);
    // The surface side has no PAFL number to show.
    mUi->mPAFLNumberComponent->setVisible(view.mPAFL && mPAFLDriver != nullptr);
    mUi->mCCLabeledComponent->setVisible(view.mShift);
    mCCShiftList->setEnabled(view.mShiftEnabled);
    UpdateMixPanelSwitches();
}

bool cIPCtlrQuickSetupOptionsForm::TabCanClose()
{
    return !IsSelectionChanged() && mMixSelector->IsSelectionValid();
}

bool cIPCtlrQuickSetupOptionsForm::CheckClose()
{
    if (mClosingApproved || TabCanClose()) {
        mClosingApproved = false;
        return true;
    }
    (mMixSelector->IsSelectionValid() ? mUnsavedPopup : mInvalidPopup)->Display(UI_LAYER_13);
    return false;
}

void cIPCtlrQuickSetupOptionsForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnsavedPopup && source != mInvalidPopup)
        return;
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        if (source != mUnsavedPopup)
            return;
        MixApplySwitchPressed();
        break;
    case POPUP_RESULT_NEGATIVE:
        ShowAppliedMix();
        UpdateMixPanelSwitches();
        break;
    default:
        return;
    }
    mClosingApproved = true;
    Q_EMIT RequestClose();
}

void cIPCtlrQuickSetupOptionsForm::HasBeenClosed()
{
    mClosingApproved = false;
}

#include "moc_IPCtlrQuickSetupOptionsForm.cpp"
