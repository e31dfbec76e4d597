#include "tests/Surface/Core/Audio/SurfaceRouterFixture.h"

#include "tests/support/RecordingNetObject.h"

#include <initializer_list>

namespace {

class SurfaceOutputPolarityTest : public SurfaceRouterFixture
{
protected:
    void Send(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, Polarity(), method, payload); }
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return LastReplyOf(RequestFromObject(mSystem, Polarity(), method, payload, mRequester));
    }
    // A record of the version's length with the listed sockets inverted.
    static std::vector<UBYTE> Record(UBYTE version, std::initializer_list<UWORD> inverted)
    {
        std::vector<UBYTE> record(version == 2 ? cSurfaceOutputPolarity::kVersion2RecordLength
                                               : cSurfaceOutputPolarity::kRecordLength,
                                  0);
        record[0] = version;
        for (UWORD output : inverted)
            record.at(1 + output) = 1;
        return record;
    }

    cRecordingNetObject mRequester{"Surface Polarity Test Requester", 4};
};

TEST_F(SurfaceOutputPolarityTest, RecordsApplyByVersionAndUnderTheRecallFilter)
{
    EXPECT_EQ(Request(M_ALL_GET_CURRENT_STORE, {}), std::make_pair(UWORD(M_REPLY_OK), Record(3, {})));

    Send(cSurfaceOutputPolarity::kPortBOutputsMethod + 7, {1});
    Send(M_ALL_SET_CURRENT_STORE, Record(2, {3, 40}));
    EXPECT_TRUE(Polarity().IsInverted(3));
    EXPECT_TRUE(Polarity().IsInverted(40));
    EXPECT_TRUE(Polarity().IsPortBOutputInverted(0, 7)) << "a version 2 record has no port B groups";
    EXPECT_EQ(Mapper().GetChannelMapEntry(3).mCoefficientAddress, 1);
    EXPECT_EQ(Mapper().GetChannelMapEntry(578 + 40 - 14).mCoefficientAddress, 1);

    Polarity().SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(3, {5}));
    EXPECT_TRUE(Polarity().IsInverted(3)) << "safe from recall";
    EXPECT_FALSE(Polarity().IsInverted(5));
    Send(M_ALL_SET_CURRENT_STORE, Record(3, {5}));
    EXPECT_FALSE(Polarity().IsInverted(3)) << "a forced recall ignores the filter";
    EXPECT_TRUE(Polarity().IsInverted(5));
    EXPECT_FALSE(Polarity().IsPortBOutputInverted(0, 7));

    std::vector<UBYTE> wrongVersion = Record(3, {9});
    wrongVersion[0] = 4;
    std::vector<UBYTE> shortRecord = Record(3, {9});
    shortRecord.resize(200);
    Send(M_ALL_SET_CURRENT_STORE, wrongVersion);
    Send(M_ALL_SET_CURRENT_STORE, shortRecord);
    Send(M_ALL_SET_CURRENT_STORE, {});
    EXPECT_FALSE(Polarity().IsInverted(9));
    EXPECT_EQ(mSystem.Log().CountErrors("Version number mismatch"), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3);

    cRecordingNetObject listener("Surface Polarity Test Listener", 1);
    AddListener(mSystem, Polarity(), cSurfaceOutputPolarity::kLocalOutputsMethod + 5, listener, PARAMETER_BASE, false);
    listener.ClearReceived();
    Send(M_ALL_SET_CURRENT_STORE, {1});
    EXPECT_FALSE(Polarity().IsInverted(5)) << "version 1 clears everything";
    EXPECT_EQ(Mapper().GetChannelMapEntry(5).mCoefficientAddress, 0) << "and the router follows";
    EXPECT_TRUE(listener.Received().empty()) << "told to no link";
}

TEST_F(SurfaceOutputPolarityTest, UpdatesKeepOnlyWhatChangedSinceTrackingBegan)
{
    const std::vector<UBYTE> stored = Record(3, {1, 2, 300});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).second, Record(3, {})) << "not tracking";
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored),
              std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>()));
    // A reset that leaves every socket normal changes nothing, though it tells port B's links.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(Polarity().GetDirty());
    Send(cSurfaceOutputPolarity::kLocalOutputsMethod + 3, {1});
    EXPECT_TRUE(Polarity().GetDirty());
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).second, Record(3, {1, 2, 3, 300}));
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(Polarity().GetDirty());
}

TEST_F(SurfaceOutputPolarityTest, ResetInformsEveryPortBSocketAndOnlyTheSetOthers)
{
    Send(cSurfaceOutputPolarity::kLocalOutputsMethod + 1, {1});
    cRecordingNetObject listener("Surface Polarity Test Listener", cSurfaceOutputPolarity::kNumberOfOutputs);
    const UWORD watched[] = {cSurfaceOutputPolarity::kLocalOutputsMethod + 1,
                             cSurfaceOutputPolarity::kLocalOutputsMethod + 4,
                             cSurfaceOutputPolarity::kPortBOutputsMethod + 200};
    for (UWORD method : watched)
        AddListener(mSystem, Polarity(), method, listener, method, false);
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(listener.ReceivedWithMethod(watched[0]).size(), 1u);
    EXPECT_TRUE(listener.ReceivedWithMethod(watched[1]).empty());
    EXPECT_EQ(listener.ReceivedWithMethod(watched[2]).size(), 1u) << "port B informed although clear";
    EXPECT_EQ(Mapper().GetChannelMapEntry(1).mCoefficientAddress, 0);

    AddListener(mSystem, Polarity(), cSurfaceOutputPolarity::kLocalOutputsMethod + 6, listener,
                cSurfaceOutputPolarity::kLocalOutputsMethod + 6, false);
    Polarity().NewSurfaceOutputPolarity(6, true);
    mSystem.DeliverAll();
    EXPECT_TRUE(listener.ReceivedWithMethod(cSurfaceOutputPolarity::kLocalOutputsMethod + 6).empty())
        << "a direct set tells the router only";
    EXPECT_EQ(Mapper().GetChannelMapEntry(6).mCoefficientAddress, 1);
}

} // namespace
