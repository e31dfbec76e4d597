#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragProducer.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QList>
#include <QPoint>

class QVBoxLayout;
class cStripLayoutRow;

// Channel strips laid out in rows of a fixed number of slots: a row given more strips than it has
// slots pushes the surplus on to the next row, made when needed. A target slot shows where
// dragged strips would land, and a drop of strip keys becomes strips there; beforehand the layout
// reports whether the drop will spill into the next row or run out of rows.
class cStripLayoutManager : public cStripDragProducer
{
    Q_OBJECT

public:
    cStripLayoutManager(bool fillWithBlanks, UBYTE stripsPerRow, UBYTE maxRows, bool showMeterLabels,
                        bool acceptAbsentChannels, bool blockSelectAvailable, bool alwaysAcceptDrop,
                        QWidget* parent = nullptr);

    void AddRow(cStripLayoutRow* row);
    void DeleteRow(cStripLayoutRow* row);
    void ValidateNumberOfRows();
    void Clear();
    void AddStrip(cChannelStripWidget* strip);
    void InsertStrip(cChannelStripWidget* strip, UBYTE row, UBYTE index);
    void InsertStrip(sChannelStripKey key, UBYTE row, UBYTE index);
    void ReplaceStrip(cChannelStripWidget* strip, UBYTE row, UBYTE index);
    void ReplaceStrip(sChannelStripKey key, UBYTE row, UBYTE index);
    bool IsEmpty() const;
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    void SetFontStyle(const sFontStyle& style);

    // Kept for layouts that move a focus or a selection; this one has neither.
    void TargetNextAvailableSlot(eDragObjectDirection, UBYTE) {}
    void FocusOnRow(int) {}
    void ValidateSelectionSize(UBYTE) {}
    int GetFocussedRowIndex() const { return -1; }

    virtual void ExternalSelectionChanged(UBYTE) {}
    virtual void ExternalObjectsPickedUp(UBYTE) {}
    virtual void InternalObjectPickedUp(cChannelStripWidget* strip);
    // The row under the pointer and the point in its coordinates.
    virtual void DragEnter(QObject* row, QPoint point, eDragObjectDirection direction, UBYTE count);
    virtual void DragMove(QObject* row, QPoint point, eDragObjectDirection direction, UBYTE count);
    virtual void DragLeave(QObject* row);
    virtual void DropEventReceived(const QList<sChannelStripKey>& keys);
    virtual void InternalObjectDroppedOutside();
    void SetDragDestination(eDragObjectDirection destination);
    void ValidateTargetPosition(cStripLayoutRow* row, UBYTE index, UBYTE count);

    const QList<cStripLayoutRow*>& GetRows() const { return mRows; }
    cStripLayoutTargetSlot* GetTargetSlot() const { return mTargetSlot; }
    bool FillsWithBlanks() const { return mFillWithBlanks; }
    bool IsReplaceMode() const { return mReplaceMode; }
    bool IsEveryRowEmpty() const;
    // Whether the empty-layout hint shows now.
    bool IsHintShown() const;
    // The look of strips made from dropped keys.
    static sChannelStripWidgetStyle DroppedStripStyle();

Q_SIGNALS:
    void DropOperationChangedInternalState();
    void AtMaxNumberOfRows(bool AtMaximum);
    void ReportDropWillWrap(bool WillWrap);
    void ReportDropWillCrop(bool WillCrop);

public Q_SLOTS:
    void AddNextRow();
    void DeleteLastRow();
    void UpdateLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Strips of absent channels may be refused; a refused strip is deleted.
    bool Accepts(const cChannelStripWidget* strip) const;
    cStripLayoutRow* MakeFirstRow();
    sChannelStripWidgetStyle KeyStripStyle() const;
    // Placed and not told to accept every drop: entering or leaving moves the destination.
    void MoveDestinationOnEdge(eDragObjectDirection destination);

    bool mFillWithBlanks;
    UBYTE mStripsPerRow;
    UBYTE mMaxRows;
    bool mRowLimitSet;
    bool mShowMeterLabels;
    bool mAcceptAbsentChannels;
    QVBoxLayout* mLayout;
    QList<cStripLayoutRow*> mRows;
    cStripLayoutTargetSlot* mTargetSlot;
    bool mReplaceMode;
    bool mAlwaysAcceptDrop;
    sFontStyle mHintFontStyle;
};
