#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QMouseEvent>

#include <iterator>

using namespace ChannelToolbarLabels;

namespace {

// The permission that guards names and colours of each strip type; -1 for none.
constexpr int kUnguarded = -1;
constexpr int kStripPermissions[] = {
    kUnguarded, // none
    9,          // input
    9,          // mono group
    9,          // stereo group
    16,         // mono aux
    16,         // stereo aux
    25,         // mono FX send
    25,         // stereo FX send
    16,         // main
    kUnguarded, // unused
    16,         // mono matrix
    16,         // stereo matrix
    25,         // FX return
    23,         // DCA
    0,          // mono wedge
    0,          // stereo IEM
    37,         // MIDI strip
};


} // namespace

cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(cFormBase* form)
    : cSquishableWidget(false, false, false, form)
    , mOwningForm(form)
{
    CreateUI();
}

// An open popup goes off the layer before the toolbar and its children go.
cChannelIndicationToolbarWidget::~cChannelIndicationToolbarWidget()
{
    if (mNameAndColourPopup != nullptr)
        mNameAndColourPopup->Close();
}

bool cChannelIndicationToolbarWidget::PermissionFor(eChannelStripType type, eUserPermissions* permission)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= int(std::size(kStripPermissions)) || kStripPermissions[index] == kUnguarded)
        return false;
    *permission = static_cast<eUserPermissions>(kStripPermissions[index]);
    return true;
}

void cChannelIndicationToolbarWidget::CreateUI()
{
    setFixedSize(Truncated(kWidth), Truncated(kHeight));
    mPanel = MakePanel(this, "NORTH_WEST_MAIN");
    mNameUnderlay = MakeUnderlay(mPanel, Truncated(kUnderlayRadius));
    mTypeUnderlay = MakeUnderlay(mPanel, Truncated(kUnderlayRadius));
    mNameLabel = MakeLabel(mPanel, 0, 0, kWidth, 27, NameFont());
    mNameLabel->setObjectName(QStringLiteral("North West Channel Name Label"));
    mTypeLabel = MakeLabel(mPanel, 0, 25, kWidth, 26, TypeFont());
    mTypeLabel->setObjectName(QStringLiteral("North West Channel Type Label"));

    mNameAndColourPopup = new cNameAndColourPopup(mOwningForm, false);
    mNameAndColourPopup->setObjectName(QStringLiteral("NW Name and Colour"));
    mNameAndColourPopup->SetFormBase(mOwningForm);

    mPermissionBlock = new cPermissionBlockingWidget(this, mOwningForm, static_cast<eUserPermissions>(9), true);
    mPermissionBlock->SetEnabled(true);
    mPermissionBlock->SetWillCreatePopup(false);

    mPanel->show();
    ConnectSignalSlots();
}

void cChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelIndicationToolbarWidget::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
    if (mOwningForm != nullptr)
        connect(mPermissionBlock, &cBlockingWidget::PermissionBlocked, mOwningForm, &cFormBase::PermissionBlocked);
}

void cChannelIndicationToolbarWidget::ChangeChannel(cChannel* Channel)
{
    DisconnectChannelSignalSlots();
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ChangePermissionsBlockChannel(Channel);
    ChangeNameAndColourPopupChannel(Channel);
    if (mPermissionBlock->IsBlocking())
        mNameAndColourPopup->Close();
    ConnectChannelSignalSlots();
}

void cChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    if (channel == nullptr) {
        mNameLabel->SetText(QString());
        mTypeLabel->SetText(QString());
        mPanel->SetBackground(EmptyColour());
        mNameUnderlay->hide();
        mTypeUnderlay->hide();
        show();
        mNameAndColourPopup->Close();
        return;
    }
    mNameLabel->SetText(channel->GetName());
    mTypeLabel->SetText(TypeText(*channel, channel->GetChannelNumberString()));
    SetTextUnderlayGeometry();
    mPanel->SetBackground(channel->GetQColour());
    show();
}

void cChannelIndicationToolbarWidget::ChangePermissionsBlockChannel(cChannel* channel)
{
    eUserPermissions permission;
    if (channel != nullptr && PermissionFor(channel->GetChannelStripKey().mChannelStripType, &permission)) {
        mPermissionBlock->SetPermission(permission);
        mPermissionBlock->SetEnabled(true);
    } else {
        mPermissionBlock->SetEnabled(false);
    }
}

void cChannelIndicationToolbarWidget::ChangeNameAndColourPopupChannel(cChannel* channel)
{
    mNameAndColourPopup->ChangeChannel(channel);
}

void cChannelIndicationToolbarWidget::ConnectChannelSignalSlots()
{
    if (mChannel == nullptr)
        return;
    connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelIndicationToolbarWidget::ChannelNameChanged);
    connect(mChannel, &cChannel::ChannelColourChanged, this, &cChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(mChannel, &cChannel::ChannelNumberStringChanged, this,
            &cChannelIndicationToolbarWidget::ChannelNumberStringChanged);
}

void cChannelIndicationToolbarWidget::DisconnectChannelSignalSlots()
{
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
}

void cChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    // Centred from the scaled lengths themselves, truncated once: at a fractional scale the
    // truncated toolbar and margin would put the box a pixel off.
    const double s = Scale();
    const auto centred = [s](int width) { return static_cast<int>((kWidth * s - 2 * s - width) * 0.5); };
    const int nameWidth = UnderlayWidth(*mNameLabel);
    const int typeWidth = UnderlayWidth(*mTypeLabel);
    mNameUnderlay->setGeometry(centred(nameWidth), Truncated(4), nameWidth, Truncated(20));
    mTypeUnderlay->setGeometry(centred(typeWidth), Truncated(27), typeWidth, Truncated(22));
    mNameUnderlay->show();
    mTypeUnderlay->show();
}

void cChannelIndicationToolbarWidget::ChannelNameChanged(QString NewName, cChannel* Channel)
{
    mNameLabel->SetText(NewName);
    SetTextUnderlayGeometry();
    mNameAndColourPopup->ChannelNameChanged(NewName, Channel);
}

void cChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                           cChannel* Channel)
{
    mPanel->SetBackground(Colour);
    mNameAndColourPopup->ChannelColourChanged(LCDColour, Colour, Channel);
}

void cChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mTypeLabel->SetText(mChannel != nullptr ? TypeText(*mChannel, NumberString) : QString());
    SetTextUnderlayGeometry();
}

// Taking the press makes the toolbar the receiver of its release.
void cChannelIndicationToolbarWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void cChannelIndicationToolbarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    ShowNameAndColourPopup();
    event->accept();
}

void cChannelIndicationToolbarWidget::ShowNameAndColourPopup()
{
    if (mChannel == nullptr)
        return;
    mNameAndColourPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mNameAndColourPopup->Display();
}

cChannel* cChannelIndicationToolbarWidget::GetChannel() const
{
    return mChannel;
}

#include "moc_ChannelIndicationToolbarWidget.cpp"
