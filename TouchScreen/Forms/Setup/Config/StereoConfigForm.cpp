#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/PermissionBlocking/FlickableScrollAreaPermissionBlocking.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// "Configuration".
constexpr eUserPermissions kStereoConfigPermission = eUserPermissions(4);
// Off, on and disabled: the 10 point cut of the momentary switch labels.
constexpr int kSmallSwitchLabels = 103;
constexpr int kColumns = 8;
constexpr int kGridWidth = 700;
constexpr int kCellWidth = kGridWidth / kColumns;
constexpr int kSpacer = 20;
constexpr int kLabelHeight = 20;
constexpr int kSwitchWidth = 55;
constexpr int kSwitchHeight = 30;
constexpr int kCellHeight = kSpacer + kLabelHeight + kSwitchHeight + kSpacer;

cStageBoxDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

} // namespace

cStereoConfigForm::cStereoConfigForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("StereoConfigForm"));
    mHelpTag = QStringLiteral("StereoConfig");
    resize(788, 520);
    setWindowTitle(QString());
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        mSceneClient = holder->GetSceneManagerIntermediateClient();
        mBusyClient = holder->GetSystemBusyStatusClient();
    }
    if (mSceneClient != nullptr) {
        mAutoUpdateActive = mSceneClient->IsAutoUpdateActive();
        mPreviewMode = mSceneClient->GetPreviewMode();
    }
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    // Sized at the screen's scale already; they are not scaled again with the controls.
    CreatePopups();

    mReportTimer.setSingleShot(true);
    mReportTimer.setInterval(kReportTimeoutMs);
    connect(&mReportTimer, &QTimer::timeout, this, &cStereoConfigForm::ReportTimeout);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cStereoConfigForm::InputConfigurationChanged);
    if (mSceneClient != nullptr) {
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cStereoConfigForm::SceneAutoUpdateStatusChangedSlot);
        connect(mSceneClient.data(), &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cStereoConfigForm::ScenePreviewModeStatusChangedSlot);
    }
    InitialiseComponents();
    for (cSwitchWidget* stereo : qAsConst(mSwitches))
        connect(stereo, &cSwitchWidget::StateChangedSignal, this, &cStereoConfigForm::StateChanged);
    if (mBusyClient != nullptr)
        connect(mBusyClient.data(), &cSystemBusyStatusClient::SystemBusyChanged, this,
                &cStereoConfigForm::SystemBusyNotification);
}

cStereoConfigForm::~cStereoConfigForm()
{
    // A popup on display belongs to the layer, not to this form, and would answer a deleted form.
    delete mConfirmationPopup.data();
    delete mChangePopup.data();
    delete mTimeoutPopup.data();
}

void cStereoConfigForm::CreatePopups()
{
    mConfirmationPopup = new cPopupMessage(this, tr("Input Reconfiguration"),
                                           tr("Apply selected input configuration.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                           POPUP_ICON_QUESTION, true, true);
    mConfirmationPopup->setObjectName(QStringLiteral("InputReconfigurationPopup"));
    mChangePopup = new cPopupMessage(this, tr("Configuration Changed"),
                                     tr("The stereo input configuration has changed.\nKeep pending changes?"),
                                     POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    mChangePopup->setObjectName(QStringLiteral("ConfigurationChangedPopup"));
    mTimeoutPopup = new cPopupMessage(this, tr("Input Reconfiguration"),
                                      tr("The rack did not report its new input configuration.\n"
                                         "The form shows the configuration the rack last reported."),
                                      POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true);
    mTimeoutPopup->setObjectName(QStringLiteral("InputReconfigurationTimeoutPopup"));
}

void cStereoConfigForm::CreateUI()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->setGeometry(7, 7, 756, 488);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mScrollArea = new cFlickableScrollAreaPermissionBlocking(mPanel, this, kStereoConfigPermission, true);
    mScrollArea->setObjectName(QStringLiteral("mChannelsScrollArea"));
    mScrollArea->setGeometry(4, 4, 747, 411);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setAutoFillBackground(false);
    mScrollArea->viewport()->setAutoFillBackground(false);

    // Laid out by hand at the design size, so that the scaling of the children scales the grid
    // with the rest of the form.
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("mChannelsGrid"));
    grid->setAutoFillBackground(false);
    const int rows = (NUMBER_OF_INPUT_PAIRS + kColumns - 1) / kColumns;
    grid->resize(kGridWidth, rows * kCellHeight);
    const sFontStyle labelStyle = ScreenTextStyles::Value();
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    for (int pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair) {
        const int left = (pair % kColumns) * kCellWidth;
        const int top = (pair / kColumns) * kCellHeight;
        auto* label = new cTextDisplay(QStringLiteral("%1 / %2").arg(2 * pair + 1).arg(2 * pair + 2), labelStyle, grid);
        label->SetDynamicName(QStringLiteral("StereoLabel"), UBYTE(pair + 1));
        label->SetAlignment(Qt::AlignCenter);
        label->setGeometry(left, top + kSpacer, kCellWidth, kLabelHeight);
        mLabels.append(label);

        auto* stereo = new cSwitchWidget(grid);
        SetSwitchStyleAndFonts(stereo, QStringLiteral("LATCHING_GREY_GREEN"));
        // "Stereo" fits the 55 pixel switch only in the switches' small labels.
        stereo->SetFonts(fonts->Style(kSmallSwitchLabels), fonts->Style(kSmallSwitchLabels + 1),
                         fonts->Style(kSmallSwitchLabels + 2));
        stereo->SetLabelText(QCoreApplication::translate("cUICommonTr", "Mono", "Button label"),
                             QCoreApplication::translate("cUICommonTr", "Stereo", "Button label"));
        stereo->SetPressActivated(false);
        stereo->SetMousePressRedirect(false);
        stereo->SetMouseReleaseRedirect(false);
        stereo->setGeometry(left + (kCellWidth - kSwitchWidth) / 2, top + kSpacer + kLabelHeight, kSwitchWidth,
                            kSwitchHeight);
        stereo->SetDynamicName(QStringLiteral("StereoSwitch"), UBYTE(pair + 1));
        mSwitches.append(stereo);
    }
    cQRVScreenScaling::ScaleWidget(grid);
    cQRVScreenScaling::ScaleWidgetUIChildren(grid);
    mScrollArea->setWidget(grid);

    mApplyButton = new cSwitchWidget(mPanel);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    SetSwitchStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mApplyButton->setGeometry(267, 440, 100, 30);
    mResetButton = new cSwitchWidget(mPanel);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    SetSwitchStyleAndFonts(mResetButton, QStringLiteral("MOMENTARY_RED"));
    mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mResetButton->setGeometry(383, 440, 100, 30);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cStereoConfigForm::ApplyButtonClicked);
    connect(mResetButton, &cSwitchWidget::Released, this, &cStereoConfigForm::CancelButtonClicked);

}

std::optional<sInputConfigurationSettings> cStereoConfigForm::CurrentConfiguration() const
{
    cStageBoxDiscoveryObject* rack = Rack();
    if (rack == nullptr)
        return std::nullopt;
    return rack->GetInputConfiguration();
}

void cStereoConfigForm::InitialiseComponents()
{
    const std::optional<sInputConfigurationSettings> current = CurrentConfiguration();
    if (!current) {
        UpdateButtons();
        return;
    }
    mPending = *current;
    // The switches' own signals would write 1 over a stereo byte of another value.
    for (cSwitchWidget* stereo : qAsConst(mSwitches))
        stereo->blockSignals(true);
    for (int pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair) {
        const UBYTE value = mPending.mIsStereo[pair];
        if (value > 1)
            DebugErrTrace(TRACE_HERE, "Input pair %d has configuration byte %u", pair + 1, unsigned(value));
        mSwitches.at(pair)->SetState(value != 0 ? 1 : 0);
    }
    for (cSwitchWidget* stereo : qAsConst(mSwitches))
        stereo->blockSignals(false);
    mPendingChanges = false;
    UpdateButtons();
}

bool cStereoConfigForm::IsSystemBusy() const
{
    return mBusyClient != nullptr && mBusyClient->GetSystemBusy();
}

void cStereoConfigForm::UpdateButtons()
{
    const std::optional<sInputConfigurationSettings> current = CurrentConfiguration();
    if (current && mPending != *current) {
        mPendingChanges = true;
        UpdateApplyEnabled(IsSystemBusy());
        mResetButton->setEnabled(true);
        return;
    }
    mPendingChanges = false;
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

void cStereoConfigForm::UpdateApplyEnabled(bool busy)
{
    // Without a rack nothing could be sent.
    const bool enable = !busy && mPendingChanges && !mAutoUpdateActive && !mPreviewMode &&
                        CurrentConfiguration().has_value() && !mReportTimer.isActive();
    mApplyButton->setEnabled(enable);
}

void cStereoConfigForm::StateChanged(UBYTE NewState)
{
    const int pair = mSwitches.indexOf(qobject_cast<cSwitchWidget*>(sender()));
    if (pair < 0)
        return;
    mPending.mIsStereo[pair] = NewState != 0 ? 1 : 0;
    UpdateButtons();
}

void cStereoConfigForm::InputConfigurationChanged()
{
    if (mReportTimer.isActive()) {
        mReportTimer.stop();
        InitialiseComponents();
        return;
    }
    if (!mPendingChanges) {
        InitialiseComponents();
        return;
    }
    ShowPopup(mChangePopup);
}

void cStereoConfigForm::ApplyButtonClicked()
{
    ShowPopup(mConfirmationPopup);
}

void cStereoConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

void cStereoConfigForm::SystemBusyNotification(bool SystemBusy)
{
    UpdateApplyEnabled(SystemBusy);
}

void cStereoConfigForm::SceneAutoUpdateStatusChangedSlot(bool AutoUpdateActive)
{
    mAutoUpdateActive = AutoUpdateActive;
    UpdateApplyEnabled(IsSystemBusy());
}

void cStereoConfigForm::ScenePreviewModeStatusChangedSlot(bool PreviewMode)
{
    mPreviewMode = PreviewMode;
    UpdateApplyEnabled(IsSystemBusy());
}

void cStereoConfigForm::ReportTimeout()
{
    InitialiseComponents();
    ShowPopup(mTimeoutPopup);
}

void cStereoConfigForm::ShowPopup(cPopupMessage* popup)
{
    if (popup != nullptr && !popup->IsDisplaying())
        popup->Display(UI_LAYER_13);
}

void cStereoConfigForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mConfirmationPopup && result == POPUP_RESULT_POSITIVE) {
        cStageBoxDiscoveryObject* rack = Rack();
        if (IsSystemBusy() || rack == nullptr)
            return;
        mPendingChanges = false;
        if (mBusyClient != nullptr)
            mBusyClient->SetSystemBusy(true);
        rack->SendInputConfigurationSetMessage(&mPending, false);
        mApplyButton->setEnabled(false);
        mResetButton->setEnabled(false);
        // A rack that never reports back would leave the switches showing a configuration it does
        // not have, as if applied, with no Cancel: after the wait the form says so and reloads.
        mReportTimer.start();
        return;
    }
    if (source == mChangePopup && result == POPUP_RESULT_NEGATIVE) {
        InitialiseComponents();
        return;
    }
    cFormBase::ActionPopupResult(source, result);
}

int cStereoConfigForm::GetGlobalX() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cStereoConfigForm::GetGlobalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

int cStereoConfigForm::GetSwitchGlobalX(int index) const
{
    if (index < 0 || index >= mSwitches.size()) {
        DebugErrTrace(TRACE_HERE, "No stereo switch %d", index);
        return -1;
    }
    return mSwitches.at(index)->mapToGlobal(QPoint(0, 0)).x();
}

int cStereoConfigForm::GetSwitchGlobalY(int index) const
{
    if (index < 0 || index >= mSwitches.size()) {
        DebugErrTrace(TRACE_HERE, "No stereo switch %d", index);
        return -1;
    }
    return mSwitches.at(index)->mapToGlobal(QPoint(0, 0)).y();
}

#include "moc_StereoConfigForm.cpp"
