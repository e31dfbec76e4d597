#pragma once

#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "TouchScreen/Forms/Home/NonLinxSystemNode.h"

// The rack's node: its link, power and clock lock lines from the rack's own status objects, and
// a warning line for each service jumper that is set.
class cKorvoSystemNode : public cNonLinxSystemNode
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "Home Screen Korvo Status";
    static constexpr int kJumpers = 3;

    // Made under the messages-poll lock: it reads the rack's discovery object.
    cKorvoSystemNode(eUnitType unitType, QObject* parent);
    ~cKorvoSystemNode() override;

    cStatus* GetSyncStatus() const { return mSyncStatus; }
    // Queues the links from the rack's status objects (remove 1 takes them off).
    void CreateStatusAssignments(UBYTE remove);

    void SetEditorOffline(bool offline) override;
    void EntrypointMessage(cKVNetMessage& message) override;

private:
    eUnitType mUnitType;
    cStatus* mSyncStatus;
};

// The surface's node: its link, power and clock lock lines.
class cSurfaceSystemNode : public cNonLinxSystemNode
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "Home Screen Surface Status";

    // Made under the messages-poll lock: it reads the surface's discovery object.
    cSurfaceSystemNode(eUnitType unitType, QObject* parent);
    ~cSurfaceSystemNode() override;

    cStatus* GetSyncStatus() const { return mSyncStatus; }
    void CreateStatusAssignments(UBYTE remove);

    void SetEditorOffline(bool offline) override;
    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cStatus* mSyncStatus;
};
