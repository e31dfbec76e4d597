#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "QRVQtGUIComponents/FormBase.h"

struct Ui_cIPCtlrContinuousControllerAdvancedSetupForm
{
};

cIPCtlrContinuousControllerAdvancedSetupForm::cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* parentForm,
                                                                                           bool rackSide,
                                                                                           cIPCtlrUIManager* uiManager)
    : cSquishableWidget(true, false, false, parentForm)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cIPCtlrContinuousControllerAdvancedSetupForm>())
    , mParentForm(parentForm)
    , mIsKorvoSide(rackSide)
    , mUIManager(uiManager)
{
    setObjectName(QStringLiteral("IPCtlrContinuousControllerAdvancedSetupForm"));
    resize(kBaseWidth, kBaseHeight);
    hide();
}

cIPCtlrContinuousControllerAdvancedSetupForm::~cIPCtlrContinuousControllerAdvancedSetupForm() = default;

void cIPCtlrContinuousControllerAdvancedSetupForm::ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex,
                                                                                     int pairedIndex)
{
    mLayerIndex = layerIndex;
    mCCIndex = ccIndex;
    mPairedCCIndex = pairedIndex;
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Display() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::ActionPopupResult(cPopupMessage*, eMessageResult) {}
void cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::ChannelSelectionValidityChanged() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateIsDirtyState() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::ExternalCloseRequest(QPoint) {}
void cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged(int) {}
void cIPCtlrContinuousControllerAdvancedSetupForm::ApplySwitchPressed() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::CancelSwitchPressed() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::CloseButtonPressed() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::SceneRangeUpdated() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioTaperPressed(UBYTE) {}
void cIPCtlrContinuousControllerAdvancedSetupForm::CCUseAudioLevelTypePressed(UBYTE) {}
void cIPCtlrContinuousControllerAdvancedSetupForm::CCRangeUpdated() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::HideHelp() {}
void cIPCtlrContinuousControllerAdvancedSetupForm::ShowHelp() {}

#include "moc_IPCtlrContinuousControllerAdvancedSetupForm.cpp"
