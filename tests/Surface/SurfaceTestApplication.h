#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceSettings.h"

#include <memory>

class cSurface;

// The application as a surface root sees it: it names the surface's files and hands the expander
// status managers' news to the surface made with it, as the program's application does.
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
    void TickEvent() override {}

    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;

    sSurfaceSettings mSettings;
    // The surface made with this application, while it lives.
    cSurface* mSurface = nullptr;
};
