#pragma once

#include "QRVCommon/StageBox/FollowPanSettingsBase.h"

// "Surface Follow Pan Settings": the surface's copy of the rack's follow-pan list, replaced
// whole by every update that arrives on its parameter 0x1000.
class cSurfaceFollowPanSettings : public cFollowPanSettingsBase
{
public:
    static constexpr const char* kObjectName = "Surface Follow Pan Settings";

    cSurfaceFollowPanSettings();
    ~cSurfaceFollowPanSettings() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    const containerType& GetSettings() const { return mSettings; }

private:
    containerType mSettings;
};
