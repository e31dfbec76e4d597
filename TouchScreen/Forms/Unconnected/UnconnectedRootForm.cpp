#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetKorvoForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

using namespace ConnectionScreenWidgets;

namespace {

const Qt::Alignment kRootCentred = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kRootRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kRootLeft = Qt::AlignLeft | Qt::AlignVCenter;

QString WithoutBuildWord(QString version)
{
    return version.remove(QStringLiteral("Build. "), Qt::CaseSensitive);
}

QString WithoutSlashes(const char* text)
{
    return QString::fromLocal8Bit(text != nullptr ? text : "").remove(QLatin1Char('/'));
}

} // namespace

cUnconnectedRootForm::cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes subType,
                                           const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mSubType(subType)
{
    setObjectName(QStringLiteral("UnconnectedRootForm"));
    CreateUI();
    mHelpTag = QStringLiteral("UnconnectedRoot");
    UpdateActiveChildAndInform(nullptr);
}

// The unit-name managers are net objects: they go under the lock, the settings managers after it.
cUnconnectedRootForm::~cUnconnectedRootForm()
{
    DeletePopup(mShutDownPopup);
    DeletePopup(mRestartPopup);
    {
        cMessagesPollLocker locker;
        delete mKorvoUnitNameManager;
        delete mSurfaceUnitNameManager;
    }
    delete mKorvoSettingsManager;
    delete mSurfaceSettingsManager;
}

QString cUnconnectedRootForm::GetErrorString(eHardwareFailure failure)
{
    switch (int(failure)) {
    case 0: return tr("Hardware okay");
    case 1: return tr("Failed to connect to DSP board");
    case 2: return tr("Failed to connect to left motor faders");
    case 3: return tr("Failed to connect to middle motor faders");
    case 4: return tr("Failed to connect to right motor faders");
    case 5: return tr("Failed to connect to surface processing board");
    case 6: return tr("Failed to connect to surface audio board");
    case 7: return tr("Failed to program Mixer FPGA");
    case 8: return tr("Failed to program Velox FPGA");
    case 9: return tr("Failed to program qSNAKE FPGA");
    case 10: return tr("Failed to program audio slave FPGA");
    case 11: return tr("Failed to program DSP FX FPGA");
    case 12: return tr("Failed to program routing FPGA");
    case 13: return tr("Failed to program DSPs");
    case 14: return tr("USB audio link failure");
    case 16: return tr("Hardware state unknown");
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled boot failure");
        return tr("Unhandled boot failure");
    }
}

QString cUnconnectedRootForm::GetTitle(int subType)
{
    switch (subType) {
    case 1: return tr("Connection to Surface failed");
    case 2: return tr("Surface hardware failure");
    case 3: return tr("Version mismatch with Surface");
    case 4: return tr("Invalid Surface type");
    case 5: return tr("Connection to Korvo failed");
    case 6: return tr("Korvo hardware failure");
    case 7: return tr("Version mismatch with Korvo");
    case 8: return tr("Invalid Korvo type");
    case 9: return tr("Surface's connection to Korvo failed");
    case 10: return tr("Korvo hardware failure");
    case 11: return tr("Version mismatch with Korvo");
    case 12: return tr("Invalid Korvo type");
    case kConnectionCancelled: return tr("Connection canceled");
    default: return tr("Unknown error");
    }
}

cSwitchWidget* cUnconnectedRootForm::GetButton(eButton button) const
{
    return button >= 0 && button < BUTTON_COUNT ? mButtons[button] : nullptr;
}

void cUnconnectedRootForm::CreateUI()
{
    const double scale = cScreenScaling::GetScalingFactor();
    cStyledPanel* panel = MakeFullScreenPanel(this);
    const int width = panel->width();
    const int line = int(30 * scale);
    mFirmwareVersions = std::make_unique<cUIFirmwareVersions>();

    mTitle = MakeText(this, GetTitle(int(mSubType)), ScreenTextStyles::Title(), kRootCentred,
                      QRect(width / 2 - int(200 * scale), int(30 * scale), int(400 * scale), line));
    DebugHistoryTrace(TRACE_HERE, "%s", mTitle->GetText().toLocal8Bit().constData());
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (int(mSubType) >= 5 && int(mSubType) <= kConnectionCancelled && surface != nullptr)
        mHelpHint = MakeText(this, tr("Press Help for more information"), ScreenTextStyles::Value(), kRootCentred,
                             QRect(width / 2 - int(200 * scale), int(50 * scale), int(400 * scale), line));
    MakeText(this, WithoutBuildWord(mFirmwareVersions->GetText(cUIFirmwareVersions::PROGRAM_VERSION)),
             ScreenTextStyles::Value(), kRootRight, QRect(width - int(250 * scale), int(35 * scale), int(200 * scale), line));
    CreateStates();
    CreateButtons();
    CreateNetworkManagers(mOfferSurfaceSettings && surface != nullptr,
                          mOfferKorvoSettings && cDiscovery::Instance()->GetStageBoxDiscoveryObject() != nullptr);
    mShutDownPopup = MakePowerDownPopup(this);
    mRestartPopup = MakeRestartPopup(this);
}

void cUnconnectedRootForm::CreateStates()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int line = int(30 * scale);
    auto label = [&](const QString& text, int y) {
        return MakeText(this, text, ScreenTextStyles::Label(), kRootRight,
                        QRect(int(280 * scale), int(y * scale), int(140 * scale), line));
    };
    auto value = [&](const QString& text, int y) {
        return MakeText(this, text, ScreenTextStyles::Value(), kRootLeft,
                        QRect(int(425 * scale), int(y * scale), int(350 * scale), line));
    };

    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    QString surfaceState = tr("Connected");
    mOfferSurfaceSettings = true;
    if (surface == nullptr) {
        surfaceState = tr("Not Connected");
        mOfferSurfaceSettings = false;
    } else {
        switch (int(mSubType)) {
        case 1:
            surfaceState = tr("Touchscreen connection to Surface timed out.");
            mOfferSurfaceSettings = false;
            break;
        case 2: surfaceState = GetErrorString(surface->GetBootStatus()); break;
        case 3:
            surfaceState = tr("Touchscreen Firmware mismatch with Surface.");
            mOfferSurfaceSettings = false;
            break;
        case 4:
            // The unit's own text, shown as it came.
            surfaceState = tr("Invalid Surface Unit Type: ") + QString::fromLocal8Bit(surface->GetUnitTypeText());
            mOfferSurfaceSettings = false;
            break;
        case 9: surfaceState = tr("Surface reports connection to Korvo timed out."); break;
        case 10: surfaceState = tr("Surface reports Korvo Hardware Failure."); break;
        case 11: surfaceState = tr("Surface reports Firmware mismatch with Korvo."); break;
        case 12: surfaceState = tr("Surface reports Invalid Korvo Unit Type."); break;
        default: break;
        }
    }
    cTextDisplay* surfaceLabel = label(tr("Target Surface:"), 205);
    label(tr("State:"), 235);
    label(tr("Firmware:"), 265);
    cTextDisplay* surfaceName = value(WithoutSlashes(surface != nullptr ? surface->GetUnitPrefix() : ""), 205);
    mSurfaceState = value(surfaceState, 235);
    value(WithoutBuildWord(mFirmwareVersions->GetText(cUIFirmwareVersions::SURFACE_FIRMWARE)), 265);
    surfaceLabel->hide();
    surfaceName->hide();

    cStageBoxDiscoveryObject* korvo = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    QString korvoState = tr("Connected");
    mOfferKorvoSettings = true;
    if (korvo == nullptr) {
        korvoState = tr("Not Connected");
        mOfferKorvoSettings = false;
    } else {
        switch (int(mSubType)) {
        case 5:
            korvoState = tr("Touchscreen connection to Korvo timed out.");
            mOfferKorvoSettings = false;
            break;
        case 6: korvoState = GetErrorString(korvo->GetBootStatus()); break;
        case 7:
            korvoState = tr("Touchscreen Firmware mismatch with Korvo.");
            mOfferKorvoSettings = false;
            break;
        case 8:
            korvoState = QStringLiteral("Invalid Korvo Unit Type: ") + QString::fromLocal8Bit(korvo->GetUnitTypeText());
            mOfferKorvoSettings = false;
            break;
        case kConnectionCancelled:
            korvoState = tr("Connection Canceled");
            mOfferKorvoSettings = false;
            break;
        default: break;
        }
    }
    label(tr("Target Korvo:"), 365);
    label(tr("State:"), 395);
    label(tr("Firmware:"), 425);
    value(surface != nullptr ? WithoutSlashes(surface->GetStageBoxHostName()) : QString(), 365);
    mKorvoState = value(korvoState, 395);
    value(WithoutBuildWord(mFirmwareVersions->GetText(cUIFirmwareVersions::RACK_FIRMWARE)), 425);
}

void cUnconnectedRootForm::CreateButtons()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int width = int(1024 * scale + 0.5);
    const int height = int(768 * scale + 0.5);
    const int line = int(30 * scale);
    const int button = int(180 * scale);
    const int row = height / 2 - line / 2;
    const struct
    {
        const char* label;
        const char* style;
        int x;
        int y;
        void (cUnconnectedRootForm::*pressed)();
    } buttons[BUTTON_COUNT] = {
        {"Choose Surface", "MOMENTARY_DEFAULT", int(50 * scale), int(200 * scale),
         &cUnconnectedRootForm::ChooseSurfacePressed},
        {"Choose Korvo", "MOMENTARY_DEFAULT", int(50 * scale), int(360 * scale), &cUnconnectedRootForm::ChooseKorvoPressed},
        {"Network Settings", "MOMENTARY_DEFAULT", width - button - int(50 * scale), int(360 * scale),
         &cUnconnectedRootForm::NetworkSettingsPressed},
        {"Firmware", "MOMENTARY_DEFAULT", width - button - int(50 * scale), int(200 * scale),
         &cUnconnectedRootForm::FirmwareVersionsPressed},
        {"Change User", "MOMENTARY_DEFAULT", int(50 * scale), row + int(220 * scale),
         &cUnconnectedRootForm::ChangeUserPressed},
        {"Diagnostics", "MOMENTARY_DEFAULT", width / 2 - button / 2, row + int(220 * scale),
         &cUnconnectedRootForm::EventLogsPressed},
        {"Help", "MOMENTARY_DEFAULT", width - button - int(50 * scale), row + int(220 * scale),
         &cUnconnectedRootForm::HelpPressed},
        {"Power Down", "MOMENTARY_RED", width / 2 - button / 2 - int(185 * scale), row + int(300 * scale),
         &cUnconnectedRootForm::ShutDownPressed},
        {"Restart", "MOMENTARY_GREEN", width / 2 - button / 2 + int(185 * scale), row + int(300 * scale),
         &cUnconnectedRootForm::RestartPressed},
    };
    QWidget* panel = findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        mButtons[i] = MakeButton(panel, buttons[i].style, tr(buttons[i].label, "Button label"),
                                 QRect(buttons[i].x, buttons[i].y, button, line));
        connect(mButtons[i], &cSwitchWidget::Pressed, this, buttons[i].pressed, Qt::DirectConnection);
    }
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    mButtons[BUTTON_CHOOSE_SURFACE]->hide();
    mButtons[BUTTON_CHOOSE_KORVO]->setVisible(surface != nullptr && surface->IsVersionAccepted()
                                              && mSubType != TSCFST_SURFACE_HARDWARE_FAILURE);
    mButtons[BUTTON_NETWORK_SETTINGS]->setVisible(mOfferSurfaceSettings || mOfferKorvoSettings);
    mButtons[BUTTON_CHANGE_USER]->hide();
    mButtons[BUTTON_HELP]->hide();
}

void cUnconnectedRootForm::CreateNetworkManagers(bool surface, bool korvo)
{
    if (surface) {
        cSurfaceDiscoveryObject* unit = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        {
            cMessagesPollLocker locker;
            mSurfaceUnitNameManager = new cNetworkConnectionCounter(
                unit, ApplyPrefix(GetTouchScreenType(), "Surface UI Unit Name Manager").mName);
        }
        mSurfaceSettingsManager = new cUINetworkSettingsManager(unit, false);
    }
    if (korvo) {
        cStageBoxDiscoveryObject* unit = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        {
            cMessagesPollLocker locker;
            mKorvoUnitNameManager = new cNetworkConnectionCounter(
                unit, ApplyPrefix(GetTouchScreenType(), "Korvo UI Unit Name Manager").mName);
        }
        mKorvoSettingsManager = new cUINetworkSettingsManager(unit, false);
    }
}

void cUnconnectedRootForm::ShowChildScreen(eChildScreen screen, cFormBase* (cUnconnectedRootForm::*makeContent)(),
                                           const QString& title, const char* helpName)
{
    if (mChildScreens[screen] == nullptr) {
        cFormBase* content = (this->*makeContent)();
        if (content == nullptr)
            return;
        auto* child = new cUnconnectedSubForm(content, title, this);
        child->mHelpTag = QString::fromLatin1(helpName);
        AddChildForm(child);
        child->hide();
        connect(child, &cUnconnectedSubForm::FormHidden, this, &cUnconnectedRootForm::SetHelpTag);
        mChildScreens[screen] = child;
    }
    UpdateActiveChildAndInform(mChildScreens[screen]);
    mChildScreens[screen]->show();
    mChildScreens[screen]->raise();
    mHelpTag = QString();
}

cFormBase* cUnconnectedRootForm::MakeSurfaceTarget()
{
    return new cSelectTargetSurfaceFormParent(*this, nullptr);
}

cFormBase* cUnconnectedRootForm::MakeKorvoTarget()
{
    return new cSelectTargetKorvoFormParent(false, *this, this);
}

cFormBase* cUnconnectedRootForm::MakeNetworkForm()
{
    if (mKorvoUnitNameManager != nullptr && mKorvoSettingsManager != nullptr)
        return new cNetworkFormParent(mSurfaceUnitNameManager, mSurfaceSettingsManager, mKorvoUnitNameManager,
                                      mKorvoSettingsManager, tr("Korvo Network Settings"), this, true, true);
    if (mSurfaceUnitNameManager != nullptr && mSurfaceSettingsManager != nullptr)
        return new cNetworkFormParent(mSurfaceUnitNameManager, mSurfaceSettingsManager, this, true, true);
    DebugErrTrace(TRACE_HERE, "No valid network settings managers");
    return nullptr;
}

cFormBase* cUnconnectedRootForm::MakeFirmwareForm()
{
    return new cFirmwareUpdateForm(*this, true, true, nullptr);
}

cFormBase* cUnconnectedRootForm::MakeEventLogForm()
{
    mEventLogForm = new cEventLogForm(*this, nullptr);
    mEventLogForm->mHelpTag = QStringLiteral("UnconnectedEventLogs");
    return mEventLogForm;
}

void cUnconnectedRootForm::ChooseSurfacePressed()
{
    ShowChildScreen(CHILD_SURFACE_TARGET, &cUnconnectedRootForm::MakeSurfaceTarget, tr("Select Target Surface"),
                    "UnconnectedSelectTargetSurfaceForm");
}

void cUnconnectedRootForm::ChooseKorvoPressed()
{
    ShowChildScreen(CHILD_KORVO_TARGET, &cUnconnectedRootForm::MakeKorvoTarget, tr("Select Target Korvo"),
                    "UnconnectedSelectTargetKorvoForm");
}

void cUnconnectedRootForm::NetworkSettingsPressed()
{
    ShowChildScreen(CHILD_NETWORK, &cUnconnectedRootForm::MakeNetworkForm, tr("Surface Network Settings"),
                    "UnconnectedNetworkForm");
}

void cUnconnectedRootForm::FirmwareVersionsPressed()
{
    ShowChildScreen(CHILD_FIRMWARE, &cUnconnectedRootForm::MakeFirmwareForm, tr("Firmware"),
                    "UnconnectedFirmwareUpdateForm");
}

// Hidden on this screen: there is no user to change before a connection.
void cUnconnectedRootForm::ChangeUserPressed() {}

void cUnconnectedRootForm::EventLogsPressed()
{
    if (mEventLogForm != nullptr)
        mEventLogForm->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS, tr("Event Logs"));
    ShowChildScreen(CHILD_EVENT_LOGS, &cUnconnectedRootForm::MakeEventLogForm, tr("Diagnostics"),
                    "UnconnectedEventLogForm");
    if (mEventLogForm != nullptr)
        mEventLogForm->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS, tr("Event Logs"));
}

// Hidden on this screen: the hardware help key serves it.
void cUnconnectedRootForm::HelpPressed() {}

void cUnconnectedRootForm::ShutDownPressed()
{
    if (mShutDownPopupShown)
        return;
    mShutDownPopupShown = true;
    mShutDownPopup->Display(UI_LAYER_16);
}

void cUnconnectedRootForm::RestartPressed()
{
    if (mRestartPopupShown)
        return;
    mRestartPopupShown = true;
    mRestartPopup->Display(UI_LAYER_16);
}

void cUnconnectedRootForm::SetHelpTag()
{
    mHelpTag = QStringLiteral("UnconnectedRoot");
    UpdateActiveChildAndInform(nullptr);
}

void cUnconnectedRootForm::DisablePowerButtons()
{
    for (eButton button : {BUTTON_POWER_DOWN, BUTTON_RESTART, BUTTON_CHOOSE_SURFACE, BUTTON_CHOOSE_KORVO,
                           BUTTON_NETWORK_SETTINGS, BUTTON_FIRMWARE, BUTTON_CHANGE_USER})
        mButtons[button]->setEnabled(false);
}

void cUnconnectedRootForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mShutDownPopup) {
        if (result != POPUP_RESULT_POSITIVE) {
            mShutDownPopupShown = false;
            return;
        }
        DisablePowerButtons();
        ShutDownScreen(*this);
    } else if (source == mRestartPopup) {
        if (result != POPUP_RESULT_POSITIVE) {
            mRestartPopupShown = false;
            return;
        }
        DisablePowerButtons();
        RestartComputer(*this);
    }
}

#include "moc_UnconnectedRootForm.cpp"
