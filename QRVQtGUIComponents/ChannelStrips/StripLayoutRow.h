#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <memory>

class cChannelStripWidget;
class cStripLayoutManager;
class cStripLayoutRowLabels;
struct Ui_cStripLayoutRow;

// One row of a strip layout: its strips in order in a fixed number of slots, between two columns
// of meter scale marks. The rows of a layout form a chain: strips that no longer fit move on to the
// next row, and rows are appended at the end when needed.
class cStripLayoutRow : public QWidget
{
    Q_OBJECT

public:
    cStripLayoutRow(bool fillWithBlanks, UBYTE stripsPerRow, bool showMeterLabels, cStripLayoutManager* manager);
    ~cStripLayoutRow() override;

    void InsertStrip(UBYTE index, cChannelStripWidget* strip);
    // After the last occupied strip of the first row along the chain that has room.
    void AddStrip(cChannelStripWidget* strip);
    void AddNextRow();
    // True when this row itself went: then the caller forgets it.
    bool DeleteLastRow();
    // The caller owns the strip returned.
    cChannelStripWidget* TakeStripAt(UBYTE index, bool leaveBlank);
    // The strip that was at the index, along the chain; the caller owns it. Past the last row the
    // strip given is deleted and none returned.
    cChannelStripWidget* ExchangeStrip(UBYTE index, cChannelStripWidget* strip);
    void DeleteStrip(cChannelStripWidget* strip);
    cChannelStripWidget* GetStripAtIndex(UBYTE index) const;
    bool IsEmpty() const { return mStrips.isEmpty(); }
    bool LastSlotIsOccupied() const;
    // The slot under a point of the row.
    UBYTE GetIndexAtCoordinates(QPoint point) const;
    int GetIndexOfNextAvailableSlot() const;
    int GetIndexOfLastNonBlank() const;
    cStripLayoutRow* GetNextAvailableRow();
    void InstallStrip(UBYTE index, cChannelStripWidget* strip);
    void AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget* strip);
    void RemoveStripFromLayout(cChannelStripWidget* strip);

    cStripLayoutRow* GetNextRow() const { return mNextRow; }
    int GetStripCount() const { return int(mStrips.size()); }
    const QList<cChannelStripWidget*>& GetStrips() const { return mStrips; }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    bool AreMeterLabelsShown() const;
    cStripLayoutRowLabels* GetLeftLabels() const;

    // A strip that holds a place: a channel's, or a fixed-width spacer.
    static bool IsOccupied(const cChannelStripWidget* strip);

private:
    cStripLayoutManager* Manager() const;
    cChannelStripWidget* MakeBlank(bool outlined) const;
    void ShowLabels(bool show);

    cStripLayoutRow* mNextRow = nullptr;
    bool mFillWithBlanks;
    UBYTE mStripsPerRow;
    bool mShowMeterLabels;
    QList<cChannelStripWidget*> mStrips;
    std::unique_ptr<Ui_cStripLayoutRow> mUi;
};
