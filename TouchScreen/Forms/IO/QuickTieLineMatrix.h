#pragma once

#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include <map>

class cChannel;
class cIOCell;
class cIORow;
class cPatchingMatrixRegion;
class cPatchingMatrixSocketRowHeaderRegion;
class cSocketProxy;

// The "Tie Lines" page's matrix ("TieLineMatrix" of "KVItems" 1.0): input sockets by location as
// rows, output sockets by location as columns; a cell marks the input feeding an output straight.
// Its row tabs are socket locations rather than row groupings, so it keeps its own row tabs, row
// headers and regions, and handles and lays out its rows itself.
class cQuickTieLineMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    cQuickTieLineMatrix();
    ~cQuickTieLineMatrix() override;

    // The two-argument row tab activation of the base stays callable beside the override.
    using cQuickMatrix::channelTypeTabActivated;

    cIOCell* CellOf(const cSocketProxy* output) const;
    // Null for a location without a row or column tab.
    cPatchingMatrixRegion* GetTieLineRegion(cSocket::eSocketLocation input, cSocket::eSocketLocation output) const;
    const std::map<cSocket::eSocketLocation, cPatchingMatrixSocketRowHeaderRegion*>& GetSocketRowHeaders() const
    {
        return mSocketRowHeaders;
    }

    // The socket row feeding the output socket; null when it is fed by anything else.
    Q_INVOKABLE cIORow* lookupSocketAssignment(cSocketProxy* Socket) const;
    // A tie line by numbers, for scripts driving the editor; any location may be named.
    Q_INVOKABLE bool AssignForSquish(uint InputSocketLocation, uint InputSocketIndex, uint OutputSocketLocation,
                                     uint OutputSocketIndex, bool Assign);

public Q_SLOTS:
    void channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout) override;
    void relayoutSubRegionsHorizontally() override;
    void relayoutSubRegionsVertically() override;
    void assign(cIORow* Channel, cSocketProxy* Socket, bool Assign) override;
    cSocketProxy* lookupRowAssignment(cIORow* Row) const override;
    cSocketProxy* lookupChannelAssignment(cChannel* Channel) const override;
    void TopologyChanged(eVeloxConnection VeloxConnection) override;
    void OutputAssignmentChanged();

protected:
    void InitChannelTabModel() override;
    void CreateChannelHeaders() override;
    void CreateSubSurfaces() override;
    void CleanupCells() override;
    void CreateCells() override;
    eDragDirection GetDirectionFromAngle(double sector) const override;
    bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const override;
    void KeepOneRowTabOpen() override;
    // Its rows are the input sockets of the row tabs' locations.
    cPatchingMatrixRowHeaderRegion* RowHeaderOf(const cPatchingMatrixRegion* region) const override;

private:
    void UpdateOutputAssignment(cSocketProxy* output);
    bool RowActive(cSocket::eSocketLocation input) const;

    std::map<cSocketProxy*, cIOCell*> mCells;
    std::map<int, cSocket::eSocketLocation> mRowTabMap;
    std::map<cSocket::eSocketLocation, std::map<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByOutput;
    std::map<cSocket::eSocketLocation, std::map<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByInput;
    std::map<cSocket::eSocketLocation, cPatchingMatrixSocketRowHeaderRegion*> mSocketRowHeaders;
    int mCurrentRadioRowTab = 0;
};
