#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cDiscoveryObjectBase;

// The base MIDI channel the rack uses for MIDI control, as the rack discovery object holds it,
// kept in "MIDI/MIDISettings.dat" (version 2; version 1 files held no channel above 11).
class cMIDISettingsArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "MIDI";
    static constexpr const char* kFile = "MIDISettings.dat";
    static constexpr int kVersion = 2;
    static constexpr UBYTE kLastVersion1Channel = 11;

    explicit cMIDISettingsArchiverRestorer(cDiscoveryObjectBase& rackDiscovery);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    const char* GetMemberName() const override { return "cMIDISettingsArchiverRestorer"; }

private:
    cDiscoveryObjectBase& mRackDiscovery;
};
