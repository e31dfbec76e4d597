#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

// A rack object as the show's members meet it: parameters whose whole payload it keeps, sends to
// a newly linked object and passes on to its other links when informed; a stored record it gives
// on M_ALL_GET_CURRENT_STORE (or refuses, or ignores) and takes on M_ALL_SET_CURRENT_STORE,
// keeping every record it is sent.
class cRackObjectStandIn : public cNetObject
{
public:
    cRackObjectStandIn(const std::string& name, UWORD numberOfParameters, QByteArray record = QByteArray());
    ~cRackObjectStandIn() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Changes a parameter as the rack would: keeps it and informs the links.
    void Set(UWORD index, const QByteArray& payload);
    void SetFlag(UWORD index, bool on) { Set(index, QByteArray(1, on ? '\1' : '\0')); }
    QByteArray Value(UWORD index) const { return mValues[index]; }
    bool Flag(UWORD index) const { return !mValues[index].isEmpty() && mValues[index][0] != 0; }

    QByteArray mRecord;
    bool mRefuse = false;
    bool mSilent = false;
    // Sends nothing to a newly linked object (its value comes only when it changes).
    bool mSyncSilent = false;
    int mRequests = 0;
    int mDefaultsRequests = 0;
    std::vector<QByteArray> mSets;
    // Every parameter change a link informed it of.
    int mInforms = 0;

private:
    std::vector<QByteArray> mValues;
};

// Every rack object the show's processing, clock and metering members talk to, under the rack's
// prefix: the 128 input and the mix digital attenuators of a configuration, the preamp option
// manager, the 128 processing order selects, the follow-pan list, the clock objects, both PEQ
// attribute objects, the signal generator and the global metering sources (the surface's AES
// sample rate and word clock BNC controller too, by their bare names).
class cRackStandIns
{
public:
    explicit cRackStandIns(const std::string& prefix, const sMixerConfigurationSettings& configuration);
    ~cRackStandIns();

    // The object of that name, null when there is none.
    cRackObjectStandIn* Find(const std::string& name) const;
    // Adds the mix attenuators of another configuration (those already there stay).
    void AddMixAttenuators(const sMixerConfigurationSettings& configuration);

    std::string mPrefix;
    std::vector<std::unique_ptr<cRackObjectStandIn>> mObjects;
};

class cStageBoxDiscoveryObjectBase;

// The members of the clocks, the metering, the signal generator and the processing options, as a
// show holds them (the metering repeater's in the remaining set).
sShowMembers CreateOptionMembers(cStageBoxDiscoveryObjectBase& discovery);
