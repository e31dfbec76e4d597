#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MeterPoint.h"

#include <QObject>

#include <atomic>
#include <string>

// Follows the rack's "Global Metering Sources": where the input channels' meters and the mix
// channels' meters are taken from (a meter type). A meter form makes one, under the
// messages-poll lock, and hands it to its strips, which redraw their meters on its signal.
// Links from the rack's 0x1000 and 0x1001 to its own are queued at construction; they carry the
// rack's later changes only, so it starts from the rack's defaults.
//
// The signal is emitted on the syscall thread: listeners connect with automatic connections.
class cMeteringSourcesSlaveQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eMeterLocation : int
    {
        LOCATION_INPUT = 0,
        LOCATION_MIX = 1,
    };
    Q_ENUM(eMeterLocation)

    static constexpr int kLocationCount = 2;
    static constexpr eMeterType kDefaultInputMeterType = MT_INPUT_POST_DELAY;
    static constexpr eMeterType kDefaultMixMeterType = MT_MIX_POST_FADER;
    static constexpr const char* kRackObjectName = "Global Metering Sources";

    cMeteringSourcesSlaveQObject(const char* name, QObject* parent);
    ~cMeteringSourcesSlaveQObject() override;

    // Sets one location's type here only (nothing is sent); a change is signalled. A location
    // other than input or mix is traced and changes nothing.
    void SetMeteringSourceType(eMeterType type, eMeterLocation location);
    // The type stored for the location; 0 (traced) for an unknown location.
    eMeterType GetMeteringSourceType(eMeterLocation location) const;
    // Queues a one-way, unsynchronised link from the rack object's parameter to one of this
    // object's, or (remove non-zero) its removal.
    void LinkToMeteringSourcesGlobal(UWORD sourceParameter, UWORD destinationParameter, UBYTE remove);

    void EntrypointMessage(cKVNetMessage& message) override;

    // The signal's argument types, for queued connections; done by every constructor.
    static void RegisterMetaTypes();

Q_SIGNALS:
    void MeteringSourceTypeChanged(eMeterType NewSourceType, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

private:
    static bool IsLocation(int location) { return location >= 0 && location < kLocationCount; }

    std::string mRackObjectPath;
    std::atomic<eMeterType> mTypes[kLocationCount];
};

// The meter type travels in the signal, so queued connections and spies can carry it.
