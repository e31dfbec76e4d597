#pragma once

#include "KVNet/Core/NetObject.h"

class cSurfaceSceneSafesOrRecallFilter;

// "Surface IP Ctlr Manager Holder": the holder of the surface's remote controller managers, one
// slot each for 16 Remta, 16 Remvo and 16 Remko controllers and 8 GPIO units, with a status
// parameter per slot (0x1000 + 16 × type + index). No controller manager is built yet: every
// slot is empty, so the configuration and linking hand-offs reach nobody and the slot commands
// answer as for a slot that does not exist.
class cIPCtlrSurfaceManagerHolder : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface IP Ctlr Manager Holder";
    static constexpr UWORD kNumberOfSlots = 56;

    cIPCtlrSurfaceManagerHolder(const char* name, const cSurfaceSceneSafesOrRecallFilter& combinedFilter,
                                const cSurfaceSceneSafesOrRecallFilter& sceneFilter);
    ~cIPCtlrSurfaceManagerHolder() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void MixerConfigurationChanging();
    void InputConfigurationChanged();
    void SetLocalDeviceLinking(bool on) { mLocalDeviceLinking = on; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    void SetRecallFilter(const cSurfaceSceneSafesOrRecallFilter& filter);
    int GetConfigurationChanges() const { return mConfigurationChanges; }

private:
    bool mLocalDeviceLinking = true;
    int mConfigurationChanges = 0;
};
