#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cShowFileManager;

// The talkback set-up: each mix's talkback assignment (held by the rack discovery object),
// latching (the surface's "Talkback Settings"), dimming of PAFL while talking and the talkback
// trim (rack objects), the last three mirrored. A partial recall restores latching alone.
class cTalkbackArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* kObjectName = "Talkback Archiver Restorer";
    static constexpr const char* kDirectory = "Talkback";
    static constexpr const char* kFile = "Talkback.dat";
    static constexpr int kNumberOfMixes = 64;
    enum eParameter : UWORD { P_LATCHING = 0x1000, P_DIM_PAFL = 0x1001, P_TRIM = 0x1002 };

    explicit cTalkbackArchiverRestorer(cShowFileManager* manager);
    ~cTalkbackArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cTalkbackArchiverRestorer"; }

private:
    void InformOtherObjectsOfNewTalbackSetting(UBYTE value, UWORD parameter);
    void InformOtherObjectsOfNewTalbackSetting(UWORD value, UWORD parameter);

    cShowFileManager* mManager;
    bool mLatching = true;
    bool mDimPAFL = false;
    UWORD mTrim = 0x8000;
};
