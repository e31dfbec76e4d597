#include "QRVQtGUIComponents/Highlight/ListenHighlightBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/internal/HighlightColours.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <algorithm>

cListenHighlightBackEnd::cListenHighlightBackEnd()
    : mColour(cListenHighlightWidget::kListenColour)
    , mHighlightColour(WithAlpha(cListenHighlightWidget::kListenColour, 240))
    , mBaseColour(cListenHighlightWidget::kListenColour)
    , mText(QStringLiteral("Listen"))
    , mBorderColour(WithAlpha(cListenHighlightWidget::kListenColour, 255))
    , mBorderWidth(2 * cScreenScaling::GetScalingFactor())
    , mCornerRadius(static_cast<int>(3 * cScreenScaling::GetScalingFactor()))
    , mIconStyle(QStringLiteral("LISTEN_INDICATOR_ICON"))
{
}

bool cListenHighlightBackEnd::Permitted() const
{
    return cListenHighlightWidget::UserHasPermissionsForSourcePoint(mChannel, Point());
}

void cListenHighlightBackEnd::StoreVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    Q_EMIT visibleChanged();
}

void cListenHighlightBackEnd::SetVisible(bool Visible)
{
    if (Visible && !Permitted())
        return;
    StoreVisible(Visible);
}

void cListenHighlightBackEnd::Highlight(bool highlight)
{
    const double scaling = cScreenScaling::GetScalingFactor();
    if (highlight) {
        if (Permitted() && !mVisible)
            StoreVisible(true);
        SetColour(WithAlpha(cListenHighlightWidget::kListenColour, 40));
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderLineWidth(3 * scaling);
        mListening = true;
    } else {
        SetColour(cListenHighlightWidget::kListenColour);
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderLineWidth(2 * scaling);
        mListening = false;
        if (!mSwitchOn || Permitted())
            StoreVisible(mSwitchOn);
    }
    if (highlight != mHighlighted) {
        mHighlighted = highlight;
        Q_EMIT highlightedChanged();
    }
}

void cListenHighlightBackEnd::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                  sChannelStripKey Channel)
{
    mLastListenedPoint = SourcePoint;
    mLastListenedKey = Channel;
    Highlight(SourcePoint == Point() && mChannel != nullptr && Channel == mChannel->Key());
}

void cListenHighlightBackEnd::setChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    Q_EMIT channelChanged();
    HighlightIfMatchingSourceAndChannel(mLastListenedPoint, mLastListenedKey);
}

void cListenHighlightBackEnd::setSourcePoint(eMonitorSourcePointCopy point)
{
    if (point == mSourcePoint)
        return;
    mSourcePoint = point;
    Q_EMIT sourcePointChanged();
}

void cListenHighlightBackEnd::ListenSwitchStatusChanged(bool SwitchStatus)
{
    mSwitchOn = SwitchStatus;
    if (mHighlighted)
        return;
    if (SwitchStatus && !Permitted())
        return;
    StoreVisible(SwitchStatus);
}

void cListenHighlightBackEnd::mousePressed()
{
    if (mListening)
        return;
    SetColour(WithAlpha(mColour, std::min(255, mColour.alpha() + 65)));
    SetBorderColour(WithAlpha(mColour, 255));
    if (mChannel != nullptr)
        Q_EMIT MousePressed(Point(), mChannel->Key());
}

void cListenHighlightBackEnd::SetColour(QColor colour)
{
    if (colour == mColour)
        return;
    mColour = colour;
    Q_EMIT colourChanged();
}

void cListenHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (colour == mBorderColour)
        return;
    mBorderColour = colour;
    Q_EMIT borderColourChanged();
}

void cListenHighlightBackEnd::SetText(QString text)
{
    if (text == mText)
        return;
    mText = text;
    Q_EMIT textChanged();
}

void cListenHighlightBackEnd::SetTextVisible(bool visible)
{
    if (visible == mTextVisible)
        return;
    mTextVisible = visible;
    Q_EMIT textVisibilityChanged();
}

void cListenHighlightBackEnd::SetIconVisible(bool visible)
{
    if (visible == mIconVisible)
        return;
    mIconVisible = visible;
    Q_EMIT iconVisibilityChanged();
}

void cListenHighlightBackEnd::SetBorderLineWidth(double width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    Q_EMIT borderWidthChanged();
}

void cListenHighlightBackEnd::SetCornerRadius(int radius)
{
    if (radius == mCornerRadius)
        return;
    mCornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
}

void cListenHighlightBackEnd::connectToUIListenManager()
{
    cUIListenManager* listen = cUIManagerHolder::Instance()->GetListenManager();
    if (listen == nullptr) {
        DebugErrTrace(TRACE_HERE, "Could not get Listen Manager");
        return;
    }
    listen->ConnectListenHighlightBackEnd(this);
}

#include "moc_ListenHighlightBackEnd.cpp"
