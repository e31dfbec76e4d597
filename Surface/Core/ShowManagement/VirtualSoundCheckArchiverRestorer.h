#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <string>

// The virtual soundcheck mode of the rack's channel mapper (off, record, on), mirrored through a
// synchronised link both ways and kept in "VirtualSoundCheck/VirtualSoundCheck.dat". A show made
// before the mode travelled with shows turns virtual soundcheck off.
class cVirtualSoundCheckArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* kObjectName = "Virtual Sound Check Archiver Restorer Name";
    static constexpr const char* kChannelMapperName = "Channel Mapper";
    static constexpr UWORD kChannelMapperModeParameter = 0x1086;
    static constexpr UWORD kModeParameter = 0x1000;
    static constexpr const char* kDirectory = "VirtualSoundCheck";
    static constexpr const char* kFile = "VirtualSoundCheck.dat";
    enum eVirtualSoundCheckMode { VirtualSoundCheckOff = 0, VirtualSoundCheckRecord = 1, VirtualSoundCheckOn = 2 };

    // The rack's unit prefix ("host/") names its channel mapper.
    explicit cVirtualSoundCheckArchiverRestorer(const std::string& rackPrefix);
    ~cVirtualSoundCheckArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void InformOtherObjectsOfNewState();

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    const char* GetMemberName() const override { return "cVirtualSoundCheckArchiverRestorer"; }

    int GetMode() const { return mMode; }

private:
    int mMode = VirtualSoundCheckOff;
};
