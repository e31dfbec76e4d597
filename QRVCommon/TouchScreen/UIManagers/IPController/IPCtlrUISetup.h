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
    ~cIPCtlrUISetup();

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
