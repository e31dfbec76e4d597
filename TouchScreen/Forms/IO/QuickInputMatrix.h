#pragma once

#include "TouchScreen/Forms/IO/QuickChannelRowMatrix.h"

#include <QString>


class cChannel;
class cIORow;
class cSocketProxy;

// The "Inputs" page's matrix ("InputMatrix" of "KVItems" 1.0): input sockets by location as
// columns, the channels that take an input source as rows ("Input Channels" and "Mix Ext In").
// A channel has one source, so a row has at most one cell, moved when the channel is patched
// elsewhere. The cells follow the channels' own signals; the matrix keeps no patch state.
class cQuickInputMatrix : public cQuickChannelRowMatrix
{
    Q_OBJECT

public:
    cQuickInputMatrix();

    Q_INVOKABLE QString lookupAssignmentString(cChannel* Channel) const;
    // A crosspoint by numbers, for scripts driving the editor: strip type and number, socket
    // location and index. False when refused, true when done or already so.
    Q_INVOKABLE bool AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                     bool Assign);

public Q_SLOTS:
    void assign(cIORow* Row, cSocketProxy* Socket, bool Assign) override;
    cSocketProxy* lookupRowAssignment(cIORow* Row) const override;
    cSocketProxy* lookupChannelAssignment(cChannel* Channel) const override;
    // Refreshes the cell of the row whose channel was patched or unpatched.
    void InputAssignedChanged(bool Assigned);

protected:
    void ConnectRow(cIORow* row) override;
    eDragDirection GetDirectionFromAngle(double sector) const override;
    bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const override;
};
