#include "QRVQtGUIComponents/Highlight/TargetHighlightBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/internal/HighlightColours.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

cTargetHighlightBackEnd::cTargetHighlightBackEnd()
    : mBorderWidth(2 * cScreenScaling::GetScalingFactor())
    , mCornerRadius(static_cast<int>(3 * cScreenScaling::GetScalingFactor()))
{
}

bool cTargetHighlightBackEnd::Permitted() const
{
    return cCPRHighlightWidget::UserHasPermissionForTarget(mChannel, Target());
}

void cTargetHighlightBackEnd::SetVisible(bool Visible)
{
    if (Visible && !Permitted())
        return;
    if (Visible == mVisible)
        return;
    mVisible = Visible;
    Q_EMIT visibleChanged();
}

void cTargetHighlightBackEnd::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    if (Target == this->Target()) {
        if (Permitted() && !mVisible)
            SetVisible(true);
        return;
    }
    SetVisible(false);
}

void cTargetHighlightBackEnd::SetColour(QColor Colour)
{
    if (Colour == mColour)
        return;
    mColour = Colour;
    Q_EMIT colourChanged();
    mBaseColour = Colour;
    mHighlightColour = WithAlpha(Colour, 240);
    SetBorderColour(WithAlpha(Colour, 255));
}

void cTargetHighlightBackEnd::Highlight(bool highlight)
{
    SetColour(highlight ? mHighlightColour : mBaseColour);
}

void cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    const bool matches = Target == this->Target() && mChannel != nullptr && Channel == mChannel->Key();
    // A frame pressed during paste or reset keeps its look until the task ends.
    Highlight(matches || (mPendingTask != COPY_TASK && mPressed));
}

void cTargetHighlightBackEnd::mousePressed()
{
    SetColour(WithAlpha(mColour, 65));
    SetBorderColour(WithAlpha(mColour, 255));
    mPressed = true;
    if (mChannel != nullptr)
        Q_EMIT MousePressed(Target(), mChannel->Key());
}

void cTargetHighlightBackEnd::TaskPendingChanged(eCopyPasteResetTask Task)
{
    if (Task < ::NO_TASK || Task >= ::LOCAL_NUMBER_OF_TASKS) {
        DebugErrTrace(TRACE_HERE, "Unknown eCopyPasteResetTask: %d", static_cast<int>(Task));
        return;
    }
    const auto task = static_cast<eCopyPasteResetTaskCopy>(Task);
    if (task == mPendingTask)
        return;
    mPendingTask = task;
    if (task == NO_TASK)
        mPressed = false;
    Q_EMIT pendingTaskChanged();
}

void cTargetHighlightBackEnd::setChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    Q_EMIT channelChanged();
}

void cTargetHighlightBackEnd::setTarget(eCopyPasteResetTargetCopy target)
{
    if (target == mTarget)
        return;
    mTarget = target;
    Q_EMIT targetChanged();
}

void cTargetHighlightBackEnd::SetText(QString Text)
{
    if (Text == mText)
        return;
    mText = Text;
    Q_EMIT textChanged();
}

void cTargetHighlightBackEnd::SetIconStyle(QString GraphicsFactoryIconString)
{
    if (GraphicsFactoryIconString == mIconStyle)
        return;
    mIconStyle = GraphicsFactoryIconString;
    Q_EMIT iconStyleChanged();
}

void cTargetHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (colour == mBorderColour)
        return;
    mBorderColour = colour;
    Q_EMIT borderColourChanged();
}

void cTargetHighlightBackEnd::SetBorderWidth(double width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    Q_EMIT borderWidthChanged();
}

void cTargetHighlightBackEnd::SetCornerRadius(int radius)
{
    if (radius == mCornerRadius)
        return;
    mCornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
}

void cTargetHighlightBackEnd::connectToUICopyPasteResetManager()
{
    cUICopyPasteResetManager* client = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    if (client == nullptr) {
        DebugErrTrace(TRACE_HERE, "Could not get Copy Paste Reset Manager");
        return;
    }
    client->ConnectTargetHighlightBackEnd(this);
}

#include "moc_TargetHighlightBackEnd.cpp"
