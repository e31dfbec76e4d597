#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class cDragAndDropFramework;
class cMeterStripDropReceiver;

// The rows a custom meter layout is edited in: at most two rows of places, each strip with an
// empty place on either side so that a strip can be dropped before, between or after the others
// (a row of n strips holds 2n + 1 places, at most 24 strips). Strips are moved, swapped and
// removed by the places themselves; this widget keeps the rows in that shape and turns them into
// the layout the custom meter pages show, and back. GUI thread.
class cStripLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumRows = 2;
    static constexpr int kMaximumStripsPerRow = 24;
    static constexpr int kMaximumSlotsPerRow = 2 * kMaximumStripsPerRow + 1;

    explicit cStripLayoutWidget(cDragAndDropFramework* framework, QWidget* parent = nullptr);
    ~cStripLayoutWidget() override;

    void Clear();
    // Rows past the second and strips past the 24th of a row are left out.
    void SetStrips(QList<QList<sChannelStripKey>> rows);
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    bool IsEmpty() const;
    bool CanAddRow() const;
    void AddEmptyRow();
    // Where a tapped palette strip goes: the end of the second row once it holds a strip, else
    // the end of the first row while it has room, else an empty second row; null when full.
    cMeterStripDropReceiver* GetLastEmptyReceiver() const;
    // Appended to the last row; false (the place deleted) when the row is full.
    bool AddStrip(sChannelStripKey key);
    bool AddStrip();
    bool AddStrip(cMeterStripDropReceiver* slot);
    void UpdateCanRemoveRow();

    int GetRowCount() const { return mRows.size(); }
    // The places of a row from left to right; empty for a row that does not exist.
    QList<cMeterStripDropReceiver*> GetSlots(int row) const;
    bool CanRemoveRow() const { return mCanRemoveRow; }

Q_SIGNALS:
    void StateChanged();
    void AtMaxNumberOfRows(bool AtMaximum);
    void CanRemoveRowChanged(bool CanRemove);

public Q_SLOTS:
    void AddRow(QList<sChannelStripKey> Strips);
    void AddRow();
    void DeleteLastRow(bool LeaveFirstRow);
    void DeleteLastRow();
    void EmptySlotFilled();
    void RemoveStrip();
    void UpdateStripStates();

private:
    cMeterStripDropReceiver* MakeEmptySlot(int row);
    void ConnectEmptySlot(cMeterStripDropReceiver* slot);
    // The row whose places hold the slot, or -1.
    int RowOf(const cMeterStripDropReceiver* slot) const;
    void Forget(cMeterStripDropReceiver* slot);

    cDragAndDropFramework* mFramework;
    QVBoxLayout* mLayout;
    QList<QHBoxLayout*> mRows;
    QList<cMeterStripDropReceiver*> mSlots[kMaximumRows];
    bool mCanRemoveRow = false;
};
