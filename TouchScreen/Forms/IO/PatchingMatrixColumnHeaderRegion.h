#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QHash>
#include <vector>

class cSocketProxy;

// The column header of one socket location: a group header with the location's name over one
// header cell per socket, in column order.
class cPatchingMatrixColumnHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(cSocket::eSocketLocation socketLocation READ GetSocketLocation CONSTANT)

public:
    cPatchingMatrixColumnHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                      QQuickItem* parent);
    ~cPatchingMatrixColumnHeaderRegion() override;

    cSocket::eSocketLocation GetSocketLocation() const { return mLocation; }
    const std::vector<cSocketProxy*>& GetSocketList() const { return mSockets; }
    int GetSocketCount() const { return mSocketCount; }
    // Null for a column outside the list.
    cSocketProxy* SocketAt(int column) const;
    // The title over the cells: the location's long name and the matrix's suffix, none for USB.
    QString TitleText() const;
    QQuickItem* GroupHeader() const { return mGroupHeader; }

    // Null for a proxy of another location, and while the proxy's cell waits to be made.
    Q_INVOKABLE QQuickItem* headerItem(cSocketProxy* Socket) const;
    int HeaderCellCount() const { return mHeaderItems.size(); }

public Q_SLOTS:
    void CleanupCells() override;
    void CreateCells() override;

private:
    // The socket list's cells, in column order, once.
    void CreateSocketCells();

    cSocket::eSocketLocation mLocation;
    QHash<cSocketProxy*, QQuickItem*> mHeaderItems;
    std::vector<cSocketProxy*> mSockets;
    int mSocketCount = 0;
    QQmlComponent* mGroupHeaderComponent = nullptr;
    QQuickItem* mGroupHeader = nullptr;
};
