#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

// The pages the east panels of the processing and the settings screens show. Linked both ways
// to the soft rotary control manager, synchronised, it always holds the current pages; a show
// keeps them in "EastPage/EastPage.dat" and a recall informs the pages that differ.
class cEastPageArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* kObjectName = "East Page Archiver Restorer";
    static constexpr const char* kSoftRotaryManagerName = "Soft Rotaries Control Manager";
    static constexpr const char* kDirectory = "EastPage";
    static constexpr const char* kFile = "EastPage.dat";
    enum eParameter : UWORD { P_PROCESSING_EAST_PAGE = 0x1000, P_SETTINGS_EAST_PAGE = 0x1001 };
    // The soft rotary control manager's current processing and settings pages.
    enum eSoftRotaryParameter : UWORD { P_PROCESSING_CURRENT_PAGE = 0x1006, P_SETTINGS_CURRENT_PAGE = 0x1007 };

    cEastPageArchiverRestorer();
    ~cEastPageArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cEastPageArchiverRestorer"; }

    UBYTE GetProcessingEastPage() const { return mProcessingEastPage; }
    UBYTE GetSettingsEastPage() const { return mSettingsEastPage; }

private:
    void SetAndInform(UWORD parameter, UBYTE& page, UBYTE value);

    UBYTE mProcessingEastPage = 0;
    UBYTE mSettingsEastPage = 0;
};
