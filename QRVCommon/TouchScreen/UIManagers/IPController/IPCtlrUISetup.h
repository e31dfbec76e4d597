#pragma once

#include <QByteArray>

#include <memory>

class cIPCtlrStatusManager;
class cIPCtlrUIManager;

// The touch screen's IP controller set-up that lives as long as the UI manager holder: the rack
// and surface mirrors and the two sides' slot status managers, made once both sides have
// answered the initial enquiry (when the units' prefixes are known).
class cIPCtlrUISetup
{
public:
    cIPCtlrUISetup();
    // The status managers of the rack, then of the surface (and the mirrors, if still there).
    ~cIPCtlrUISetup();
    // The tear-down takes the surface's mirror, then the rack's, well before the status managers;
    // the caller holds the messages-poll lock, and the mirrors are not asked for again.
    void DeleteUIManagers();

    // Has the UI manager holder make the one set-up when the initial enquiry completes.
    static void InstallInUIManagerHolder();
    // The side's manager holder as addressed from here: the side's unit prefix and its name.
    static QByteArray HolderPath(bool rackSide);

    cIPCtlrUIManager& GetUIManager(bool rackSide) const { return rackSide ? *mRackManager : *mSurfaceManager; }
    cIPCtlrStatusManager& GetStatusManager(bool rackSide) const { return rackSide ? *mRackStatus : *mSurfaceStatus; }

private:
    std::unique_ptr<cIPCtlrUIManager> mSurfaceManager;
    std::unique_ptr<cIPCtlrUIManager> mRackManager;
    std::unique_ptr<cIPCtlrStatusManager> mRackStatus;
    std::unique_ptr<cIPCtlrStatusManager> mSurfaceStatus;
};
