// The strip following the selected channel: the per-input link, the meters, the sections'
// visibility and the preamp model's meter and logo, and the Sel areas' requests.

#include "TouchScreen/Forms/West/WestProcessingForm.h"

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/West/WestProcessingFormUi.h"

#include <QWidget>

#include <cstdio>

namespace {

constexpr const char* kPreampOptionManager = "PreAmp Option Manager";
// The rack's virtual soundcheck mode in which a channel under virtual soundcheck has no preamp.
constexpr int kVirtualSoundCheckReplacesPreamp = 2;

} // namespace

void cWestProcessingForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    LinkPreampOption(GetChannel(), remove);
}

void cWestProcessingForm::LinkPreampOption(const cChannel* channel, UBYTE remove)
{
    if (channel == nullptr || channel->GetChannelType() != cChannel::CT_INPUT || mPreampOnSurface == nullptr)
        return;
    // Formatted in place: a channel change allocates nothing of its own.
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", StageBoxUnitPrefix(), kPreampOptionManager);
    const UWORD parameter = UWORD(PARAMETER_BASE + channel->GetChannelNumber());
    CreateAssignmentsUtility(path, parameter, mPreampOnSurface->GetAudioObject()->GetName(), PARAMETER_BASE, true,
                             remove, 1);
}

bool cWestProcessingForm::TakesChannel(const cChannel*) const
{
    return true;
}

void cWestProcessingForm::ChannelChanged(cChannel* previous)
{
    LinkPreampOption(previous, 1);
    cChannel* channel = GetChannel();
    FollowChannel(channel);
    ShowWidgets();
    if (channel == nullptr || channel->IsFXSend() ||
        (channel->GetChannelType() != cChannel::CT_INPUT && channel->GetChannelType() != cChannel::CT_MIX))
        return;
    if (mTrimMeterDriver != nullptr) {
        mTrimMeterDriver->SetStereo(channel->IsStereo());
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, channel->GetPostDigitalAttenMeterPoint());
    }
    if (mPreampModelMeterDriver != nullptr) {
        mPreampModelMeterDriver->SetStereo(channel->IsStereo());
        if (channel->GetChannelType() == cChannel::CT_MIX)
            mPreampModelMeterDriver->UnlinkMeters();
        else
            cGUIMeteringUtility::LinkToMeteringRepeater(mPreampModelMeterDriver,
                                                        channel->GetPostPreampModelMeterPoint());
    }
    CreateDynamicChannelAssignments(0);
}

void cWestProcessingForm::FollowChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    for (const QPointer<QObject>& followed : mFollowed)
        if (followed == channel)
            return;
    mFollowed.emplace_back(channel);
    connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
    connect(channel, &cChannel::VirtualSourceReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
    connect(channel, &cChannel::virtualInputActiveChanged, this, [this, channel] {
        if (IsFollowed(channel))
            VirtualSoundCheckActiveChanged();
    });
}

void cWestProcessingForm::FollowSocketProxy(cSocketProxy* proxy)
{
    mSocketProxy = proxy;
    if (proxy == nullptr)
        return;
    for (const QPointer<QObject>& followed : mFollowed)
        if (followed == proxy)
            return;
    mFollowed.emplace_back(proxy);
    connect(proxy, &cSocketProxy::HasPreampChanged, this, [this, proxy] {
        if (proxy == mSocketProxy)
            SocketStatusUpdated();
    });
}

void cWestProcessingForm::FollowVirtualSocket(cSocket* socket)
{
    mVirtualSocket = socket;
    if (socket == nullptr)
        return;
    for (const QPointer<QObject>& followed : mFollowed)
        if (followed == socket)
            return;
    mFollowed.emplace_back(socket);
    connect(socket, &cSocket::virtualInputActiveChanged, this, [this, socket] {
        if (socket == mVirtualSocket)
            SocketStatusUpdated();
    });
}

bool cWestProcessingForm::ComputeTrimShown() const
{
    const cChannel* channel = GetChannel();
    if (channel == nullptr)
        return false;
    if (channel->GetChannelType() == cChannel::CT_INPUT && channel->HasInputAssigned())
        return true;
    if (mSocketProxy != nullptr) {
        const cSocket* real = mSocketProxy->GetMappedSocket();
        const cSocket* own = mSocketProxy->GetOwnSocket();
        const cAudioSendPoint* send = real != nullptr ? real->GetSendPoint() : nullptr;
        if (send != nullptr && send->GetParentType() == AUDIO_POINT_PARENT_SOCKET && own != nullptr &&
            (own->CouldHavePreamp() || (own->IsIOPortSocket() && real->IsInput())))
            return true;
    }
    return channel->GetChannelType() == cChannel::CT_MIX && !channel->IsFXSend() &&
           channel->Key().mChannelStripType != CST_NONE && (!channel->IsStereo() || channel->IsLeftHand()) &&
           channel->HasInputAssigned();
}

void cWestProcessingForm::ShowWidgets()
{
    cSocketProxy* proxy = nullptr;
    cSocket* virtualSocket = nullptr;
    if (GetChannel() != nullptr && GetChannel()->HasChannelTypeGotPreamp()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
        const cAudioSendPoint* source = GetChannel()->GetInputSource();
        if (proxies != nullptr && source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
            proxy = proxies->GetProxy(source->GetParent());
        const cAudioSendPoint* virtualSource = GetChannel()->GetVirtualInputSource();
        if (virtualSource != nullptr && virtualSource->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
            virtualSocket = dynamic_cast<cSocket*>(virtualSource->GetParent());
    }
    FollowSocketProxy(proxy);
    FollowVirtualSocket(virtualSocket);

    bool gain = false;
    bool trim = false;
    bool hpf = false;
    bool lpf = false;
    if (GetChannel() != nullptr) {
        const int mode = mVirtualSoundCheckMode != nullptr ? mVirtualSoundCheckMode->GetIntegerValue() : 0;
        gain = proxy != nullptr && proxy->HasPreamp() &&
               (!GetChannel()->virtualInputActive() || mode != kVirtualSoundCheckReplacesPreamp);
        trim = ComputeTrimShown();
        hpf = GetChannel()->HasHPF();
        lpf = GetChannel()->HasLPF();
    }
    cExternalControllerManagerBase* rotary = GetExternalControllerManager();
    if (!gain && rotary != nullptr && mGainRotary != nullptr)
        rotary->DisconnectThisWidget(mGainRotary);

    mSectionShown = {gain, trim, hpf, lpf};
    const struct
    {
        QWidget* mWidgets[3];
    } sections[NUMBER_OF_SECTIONS] = {
        {{mUi->mGainRotary, mUi->mGainValue, nullptr}},
        {{mUi->mTrimRotary, mUi->mTrimValue, mUi->mTrimMeter}},
        {{mUi->mHPFGraph, mUi->mHPFValue, nullptr}},
        {{mUi->mLPFGraph, mUi->mLPFValue, nullptr}},
    };
    for (size_t i = 0; i < NUMBER_OF_SECTIONS; ++i) {
        for (QWidget* widget : sections[i].mWidgets)
            if (widget != nullptr && widget->isVisibleTo(this) != mSectionShown[i])
                widget->setVisible(mSectionShown[i]);
        if (mCopyHighlights[i] != nullptr)
            mCopyHighlights[i]->SetIgnoreVisibilityChanges(!mSectionShown[i]);
        if (mListenHighlights[i] != nullptr)
            mListenHighlights[i]->SetIgnoreVisibilityChanges(!mSectionShown[i]);
    }

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    const bool pasting = copyPasteReset != nullptr && copyPasteReset->PendingTask() == PASTE_TASK;
    for (eSection section : {SECTION_GAIN, SECTION_TRIM}) {
        cCPRHighlightWidget* copy = mCopyHighlights[size_t(section)];
        if (copy == nullptr)
            continue;
        // Reached directly: the frames of a hidden section ignore the client's requests.
        if (pasting && mSectionShown[size_t(section)]) {
            copy->SetIgnoreVisibilityChanges(false);
            copy->SetVisibleIfMatchingTarget(copyPasteReset->LastCopiedTarget());
        } else if (copy->isVisibleTo(this)) {
            copy->hide();
        }
        copy->SetIgnoreVisibilityChanges(!mSectionShown[size_t(section)]);
    }
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    if (listen != nullptr && listen->IsListenSwitchOn()) {
        for (eSection section : {SECTION_GAIN, SECTION_TRIM})
            if (cListenHighlightWidget* frame = mListenHighlights[size_t(section)])
                if (frame->isVisibleTo(this) != mSectionShown[size_t(section)])
                    frame->setVisible(mSectionShown[size_t(section)]);
    }
    PreampModelModeChanged();
}

void cWestProcessingForm::PreampModelModeChanged()
{
    const bool input = GetChannel() != nullptr && GetChannel()->GetChannelType() == cChannel::CT_INPUT;
    const ePreampModelMode type = mModelType != nullptr ? mModelType->preampModelType() : PREAMP_MODEL_MODE_NONE;
    const bool model = input && (type == PREAMP_MODEL_MODE_DUAL_STAGE || type == PREAMP_MODEL_MODE_SINGLE_STAGE);
    QWidget* logo = mUi->mPreampModelLogo;
    logo->setVisible(model);
    if (mDualStageLogo != nullptr)
        mDualStageLogo->setVisible(model && type == PREAMP_MODEL_MODE_DUAL_STAGE);
    if (mSingleStageLogo != nullptr)
        mSingleStageLogo->setVisible(model && type == PREAMP_MODEL_MODE_SINGLE_STAGE);
    mUi->mPreampModelMeter->setVisible(model);
    // The trim meter takes the model meter's place beside it while there is none.
    const QRect trim = model ? QRect(75, 11, 11, 93) : QRect(84, 21, input ? 11 : 12, 93);
    const QRect scaled = cQRVScreenScaling::GetScaledGeometry(trim);
    if (mUi->mTrimMeter->geometry() != scaled)
        mUi->mTrimMeter->setGeometry(scaled);
}

void cWestProcessingForm::RequestProcessingTab(int state, int filter)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType());
    if (window == nullptr)
        return;
    window->ChangeProccessingTab(eProcessingState(state));
    if (filter >= 0)
        window->TryToTFTConnectFilter(filter != 0);
}

void cWestProcessingForm::GainSelPressed(QPoint) {}

void cWestProcessingForm::GainSelReleased(QPoint)
{
    RequestProcessingTab(PROCESSING_STATE_PREAMP, -1);
}

void cWestProcessingForm::TrimSelPressed(QPoint) {}

void cWestProcessingForm::TrimSelReleased(QPoint)
{
    RequestProcessingTab(PROCESSING_STATE_PREAMP, -1);
}

void cWestProcessingForm::HPFSelPressed(QPoint) {}

void cWestProcessingForm::HPFSelReleased(QPoint)
{
    RequestProcessingTab(PROCESSING_STATE_FILTERS, 0);
}

void cWestProcessingForm::LPFSelPressed(QPoint) {}

void cWestProcessingForm::LPFSelReleased(QPoint)
{
    RequestProcessingTab(PROCESSING_STATE_FILTERS, 1);
}

void cWestProcessingForm::ReceivePointUpdated(cChannel* channel)
{
    if (IsFollowed(channel))
        ShowWidgets();
}

void cWestProcessingForm::SocketStatusUpdated()
{
    ShowWidgets();
}

void cWestProcessingForm::VirtualSoundCheckActiveChanged()
{
    ShowWidgets();
}

void cWestProcessingForm::PreampOnSurfaceChanged(UBYTE state)
{
    // While the rack's option says the surface holds the preamp, the strip cannot change it.
    const bool locked = state != 0;
    mUi->mGainValue->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
    if (mGainRotary != nullptr)
        mGainRotary->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
}
