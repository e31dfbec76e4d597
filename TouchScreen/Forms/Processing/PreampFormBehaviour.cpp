// What the Preamp tab shows for the socket that feeds the channel, the questions it asks while an
// input's preamp is not on the surface, and the preamp model and stereo image panels.
#include "TouchScreen/Forms/Processing/PreampForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/WidthValueWidget.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"
#include "TouchScreen/Forms/Processing/InputSourceSelection.h"
#include "TouchScreen/Forms/Processing/PreampFormLayout.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include <QCoreApplication>
#include <QEvent>

using namespace PreampFormLayout;

namespace {

// How far the kind lists move up while the virtual soundcheck switch shows below them.
constexpr int kListRise = 20;

cSocketProxy* ProxyOf(const cAudioSendPoint* source)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    if (proxies == nullptr || source == nullptr)
        return nullptr;
    if (cSocketProxy* proxy = proxies->GetProxy(source->GetParent()))
        return proxy;
    return proxies->GetProxyForSocket(dynamic_cast<const cSocket*>(source->GetParent()));
}

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin;
}

} // namespace

void cPreampForm::UpdateToReceivePoint()
{
    CreateDynamicSocketAssignments(1);
    if (mSocket != nullptr)
        disconnect(mSocket, nullptr, this, nullptr);
    mSocket = GetSocketForChannel(GetChannel());
    if (mSocket != nullptr) {
        connect(mSocket, &cSocketProxy::ExistsChanged, this, &cPreampForm::UpdatePreampPanel);
        connect(mSocket, &cSocketProxy::HasPreampChanged, this, &cPreampForm::UpdatePreampPanel);
        connect(mSocket, &cSocketProxy::HasSRCBypassChanged, this, &cPreampForm::UpdatePreampPanel);
    }
    if (mVirtualSocket != nullptr)
        disconnect(mVirtualSocket, &cSocketProxy::virtualInputActiveChanged, this,
                   &cPreampForm::VirtualSoundCheckModeChanged);
    mVirtualSocket = GetChannel() != nullptr && !GetChannel()->IsFXSend() ? ProxyOf(GetChannel()->GetVirtualInputSource()) : nullptr;
    if (mVirtualSocket != nullptr)
        connect(mVirtualSocket, &cSocketProxy::virtualInputActiveChanged, this,
                &cPreampForm::VirtualSoundCheckModeChanged);
    cAudioSendPoint* source = GetChannel() != nullptr && !GetChannel()->IsFXSend() ? GetChannel()->GetInputSource() : nullptr;
    mReceiver->SetChannelSource(source);
    if (mAssociatePopup != nullptr)
        mAssociatePopup->SetChannelSource(source);
    VirtualSoundCheckModeChanged();
    CreateDynamicSocketAssignments(0);
}

void cPreampForm::CreateDynamicSocketAssignments(UBYTE remove)
{
    if (remove != 0) {
        // The links made last, whatever the socket is now.
        if (mSceneSafeParameter != 0 && mSceneSafeDriver != nullptr)
            mSceneSafeDriver->Link(mSceneSafePath.c_str(), mSceneSafeParameter, 1, 1);
        if (mPartnerSafeParameter != 0 && mSceneSafeDriver != nullptr && mSceneSafeDriver->GetAudioObject() != nullptr)
            CreateAssignmentsUtility(mSceneSafeDriver->GetAudioObject()->GetName(), PARAMETER_BASE,
                                     mSceneSafePath.c_str(), mPartnerSafeParameter, false, 1, 0);
        mSceneSafeParameter = 0;
        mPartnerSafeParameter = 0;
        return;
    }
    const cSocket* own = mSocket != nullptr ? mSocket->GetOwnSocket() : nullptr;
    if (own == nullptr || mSceneSafeDriver == nullptr || (!own->CouldHavePreamp() && !own->IsQSnakeSocket()))
        return;
    const UWORD safe = own->GetSceneSafeParam();
    if (safe == 0) {
        DebugErrTrace(TRACE_HERE, "Socket Should Have Scene Safe");
        return;
    }
    const bool monoAES = GetChannel() != nullptr && !GetChannel()->IsStereo() && own->GetSocketType() == cSocket::SOCKET_AES;
    const cSocket* mapped = mSocket->GetMappedSocket();
    const cSocket::eSocketLocation location = mSocket->GetProxyKey().mLocation;
    const char* manager = nullptr;
    bool surface = false;
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_Q_SNAKE:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        manager = "Surface Scene Safe Manager";
        surface = true;
        break;
    case cSocket::LOC_KORVO_LOCAL:
    case cSocket::LOC_KORVO_Q_SNAKE_12:
    case cSocket::LOC_KORVO_Q_SNAKE_34:
    case cSocket::LOC_KORVO_IO_PORT_A:
    case cSocket::LOC_KORVO_IO_PORT_B:
    case cSocket::LOC_KORVO_IO_PORT_C:
        manager = "Scene safe manager";
        break;
    default: DebugErrTrace(TRACE_HERE, "Unhandled Socket"); return;
    }
    UWORD partner = PartnerSceneSafe(location, monoAES, safe,
                                     mapped != nullptr && mapped->Exists() ? int(mapped->GetNumber()) : -1);
    // A stereo channel drives its right leg's socket too.
    cSocketProxy* right = GetChannel() != nullptr ? GetSocketForChannel(GetChannel()->GetPairedChannel()) : nullptr;
    const cSocket* rightSocket = right != nullptr && right != mSocket ? right->GetOwnSocket() : nullptr;
    if (rightSocket != nullptr && (rightSocket->CouldHavePreamp() || rightSocket->IsQSnakeSocket()))
        partner = rightSocket->GetSceneSafeParam();
    mSceneSafePath = surface ? SurfaceObjectPath(manager) : RackObjectPath(manager);
    mSceneSafeParameter = safe;
    mSceneSafeDriver->Link(mSceneSafePath.c_str(), safe, 0, 1);
    if (partner != 0 && mSceneSafeDriver->GetAudioObject() != nullptr) {
        mPartnerSafeParameter = partner;
        CreateAssignmentsUtility(mSceneSafeDriver->GetAudioObject()->GetName(), PARAMETER_BASE, mSceneSafePath.c_str(),
                                 partner, false, 0, 0);
    }
}

UWORD cPreampForm::PartnerSceneSafe(int location, bool monoAES, UWORD safe, int mappedNumber)
{
    switch (location) {
    case cSocket::LOC_SURFACE_Q_SNAKE:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
    case cSocket::LOC_KORVO_Q_SNAKE_12:
    case cSocket::LOC_KORVO_Q_SNAKE_34:
    case cSocket::LOC_KORVO_IO_PORT_A:
    case cSocket::LOC_KORVO_IO_PORT_B:
    case cSocket::LOC_KORVO_IO_PORT_C: break;
    default: return 0;
    }
    if (!monoAES || safe == 0)
        return 0;
    // A mono channel on one half of an AES pair drives the other half's safe too: an odd socket
    // pairs with the even one below it.
    return mappedNumber >= 0 && (mappedNumber % 2) != 0 ? UWORD(safe - 1) : UWORD(safe + 1);
}

cSocketProxy* cPreampForm::GetSocketForChannel(cChannel* channel) const
{
    if (channel == nullptr)
        return nullptr;
    if (channel->IsFXSend()) {
        DebugErrTrace(TRACE_HERE, "cPreampForm:GetSocketForChannel incorectly asking an FX for GetInputSource");
        return nullptr;
    }
    // The channel keeps the proxy of the socket that feeds it.
    if (auto* proxy = qobject_cast<cSocketProxy*>(channel->GetPreampSocket()))
        return proxy;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    const cAudioSendPoint* source = channel->GetInputSource();
    if (proxies == nullptr || source == nullptr)
        return nullptr;
    // Null when the source is no socket (an FX output, a bus, the generator).
    return ProxyOf(source);
}

void cPreampForm::VirtualSoundCheckModeChanged()
{
    const bool on =
        mVirtualSoundCheckMode != nullptr && mVirtualSoundCheckMode->GetIntegerValue() == kVirtualSoundCheckOn;
    const bool show = on && GetChannel() != nullptr && GetChannel()->IsInput() && mVirtualSocket != nullptr &&
                      cSocketContext::Installed()->IsVirtualSoundCheckInRange(mVirtualSocket->SocketIndex());
    for (bool stereo : {false, true})
        if (cListSelectionWidget* list = mSource->GetSourceList(stereo))
            list->move(list->x(), show ? mListTop - cQRVScreenScaling::Scaled(kListRise) : mListTop);
    mUi->mVirtualSoundCheck->setVisible(show);
    UpdatePreampPanel();
}

void cPreampForm::UpdatePreampPanel()
{
    const bool input = GetChannel() != nullptr && GetChannel()->IsInput();
    const cSocket* own = mSocket != nullptr ? mSocket->GetOwnSocket() : nullptr;
    const bool virtualOn =
        mVirtualSoundCheckMode != nullptr && mVirtualSoundCheckMode->GetIntegerValue() == kVirtualSoundCheckOn;
    if (mSocket != nullptr && mSocket->HasPreamp() &&
        (!virtualOn || GetChannel() == nullptr || !GetChannel()->virtualInputActive())) {
        mBlock = BLOCK_PREAMP;
        ShowAESIn(false);
        ShowPreamp(true);
        ShowPreampOptions(input);
    } else if (own != nullptr && own->Exists() && own->GetSocketType() == cSocket::SOCKET_AES && own->IsInput()) {
        mBlock = BLOCK_AES;
        // The later call titles the panel.
        ShowPreamp(false);
        ShowAESIn(true);
        ShowPreampOptions(false);
    } else {
        mBlock = BLOCK_NONE;
        ShowAESIn(false);
        ShowPreamp(false);
        ShowPreampOptions(false);
    }
    ShowRFInfo();
}

void cPreampForm::ShowRFInfo()
{
    CloseAssociatePopup();
    mUi->mRFSpot->hide();
    mUi->mRFPressCatcher->hide();
    // The receiver panel shows only while a receiver channel feeds the source.
    const bool associated = mReceiver->IsAssociated();
    if (associated) {
        sUi::SetTitled(mUi->mRFInfoPanel, tr("RF Info"));
    } else {
        sUi::SetTitled(mUi->mRFInfoPanel, QString());
        const cUIExternalDeviceManager* devices = ExternalDeviceManager();
        const bool offer = GetChannel() != nullptr && !GetChannel()->IsFXSend() &&
                           IsExternalDeviceAssociable(GetChannel()->GetInputSource()) && devices != nullptr &&
                           devices->GetDevicesRegistered();
        mUi->mRFSpot->setVisible(offer);
        mUi->mRFPressCatcher->setVisible(offer);
    }
    mReceiver->setVisible(associated);
}

void cPreampForm::ShowExternalDevicePreampPanel()
{
    ShowRFInfo();
}

bool cPreampForm::IsExternalDeviceAssociable(const cAudioSendPoint* source)
{
    const cSocketProxy* proxy = ProxyOf(source);
    if (proxy == nullptr)
        return false;
    // Receivers feed the units' own, expander, I/O port and network sockets; never headphones,
    // the network's other card, USB or the virtual soundcheck sockets.
    switch (proxy->GetProxyKey().mLocation) {
    case cSocket::LOC_SURFACE_HEADPHONES:
    case cSocket::LOC_KORVO_AUVO:
    case cSocket::LOC_SURFACE_USB:
    case cSocket::LOC_VIRTUAL_SOUND_CHECK: return false;
    default: return proxy->GetProxyKey().mLocation <= cSocket::LOC_KORVO_VLX_MAIN;
    }
}

void cPreampForm::DisplayExternalDeviceAssociatePopup()
{
    if (mAssociatePopup == nullptr) {
        mAssociatePopup = new cExternalDeviceAssociatePreampPopupForm(this, this);
        connect(mAssociatePopup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed, this,
                &cPreampForm::ExternalDeviceAssociatePreampPopupFormClosed);
    }
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
        dialog->PushOverrideHelpTag(QLatin1String(cExternalDeviceAssociatePreampPopupForm::kHelpTag));
    mAssociatePopup->Display();
    mAssociatePopup->SetChannelSource(GetChannel() != nullptr && !GetChannel()->IsFXSend() ? GetChannel()->GetInputSource()
                                                                                   : nullptr);
}

void cPreampForm::ExternalDeviceAssociatePreampPopupFormClosed()
{
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
        dialog->PopOverrideHelpTag();
}

void cPreampForm::CloseAssociatePopup()
{
    // Only a popup that is up: each close pops the help tag its opening pushed.
    if (mAssociatePopup != nullptr && mAssociatePopup->IsDisplaying())
        mAssociatePopup->CloseButtonPressed();
}

void cPreampForm::ExternalDeviceAudioSourceChanged(int, int)
{
    mReceiver->SetChannelSource(GetChannel() != nullptr && !GetChannel()->IsFXSend() ? GetChannel()->GetInputSource() : nullptr);
    ShowRFInfo();
}

void cPreampForm::ShowPreamp(bool show)
{
    if (!show)
        ReleaseFromRotary(mUi->mGain);
    sUi::SetTitled(mUi->mPreampPanel, show ? tr("Socket Preamp") : QString());
    for (QWidget* control : {static_cast<QWidget*>(mUi->mGainTracking), static_cast<QWidget*>(mUi->mPhantomPower),
                             static_cast<QWidget*>(mUi->mGain), static_cast<QWidget*>(mUi->mPad),
                             static_cast<QWidget*>(mUi->mSceneSafe)})
        sUi::ShowLabelled(control, show);
    UpdateHighlight(1, show);
    mPreampBlock->SetEnabled(show);
}

void cPreampForm::ShowAESIn(bool show)
{
    sUi::SetTitled(mUi->mPreampPanel, show ? tr("Socket Preamp") : QString());
    sUi::ShowLabelled(mUi->mSRCBypass, show);
    const cSocket* own = mSocket != nullptr ? mSocket->GetOwnSocket() : nullptr;
    const bool safe = own != nullptr && (own->CouldHavePreamp() || mSocket->IsQSnakeSocket());
    if (show)
        sUi::ShowLabelled(mUi->mSceneSafe, safe);
    else if (mBlock != BLOCK_PREAMP)
        sUi::ShowLabelled(mUi->mSceneSafe, false);
    mPreampBlock->SetEnabled(show);
}

void cPreampForm::ShowPreampOptions(bool show)
{
    sUi::SetTitled(mUi->mOptionPanel, show ? tr("Preamp Option") : QString());
    mUi->mPreampOnSurface->setVisible(show);
}

void cPreampForm::ShowStereoImage(bool show)
{
    sUi::SetTitled(mUi->mStereoImagePanel,
                   show ? QCoreApplication::translate("cUICommonTr", "Stereo Image", "Processing control") : QString());
    mUi->mStereoModeLabel->setVisible(show);
    const int mode = mUi->mStereoMode->CurrentIndex();
    const bool width = show && (mode < kFirstNarrowMode || mode > kLastNarrowMode);
    if (!width)
        ReleaseFromRotary(mUi->mStereoWidth);
    sUi::ShowLabelled(mUi->mStereoWidth, width);
    mStereoBlock->SetEnabled(show);
}

void cPreampForm::StereoImageModeChanged(int mode)
{
    const bool narrow = mode >= kFirstNarrowMode && mode <= kLastNarrowMode;
    if (narrow) {
        ReleaseFromRotary(mUi->mStereoWidth);
        sUi::ShowLabelled(mUi->mStereoWidth, false);
    } else if (GetChannel() != nullptr && GetChannel()->IsStereo() && GetChannel()->IsInput()) {
        sUi::ShowLabelled(mUi->mStereoWidth, true);
    }
}

void cPreampForm::PreampOptionChanged(UBYTE value)
{
    // The option means nothing for a channel that is not an input.
    SetProtection(value != 0 && GetChannel() != nullptr && GetChannel()->IsInput());
}

void cPreampForm::SetProtection(bool on)
{
    mProtected = on;
    for (QWidget* control : {static_cast<QWidget*>(mUi->mPhantomPower), static_cast<QWidget*>(mUi->mPad),
                             static_cast<QWidget*>(mUi->mGain)}) {
        if (on)
            control->installEventFilter(this);
        else
            control->removeEventFilter(this);
    }
    // Each change is asked instead of held for.
    mUi->mPhantomPower->SetPressAndHoldMode(!on);
    if (on)
        ReleaseFromRotary(mUi->mGain);
}

bool cPreampForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool guarded = watched == mUi->mPhantomPower || watched == mUi->mPad || watched == mUi->mGain;
    if (!guarded || !mProtected)
        return cFormBase::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool press = IsPress(type);
    const bool release = type == QEvent::MouseButtonRelease && watched == mUi->mGain;
    if (!press && !release)
        return cFormBase::eventFilter(watched, event);
    if (mPassNextEvent) {
        mPassNextEvent = false;
        return false;
    }
    if (release)
        return GainValueRelease();
    mPendingWidget = nullptr;
    if (watched == mUi->mPhantomPower)
        return PhantomPowerSwitchPress();
    if (watched == mUi->mPad)
        return PadSwitchPress();
    return GainValuePress();
}

bool cPreampForm::PhantomPowerSwitchPress()
{
    mPendingWidget = mUi->mPhantomPower;
    const QString change = mUi->mPhantomPower->GetIsOn() ? tr("off", "%1:'on'/'off'") : tr("on", "%1:'on'/'off'");
    DisplayBlockedPopup(tr("48V"), tr("Turn 48V %1?", "%1:'on'/'off'").arg(change));
    return true;
}

bool cPreampForm::PadSwitchPress()
{
    mPendingWidget = mUi->mPad;
    const QString change = mUi->mPad->GetIsOn() ? tr("off", "%1:'on'/'off'") : tr("on", "%1:'on'/'off'");
    DisplayBlockedPopup(tr("Pad"), tr("Turn Pad %1?", "%1:'on'/'off'").arg(change));
    return true;
}

bool cPreampForm::GainValuePress()
{
    if (mGainEditConfirmed)
        return false;
    mPendingWidget = mUi->mGain;
    if (mUi->mGain->IsControlConnected())
        return false;
    DisplayBlockedPopup(tr("Gain"), tr("Modify Preamp Gain?"));
    return true;
}

bool cPreampForm::GainValueRelease()
{
    if (mGainEditConfirmed) {
        mGainEditConfirmed = false;
        return false;
    }
    return true;
}

void cPreampForm::DisplayBlockedPopup(const QString& name, const QString& text)
{
    // One question at a time: a new press replaces the one still open.
    if (mBlockedPopup != nullptr)
        delete mBlockedPopup;
    mBlockedPopup = new cPopupMessage(this, tr("Warning: Preamp %1").arg(name),
                                      tr("Preamp on Surface is disabled.\n%1").arg(text), POPUP_BUTTONS_YES_NO,
                                      POPUP_ICON_QUESTION, true, true, this);
    mBlockedPopup->setObjectName(QStringLiteral("PreampBlockedPopup"));
    connect(mBlockedPopup, &QObject::destroyed, this, &cPreampForm::BlockedPopupDestroyed);
    mBlockedPopup->Display(UI_LAYER_13);
}

void cPreampForm::BlockedPopupDestroyed()
{
    mBlockedPopup = nullptr;
}

void cPreampForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mBlockedPopup)
        return;
    QWidget* pending = mPendingWidget;
    mPendingWidget = nullptr;
    // Answered: the next press asks anew, whenever the popup itself goes.
    mBlockedPopup = nullptr;
    if (result == POPUP_RESULT_POSITIVE) {
        mPassNextEvent = true;
        if (pending == mUi->mGain) {
            mGainEditConfirmed = true;
        } else if (pending == mUi->mPhantomPower || pending == mUi->mPad) {
            auto* button = static_cast<cSwitchWidget*>(pending);
            button->SetState(button->GetIsOn() ? 0 : 1);
            // The switch changed without a press: the next real press is asked again.
            mPassNextEvent = false;
        }
    }
    source->deleteLater();
}

void cPreampForm::PreampModelModeChanged()
{
    const ePreampModelMode type = mModelType != nullptr ? mModelType->preampModelType() : PREAMP_MODEL_MODE_NONE;
    const bool input = GetChannel() != nullptr && GetChannel()->IsInput();
    const bool dual = input && type == PREAMP_MODEL_MODE_DUAL_STAGE;
    const bool single = input && type == PREAMP_MODEL_MODE_SINGLE_STAGE;
    if (!dual)
        for (cRotaryWidget* rotary : mDualStageRotaries)
            ReleaseFromRotary(rotary);
    if (!single)
        for (cRotaryWidget* rotary : mSingleStageRotaries)
            ReleaseFromRotary(rotary);
    mUi->mDualStage->setVisible(dual);
    mUi->mSingleStage->setVisible(single);
    mUi->mModelPanel->setVisible(!dual && !single);
    mModelView = dual ? MODEL_DUAL_STAGE : single ? MODEL_SINGLE_STAGE : MODEL_EMPTY;
    if (dual || single)
        (dual ? mUi->mDualStage : mUi->mSingleStage)->raise();
}

void cPreampForm::PreampModelInStateChanged(UBYTE state)
{
    mUi->mModelInLED->SetLED(UBYTE(state != 0 ? 1 : 0));
    mUi->mTSVInLED->SetLED(UBYTE(state != 0 ? 1 : 0));
}

void cPreampForm::PreampModelTSVTypeChanged()
{
    const UWORD value = mTSVTypeValue != nullptr ? mTSVTypeValue->GetCurrentValue() : kTSVTypeLowest;
    const auto step = UWORD(SWORD(value - kTSVTypeLowest) / 16);
    if (step > 5)
        return;
    const eModelLabel label = step == 0   ? LABEL_COMPRESSION
                              : step == 1 ? LABEL_THICK
                              : step == 5 ? LABEL_DRIVE
                                          : LABEL_BIAS;
    if (label == mModelLabel)
        return;
    mModelLabel = label;
    cPreampModelImages* images = cPreampModelImages::Instance();
    if (images == nullptr || mUi->mTSVLabel == nullptr)
        return;
    mUi->mTSVLabel->SetImage(label == LABEL_COMPRESSION ? images->GetTSVCompressionLabel()
                             : label == LABEL_THICK     ? images->GetTSVThickLabel()
                             : label == LABEL_BIAS      ? images->GetTSVBiasLabel()
                                                        : images->GetTSVDriveLabel(),
                             cImageWidget::SCALE_MODE_STRETCH);
}

void cPreampForm::ReleaseFromRotary(QWidget* widget) const
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr && widget != nullptr && manager->ConnectedWidget() == widget)
        manager->DisconnectCurrentWidget();
}
