#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Highlight/internal/HighlightPermissions.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>

const QColor cListenHighlightWidget::kListenColour(255, 180, 50, 200);

namespace {

using tListen = cUIListenManager;

using namespace HighlightPermissions;

int PermissionFor(int point, cChannel::eInternalChannelType kind)
{
    const bool input = kind == cChannel::INTERNAL_INPUT;
    const bool mix = kind == cChannel::INTERNAL_MIX;
    switch (point) {
    case tListen::MONITOR_HPF:
    case tListen::MONITOR_LPF:
        return input ? kEQ : kAllowed;
    case tListen::MONITOR_PREAMP:
        return input ? kPreamp : mix ? kExtIn : kAllowed;
    case tListen::MONITOR_TRIM:
        return input ? kTrim : kAllowed;
    case tListen::MONITOR_GATE_SC_FILTER:
    case tListen::MONITOR_GATE:
    case tListen::MONITOR_COMP_SC_FILTER:
    case tListen::MONITOR_COMP:
        return input ? kDynamics : mix ? kCompressor : kAllowed;
    case tListen::MONITOR_PEQ:
        return input ? kEQ : mix ? kPEQ : kind == cChannel::INTERNAL_FX_RETURN ? kParameters
                                                                                                   : kAllowed;
    case tListen::MONITOR_GEQ:
        return mix ? kGEQ : kAllowed;
    default:
        return kAllowed;
    }
}

} // namespace

cListenHighlightWidget::cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint sourcePoint, QString text)
    : cHighlightWidget(parent, text, QStringLiteral("LISTEN_INDICATOR_ICON"), kListenColour, false, false)
    , mSourcePoint(sourcePoint)
{
}

void cListenHighlightWidget::SetDynamicsUnit(unsigned char unit, bool stereo)
{
    mDynamicsUnit = unit;
    mDynamicsStereo = stereo;
}

bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(const cChannel* channel, eMonitorSourcePoint point)
{
    if (channel == nullptr)
        return false;
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr) {
        DebugErrTrace(TRACE_HERE, "UIUserProfileManager = NULL");
        return false;
    }
    if (point <= tListen::MONITOR_OFF || point == tListen::MONITOR_INSERT_RETURN || point > tListen::MONITOR_DYNEQ_BAND_4) {
        DebugErrTrace(TRACE_HERE, "Unkown eMonitorSourcePoint type");
        return false;
    }
    const int permission = PermissionFor(point, channel->InternalType());
    return permission == kAllowed || profiles->GetCurrentUserPermission(static_cast<eUserPermissions>(permission));
}

bool cListenHighlightWidget::SourcePointValidOnSelectedChannel(const cChannel* channel) const
{
    if (channel == nullptr)
        return false;
    switch (mSourcePoint) {
    case tListen::MONITOR_HPF:
        return channel->HasHPF();
    case tListen::MONITOR_LPF:
        return channel->HasLPF();
    case tListen::MONITOR_PREAMP:
        return channel->HasChannelTypeGotPreamp() && channel->HasPreampSocketSource();
    case tListen::MONITOR_TRIM:
        return channel->InternalType() == cChannel::INTERNAL_INPUT || channel->InternalType() == cChannel::INTERNAL_MIX;
    case tListen::MONITOR_GATE_SC_FILTER:
    case tListen::MONITOR_GATE:
        return channel->HasGate();
    case tListen::MONITOR_PEQ:
        return channel->HasPEQ();
    case tListen::MONITOR_COMP_SC_FILTER:
    case tListen::MONITOR_COMP:
        return channel->HasComp();
    default:
        return true;
    }
}

bool cListenHighlightWidget::Allowed(const cChannel* channel) const
{
    return UserHasPermissionsForSourcePoint(channel, mSourcePoint) && SourcePointValidOnSelectedChannel(channel);
}

void cListenHighlightWidget::Highlight(bool highlight)
{
    if (IgnoresVisibilityChanges())
        return;
    const double scaling = cScreenScaling::GetScalingFactor();
    cHighlightWidget::Highlight(highlight);
    if (highlight)
        show();
    QColor fill = kListenColour;
    if (highlight)
        fill.setAlpha(40);
    SetColour(fill);
    SetTextVisible(!highlight);
    SetIconVisible(!highlight);
    SetBorderLineWidth(static_cast<int>((highlight ? 3 : 2) * scaling));
    // The thicker border marks the listened frame, so it is drawn while highlighted: with the
    // frame's border off, the listened point would show only as a faint fill nobody could find.
    SetBorderVisible(highlight);
    // A listened frame lets touches reach the control below it.
    setAttribute(Qt::WA_TransparentForMouseEvents, highlight);
}

void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                 sChannelStripKey Channel, UBYTE DynamicsUnit)
{
    mLastListenedKey = Channel;
    mLastListenedPoint = SourcePoint;
    if (tListen::IsChannelPoint(SourcePoint)) {
        if (IsChannelLocked()) {
            Highlight(Channel == LockedChannel() && SourcePoint == mSourcePoint);
            return;
        }
        const cChannel* selected = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
        if (selected == nullptr)
            return;
        Highlight(SourcePoint == mSourcePoint && Channel == selected->Key());
        return;
    }
    if (tListen::IsDynamicsPoint(SourcePoint)) {
        Highlight(DynamicsUnit == mDynamicsUnit && SourcePoint == mSourcePoint);
        return;
    }
    // Nothing, or an FX point, is listened to: no widget frame stays.
    if (IsHighlighted())
        Highlight(false);
    hide();
}

void cListenHighlightWidget::ListenSwitchStatusChanged(bool SwitchStatus)
{
    mSwitchOn = SwitchStatus;
    const bool channelPoint = tListen::IsChannelPoint(mSourcePoint);
    if (!channelPoint && !tListen::IsDynamicsPoint(mSourcePoint))
        return;
    if (IgnoresVisibilityChanges() && SwitchStatus)
        return;
    if (channelPoint && !Allowed(FrameChannel())) {
        hide();
        return;
    }
    if (!IsHighlighted())
        setVisible(SwitchStatus);
}

void cListenHighlightWidget::ChannelChanged(cChannel* Channel)
{
    if (!tListen::IsChannelPoint(mSourcePoint) || IsChannelLocked())
        return;
    if (!Allowed(Channel)) {
        hide();
        return;
    }
    setVisible(Channel != nullptr && mSwitchOn);
    Highlight(mSourcePoint == mLastListenedPoint && Channel->Key() == mLastListenedKey);
}

void cListenHighlightWidget::showEvent(QShowEvent* event)
{
    cHighlightWidget::showEvent(event);
    Q_EMIT Visible();
}

bool cListenHighlightWidget::ReportTouch()
{
    if (tListen::IsDynamicsPoint(mSourcePoint)) {
        Q_EMIT DynamicsMonitorSourcePressed(mSourcePoint, mDynamicsUnit, mDynamicsStereo);
        return true;
    }
    if (!tListen::IsChannelPoint(mSourcePoint))
        return false;
    if (IsChannelLocked()) {
        Q_EMIT ChannelMonitorSourcePressed(mSourcePoint, LockedChannel());
        return true;
    }
    const cChannel* selected = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    if (selected == nullptr)
        return false;
    Q_EMIT ChannelMonitorSourcePressed(mSourcePoint, selected->Key());
    return true;
}

void cListenHighlightWidget::BeginGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() || ReportTouch())
        cHighlightWidget::BeginGesture(point);
}

void cListenHighlightWidget::EndGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (!StateChangesOnRelease() || ReportTouch())
        cHighlightWidget::EndGesture(point);
}

void cListenHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() || ReportTouch())
        cHighlightWidget::mousePressEvent(event);
}

void cListenHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    if (!StateChangesOnRelease() || ReportTouch())
        cHighlightWidget::mouseReleaseEvent(event);
}

#include "moc_ListenHighlightWidget.cpp"
