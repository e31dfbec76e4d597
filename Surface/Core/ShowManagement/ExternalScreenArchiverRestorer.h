#pragma once

// The show member that carries the external screen's two files: archived as copies of the live
// files in its directory of the show, copied back on restore, after which the external screen
// settings read them again. Until the show file manager holds its members, it only names them.
class cExternalScreenArchiverRestorer
{
public:
    static constexpr const char* kDirectory = "ExternalScreen";
    static constexpr const char* kAppTypeFile = "ExternalScreenAppType.dat";
    static constexpr const char* kViewportOffsetFile = "ExternalScreenVGAOffset.dat";

    cExternalScreenArchiverRestorer();
    ~cExternalScreenArchiverRestorer();

    cExternalScreenArchiverRestorer(const cExternalScreenArchiverRestorer&) = delete;
    cExternalScreenArchiverRestorer& operator=(const cExternalScreenArchiverRestorer&) = delete;
};
