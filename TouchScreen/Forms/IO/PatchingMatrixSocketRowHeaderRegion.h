#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

#include <map>

class cSocketProxy;

// The row header of the tie-line matrix: the input sockets of one location are its rows.
class cPatchingMatrixSocketRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT

public:
    cPatchingMatrixSocketRowHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                         QQuickItem* parent);
    ~cPatchingMatrixSocketRowHeaderRegion() override;

    // The object is a socket proxy of the location.
    cIORow* RowFromData(QObject* data) const override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowMap() override {}
    QString TitleText() const;

public Q_SLOTS:
    void CleanupCells() override;
    void CreateCells() override;

protected:
    // A row's cell shows its socket.
    QObject* CellBackend(cIORow* row) const override { return row->GetRaw(); }

private:
    std::map<cSocketProxy*, int> mRowMap;
    QQmlComponent* mGroupHeaderComponent = nullptr;
};
