#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kAssignFrameBase(70, 70, 70);
const QColor kAssignLabelGrey(209, 211, 212);
const QColor kMainBorder(255, 0, 0);
const QColor kLampOff(50, 50, 50);
const QColor kLampOn(0, 255, 0);
constexpr int kAssignTintAlpha = 102;
constexpr int kLampCorners = 7;

QColor Tint(QColor colour)
{
    colour.setAlpha(kAssignTintAlpha);
    return colour;
}

// The labels' looks: light grey while off, white while on.
sFontStyle TypeStyle(bool on)
{
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts == nullptr)
        return sFontStyle();
    return on ? fonts->mWhite9 : sFontStyle(&fonts->mArial10, &kAssignLabelGrey);
}

sFontStyle NameStyle(bool on)
{
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts == nullptr)
        return sFontStyle();
    return on ? fonts->mWhite12 : sFontStyle(&fonts->mArial12, &kAssignLabelGrey);
}

} // namespace

cChannelStripAssignWidget::cChannelStripAssignWidget(QSize size, cChannel* channel, const cControlData& controlData,
                                                     Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mChannel(channel)
    , mOrientation(orientation)
{
    setFixedSize(size);
    mSwitch = new cSwitchWidget(this);
    mSwitch->hide();
    if (mChannel != nullptr) {
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelStripAssignWidget::ChannelNameChanged);
        connect(mChannel, &cChannel::ChannelColourChanged, this, &cChannelStripAssignWidget::ChannelColourChanged);
    } else {
        DebugErrTrace(TRACE_HERE, "Assignment button without a channel");
    }
    CreateUI();
}

bool cChannelStripAssignWidget::IsMain() const
{
    return mChannel != nullptr && mChannel->GetChannelStripKey().mChannelStripType == CST_MAIN;
}

void cChannelStripAssignWidget::CreateUI()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QColor colour = mChannel != nullptr ? mChannel->GetQColour() : cProjectUIUtility::GetQColour(0);

    mHighlight = new cHighlightWidget(this, QString(), QString(), kAssignFrameBase, true, false);
    mHighlight->setGeometry(rect());
    mHighlight->SetBorderLineWidth(int(std::ceil(2 * scale)));
    mHighlight->SetMouseReportingEnabled(true);
    ApplyColour(colour);

    mLed = new cColouredWidget(this, kLampOff);
    mLed->setGeometry(int((width() - 20 * scale) * 0.5), int(6 * scale), int(20 * scale), int(10 * scale));
    mLed->SetRoundedCornerFlags(kLampCorners);
    mLed->SetCornerRadius(int(3 * scale), int(3 * scale));
    mLed->setAttribute(Qt::WA_TransparentForMouseEvents);

    UpdateChannelText();

    connect(mHighlight, &cColouredWidget::Pressed, this, &cChannelStripAssignWidget::Pressed);
    connect(this, &cChannelStripAssignWidget::StateChanged, mSwitch, &cSwitchWidget::SetState);
    connect(mSwitch, &cSwitchWidget::StateChangedSignal, this, &cChannelStripAssignWidget::SwitchStateChanged);
}

void cChannelStripAssignWidget::ApplyColour(QColor colour)
{
    mHighlight->SetHighlightColour(Tint(colour));
    mHighlight->SetBorderVisible(true);
    mHighlight->SetBorderColour(Tint(colour));
    mHighlight->SetBorderHighlightColour(IsMain() ? kMainBorder : colour);
}

void cChannelStripAssignWidget::UpdateChannelText()
{
    const double scale = cScreenScaling::GetScalingFactor();
    if (mTypeLabel != nullptr)
        mTypeLabel->SetText(QString());
    if (mNameLabel != nullptr)
        mNameLabel->SetText(QString());

    // Label boxes are kept in 8 bits: past 255 pixels they hold at 255 rather than wrap round. A
    // button side by side with others takes its type on one line across its width: wrapped in a
    // narrower box, "Main (LR)" ran down over the channel's name.
    const int lw = mOrientation == Qt::Horizontal
                       ? std::min(255, int(width() - 2 * std::ceil(2 * scale)))
                       : std::min(255, int(std::min(double(width()), 60 * scale)));
    const int lh = std::min(255, int(std::min(double(height()), 25 * scale)));
    QString text;
    const QString number = mChannel != nullptr ? mChannel->GetChannelNumberString() : QString();
    if (mOrientation == Qt::Vertical)
        text = (mChannel != nullptr && mChannel->IsStereo() ? QStringLiteral("St ") : QString()) + number;
    else if (IsMain())
        text = cProjectUIUtility::GetMainChannelTypeDescription(mChannel->GetChannelStripKey().mChannelStripTypeNumber);
    else
        text =
            QStringLiteral("%1 %2").arg(mChannel != nullptr ? mChannel->GetChannelTypeShortName() : QString(), number);

    const bool on = IsOn();
    if (mTypeLabel == nullptr) {
        mTypeLabel = new cTextDisplay(text, TypeStyle(on), this);
        mTypeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (mOrientation == Qt::Horizontal)
            mTypeLabel->SetElideMode(Qt::ElideRight);
    } else {
        mTypeLabel->SetText(text);
    }
    mTypeLabel->setGeometry((width() - lw) / 2, int(14 * scale), lw, lh);

    const QString name = mChannel != nullptr ? mChannel->GetName() : QString();
    if (mNameLabel == nullptr) {
        mNameLabel = new cTextDisplay(name, NameStyle(on), this);
        mNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        mNameLabel->SetText(name);
    }
    mNameLabel->SetCornerRadius(int(3 * scale));
    const int h0 = std::max(0, int(height() - (mTypeLabel->geometry().bottom() + 1) - 5 * scale));
    int nameWidth;
    int nameHeight;
    if (mOrientation == Qt::Horizontal) {
        nameHeight = int(std::min(double(h0), 20 * scale));
        nameWidth = int(width() - 2 * std::ceil(2 * scale));
    } else {
        nameWidth = int(std::min(double(width()), 20 * scale));
        nameHeight = h0;
        mNameLabel->SetTextOrientation(Qt::Vertical);
    }
    mNameLabel->setGeometry((width() - nameWidth) / 2, int(height() - (6 * scale + nameHeight)), nameWidth,
                            nameHeight);
    mTypeLabel->raise();
    mNameLabel->raise();
}

void cChannelStripAssignWidget::CreateSwitchDriver(const char* name)
{
    if (mSwitchDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "SwitchWidgetDriver already exists!");
        return;
    }
    mSwitchDriver = new cSwitchControlDriverWrapper(mSwitch, ApplyPrefix(GetTouchScreenType(), name).mName);
}

bool cChannelStripAssignWidget::IsOn() const
{
    return mHighlight != nullptr && mHighlight->IsHighlighted();
}

void cChannelStripAssignWidget::Pressed()
{
    if (IsMain() && mWarningForMains && !mHighlight->IsHighlighted()) {
        // Nothing switches until the user confirms.
        mMainsConfirmPending = true;
        Q_EMIT MainsChannelSelectedSignal();
        return;
    }
    Q_EMIT StateChanged(mHighlight->IsHighlighted() ? 0 : 1);
}

void cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot(UBYTE answer)
{
    if (answer != 0 && mWarningForMains && mMainsConfirmPending)
        Q_EMIT StateChanged(answer);
    mMainsConfirmPending = false;
}

void cChannelStripAssignWidget::SwitchStateChanged(UBYTE state)
{
    const bool on = state != 0;
    mHighlight->Highlight(on);
    mTypeLabel->SetFontStyle(TypeStyle(on));
    mNameLabel->SetFontStyle(NameStyle(on));
    mLed->SetColour(on ? kLampOn : kLampOff);
}

void cChannelStripAssignWidget::ChannelNameChanged(QString, cChannel* channel)
{
    if (channel == mChannel)
        UpdateChannelText();
}

void cChannelStripAssignWidget::ChannelColourChanged(eLCDBacklightColours, QColor colour, cChannel* channel)
{
    if (channel == mChannel)
        ApplyColour(colour);
}

cChannel* cChannelStripAssignWidget::GetChannel() const
{
    return mChannel;
}

#include "moc_ChannelStripAssignWidget.cpp"
