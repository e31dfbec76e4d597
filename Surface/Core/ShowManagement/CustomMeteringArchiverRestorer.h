#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/SurfaceShowFiles.h"

// The four custom meter layouts of the touch screens: the live files present are copied into the
// show; a recall hands the show's folder to the custom metering manager, which reads what it
// finds there and rewrites its live files.
class cCustomMeteringArchiverRestorer final : public cArchiverRestorerBase
{
public:
    static constexpr const char* kDirectory = "CustomMetering";
    static constexpr int kNumberOfFiles = 4;
    // "Custom%1.dat" with 1 to 4.
    static QString FileName(int number);
    explicit cCustomMeteringArchiverRestorer(const sSurfaceShowFiles& files);

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cCustomMeteringArchiverRestorer"; }

private:
    const sSurfaceShowFiles& mFiles;
};
