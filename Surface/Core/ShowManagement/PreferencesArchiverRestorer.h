#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/SurfaceShowFiles.h"

// The surface preferences: the live file is copied into the show; a recall gives a text stream on
// the show's copy to the preferences manager, and a show without one changes nothing.
class cPreferencesArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "Preferences";
    static constexpr const char* kFile = "Preferences.dat";
    explicit cPreferencesArchiverRestorer(const sSurfaceShowFiles& files);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cPreferencesArchiverRestorer"; }

private:
    const sSurfaceShowFiles& mFiles;
};
