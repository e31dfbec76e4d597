#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/SurfaceShowFiles.h"

// The channel quick names: the live file is copied into the show; a recall hands the show's
// folder to the quick name manager.
class cQuickNameArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "QuickName";
    static constexpr const char* kFile = "ChannelQuickName.dat";
    explicit cQuickNameArchiverRestorer(const sSurfaceShowFiles& files);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cQuickNameArchiverRestorer"; }

private:
    const sSurfaceShowFiles& mFiles;
};
