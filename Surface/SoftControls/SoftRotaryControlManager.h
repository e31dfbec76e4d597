#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Surface/SurfaceSceneSafeRecallFilters.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// One block of a soft rotary page: what drives its three rotaries. Fourteen fields, each kept in
// a 4-byte cell in the machine's byte order and carried in messages as one byte.
struct sSoftPageBlock
{
    static constexpr int kNumberOfFields = 14;
    enum eField {
        BLOCK_TYPE = 0,
        BEHAVIOUR = 1,
        CHANNEL_STRIP_TYPE = 2,
        CHANNEL_STRIP_NUMBER = 3,
        UNIT_NUMBER = 4,
        ROTARY_1_STRIP_TYPE = 5,
        ROTARY_2_STRIP_TYPE = 7,
        ROTARY_3_STRIP_TYPE = 9,
        ROTARY_1_COLOUR = 11,
    };
    ULONG mCells[kNumberOfFields];
};

// A page: its upper and its lower block.
struct sSoftPage
{
    static constexpr int kNumberOfBlocks = 2;
    static constexpr UWORD kMessageLength = kNumberOfBlocks * sSoftPageBlock::kNumberOfFields;
    sSoftPageBlock mBlocks[kNumberOfBlocks];
};

static_assert(sizeof(sSoftPage) == 112, "a page is stored as 28 four-byte cells");

// "Soft Rotaries Control Manager": the surface's one holder of the soft rotary pages beside its
// two touch screens, three for the processing screen and three for the settings screen, and of
// the page each screen shows. It keeps them in storage, gives them to every linked object, takes
// part in scenes and keeps the shown pages linked to the screens' page switch managers. What a
// block means is the east panel's business.
class cSoftRotaryControlManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Soft Rotaries Control Manager";
    static constexpr int kPagesPerScreen = 3;
    static constexpr int kNumberOfPages = 2 * kPagesPerScreen;
    static constexpr UBYTE kRecordVersion = 1;
    static constexpr UWORD kRecordLength = 1 + kNumberOfPages * sSoftPage::kMessageLength;
    static constexpr UWORD kStartSentinel = 0x50F7;
    static constexpr UWORD kEndSentinel = 0x7F05;

    enum eParameters : UWORD {
        P_PROCESSING_PAGE = 0x1000,
        P_SETTINGS_PAGE = 0x1003,
        P_PROCESSING_CURRENT_PAGE = 0x1006,
        P_SETTINGS_CURRENT_PAGE = 0x1007,
    };

    // The recall filter object's soft rotary flags name the pages a scene update keeps when
    // changes are not tracked.
    cSoftRotaryControlManager(cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& recallFilter);
    ~cSoftRotaryControlManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    // Pages 0 to 2 are the processing screen's, 3 to 5 the settings screen's.
    const sSoftPage& GetPage(int page) const { return mPages[page]; }
    UBYTE GetProcessingCurrentPage() const { return *mProcessingCurrentPage; }
    UBYTE GetSettingsCurrentPage() const { return *mSettingsCurrentPage; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    const sSoftRotarySceneSafeRecallFilters& GetChangedFlags() const { return mChanged; }
    // The flags in use: the own safes outside a recall; in one, the changed flags while changes
    // are tracked, else the recall filter object's.
    const sSoftRotarySceneSafeRecallFilters& GetSceneSafeRecallFilter(bool recall) const;
    // The pages safe from a scene recall: the surface's recall filter gives its soft rotary flags
    // before each recall.
    void SetRecallFilter(const sSoftRotarySceneSafeRecallFilters& safes) { mOwnSafes = safes; }

private:
    using tPages = sSoftPage[kNumberOfPages];

    static bool& Flag(sSoftRotarySceneSafeRecallFilters& flags, int page);
    static bool Flag(const sSoftRotarySceneSafeRecallFilters& flags, int page);
    // Lays a record over the pages given; false, and nothing changed, for one it refuses.
    bool SetStatus(const cKVNetMessage& record, bool recall, bool force, sSoftPage* pages);
    void PackRecord(const sSoftPage* pages);
    void PackPage(const sSoftPage& page, UWORD offset);
    static bool ReadPage(const cKVNetMessage& message, UWORD offset, sSoftPage& page);
    void InformObjectsOfNewSettings();
    void InformPage(int page);
    void InformCurrentPage(UWORD parameter, UBYTE page);
    void UpdateCurrentStore(const cKVNetMessage& request);

    const cSurfaceSceneSafesOrRecallFilter& mRecallFilter;
    UWORD* mStartSentinel = nullptr;
    sSoftPage* mPages = nullptr;
    UBYTE* mProcessingCurrentPage = nullptr;
    UBYTE* mSettingsCurrentPage = nullptr;
    UWORD* mEndSentinel = nullptr;
    sSoftRotarySceneSafeRecallFilters mOwnSafes;
    sSoftRotarySceneSafeRecallFilters mChanged;
    bool mTrackingChanges = false;
};
