#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

// The touch screen's client of the rack's dynamics units, made by the UI manager holder after
// its net object clients. It owns the 64 units as owners of their patch points, so the insert
// editors can tell a Tessa patch; the units' processing is not part of this system yet, so it
// keeps the rack it is pointed at and follows configuration changes without effect.
class cDynamicsRack : public QObject
{
    Q_OBJECT

public:
    // Without a point manager the rack has no units.
    explicit cDynamicsRack(cAudioSendReceivePointManager* pointManager);
    ~cDynamicsRack() override;

    void SetTargetHostName(const char* rackHostName);
    const QByteArray& GetTargetHostName() const { return mTargetHostName; }
    void MixerConfigurationChanged(bool showRestore);
    void InputConfigurationChanged();

    // The unit an insert should be offered first: for mono the first of the 64 units whose input
    // the unassigned source feeds; otherwise the first even unit whose input and the next unit's
    // are both fed by it. 0 when none is free, as when the rack has no point manager.
    UBYTE FindFirstFreeUnit(bool mono) const;
    // Unit 0 to 63; a number out of range is traced and gives null.
    cDynamicsUnitClient* GetDynamicsUnit(UBYTE unit) const;

private:
    cAudioSendReceivePointManager* mPointManager;
    QByteArray mTargetHostName;
    std::vector<std::unique_ptr<cDynamicsUnitClient>> mUnits;
};
