#pragma once

#include "KVNet/Core/NetObject.h"

// "Preferences Manager": the surface's boolean preferences, one UBYTE parameter each, informed
// on change and read back by newly linked objects. The scene front end reads the scene ones
// straight from the object.
class cPreferencesManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 0x15;
    static constexpr UWORD kSceneStoreConfirmationParameter = 0x1007;
    static constexpr UWORD kSceneRecallConfirmationParameter = 0x1008;
    static constexpr UWORD kSceneAutoUpdateParameter = 0x100A;
    static constexpr UWORD kSceneAutoIncrementParameter = 0x100B;
    static constexpr UWORD kSceneMoveCurrentWithEmbeddedParameter = 0x100C;
    static constexpr UWORD kSceneDisableSurfaceControlsParameter = 0x100E;
    static constexpr UWORD kControlBlockedParameter = 0x1014;

    cPreferencesManager();
    ~cPreferencesManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // 0 for a parameter that is no preference.
    UBYTE GetValue(UWORD parameter) const;
    // Tells the touch screen that a surface control was pressed while blocked. Any thread: it
    // takes the messages-poll lock.
    void ControlBlocked();

private:
    static bool IsPreference(UWORD parameter);

    UBYTE mValues[kNumberOfParameters] = {};
};
