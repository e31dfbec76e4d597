#include "QRVQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor kLeavingOrReplacedRed(255, 50, 50, 150);
const QColor kInsertedGreen(50, 255, 50, 150);
const QColor kNoFill(0, 0, 0, 0);

} // namespace

sChannelStripWidgetStyle cStripLayoutTargetSlot::SlotStyle()
{
    // One look for every target slot, made again after the fonts are: a look kept across a
    // rebuild at another size would point at the fonts the rebuild deleted.
    return cChannelStripWidgetStyles::Get(cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle, [] {
        sChannelStripWidgetStyle s;
        s.mOutlined = true;
        s.mShowTypeShortName = false;
        s.mTwoLineLabel = true;
        s.mNameOrientation = Qt::Vertical;
        return s;
    });
}

cStripLayoutRow* cStripLayoutTargetSlot::GetTargetRow() const
{
    return mTargetRow;
}

cStripLayoutTargetSlot::cStripLayoutTargetSlot(cStripLayoutManager* manager)
    : cChannelStripWidget(sChannelStripKey{}, SlotStyle(), manager, false)
    , mManager(manager)
{
    hide();
}

void cStripLayoutTargetSlot::ResetTarget()
{
    mTargetRow = nullptr;
    mTargetIndex = 255;
    mTargetMode = TARGET_IDLE;
    mObjectCount = 0;
}

void cStripLayoutTargetSlot::ReturnHome()
{
    setParent(mManager);
    ResetTarget();
}

void cStripLayoutTargetSlot::SetTargetDestination(eDragObjectDirection destination)
{
    mDestination = destination;
    cDrawingUtility::Update(this);
}

void cStripLayoutTargetSlot::Target(cStripLayoutRow* row, UBYTE index, eDragObjectDirection direction, UBYTE count)
{
    if (row == nullptr) {
        DebugErrTrace(TRACE_HERE, "No row to target");
        return;
    }
    if (mTargetRow == row && mTargetIndex == index)
        return;
    StopTargeting();
    mTargetRow = row;
    mTargetIndex = index;
    mDirection = direction;
    mDestination = DOD_INTERNAL;
    mObjectCount = count;

    cChannelStripWidget* under = row->GetStripAtIndex(index);
    const bool overlay = under != nullptr && ((direction == DOD_INTERNAL && row->LastSlotIsOccupied()) ||
                                              (direction == DOD_EXTERNAL &&
                                               (mManager->IsReplaceMode() || row->LastSlotIsOccupied())));
    if (overlay) {
        const int lastWanted = std::min(int(row->GetStripsPerRow()) - 1, int(UBYTE(index + count - 1)));
        // Only strips the row has can frame the slot.
        const int last = std::max(int(index), std::min(lastWanted, row->GetStripCount() - 1));
        setParent(row);
        setGeometry(QRect(under->geometry().topLeft(), row->GetStripAtIndex(UBYTE(last))->geometry().bottomRight()));
        mTargetMode = TARGET_OVERLAY;
    } else {
        const bool wasEmpty = !mManager->FillsWithBlanks() && mManager->IsEveryRowEmpty();
        row->InsertStrip(index, this);
        if (wasEmpty)
            cDrawingUtility::Update(mManager);
        mTargetMode = TARGET_INSERTED;
    }
    mManager->ValidateTargetPosition(row, index, count);
    show();
    raise();
    cDrawingUtility::Update(this);
}

void cStripLayoutTargetSlot::StopTargeting()
{
    if (mTargetMode == TARGET_IDLE)
        return;
    hide();
    if (mTargetMode == TARGET_INSERTED) {
        TakeOutOfRow(false);
        if (!mManager->FillsWithBlanks() && mManager->IsEveryRowEmpty())
            cDrawingUtility::Update(mManager);
    }
    ReturnHome();
}

void cStripLayoutTargetSlot::TakeOutOfRow(bool leaveBlank)
{
    // Insertions after the slot's may have pushed it on along the chain: the row that holds it
    // is its parent, not necessarily the row it targeted.
    auto* row = qobject_cast<cStripLayoutRow*>(parentWidget());
    const int at = row != nullptr ? row->GetStrips().indexOf(this) : -1;
    if (at >= 0)
        row->TakeStripAt(UBYTE(at), leaveBlank);
}

void cStripLayoutTargetSlot::ForgetRow(const cStripLayoutRow* row)
{
    if (row == nullptr)
        return;
    if (mTargetRow == row || parentWidget() == row) {
        hide();
        TakeOutOfRow(false);
        ReturnHome();
    }
}

void cStripLayoutTargetSlot::ReplaceTargetWithBlank()
{
    hide();
    if (mTargetMode == TARGET_INSERTED)
        TakeOutOfRow(true);
    ReturnHome();
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<sChannelStripKey>& keys)
{
    if (mTargetMode == TARGET_IDLE || mTargetRow.isNull()) {
        DebugErrTrace(TRACE_HERE, "Drop target has become invalid");
        return;
    }
    QList<cChannelStripWidget*> strips;
    for (const sChannelStripKey& key : keys)
        strips.append(new cChannelStripWidget(key, cStripLayoutManager::DroppedStripStyle(), mManager, false));
    AddStripsAtTarget(strips);
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<cChannelStripWidget*>& strips)
{
    if (mTargetMode == TARGET_IDLE || mTargetRow.isNull()) {
        DebugErrTrace(TRACE_HERE, "Drop target has become invalid");
        qDeleteAll(strips);
        return;
    }
    const UBYTE count = UBYTE(strips.size());
    hide();
    cStripLayoutRow* row = mTargetRow;
    if (mTargetMode == TARGET_INSERTED) {
        TakeOutOfRow(false);
        for (UBYTE k = 0; k < count; ++k)
            row->InsertStrip(UBYTE(mTargetIndex + k), strips.at(k));
    } else {
        for (UBYTE k = 0; k < count; ++k)
            delete row->ExchangeStrip(UBYTE(mTargetIndex + k), strips.at(k));
    }
    ReturnHome();
}

QColor cStripLayoutTargetSlot::GetFill() const
{
    if (mDirection == DOD_INTERNAL && mDestination == DOD_EXTERNAL)
        return kLeavingOrReplacedRed;
    if (mTargetMode == TARGET_OVERLAY && mDestination == DOD_INTERNAL)
        return kLeavingOrReplacedRed;
    if (mTargetMode == TARGET_INSERTED && mDestination == DOD_INTERNAL)
        return kInsertedGreen;
    return kNoFill;
}

void cStripLayoutTargetSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0, 255));
    painter.setBrush(GetFill());
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

#include "moc_StripLayoutTargetSlot.cpp"
