#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Strip types run to 16; anything above came from outside the editor.
constexpr int kHighestLayoutStripType = 16;

} // namespace

cStripLayoutWidget::cStripLayoutWidget(cDragAndDropFramework* framework, QWidget* parent)
    : QWidget(parent)
    , mFramework(framework)
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    AddRow();
}

// The places are Qt children and go with the widget; the framework forgets them as they go.
cStripLayoutWidget::~cStripLayoutWidget() = default;

QList<cMeterStripDropReceiver*> cStripLayoutWidget::GetSlots(int row) const
{
    return row >= 0 && row < mRows.size() ? mSlots[row] : QList<cMeterStripDropReceiver*>();
}

void cStripLayoutWidget::AddRow()
{
    AddRow(QList<sChannelStripKey>());
}

void cStripLayoutWidget::AddRow(QList<sChannelStripKey> Strips)
{
    // Only two rows' places are kept: a third row would have nowhere to live.
    if (mRows.size() >= kMaximumRows) {
        DebugErrTrace(TRACE_HERE, "No more than %d rows of meters", kMaximumRows);
        return;
    }
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    mLayout->addLayout(row);
    mRows.append(row);
    mSlots[mRows.size() - 1].clear();
    AddStrip();
    int shown = 0;
    for (const sChannelStripKey& key : Strips) {
        if (shown == kMaximumStripsPerRow)
            break;
        AddStrip(key);
        AddStrip();
        ++shown;
    }
    if (mRows.size() > 1)
        Q_EMIT AtMaxNumberOfRows(true);
    UpdateStripStates();
}

bool cStripLayoutWidget::AddStrip(cMeterStripDropReceiver* slot)
{
    if (slot == nullptr)
        return false;
    if (mRows.isEmpty() || mSlots[mRows.size() - 1].size() >= kMaximumSlotsPerRow) {
        slot->deleteLater();
        return false;
    }
    const int row = mRows.size() - 1;
    mRows.last()->addWidget(slot);
    mSlots[row].append(slot);
    slot->mRowIndex = row;
    slot->show();
    if (mFramework != nullptr)
        mFramework->RegisterReceiver(slot);
    UpdateCanRemoveRow();
    return true;
}

bool cStripLayoutWidget::AddStrip(sChannelStripKey key)
{
    auto* slot = new cMeterStripDropReceiver(key, this);
    if (!AddStrip(slot))
        return false;
    // A strip in a row can be picked up again.
    if (mFramework != nullptr)
        mFramework->RegisterSource(slot);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::UpdateStripStates);
    connect(slot, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
    return true;
}

bool cStripLayoutWidget::AddStrip()
{
    auto* slot = new cMeterStripDropReceiver(this);
    if (!AddStrip(slot))
        return false;
    ConnectEmptySlot(slot);
    return true;
}

cMeterStripDropReceiver* cStripLayoutWidget::MakeEmptySlot(int row)
{
    auto* slot = new cMeterStripDropReceiver(this);
    slot->mRowIndex = row;
    if (mFramework != nullptr)
        mFramework->RegisterReceiver(slot);
    ConnectEmptySlot(slot);
    return slot;
}

void cStripLayoutWidget::ConnectEmptySlot(cMeterStripDropReceiver* slot)
{
    connect(slot, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::UpdateStripStates);
}

int cStripLayoutWidget::RowOf(const cMeterStripDropReceiver* slot) const
{
    for (int row = 0; row < mRows.size(); ++row) {
        if (mSlots[row].contains(const_cast<cMeterStripDropReceiver*>(slot)))
            return row;
    }
    return -1;
}

void cStripLayoutWidget::Forget(cMeterStripDropReceiver* slot)
{
    if (mFramework != nullptr) {
        mFramework->UnRegisterReceiver(slot);
        mFramework->UnRegisterSource(slot);
    }
    slot->hide();
    slot->deleteLater();
}

void cStripLayoutWidget::EmptySlotFilled()
{
    auto* filled = qobject_cast<cMeterStripDropReceiver*>(sender());
    const int row = RowOf(filled);
    if (row < 0) {
        DebugErrTrace(TRACE_HERE, "A filled place that no row holds");
        return;
    }
    QHBoxLayout* layout = mRows.at(row);
    const int layoutIndex = layout->indexOf(filled);
    const int listIndex = mSlots[row].indexOf(filled);
    // The filled place gets an empty place on either side, so the row keeps its alternation.
    cMeterStripDropReceiver* before = MakeEmptySlot(row);
    cMeterStripDropReceiver* after = MakeEmptySlot(row);
    layout->insertWidget(layoutIndex, before);
    mSlots[row].insert(listIndex, before);
    layout->insertWidget(layoutIndex + 2, after);
    mSlots[row].insert(listIndex + 2, after);
    before->show();
    after->show();

    connect(filled, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip,
            Qt::UniqueConnection);
    disconnect(filled, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    if (mFramework != nullptr)
        mFramework->RegisterSource(filled);
    UpdateCanRemoveRow();
    UpdateStripStates();
}

void cStripLayoutWidget::RemoveStrip()
{
    auto* removed = qobject_cast<cMeterStripDropReceiver*>(sender());
    const int row = RowOf(removed);
    if (row < 0) {
        DebugErrTrace(TRACE_HERE, "A removed place that no row holds");
        return;
    }
    const int listIndex = mSlots[row].indexOf(removed);
    // The strip and the empty place after it go: the row keeps its alternation.
    QList<cMeterStripDropReceiver*> going{removed};
    if (listIndex + 1 < mSlots[row].size())
        going.append(mSlots[row].at(listIndex + 1));
    for (cMeterStripDropReceiver* slot : going) {
        mRows.at(row)->removeWidget(slot);
        mSlots[row].removeOne(slot);
        // Deleted later: the place is inside its own signal.
        Forget(slot);
    }
    UpdateStripStates();
    Q_EMIT StateChanged();
}

void cStripLayoutWidget::DeleteLastRow()
{
    DeleteLastRow(true);
}

void cStripLayoutWidget::DeleteLastRow(bool LeaveFirstRow)
{
    if (!mRows.isEmpty()) {
        const int row = mRows.size() - 1;
        for (int i = mSlots[row].size() - 1; i >= 0; --i) {
            cMeterStripDropReceiver* slot = mSlots[row].at(i);
            mRows.at(row)->removeWidget(slot);
            Forget(slot);
        }
        mSlots[row].clear();
        QHBoxLayout* layout = mRows.takeLast();
        mLayout->removeItem(layout);
        layout->deleteLater();
    }
    if (LeaveFirstRow && mRows.isEmpty())
        AddRow();
    if (mRows.size() < kMaximumRows)
        Q_EMIT AtMaxNumberOfRows(false);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::Clear()
{
    while (!mRows.isEmpty())
        DeleteLastRow(false);
}

void cStripLayoutWidget::SetStrips(QList<QList<sChannelStripKey>> rows)
{
    Clear();
    if (rows.size() > kMaximumRows)
        DebugErrTrace(TRACE_HERE, "A layout of %d rows: only the first %d are edited", int(rows.size()), kMaximumRows);
    for (int row = 0; row < rows.size() && row < kMaximumRows; ++row)
        AddRow(rows.at(row));
    if (mRows.isEmpty())
        AddRow();
    UpdateStripStates();
}

QList<QList<sChannelStripKey>> cStripLayoutWidget::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> layout;
    for (int row = 0; row < mRows.size(); ++row) {
        QList<sChannelStripKey> keys;
        for (const cMeterStripDropReceiver* slot : mSlots[row]) {
            if (slot->IsEmptySlot())
                continue;
            const sChannelStripKey key = slot->GetChannelStripKey();
            if (int(key.mChannelStripType) > kHighestLayoutStripType)
                DebugErrTrace(TRACE_HERE,
                              "Invalid channel strip type (%d) in cStripLayoutWidget::GetAllRepresentedChannels",
                              int(key.mChannelStripType));
            keys.append(key);
        }
        if (!keys.isEmpty())
            layout.append(keys);
    }
    return layout;
}

bool cStripLayoutWidget::IsEmpty() const
{
    return mSlots[0].size() <= 1 && mSlots[1].size() < 2;
}

bool cStripLayoutWidget::CanAddRow() const
{
    return mSlots[1].isEmpty() && mRows.size() < kMaximumRows;
}

void cStripLayoutWidget::AddEmptyRow()
{
    if (CanAddRow())
        AddRow();
}

cMeterStripDropReceiver* cStripLayoutWidget::GetLastEmptyReceiver() const
{
    const QList<cMeterStripDropReceiver*>& first = mSlots[0];
    const QList<cMeterStripDropReceiver*>& second = mSlots[1];
    if (second.size() >= 2)
        return second.size() < kMaximumSlotsPerRow ? second.last() : nullptr;
    if (!first.isEmpty() && first.size() < kMaximumSlotsPerRow)
        return first.last();
    if (second.size() == 1)
        return second.first();
    return nullptr;
}

void cStripLayoutWidget::UpdateCanRemoveRow()
{
    bool canRemove = false;
    if (mRows.size() >= kMaximumRows)
        canRemove = true;
    else if (mRows.size() == 1)
        canRemove = mRows.first()->count() > 1;
    if (canRemove == mCanRemoveRow)
        return;
    mCanRemoveRow = canRemove;
    Q_EMIT CanRemoveRowChanged(canRemove);
}

void cStripLayoutWidget::UpdateStripStates()
{
    for (int row = 0; row < mRows.size(); ++row) {
        const int count = mSlots[row].size();
        for (int i = 0; i < count; ++i) {
            cMeterStripDropReceiver* slot = mSlots[row].at(i);
            slot->mIndexInRow = i;
            slot->mRowIndex = row;
            slot->mRowHasSpace = count < kMaximumSlotsPerRow;
            if (count == 1)
                slot->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
            else if (i == 0)
                slot->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
            else if (i == count - 1)
                slot->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
            else
                slot->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
        }
    }
}

#include "moc_StripLayoutWidget.cpp"
