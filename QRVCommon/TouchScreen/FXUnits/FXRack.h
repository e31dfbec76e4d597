#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

class cAudioSendReceivePointManager;
class cFXUnit;

// The touch screen's sixteen FX units, "FX Unit 01" to "FX Unit 16", made by the UI manager
// holder once both sides answered their first enquiry and linked to the rack's FX managers.
class cFXRack
{
public:
    static constexpr int kNumberOfFXUnits = 16;

    explicit cFXRack(cAudioSendReceivePointManager* pointManager);
    virtual ~cFXRack();

    cFXRack(const cFXRack&) = delete;
    cFXRack& operator=(const cFXRack&) = delete;

    // hostName is the rack's object-path prefix ("" for this process's own rack).
    void CreateAssignments(const char* hostName);
    // After a new mixer or input configuration.
    void ReCheckIfDualMonoInsert();
    // Unit n, 0 to 15; another number traces and gives null.
    cFXUnit* GetFXUnit(UBYTE n) const;
    cAudioSendReceivePointManager* GetPointManager() const { return mPointManager; }

private:
    cAudioSendReceivePointManager* mPointManager;
    std::array<cFXUnit*, kNumberOfFXUnits> mFXUnits{};
};
