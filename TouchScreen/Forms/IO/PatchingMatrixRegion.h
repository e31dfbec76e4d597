#pragma once

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixType.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QList>

// One block of a crosspoint matrix: the crosspoints of one socket location's columns and one
// grouping's rows. It tiles the empty cells behind the block and is the parent item of the
// patched cells the matrix places in it. Made without a parent item; the matrix adopts it.
class cPatchingMatrixRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(cSocket::eSocketLocation socketLocation READ GetSocketLocation CONSTANT)
    Q_PROPERTY(ePatchScreenGroupings channelType READ GetChannelType CONSTANT)

public:
    // The row location names the input sockets that are the rows of the "Socket Source" grouping;
    // NUMBER_OF_SOCKET_LOCATIONS for every other grouping.
    cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation location, ePatchScreenGroupings grouping,
                          ePatchingMatrixType type,
                          cSocket::eSocketLocation rowLocation = cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    ~cPatchingMatrixRegion() override;

    cSocket::eSocketLocation GetSocketLocation() const { return mLocation; }
    ePatchScreenGroupings GetChannelType() const { return mGrouping; }
    cSocket::eSocketLocation GetRowSocketLocation() const { return mRowLocation; }

    int GetSocketCount() const;
    int GetRowCount() const;
    void UpdateSize();
    // Tiles the empty cells in the QML context of the parent item; once.
    void CreateCells();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

    // How many rows a grouping has in a matrix, counted from the models without making rows.
    static int GetRowCountForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                 cSocket::eSocketLocation location);
    // New rows of a grouping, owned by the caller.
    static QList<cIORow*> GetChannelsForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                            cSocket::eSocketLocation location);

private:
    cSocket::eSocketLocation mLocation;
    ePatchScreenGroupings mGrouping;
    cSocket::eSocketLocation mRowLocation;
    QQuickItem* mBackground = nullptr;
};
