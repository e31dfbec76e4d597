#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCursor>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The project table's 14-point white.
constexpr int kHintFontStyle = 23;

} // namespace

cStripLayoutManager::cStripLayoutManager(bool fillWithBlanks, UBYTE stripsPerRow, UBYTE maxRows, bool showMeterLabels,
                                         bool acceptAbsentChannels, bool blockSelectAvailable, bool alwaysAcceptDrop,
                                         QWidget* parent)
    : cStripDragProducer(blockSelectAvailable, parent)
    , mFillWithBlanks(fillWithBlanks)
    , mStripsPerRow(stripsPerRow)
    , mMaxRows(maxRows)
    , mRowLimitSet(maxRows != 0)
    , mShowMeterLabels(showMeterLabels)
    , mAcceptAbsentChannels(acceptAbsentChannels)
    , mLayout(new QVBoxLayout(this))
    , mTargetSlot(nullptr)
    , mReplaceMode(fillWithBlanks)
    , mAlwaysAcceptDrop(alwaysAcceptDrop)
    , mHintFontStyle(cProjectFontManager::Instance()->Style(kHintFontStyle))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mTargetSlot = new cStripLayoutTargetSlot(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    AddRow(MakeFirstRow());
}

cStripLayoutRow* cStripLayoutManager::MakeFirstRow()
{
    return new cStripLayoutRow(mFillWithBlanks, mStripsPerRow, mShowMeterLabels, this);
}

sChannelStripWidgetStyle cStripLayoutManager::DroppedStripStyle()
{
    sChannelStripWidgetStyle style;
    style.mOutlined = true;
    style.mTwoLineLabel = true;
    style.mNameOrientation = Qt::Vertical;
    return style;
}

sChannelStripWidgetStyle cStripLayoutManager::KeyStripStyle() const
{
    sChannelStripWidgetStyle style = DroppedStripStyle();
    style.mOutlined = mBlockSelectAvailable;
    return style;
}

void cStripLayoutManager::AddRow(cStripLayoutRow* row)
{
    if (row == nullptr)
        return;
    mLayout->addWidget(row, 1);
    mRows.append(row);
    row->show();
    ValidateNumberOfRows();
}

void cStripLayoutManager::DeleteRow(cStripLayoutRow* row)
{
    if (row == nullptr)
        return;
    mTargetSlot->ForgetRow(row);
    mRows.removeAll(row);
    delete row;
    ValidateNumberOfRows();
}

void cStripLayoutManager::ValidateNumberOfRows()
{
    Q_EMIT AtMaxNumberOfRows(mRowLimitSet && mRows.size() == int(mMaxRows));
}

void cStripLayoutManager::AddNextRow()
{
    if (mRowLimitSet && mRows.size() == int(mMaxRows)) {
        DebugErrTrace(TRACE_HERE, "Can't add rows past maximum");
        return;
    }
    mRows.first()->AddNextRow();
}

void cStripLayoutManager::DeleteLastRow()
{
    if (mRows.first()->DeleteLastRow())
        AddRow(MakeFirstRow());
}

void cStripLayoutManager::Clear()
{
    while (!mRows.isEmpty() && !mRows.first()->DeleteLastRow()) {
    }
    AddRow(MakeFirstRow());
}

bool cStripLayoutManager::Accepts(const cChannelStripWidget* strip) const
{
    return mAcceptAbsentChannels || strip->DoesChannelExist() || strip->IsFixedWidthSpacer();
}

bool cStripLayoutManager::IsEveryRowEmpty() const
{
    return std::all_of(mRows.cbegin(), mRows.cend(), [](const cStripLayoutRow* row) { return row->IsEmpty(); });
}

bool cStripLayoutManager::IsEmpty() const
{
    return !mFillWithBlanks && IsEveryRowEmpty();
}

void cStripLayoutManager::AddStrip(cChannelStripWidget* strip)
{
    if (strip == nullptr)
        return;
    if (!Accepts(strip)) {
        delete strip;
        return;
    }
    const bool wasEmpty = !mFillWithBlanks && IsEveryRowEmpty();
    mRows.first()->AddStrip(strip);
    if (wasEmpty)
        cDrawingUtility::Update(this);
}

void cStripLayoutManager::InsertStrip(cChannelStripWidget* strip, UBYTE row, UBYTE index)
{
    if (strip == nullptr)
        return;
    if (!Accepts(strip)) {
        delete strip;
        return;
    }
    if (int(row) >= mRows.size()) {
        DebugErrTrace(TRACE_HERE, "No row %d to insert a strip into", int(row));
        delete strip;
        return;
    }
    const bool wasEmpty = !mFillWithBlanks && IsEveryRowEmpty();
    mRows.at(row)->InsertStrip(index, strip);
    if (wasEmpty)
        cDrawingUtility::Update(this);
}

void cStripLayoutManager::InsertStrip(sChannelStripKey key, UBYTE row, UBYTE index)
{
    InsertStrip(new cChannelStripWidget(key, KeyStripStyle(), this, false), row, index);
}

void cStripLayoutManager::ReplaceStrip(cChannelStripWidget* strip, UBYTE row, UBYTE index)
{
    if (strip == nullptr)
        return;
    cChannelStripWidget* old = int(row) < mRows.size() ? mRows.at(row)->GetStripAtIndex(index) : nullptr;
    if (old == nullptr) {
        DebugErrTrace(TRACE_HERE, "No strip at row %d, index %d to replace", int(row), int(index));
        delete strip;
        return;
    }
    if (old->GetRequestedKey() == strip->GetRequestedKey() || !Accepts(strip)) {
        delete strip;
        return;
    }
    delete mRows.at(row)->ExchangeStrip(index, strip);
}

void cStripLayoutManager::ReplaceStrip(sChannelStripKey key, UBYTE row, UBYTE index)
{
    const cChannelStripWidget* old = int(row) < mRows.size() ? mRows.at(row)->GetStripAtIndex(index) : nullptr;
    if (old != nullptr && old->GetRequestedKey() == key)
        return;
    ReplaceStrip(new cChannelStripWidget(key, KeyStripStyle(), this, false), row, index);
}

QList<QList<sChannelStripKey>> cStripLayoutManager::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> all;
    for (const cStripLayoutRow* row : mRows) {
        QList<sChannelStripKey> keys;
        for (const cChannelStripWidget* strip : row->GetStrips())
            keys.append(strip->GetRequestedKey());
        all.append(keys);
    }
    return all;
}

void cStripLayoutManager::SetFontStyle(const sFontStyle& style)
{
    mHintFontStyle = style;
    UpdateLabel();
}

bool cStripLayoutManager::IsHintShown() const
{
    return mBlockSelectAvailable && !mFillWithBlanks && IsEveryRowEmpty();
}

void cStripLayoutManager::UpdateLabel()
{
    if (IsHintShown())
        cDrawingUtility::Update(this);
}

void cStripLayoutManager::paintEvent(QPaintEvent*)
{
    if (!IsHintShown() || mHintFontStyle.mFont == nullptr || mHintFontStyle.mColour == nullptr)
        return;
    QPainter painter(this);
    painter.setFont(mHintFontStyle.mFont->mFont);
    painter.setPen(*mHintFontStyle.mColour);
    painter.drawText(rect(), Qt::AlignCenter, tr("Drag-and-Drop Channel Strips to start"));
}

void cStripLayoutManager::resizeEvent(QResizeEvent* event)
{
    cStripDragProducer::resizeEvent(event);
    const double scale = cScreenScaling::GetScalingFactor();
    // Kept to a byte, as the spacing always was, but held there rather than wrapped: a tall
    // layout keeps the widest spacing.
    int spacing = std::min(int(height() * 0.02), 255);
    if (spacing < 2 * scale)
        spacing = int(2 * scale);
    else if (spacing > 10 * scale)
        spacing = int(10 * scale);
    mLayout->setSpacing(spacing);
}

void cStripLayoutManager::MoveDestinationOnEdge(eDragObjectDirection destination)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_IDLE && !mAlwaysAcceptDrop)
        mTargetSlot->SetTargetDestination(destination);
    if (mTargetSlot->GetDirection() == DOD_INTERNAL)
        mTargetSlot->SetTargetDestination(destination);
}

void cStripLayoutManager::DragEnter(QObject* row, QPoint point, eDragObjectDirection direction, UBYTE count)
{
    MoveDestinationOnEdge(DOD_INTERNAL);
    DragMove(row, point, direction, count);
}

void cStripLayoutManager::DragMove(QObject* row, QPoint point, eDragObjectDirection direction, UBYTE count)
{
    auto* target = qobject_cast<cStripLayoutRow*>(row);
    if (target == nullptr)
        return;
    mTargetSlot->Target(target, target->GetIndexAtCoordinates(point), direction, count);
}

void cStripLayoutManager::DragLeave(QObject*)
{
    MoveDestinationOnEdge(DOD_EXTERNAL);
}

void cStripLayoutManager::SetDragDestination(eDragObjectDirection destination)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_IDLE && !mAlwaysAcceptDrop)
        mTargetSlot->SetTargetDestination(destination);
}

void cStripLayoutManager::DropEventReceived(const QList<sChannelStripKey>& keys)
{
    if (mTargetSlot->GetTargetMode() != cStripLayoutTargetSlot::TARGET_IDLE) {
        if (mAlwaysAcceptDrop || mTargetSlot->GetDestination() == DOD_INTERNAL) {
            mTargetSlot->AddStripsAtTarget(keys);
            Q_EMIT DropOperationChangedInternalState();
        } else {
            mTargetSlot->StopTargeting();
        }
    }
    Q_EMIT ReportDropWillWrap(false);
    Q_EMIT ReportDropWillCrop(false);
}

void cStripLayoutManager::InternalObjectPickedUp(cChannelStripWidget* strip)
{
    auto* row = strip != nullptr ? qobject_cast<cStripLayoutRow*>(strip->parentWidget()) : nullptr;
    if (row == nullptr || !mRows.contains(row)) {
        DebugErrTrace(TRACE_HERE, "Picked up a strip that is not in the layout");
        return;
    }
    row->DeleteStrip(strip);
    mTargetSlot->SetTargetDestination(DOD_INTERNAL);
    mTargetSlot->Target(row, row->GetIndexAtCoordinates(row->mapFromGlobal(QCursor::pos())), DOD_INTERNAL, 1);
}

void cStripLayoutManager::InternalObjectDroppedOutside()
{
    if (mReplaceMode)
        mTargetSlot->ReplaceTargetWithBlank();
    else
        mTargetSlot->StopTargeting();
    Q_EMIT DropOperationChangedInternalState();
}

void cStripLayoutManager::ValidateTargetPosition(cStripLayoutRow* row, UBYTE index, UBYTE count)
{
    if (count < 2 || mStripsPerRow == 0) {
        Q_EMIT ReportDropWillWrap(false);
        Q_EMIT ReportDropWillCrop(false);
        return;
    }
    const UBYTE spanned = UBYTE((int(index) + int(count) - 1) / int(mStripsPerRow) + 1);
    if (spanned < 2) {
        Q_EMIT ReportDropWillWrap(false);
        Q_EMIT ReportDropWillCrop(false);
        return;
    }
    const int found = mRows.indexOf(row);
    const int position = found >= 0 ? found : 255;
    Q_EMIT ReportDropWillWrap(mRows.isEmpty() || row != mRows.last());
    Q_EMIT ReportDropWillCrop(UBYTE(mRows.size() - position) < spanned);
}

#include "moc_StripLayoutManager.cpp"
