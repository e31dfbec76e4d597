#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using R = cSoftRotaryControlManager;
using tBytes = std::vector<UBYTE>;

// The block types of the six pages, upper and lower.
std::vector<std::pair<ULONG, ULONG>> BlockTypes(const R& manager)
{
    std::vector<std::pair<ULONG, ULONG>> types;
    for (int page = 0; page < R::kNumberOfPages; ++page)
        types.emplace_back(manager.GetPage(page).mBlocks[0].mCells[0], manager.GetPage(page).mBlocks[1].mCells[0]);
    return types;
}

// A page message whose two blocks have the types given and every other field n.
tBytes PageMessage(UBYTE upper, UBYTE lower, UBYTE n)
{
    tBytes bytes(28, n);
    bytes[0] = upper;
    bytes[14] = lower;
    return bytes;
}

tBytes RecordOf(const std::vector<tBytes>& pages, UBYTE version = 1)
{
    tBytes record{version};
    for (const tBytes& page : pages)
        record.insert(record.end(), page.begin(), page.end());
    return record;
}

class cSoftRotaryControlManagerTest : public ::testing::Test
{
protected:
    cSoftRotaryControlManagerTest() { Build(); }
    void Build()
    {
        mManager.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mManager = std::make_unique<R>(*mStorage, mFilter);
        mSystem.DeliverAll();
    }
    std::pair<UWORD, tBytes> Request(UWORD method, const tBytes& payload = {})
    {
        return LastReplyOf(RequestFromObject(mSystem, *mManager, method, payload, mClient));
    }
    void Post(UWORD method, const tBytes& payload) { PostToObject(mSystem, *mManager, method, payload); }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mProcessingPages{"Control Surface Processing East Page Switch Manager", 1};
    cRecordingNetObject mSettingsPages{"Control Surface Settings East Page Switch Manager", 1};
    cRecordingNetObject mClient{"East Panel", 8};
    cTemporaryStorageFile mFile;
    cSurfaceSceneSafesOrRecallFilter mFilter{};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<R> mManager;
};

// New storage holds the default pages; the record is 169 bytes and survives a restart.
TEST_F(cSoftRotaryControlManagerTest, NewStorageHoldsTheDefaultPages)
{
    const std::vector<std::pair<ULONG, ULONG>> defaults{{1, 3}, {1, 2}, {3, 4}, {0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(BlockTypes(*mManager), defaults);
    EXPECT_EQ(mManager->GetProcessingCurrentPage(), 0);
    EXPECT_EQ(mManager->GetSettingsCurrentPage(), 0);
    const auto reply = Request(M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(reply.first, M_REPLY_OK);
    ASSERT_EQ(reply.second.size(), 169u);
    EXPECT_EQ(reply.second[0], 1);
    EXPECT_EQ(tBytes(reply.second.begin() + 1, reply.second.begin() + 15),
              (tBytes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 3, 1}));

    Post(R::P_PROCESSING_PAGE + 1, PageMessage(5, 6, 2));
    Post(R::P_SETTINGS_CURRENT_PAGE, {2});
    Build();
    EXPECT_EQ(BlockTypes(*mManager)[1], (std::pair<ULONG, ULONG>{5, 6}));
    EXPECT_EQ(mManager->GetSettingsCurrentPage(), 2);
    EXPECT_EQ(mSettingsPages.Value(0), 2) << "the page switch manager hears the shown page";
}

// A page message changes that page only, is passed on, and reads strip type 9 as a main.
TEST_F(cSoftRotaryControlManagerTest, APageMessageChangesItsPageAndIsPassedOn)
{
    AddListener(mSystem, *mManager, R::P_PROCESSING_PAGE + 1, mClient, 0x1001, false);
    const tBytes page = PageMessage(7, 7, 9);
    Post(R::P_PROCESSING_PAGE + 1, page);
    EXPECT_EQ(BlockTypes(*mManager)[1], (std::pair<ULONG, ULONG>{7, 7}));
    EXPECT_EQ(BlockTypes(*mManager)[0], (std::pair<ULONG, ULONG>{1, 3}));
    ASSERT_EQ(mClient.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(PayloadOf(mClient.ReceivedWithMethod(0x1001).front()), page);
    const sSoftPageBlock& block = mManager->GetPage(1).mBlocks[0];
    EXPECT_EQ(block.mCells[sSoftPageBlock::CHANNEL_STRIP_TYPE], 8u);
    EXPECT_EQ(block.mCells[sSoftPageBlock::ROTARY_3_STRIP_TYPE], 8u);
    EXPECT_EQ(block.mCells[sSoftPageBlock::UNIT_NUMBER], 9u) << "only strip types are read anew";

    Post(R::P_PROCESSING_PAGE + 2, tBytes(27, 1));
    EXPECT_EQ(BlockTypes(*mManager)[2], (std::pair<ULONG, ULONG>{3, 4})) << "a short page is refused";
    Post(R::P_PROCESSING_CURRENT_PAGE, {3});
    EXPECT_EQ(mManager->GetProcessingCurrentPage(), 0) << "there are three pages";
}

// A recall without own safes takes every page, like a set; another version changes nothing.
TEST_F(cSoftRotaryControlManagerTest, ARecallTakesEveryPageOfItsVersion)
{
    std::vector<tBytes> pages;
    for (UBYTE page = 0; page < 6; ++page)
        pages.push_back(PageMessage(8, 8, page));
    AddListener(mSystem, *mManager, R::P_SETTINGS_PAGE + 2, mClient, 0x1005, false);
    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, RecordOf(pages, 2));
    EXPECT_EQ(BlockTypes(*mManager)[0], (std::pair<ULONG, ULONG>{1, 3}));
    EXPECT_TRUE(mSystem.Log().HasError("Soft Rotary Control Manager - Mismatch version numbers"));
    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, RecordOf(pages));
    for (const auto& types : BlockTypes(*mManager))
        EXPECT_EQ(types, (std::pair<ULONG, ULONG>{8, 8}));
    EXPECT_EQ(mClient.ReceivedWithMethod(0x1005).size(), 1u) << "every page is sent out";
    Post(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(BlockTypes(*mManager)[2], (std::pair<ULONG, ULONG>{3, 4}));
}

// An update with changes tracked: nothing until a page changes, then the record keeps that page.
TEST_F(cSoftRotaryControlManagerTest, AnUpdateKeepsThePagesChangedSinceTrackingBegan)
{
    std::vector<tBytes> pages(6, PageMessage(8, 8, 0));
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    auto reply = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, RecordOf(pages));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);
    EXPECT_TRUE(reply.second.empty());
    Post(R::P_PROCESSING_PAGE + 1, PageMessage(5, 6, 0));
    reply = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, RecordOf(pages));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    std::vector<tBytes> expected = pages;
    expected[1] = PageMessage(5, 6, 0);
    EXPECT_EQ(reply.second, RecordOf(expected));
    EXPECT_EQ(BlockTypes(*mManager)[0], (std::pair<ULONG, ULONG>{1, 3})) << "the current pages stay";
}

} // namespace
