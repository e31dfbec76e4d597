#pragma once

// Makes the rack's soft settings, the targets a controller's soft controls drive.
class cIPCtlrStageBoxSoftSettingFactory
{
public:
    virtual ~cIPCtlrStageBoxSoftSettingFactory() = default;
};
