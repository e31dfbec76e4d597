#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

class cQSnakeStatusManagerParent;
class cSocketManager;
class cTouchScreenQSnakeStatusManager;

// The touch screen's expander status managers of every link location, made together as one row
// of the UI manager holder's start-up: the surface's, the rack's (its three socket locations are
// the first link's and the second link's twice), the surface's two Port B cards and the rack's
// three. Each follows the net object of its location at the unit's host name. They are deleted
// in the order they were made.
class cTouchScreenExpanderStatusManagers : public QObject
{
public:
    static constexpr int kSurfacePortBCards = 2;
    static constexpr int kRackPortBCards = 3;

    cTouchScreenExpanderStatusManagers(cQSnakeStatusManagerParent* parent, cSocketManager* sockets,
                                       const QByteArray& rackHost, const QByteArray& surfaceHost);
    ~cTouchScreenExpanderStatusManagers() override;

    cTouchScreenQSnakeStatusManager* GetSurfaceManager() const { return mSurface.get(); }
    cTouchScreenQSnakeStatusManager* GetRackManager() const { return mRack.get(); }
    const std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>>& GetSurfacePortBManagers() const
    {
        return mSurfacePortB;
    }
    const std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>>& GetRackPortBManagers() const
    {
        return mRackPortB;
    }

    // The holder makes them in their row with the socket manager it made and the host names of
    // the rack and surface it answers to.
    static void InstallInUIManagerHolder(cQSnakeStatusManagerParent* parent);

private:
    std::unique_ptr<cTouchScreenQSnakeStatusManager> mSurface;
    std::unique_ptr<cTouchScreenQSnakeStatusManager> mRack;
    std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>> mSurfacePortB;
    std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>> mRackPortB;
};
