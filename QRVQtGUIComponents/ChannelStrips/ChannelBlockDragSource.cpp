#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {

const QColor kMemberMark(255, 255, 0, 180);
// FX return legs count after every other channel of the block.
constexpr int kFXReturnIndexOffset = 64;

} // namespace

cChannelBlockDragSource::cChannelBlockDragSource(QWidget* parent)
    : cDragSource(parent)
{
}

void cChannelBlockDragSource::AddBlockMembers(const QList<cChannelStripDragSource*>& sources)
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    for (cChannelStripDragSource* source : sources) {
        cChannel* channel = source != nullptr && channels != nullptr ? channels->GetChannel(source->GetStripKey())
                                                                     : nullptr;
        if (channel == nullptr)
            continue;
        const int index = int(channel->GetChannelNumber()) + (channel->IsFXReturn() ? kFXReturnIndexOffset : 0);
        if (source->IsDraggable())
            mMembers.insert(index, source);
        else
            mMembers.remove(index);
        mAllSources.insert(index, source);
    }

    if (mMembers.isEmpty()) {
        hide();
        mBlockRect = QRect();
        setGeometry(mBlockRect);
        return;
    }
    mSpansRows = false;
    bool first = true;
    for (auto it = mAllSources.cbegin(); it != mAllSources.cend(); ++it) {
        cChannelStripDragSource* source = it.value();
        if (source == nullptr)
            continue;
        if (first) {
            mBlockRect = source->geometry();
            first = false;
        } else {
            const int height = mBlockRect.height();
            mBlockRect = mBlockRect.united(source->geometry());
            if (mBlockRect.height() != height)
                mSpansRows = true;
        }
        // Presses on a member, and on the block's first place, now reach the block beneath.
        if (it == mAllSources.cbegin() || mMembers.contains(it.key()))
            source->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int margin = int(4 * cScreenScaling::GetScalingFactor());
    setGeometry(mBlockRect.adjusted(0, -margin, 0, margin));
    show();
    cDrawingUtility::Update(this);
}

void cChannelBlockDragSource::ClearBlockMembers()
{
    hide();
    // Every source handed over, not only the members: the block's first place takes the block's
    // presses too, and would otherwise stay deaf after the block is gone.
    for (const QPointer<cChannelStripDragSource>& source : qAsConst(mAllSources)) {
        if (!source.isNull())
            source->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    mBlockRect = QRect();
    setGeometry(mBlockRect);
    mMembers.clear();
    mAllSources.clear();
    mSelectionState = SELECTION_NONE;
}

QList<cChannelStripDragSource*> cChannelBlockDragSource::GetMembers() const
{
    QList<cChannelStripDragSource*> members;
    for (const QPointer<cChannelStripDragSource>& member : mMembers) {
        if (!member.isNull())
            members.append(member.data());
    }
    return members;
}

int cChannelBlockDragSource::DragThreshold() const
{
    return int(5 * cScreenScaling::GetScalingFactor());
}

void cChannelBlockDragSource::DropEvent(cDropReceiver* target)
{
    if (target != nullptr)
        ClearBlockMembers();
}

void cChannelBlockDragSource::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(kMemberMark, 2));
    painter.setBrush(kMemberMark);
    for (const QPointer<cChannelStripDragSource>& member : mMembers) {
        if (!member.isNull())
            painter.drawRect(member->geometry().translated(-pos()));
    }
}

cDraggableWidget* cChannelBlockDragSource::CreateDraggableWidget(QPoint screenPoint) const
{
    const QList<cChannelStripDragSource*> members = GetMembers();
    if (members.isEmpty())
        return nullptr;
    const double scale = cScreenScaling::GetScalingFactor();
    cChannelStripDragSource* first = members.first();
    auto* block = new cDraggableBlock(members.size(), first->width(), parentWidget());

    int pressedIndex = 0;
    int w = 0;
    for (auto it = mMembers.cbegin(); it != mMembers.cend(); ++it) {
        cChannelStripDragSource* member = it.value();
        if (member == nullptr)
            continue;
        // Only the member's strip picture is wanted; the rest of its draggable goes at once.
        cDraggableWidget* made = member->CreateDraggableWidget(QPoint(0, 0));
        if (auto* draggable = qobject_cast<cChannelStripDraggable*>(made)) {
            draggable->setMinimumSize(member->DraggableGeometry().size());
            block->AddStrip(draggable->GetStripWidget());
        }
        delete made;
        const QRect global(member->mapToGlobal(QPoint(0, 0)), member->size());
        if (global.contains(screenPoint))
            pressedIndex = it.key();
        w = member->width();
    }

    int notMembersBefore = 0;
    for (auto it = mAllSources.cbegin(); it != mAllSources.cend() && it.key() < pressedIndex; ++it) {
        if (!mMembers.contains(it.key()))
            ++notMembersBefore;
    }

    const QRect g = first->DraggableGeometry();
    int x = notMembersBefore * w + g.left();
    int y = g.top();
    int bottom = g.bottom();
    if (mSpansRows) {
        x += int(std::round(-2 * scale)) + first->x();
        y += int(std::round(4 * scale)) + first->y();
        bottom += int(std::round(4 * scale)) + first->y();
    }
    block->setFixedSize(int(w * members.size() + 18 * scale), bottom + 1 - y);
    block->move(x, y);
    return block;
}

#include "moc_ChannelBlockDragSource.cpp"
