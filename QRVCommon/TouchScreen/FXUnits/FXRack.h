#pragma once

#include <QObject>

#include "KVNet/Core/KVTypes.h"

class cAudioSendReceivePointManager;
class cFXUnit;

// The UI's effects rack, made by the UI manager holder after its net object clients. Its FX
// units and their links to the rack are not part of this system yet: it holds none, and the
// links it is asked for make nothing.
class cFXRack : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfFXUnits = 16;

    explicit cFXRack(cAudioSendReceivePointManager* pointManager);
    ~cFXRack() override;

    void CreateAssignments(const char* rackHostName);
    void ReCheckIfDualMonoInsert();
    // FX unit n (0 to 15); none yet.
    cFXUnit* GetFXUnit(UBYTE unit) const;
    cAudioSendReceivePointManager* GetPointManager() const { return mPointManager; }

private:
    cAudioSendReceivePointManager* mPointManager;
};
