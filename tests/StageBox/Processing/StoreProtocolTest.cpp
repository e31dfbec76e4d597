#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutput.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/PreampModel.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorManager.h"
#include "StageBox/Core/Processing/StereoImage.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The store protocol every processing unit answers: records set and got, the recall safe, change
// tracking for scene updates, and the departures of the units that keep no safe or no tracking.

namespace {

// Whatever owns a unit (its driver), kept alive for the test.
struct sBuiltUnit
{
    std::shared_ptr<void> mOwner;
    cNetObject* mUnit;
};

template <typename tDriver, typename... tArgs>
sBuiltUnit Build(cNetObject* (*unit)(tDriver&), tArgs&&... args)
{
    auto driver = std::make_shared<tDriver>(std::forward<tArgs>(args)...);
    return {driver, unit(*driver)};
}

struct sStoreCase
{
    const char* mName;
    std::function<sBuiltUnit(cProcessingTestRack&)> mBuild;
    // A valid record other than the unit's defaults.
    std::vector<UBYTE> mRecord;
    bool mSafeable;
    bool mTracks;
};

const std::vector<sStoreCase>& StoreCases()
{
    static const std::vector<sStoreCase> cases{
        {"delay",
         [](cProcessingTestRack& rack) {
             return Build(+[](cInputDelayDriver& d) -> cNetObject* { return d.GetDelay(); }, "Delay, Input Channel 01",
                          UBYTE(0), rack.Storage(), &rack.DelayUnit(), false);
         },
         {1, 0x01, 0x00, 1}, true, true},
        {"PFL delay",
         [](cProcessingTestRack& rack) {
             return Build(+[](cPFLDelayDriver& d) -> cNetObject* { return d.GetDelay(); }, UBYTE(0), UBYTE(0),
                          &rack.MonitorDSP(0), rack.Storage(), false);
         },
         {1, 0x00, 0x20, 0}, true, true},
        {"trim",
         [](cProcessingTestRack& rack) {
             return Build(+[](cDigitalAttenuatorDriver& d) -> cNetObject* { return d.GetDigitalAttenuator(); },
                          "Digital Attenuator Input Channel 01", nullptr, ULONG(0), rack.Storage(), &rack.InputProc(),
                          UWORD(3), false);
         },
         {1, 0xFF, 0x00, 1, 0, 0, 0}, true, true},
        {"direct output",
         [](cProcessingTestRack& rack) {
             return Build(+[](cDirectOutputDriver& d) -> cNetObject* { return d.GetDirectOutput(); },
                          "Direct Output, Input Channel 01", UBYTE(0), rack.Storage(), &rack.InputProc(), UWORD(114));
         },
         {1, 0xFE, 0x00}, true, true},
        {"preamp model",
         [](cProcessingTestRack& rack) {
             return Build(+[](cPreampModelDriver& d) -> cNetObject* { return d.GetPreampModel(); },
                          "Preamp Model Input Channel 01", static_cast<cFPGAAudioProc*>(&rack.InputProc()),
                          cFPGAInputProc::GetPreAmpModelParameterList(0), rack.Storage());
         },
         {2, 1, 1, 0, 0x80, 0x00, 2, 0, 0x00, 0x05, 0x80, 0x00, 0x7A, 0x00, 0x80, 0x00, 0x00, 0x00}, true, true},
        {"stereo image",
         [](cProcessingTestRack& rack) {
             return Build(+[](cStereoImageDriver& d) -> cNetObject* { return d.GetStereoImage(); },
                          "Stereo Image Input Channel 01", true, rack.Storage(), UBYTE(0),
                          static_cast<cFPGAAudioProc*>(&rack.InputProc()), UWORD(1), UWORD(2));
         },
         {1, 0, 50, 1}, true, true},
        {"processing order",
         [](cProcessingTestRack& rack) {
             return Build(+[](cProcessingOrderingSelectDriver& d) -> cNetObject* {
                 return d.GetProcessingOrderingSelect();
             },
                          "Processing Ordering Select, Input Channel 01", rack.Storage(),
                          static_cast<cFPGAAudioProc*>(&rack.InputProc()), cFPGAInputProc::GetInputFlagAddressList(),
                          UBYTE(0));
         },
         {1, 0}, true, false},
        {"delay settings",
         [](cProcessingTestRack& rack) {
             auto settings = std::make_shared<cDelaySettings>(rack.Storage());
             return sBuiltUnit{settings, settings.get()};
         },
         {1, 1, 1, 1, 1, 1, 1, 0x90, 0x00}, false, false},
        {"global direct outputs",
         [](cProcessingTestRack& rack) {
             auto global = std::make_shared<cDirectOutputGlobal>(rack.Storage());
             return sBuiltUnit{global, global.get()};
         },
         {1, 4, 1, 1, 1}, false, true},
    };
    return cases;
}

class StoreProtocol : public ::testing::TestWithParam<size_t>
{
protected:
    void SetUp() override
    {
        mCase = &StoreCases()[GetParam()];
        mBuilt = mCase->mBuild(mRack);
        mRack.System().DeliverAll();
    }
    void TearDown() override { mBuilt.mOwner.reset(); }
    cNetObject& Unit() { return *mBuilt.mUnit; }
    std::vector<UBYTE> Record() { return mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second; }
    void SetSafe(bool safe)
    {
        // Every unit with a safe is a single-record object of one of the two bases.
        if (auto* unit = dynamic_cast<tStoreProtocolUnit<cNetObject>*>(&Unit()))
            unit->SetRecallFilter(safe);
        if (auto* unit = dynamic_cast<tStoreProtocolUnit<cAudioObject>*>(&Unit()))
            unit->SetRecallFilter(safe);
    }

    cProcessingTestRack mRack;
    const sStoreCase* mCase = nullptr;
    sBuiltUnit mBuilt;
};

TEST_P(StoreProtocol, ARecordIsAppliedAndAnsweredBackUnlessSafed)
{
    SCOPED_TRACE(mCase->mName);
    const std::vector<UBYTE> defaults = Record();
    ASSERT_EQ(defaults.size(), mCase->mRecord.size());
    ASSERT_NE(defaults, mCase->mRecord);

    SetSafe(true);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, mCase->mRecord);
    EXPECT_EQ(Record(), mCase->mSafeable ? defaults : mCase->mRecord);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, mCase->mRecord);
    EXPECT_EQ(Record(), mCase->mRecord);
}

TEST_P(StoreProtocol, RecordsOfTheWrongLengthChangeNothing)
{
    SCOPED_TRACE(mCase->mName);
    const std::vector<UBYTE> defaults = Record();
    std::vector<UBYTE> shorter = mCase->mRecord;
    shorter.pop_back();
    std::vector<UBYTE> longer = mCase->mRecord;
    longer.push_back(0);
    for (const std::vector<UBYTE>& refused : {shorter, longer, std::vector<UBYTE>{}}) {
        mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, refused);
        EXPECT_EQ(Record(), defaults);
    }
    EXPECT_EQ(mRack.System().Log().CountErrors("refused"), 3);
}

TEST_P(StoreProtocol, AnUpdateOfAnUnchangedUnitIsRefusedWhileTracking)
{
    SCOPED_TRACE(mCase->mName);
    mRack.Request(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, mCase->mRecord);
    const auto answer = mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    if (mCase->mTracks)
        EXPECT_EQ(answer, std::make_pair(UWORD(M_REPLY_OK), mCase->mRecord));
    else
        EXPECT_EQ(answer.first, M_REPLY_FAIL) << "left to the base";
    mRack.Request(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first,
              mCase->mTracks ? M_REPLY_OK : M_REPLY_FAIL);
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    EXPECT_TRUE(mRack.HasError("NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE"));
}

TEST_P(StoreProtocol, KeepsItsRecordOverARestartOnTheSameStorage)
{
    SCOPED_TRACE(mCase->mName);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, mCase->mRecord);
    mBuilt.mOwner.reset();
    mRack.ReopenStorage();
    mBuilt = mCase->mBuild(mRack);
    mRack.System().DeliverAll();
    EXPECT_EQ(Record(), mCase->mRecord);

    mBuilt.mOwner.reset();
    mRack.SpoilStorage();
    mBuilt = mCase->mBuild(mRack);
    mRack.System().DeliverAll();
    EXPECT_NE(Record(), mCase->mRecord);
}

INSTANTIATE_TEST_SUITE_P(ProcessingUnits, StoreProtocol, ::testing::Range(size_t(0), StoreCases().size()));

} // namespace
