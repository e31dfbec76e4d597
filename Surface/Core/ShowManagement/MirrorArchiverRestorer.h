#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QString>

#include <string>
#include <vector>

// A member that mirrors one flag per parameter of other objects (the rack's holders) and keeps
// them in a show as line 1 "1" and one "true" or "false" per parameter. Restoring informs each
// holder of its flag, every one of them, also those that did not change.
class cFlagMirrorArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    struct sForm
    {
        const char* mFolder;
        const char* mFileName;
        // Traced when a file holds another version or is longer than its form.
        const char* mVersionTrace;
    };

    // The links are made from holders[n] (with its parameter) to this member's 0x1000 + n.
    cFlagMirrorArchiverRestorer(const char* name, sForm form, const std::vector<std::string>& holders,
                                const std::vector<UWORD>& holderParameters);
    ~cFlagMirrorArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    const char* GetMemberName() const override { return GetName(); }

    bool GetFlag(int index) const { return mFlags[size_t(index)]; }

protected:
    // Informs the holder linked to the parameter of one flag.
    void InformOtherObjectsOfNewFlag(UBYTE value, UWORD parameter);

private:
    sForm mForm;
    std::vector<bool> mFlags;
    bool mArchiveFailed = false;
};
