#pragma once

#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include <map>

class cChannel;
class cIOCell;
class cIORow;
class cSocketProxy;

// The "Outputs" page's matrix ("OutputMatrix" of "KVItems" 1.0): the sources an output socket can
// take as rows (mix outputs, input direct outputs, rack FX outputs, PAFL and monitor outputs), the
// output sockets by location as columns. A socket has one source, so a column has at most one
// cell; the cells follow the socket proxies' own signals, and the matrix keeps no patch state.
class cQuickOutputMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    cQuickOutputMatrix();
    ~cQuickOutputMatrix() override;

    // The cell of an output socket, for the screens' tests; null for a socket without a tab.
    cIOCell* CellOf(const cSocketProxy* socket) const;

    // The row feeding the socket; null when none of the matrix's rows does.
    Q_INVOKABLE cIORow* lookupSocketAssignment(cSocketProxy* Socket) const;
    // Scripts driving the editor name the source by numbers; see the output patching.
    Q_INVOKABLE bool AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                     bool Assign);
    Q_INVOKABLE bool AssignPAFLOutForSquish(uint PAFLChannel, uint SocketLocation, uint SocketIndex, bool Assign);
    Q_INVOKABLE bool AssignRackFXForSquish(uint RackFXChannel, uint SocketLocation, uint SocketIndex, bool Assign);

public Q_SLOTS:
    void assign(cIORow* Channel, cSocketProxy* Socket, bool Assign) override;
    cSocketProxy* lookupRowAssignment(cIORow* Row) const override;
    cSocketProxy* lookupChannelAssignment(cChannel* Channel) const override;
    void OutputAssignmentChanged();

protected:
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double sector) const override;
    bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const override;

private:
    void PlaceCell(cSocketProxy* socket, cIOCell* cell);

    std::map<cSocketProxy*, cIOCell*> mCells;
};
