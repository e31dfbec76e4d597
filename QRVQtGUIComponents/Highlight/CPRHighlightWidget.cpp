#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Highlight/internal/HighlightPermissions.h"

#include <QMouseEvent>

namespace {

using namespace HighlightPermissions;

// The permission asked for a target on a channel of that kind, or kAllowed.
int PermissionFor(eCopyPasteResetTarget target, cChannel::eInternalChannelType kind)
{
    const bool input = kind == cChannel::INTERNAL_INPUT;
    const bool mix = kind == cChannel::INTERNAL_MIX;
    const bool fxReturn = kind == cChannel::INTERNAL_FX_RETURN;
    switch (target) {
    case PREAMP_AND_DIGITAL_ATTENUATOR_TARGET:
    case PREAMP_TARGET:
        return input ? kPreamp : mix ? kExtIn : kAllowed;
    case DIGITAL_ATTENUATOR_TARGET:
    case PREAMP_MODEL_TARGET:
        return input ? kTrim : kAllowed;
    case STEREO_IMAGE_TARGET:
        return input ? kPreamp : kAllowed;
    case HPF_LPF_TARGET:
    case HPF_TARGET:
    case LPF_TARGET:
        return input ? kEQ : kAllowed;
    case GATE_TARGET:
    case GATE_SC_TARGET:
    case COMPRESSOR_TARGET:
        return input ? kDynamics : mix ? kCompressor : kAllowed;
    case CHANNEL_PEQ_TARGET:
    case CHANNEL_PEQ_LF_GAIN_TARGET:
    case CHANNEL_PEQ_LM_GAIN_TARGET:
    case CHANNEL_PEQ_HM_GAIN_TARGET:
    case CHANNEL_PEQ_HF_GAIN_TARGET:
    case FX_UNIT_PEQ_TARGET:
    case FX_UNIT_PEQ_LF_GAIN_TARGET:
    case FX_UNIT_PEQ_LM_GAIN_TARGET:
    case FX_UNIT_PEQ_HM_GAIN_TARGET:
    case FX_UNIT_PEQ_HF_GAIN_TARGET:
        return input ? kEQ : mix ? kPEQ : fxReturn ? kParameters : kAllowed;
    case GEQ_TARGET:
        return mix ? kGEQ : kAllowed;
    case AMM_PRIORITY_TARGET:
        return kControls;
    default:
        return kAllowed;
    }
}

bool IsTarget(eCopyPasteResetTarget target)
{
    return target > NO_TARGET && target < LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS;
}

bool IsDynamicsInsert(eCopyPasteResetTarget target)
{
    return target == DYNAMICS_INSERT_A_TARGET || target == DYNAMICS_INSERT_B_TARGET;
}

} // namespace

cCPRHighlightWidget::cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString text,
                                         QString iconName, QColor colour)
    : cHighlightWidget(parent, text, iconName, colour, false, false)
    , mTarget(target)
{
}

bool cCPRHighlightWidget::UserHasPermissionForTarget(const cChannel* channel, eCopyPasteResetTarget target)
{
    if (target == METERING_BALLISTICS_TARGET)
        return true;
    if (channel == nullptr)
        return false;
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr) {
        DebugErrTrace(TRACE_HERE, "UIUserProfileManager = NULL");
        return false;
    }
    if (!IsTarget(target)) {
        DebugErrTrace(TRACE_HERE, "Unkown eCopyPasteResetTarget type: %d", static_cast<int>(target));
        return false;
    }
    const int permission = PermissionFor(target, channel->InternalType());
    return permission == kAllowed || profiles->GetCurrentUserPermission(static_cast<eUserPermissions>(permission));
}

bool cCPRHighlightWidget::TargetValidOnChannel(const cChannel* channel, eCopyPasteResetTarget target)
{
    if (target == METERING_BALLISTICS_TARGET)
        return true;
    if (channel == nullptr)
        return false;
    switch (target) {
    case PREAMP_TARGET:
        return channel->HasChannelTypeGotPreamp() && channel->HasPreampSocketSource();
    case DIGITAL_ATTENUATOR_TARGET:
        return channel->InternalType() == cChannel::INTERNAL_INPUT || channel->InternalType() == cChannel::INTERNAL_MIX;
    case STEREO_IMAGE_TARGET:
        return channel->HasStereoImage();
    case PREAMP_MODEL_TARGET:
        return channel->HasPreampModel();
    case HPF_TARGET:
        return channel->HasHPF();
    case LPF_TARGET:
        return channel->HasLPF();
    case GATE_TARGET:
    case GATE_SC_TARGET:
        return channel->HasGate();
    case CHANNEL_PEQ_TARGET:
        return channel->HasPEQ();
    case COMPRESSOR_TARGET:
        return channel->HasComp();
    case FX_UNIT_PEQ_TARGET:
        return channel->HasFXUnitPEQ();
    case DYNAMICS_INSERT_A_TARGET:
        return channel->HasValidDynamicsInsertA();
    case DYNAMICS_INSERT_B_TARGET:
        return channel->HasValidDynamicsInsertB();
    default:
        return IsTarget(target);
    }
}

bool cCPRHighlightWidget::Allowed() const
{
    const cChannel* channel = FrameChannel();
    return UserHasPermissionForTarget(channel, mTarget) && TargetValidOnChannel(channel, mTarget);
}

void cCPRHighlightWidget::SetVisible(bool Visible, eCopyPasteResetTask PendingTask)
{
    if (IgnoresVisibilityChanges())
        return;
    const bool hiddenForTask =
        (PendingTask == COPY_TASK && mHideDuringCopy) || (PendingTask == PASTE_TASK && mHideDuringPaste);
    setVisible(Visible && !hiddenForTask && isEnabled() && Allowed());
}

void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    if (IgnoresVisibilityChanges())
        return;
    // Either dynamics insert pastes onto either.
    const bool matches = Target == mTarget || (IsDynamicsInsert(Target) && IsDynamicsInsert(mTarget));
    setVisible(matches && isEnabled() && Allowed());
}

void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    if (IsChannelLocked()) {
        Highlight(Target == mTarget && Channel == LockedChannel());
        return;
    }
    const cChannel* selected = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    if (selected == nullptr)
        return;
    Highlight(Target == mTarget && Channel == selected->Key());
}

bool cCPRHighlightWidget::ReportClick()
{
    if (IsChannelLocked()) {
        Q_EMIT MousePressed(mTarget, LockedChannel());
        return true;
    }
    const cChannel* selected = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    if (selected == nullptr)
        return false;
    Q_EMIT MousePressed(mTarget, selected->Key());
    return true;
}

void cCPRHighlightWidget::BeginGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (!StateChangesOnRelease() && !ReportClick())
        return;
    cHighlightWidget::BeginGesture(point);
}

void cCPRHighlightWidget::EndGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() && !ReportClick())
        return;
    cHighlightWidget::EndGesture(point);
}

void cCPRHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    if (!StateChangesOnRelease() && !ReportClick())
        return;
    cHighlightWidget::mousePressEvent(event);
}

void cCPRHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() && !ReportClick())
        return;
    cHighlightWidget::mouseReleaseEvent(event);
}

#include "moc_CPRHighlightWidget.cpp"
