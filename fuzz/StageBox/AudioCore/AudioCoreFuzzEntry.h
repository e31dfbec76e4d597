#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"

#include <QString>

#include <cstddef>
#include <memory>

// The rack's audio core on its own, built as the rack root builds it in a running messaging
// system (one with a system builder), for feeding it what the MIDI manager, the channel mapper,
// the scene manager, the rack identity, the editor and the application hand in: the identity is installed as
// gRKIdentification while the rack lives.
class cAudioCoreFuzzRack
{
public:
    explicit cAudioCoreFuzzRack(const QString& storagePath);
    ~cAudioCoreFuzzRack();

    cAudioCoreFuzzRack(const cAudioCoreFuzzRack&) = delete;
    cAudioCoreFuzzRack& operator=(const cAudioCoreFuzzRack&) = delete;

    cAudioCoreDM& Core() { return *mCore; }
    cRKIdentification& Identity() { return mIdentity; }

private:
    cRKIdentification mIdentity;
    cNonVolatileStorageManager mStorage;
    cUSBManager mUSB;
    cDSPManager mDSPs;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cStageBoxMacAddressManager mMacAddresses{mUSB, 0x0019C3000000ull};
    cQSnakeStatusManager mRackStatus{QSNAKE_LOCATION_RACK};
    cQSnakeStatusManager mPortBStatus[3] = {cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_1},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_2},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_3}};
    std::unique_ptr<cAudioCoreDM> mCore;
};

// Feeds one input of untrusted bytes to the core. Each record starts with a byte whose value
// modulo 8 picks its kind; a record is cut short, its missing bytes read as 0, where the input
// ends:
//   0 name: strip type byte, number byte, length byte (modulo 32), then that many text bytes
//   1 colour: strip type byte, number byte, colour byte
//   2 read back: strip type byte, number byte
//   3 the channel mapper's calls: kind byte (modulo 8), number byte, flag byte, 16-bit gain
//   4 a mixer configuration: its 11 bytes, handed to the rack identity
//   5 an input stereo configuration: 8 bytes, one bit per input pair
//   6 one area of a recall filter: kind byte (modulo 10; for an option card's expander inputs
//     the kind divided by 10 is the slot), number byte, flag byte (bit 0 sets every flag of the
//     area)
//   7 a kind byte: modulo 3, 0 scene preview and 1 the editor's suppression, each on with bit 3
//     set; 2 an expander's status, then location, device and unit type bytes
// Strip types are 32 bits on the rack: the type byte is taken as is, so most types name no
// store. Every record is delivered before the next; the registry's queue is left empty. False
// when the core broke one of its own rules: a name longer than 8 characters or a colour above 7
// read back, a configuration held that is not valid, or a bus without its mix channel or send
// source select.
bool RunAudioCoreFuzzInput(cAudioCoreFuzzRack& rack, const UBYTE* data, size_t size);
