#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QByteArray>

using namespace ChannelToolbarLabels;

namespace {

constexpr int kWidth = kToolbarWidth;
constexpr int kHeight = kToolbarHeight;
constexpr int kLabelColumn = 2;

// Where the boxes behind "Main" and the name stand before anything is laid out.
int MainUnderlayWidth()
{
    return Truncated(kWidth * 0.66);
}

int MainUnderlayX()
{
    const double s = Scale();
    return static_cast<int>(kLabelColumn * s + (kWidth * s - kLabelColumn * s - MainUnderlayWidth()) * 0.5);
}

} // namespace

cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(QWidget* parent)
    : QWidget(parent)
{
    {
        cMessagesPollLocker locker;
        mSpillDriver = std::make_unique<cQtSignalSlotSwitchDriver>("North East Spill Active", 50, true);
        const QByteArray bankSwitcher = QByteArray(SurfaceUnitPrefix()) + "Bank Switcher Manager";
        mSpillDriver->Link(bankSwitcher.constData(), kSpillModeActive, 0, 1, true);
    }
    connect(mSpillDriver.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMixChannelIndicationToolbarWidget::SpillActiveChannged);
    CreateUI();
}

// The driver is a net object: it leaves the network under the messages lock.
cMixChannelIndicationToolbarWidget::~cMixChannelIndicationToolbarWidget()
{
    cMessagesPollLocker locker;
    mSpillDriver.reset();
}

void cMixChannelIndicationToolbarWidget::CreateUI()
{
    setFixedSize(Truncated(kWidth), Truncated(kHeight));
    mPanel = MakePanel(this, "NORTH_EAST_MAIN");

    const int radius = Truncated(kUnderlayRadius);
    mSpillFrame = MakeUnderlay(mPanel, radius);
    mSpillFrame->SetColour(QColor(255, 0, 0, 255));
    mSpillFrame->setGeometry(Rounded(8), Rounded(1), Rounded(98), Rounded(51));
    mSpillInner = MakeUnderlay(mPanel, static_cast<int>(0.8 * radius));
    mSpillInner->SetColour(Qt::transparent);
    mSpillInner->setGeometry(Rounded(10.5), Rounded(3.5), Rounded(93), Rounded(46));
    mSpillInner->show();

    mMainUnderlay = MakeUnderlay(mPanel, radius);
    mMainUnderlay->setGeometry(MainUnderlayX(), Truncated(15), MainUnderlayWidth(), Truncated(24));
    mNameUnderlay = MakeUnderlay(mPanel, radius);
    mNameUnderlay->setGeometry(MainUnderlayX(), Truncated(4), MainUnderlayWidth(), Truncated(20));
    mTypeUnderlay = MakeUnderlay(mPanel, radius);

    mMainLabel = MakeLabel(mPanel, kLabelColumn, 0, kWidth, kHeight - 2, MainFont());
    mMainLabel->SetText(QStringLiteral("Main"));
    mNameLabel = MakeLabel(mPanel, kLabelColumn, 4, kWidth - 2, 20, NameFont());
    mNameLabel->SetText(QStringLiteral("Mix"));
    mTypeLabel = MakeLabel(mPanel, kLabelColumn, 25, kWidth - 2, 26, TypeFont());

    mPanel->show();
    ConnectSignalSlots();
}

void cMixChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
    ChangeMixChannel(holder->GetCurrentMixChannel());
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this,
            &cMixChannelIndicationToolbarWidget::ChangeSpillChannel);
    ChangeSpillChannel(holder->GetCurrentSpillChannel());
}

void cMixChannelIndicationToolbarWidget::ChangeMixChannel(cChannel* Channel)
{
    DisconnectChannelSignalSlots();
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ConnectChannelSignalSlots();
}

void cMixChannelIndicationToolbarWidget::SetColour(QColor colour)
{
    mPanel->SetBackground(colour);
    mSpillInner->SetColour(colour);
}

void cMixChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* channel)
{
    if (channel == nullptr) {
        for (QWidget* widget : {static_cast<QWidget*>(mMainLabel), static_cast<QWidget*>(mNameLabel),
                                static_cast<QWidget*>(mTypeLabel), static_cast<QWidget*>(mMainUnderlay),
                                static_cast<QWidget*>(mNameUnderlay), static_cast<QWidget*>(mTypeUnderlay)})
            widget->hide();
        SetColour(EmptyColour());
        show();
        return;
    }
    const bool main = channel->GetChannelStripKey().mChannelStripType == CST_MAIN;
    mMainLabel->setVisible(main);
    mMainUnderlay->setVisible(main);
    mNameLabel->setVisible(!main);
    mTypeLabel->setVisible(!main);
    if (!main) {
        mTypeLabel->SetText(TypeText(*channel, channel->GetChannelNumberString()));
        mNameLabel->SetText(channel->GetName());
        SetTextUnderlayGeometry();
    } else {
        mNameUnderlay->hide();
        mTypeUnderlay->hide();
    }
    SetColour(channel->GetQColour());
    show();
}

void cMixChannelIndicationToolbarWidget::ConnectChannelSignalSlots()
{
    if (mChannel == nullptr)
        return;
    connect(mChannel, &cChannel::ChannelColourChanged, this, &cMixChannelIndicationToolbarWidget::ChannelColourChanged);
    connect(mChannel, &cChannel::ChannelNumberStringChanged, this,
            &cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged);
    connect(mChannel, &cChannel::ChannelNameChanged, this, &cMixChannelIndicationToolbarWidget::ChannelNameChanged);
}

void cMixChannelIndicationToolbarWidget::DisconnectChannelSignalSlots()
{
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
}

// Both boxes are centred on the labels' column, which starts two pixels in.
void cMixChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    const double s = Scale();
    const int nameWidth = UnderlayWidth(*mNameLabel);
    const int typeWidth = UnderlayWidth(*mTypeLabel);
    const auto centred = [s](int width) {
        return static_cast<int>(kLabelColumn * s + (kWidth * s - kLabelColumn * s - width) * 0.5);
    };
    mNameUnderlay->setGeometry(centred(nameWidth), Truncated(4), nameWidth, Truncated(20));
    mTypeUnderlay->setGeometry(centred(typeWidth), Truncated(27), typeWidth, Truncated(22));
    const bool shown = mChannel != nullptr && !mChannel->IsMain();
    mNameUnderlay->setVisible(shown);
    mTypeUnderlay->setVisible(shown);
}

void cMixChannelIndicationToolbarWidget::ChangeSpillChannel(cChannel* Channel)
{
    mSpillDCA = Channel != nullptr && Channel->GetChannelType() == cChannel::CT_DCA;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::SpillActiveChannged(bool Value)
{
    mSpillActive = Value;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::UpdateSpillIndicatorVisibility()
{
    mSpillFrame->setVisible(mSpillActive && mSpillDCA);
}

void cMixChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                              cChannel* Channel)
{
    Q_UNUSED(LCDColour)
    Q_UNUSED(Channel)
    SetColour(Colour);
}

void cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mTypeLabel->SetText(mChannel != nullptr ? TypeText(*mChannel, NumberString) : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChannelNameChanged(QString ChannelName, cChannel* Channel)
{
    mNameLabel->SetText(Channel == mChannel ? ChannelName : QString());
    SetTextUnderlayGeometry();
}

cChannel* cMixChannelIndicationToolbarWidget::GetChannel() const
{
    return mChannel;
}

#include "moc_MixChannelIndicationToolbarWidget.cpp"
