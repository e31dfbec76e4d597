#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceSettings.h"

#include <memory>

class cSurface;
class cSurfaceHardwareDiscoveryBase;

// The application as a surface root sees it: it names the surface's files, answers for the
// surface's hardware and role from the surface it is told of (or from a layout and role of the
// test's own when there is none), and hands the expander status managers' news to that surface,
// as the program's application does.
class cSurfaceTestApplication : public cApplicationBase
{
public:
    // Forgets the surface as it deletes it, so that no news reach a surface that is gone.
    struct sSurfaceDeleter
    {
        cSurfaceTestApplication* mApplication = nullptr;
        void operator()(cSurface* surface) const;
    };
    using tSurface = std::unique_ptr<cSurface, sSurfaceDeleter>;

    // The surface root made with this application, kept as its surface until it is deleted.
    tSurface MakeSurface();

    sSurfaceSettings GetSurfaceSettings() const override { return mSettings; }
    cSurface* GetSurfaceModel() override { return mSurface; }
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery() const override;
    UBYTE GetCurrentRoleID() const override;
    void TickEvent() override {}

    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;

    sSurfaceSettings mSettings;
    // The surface made with this application, while it lives.
    cSurface* mSurface = nullptr;
    // The hardware answered while there is no surface.
    const cSurfaceHardwareDiscoveryBase* mHardware = nullptr;
    // The role answered while there is no surface.
    UBYTE mRole = 0;
};
