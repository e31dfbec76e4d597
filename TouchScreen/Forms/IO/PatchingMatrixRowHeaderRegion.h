#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QList>

// The row header of one grouping: it owns the grouping's I/O rows, shows a header cell per row,
// and answers which row sits at a row number and which row stands for a model object.
class cPatchingMatrixRowHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(ePatchScreenGroupings channelType READ GetChannelType CONSTANT)

public:
    cPatchingMatrixRowHeaderRegion(const QUrl& cellUrl, double cellSize, ePatchScreenGroupings grouping,
                                   ePatchingMatrixType type, QQuickItem* parent,
                                   cSocket::eSocketLocation rowLocation = cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    ~cPatchingMatrixRowHeaderRegion() override;

    virtual ePatchScreenGroupings GetChannelType() const { return mGrouping; }
    // Null outside [0, row count).
    virtual cIORow* RowFromRowNumber(int row) const;
    virtual cIORow* RowFromData(QObject* data) const = 0;
    virtual int RowNumberFromRow(cIORow* row) const = 0;
    virtual void ClearRowMap() = 0;

    cSocket::eSocketLocation GetRowSocketLocation() const { return mRowLocation; }
    const QList<cIORow*>& GetRows() const { return mRows; }
    int GetRowCount() const { return mRowCount; }
    const QList<QQuickItem*>& GetCells() const { return mCells; }
    const QList<QQuickItem*>& GetGroupHeaders() const { return mGroupHeaders; }

    // Only the input groupings follow the input configuration; every other follows the mixer's.
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

protected:
    void DeleteRows();
    // One header cell per row, numbered by the rows that take a line of their own. The kinds that
    // make their cells so call it from their CreateCells.
    void CreateRowCells();
    // What a row's cell shows: the row itself unless the kind says otherwise.
    virtual QObject* CellBackend(cIORow* row) const { return row; }

    QList<cIORow*> mRows;
    QList<QQuickItem*> mCells;
    QList<QQuickItem*> mGroupHeaders;
    int mRowCount = 0;

private:
    ePatchScreenGroupings mGrouping;
    cSocket::eSocketLocation mRowLocation;
};
