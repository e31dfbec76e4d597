#pragma once

#include "TouchScreen/Forms/IO/QuickChannelRowMatrix.h"

#include <QString>

class cChannel;
class cIORow;
class cSocketProxy;

// The virtual soundcheck page's matrix ("VirtualSoundCheckMatrix" of "KVItems" 1.0): the input
// channels as rows, the playback sockets of the virtual soundcheck port as columns. A channel has
// one virtual input and a playback socket feeds one channel, so patching takes the socket from
// whoever had it. Only diagonal drags: consecutive channels to consecutive sockets.
class cQuickVirtualSoundCheckMatrix : public cQuickChannelRowMatrix
{
    Q_OBJECT

public:
    cQuickVirtualSoundCheckMatrix();

    bool CrosspointAssigned(cChannel* channel, cSocketProxy* socket) const;

    Q_INVOKABLE QString lookupAssignmentString(cChannel* Channel) const;
    // The crosspoint at matrix row and column, for scripts driving the editor; false when either
    // has nothing.
    Q_INVOKABLE bool AssignForSquish(uint ChannelIndex, uint SocketIndex, bool Assign);

public Q_SLOTS:
    void requestAssign(cIORow* Row, cSocketProxy* Socket, bool Assign) override;
    void assign(cIORow* Row, cSocketProxy* Socket, bool Assign) override;
    cSocketProxy* lookupRowAssignment(cIORow* Row) const override;
    cSocketProxy* lookupChannelAssignment(cChannel* Channel) const override;
    // Refreshes the cell of the row whose channel was patched or unpatched.
    void VirtualInputAssignedChanged(bool Assigned);

protected:
    void ConnectRow(cIORow* row) override;
    eDragDirection GetDirectionFromAngle(double sector) const override;
    bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const override;
};
