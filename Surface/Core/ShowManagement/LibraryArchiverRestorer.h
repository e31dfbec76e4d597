#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cLibraryFileManager;

// The show member that carries the user processing libraries: archived as a copy of the user
// "Library.dat" (whatever its version) in the show's "Libraries" folder, restored by handing the
// show's file to the "Library File Manager", which replaces the user libraries, rewrites the
// user file and announces the new list. Factory and USB libraries are not part of a show. A
// partial recall restores the libraries too.
class cLibraryArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "Libraries";
    static constexpr const char* kFile = "Library.dat";

    cLibraryArchiverRestorer() = default;

    // Without a user file, or without the library file manager, the show has no libraries.
    void Archive(const QDir& directory) override;
    // A show without the file leaves the user libraries as they are.
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    // The user file exists but could not be copied into the show.
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    const char* GetMemberName() const override { return "cLibraryArchiverRestorer"; }

private:
    // The surface's manager, found by its name: it exists once the rack has answered.
    static cLibraryFileManager* LibraryFileManager();

    bool mArchiveFailed = false;
};
