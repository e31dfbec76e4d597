#pragma once

#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include <map>

class cChannel;
class cIOCell;
class cIORow;

// A matrix whose rows are channels that each take one socket of the columns (the input and the
// virtual soundcheck matrices): a row has at most one cell, at its channel's socket, moved when
// the channel is patched elsewhere. The cells follow the rows' own signals; the matrix keeps no
// patch state.
class cQuickChannelRowMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    using cQuickMatrix::cQuickMatrix;
    ~cQuickChannelRowMatrix() override;

    // The cell shown for a row's channel, for the screens' tests; null when it has none.
    cIOCell* CellOf(const cChannel* channel) const;

protected:
    // Connects the row's AssignedChanged to the matrix's own slot, which calls RefreshRowCell.
    virtual void ConnectRow(cIORow* row) = 0;
    // Moves or hides the cell of a row that was patched or unpatched.
    void RefreshRowCell(cIORow* row, bool assigned);

    // The channel a row stands for; null for no row.
    static cChannel* ChannelOf(const cIORow* row);

    void CleanupCells() override;
    void CreateCells() override;

private:
    // Puts the cell where the row's socket is, or hides it when the row shows none.
    void PlaceCell(cIORow* row, cIOCell* cell, bool assigned);

    std::map<cIORow*, cIOCell*> mCells;
};
