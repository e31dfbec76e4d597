#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/SurfaceShowFiles.h"

// The external screen's application type and display offset: the two live files are copied into
// the show; a recall puts each copy the show holds in place of its live file (a live file that
// cannot be removed stays, and the copy is not applied), and then has the external screen reread
// both.
class cExternalScreenArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "ExternalScreen";
    static constexpr const char* kAppTypeFile = "ExternalScreenAppType.dat";
    static constexpr const char* kViewportOffsetFile = "ExternalScreenVGAOffset.dat";
    // Both files hold one small number; a show's copy larger than this is no such file.
    static constexpr qint64 kMaximumFileSize = 4096;

    explicit cExternalScreenArchiverRestorer(const sSurfaceShowFiles& files);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cExternalScreenArchiverRestorer"; }

private:
    static void ReplaceLiveFile(const QString& showFile, const QString& livePath, const char* removeFailure,
                                const char* copyFailure);

    const sSurfaceShowFiles& mFiles;
};
