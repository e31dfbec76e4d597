#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QList>
#include <QPointer>

class cStripLayoutManager;
class cStripLayoutRow;

// Where dragged strips come from, and whether the drag is now over the layout.
enum eDragObjectDirection : int {
    DOD_INTERNAL = 0,
    DOD_EXTERNAL = 1,
};

// The outlined strip that shows where dragged strips would land in a strip layout: floating over
// the strips it would replace, or inserted among them.
class cStripLayoutTargetSlot : public cChannelStripWidget
{
    Q_OBJECT

public:
    enum eTargetMode : ULONG {
        TARGET_IDLE = 0,
        TARGET_OVERLAY = 1,
        TARGET_INSERTED = 2,
    };

    explicit cStripLayoutTargetSlot(cStripLayoutManager* manager);

    void Target(cStripLayoutRow* row, UBYTE index, eDragObjectDirection direction, UBYTE count);
    void StopTargeting();
    void ReplaceTargetWithBlank();
    void ResetTarget();
    void SetTargetDestination(eDragObjectDirection destination);
    void AddStripsAtTarget(const QList<sChannelStripKey>& keys);
    void AddStripsAtTarget(const QList<cChannelStripWidget*>& strips);
    // The row is about to go: the slot must not go with it.
    void ForgetRow(const cStripLayoutRow* row);

    cStripLayoutRow* GetTargetRow() const;
    UBYTE GetTargetIndex() const { return mTargetIndex; }
    eTargetMode GetTargetMode() const { return mTargetMode; }
    eDragObjectDirection GetDirection() const { return mDirection; }
    eDragObjectDirection GetDestination() const { return mDestination; }
    UBYTE GetObjectCount() const { return mObjectCount; }
    // The fill the slot paints with now.
    QColor GetFill() const;
    // The one look of every target slot, shared until the fonts are made again.
    static sChannelStripWidgetStyle SlotStyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReturnHome();
    void TakeOutOfRow(bool leaveBlank);

    cStripLayoutManager* mManager;
    QPointer<cStripLayoutRow> mTargetRow;
    UBYTE mTargetIndex = 255;
    eTargetMode mTargetMode = TARGET_IDLE;
    eDragObjectDirection mDirection = DOD_EXTERNAL;
    eDragObjectDirection mDestination = DOD_EXTERNAL;
    UBYTE mObjectCount = 0;
};
