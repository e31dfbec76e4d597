#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <string>

// The point in the channel from which the rack's automatic mic mixer takes its PAFL signal,
// mirrored from "AutoMicMixer" 0x1495 and kept in "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat". The
// mixer itself refuses a point it does not offer.
class cAMMPAFLSourcePointArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* kObjectName = "AMM PAFL Source Point Archiver Restorer";
    static constexpr const char* kMixerName = "AutoMicMixer";
    static constexpr UWORD kSourcePointParameter = 0x1495;
    // So that the source point's parameter is the object's last.
    static constexpr UWORD kNumberOfParameters = 1174;
    static constexpr const char* kDirectory = "AMMPAFLSOURCE";
    static constexpr const char* kFile = "AMMPAFLSourcePoint.dat";

    explicit cAMMPAFLSourcePointArchiverRestorer(const std::string& rackPrefix);
    ~cAMMPAFLSourcePointArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void InformOtherObjectsOfNewSourcePoint();
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    const char* GetMemberName() const override { return "cAMMPAFLSourcePointArchiverRestorer"; }

    UBYTE GetSourcePoint() const { return mSourcePoint; }

private:
    UBYTE mSourcePoint = 0;
};
