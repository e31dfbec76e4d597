#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include "QRVCommon/CoeffLookup.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using RouterStructures::sChannelMap;

class ChannelMapperPolarityTest : public ::testing::Test
{
protected:
    cOutputPolarity& Polarity() { return mRack.Mapper().GetOutputPolarity(); }
    void SendPolarity(UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mRack.System(), Polarity(), method, payload);
    }
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return LastReplyOf(RequestFromObject(mRack.System(), Polarity(), method, payload, mRequester));
    }
    static std::vector<UBYTE> Record(UBYTE version, std::initializer_list<UWORD> inverted)
    {
        std::vector<UBYTE> record(version == 1 ? 97 : 481, 0);
        record[0] = version;
        for (UWORD output : inverted)
            record.at(1 + output) = 1;
        return record;
    }

    cChannelMapperTestRack mRack;
    cRecordingNetObject mRequester{"Polarity Test Requester", 4};
};

TEST_F(ChannelMapperPolarityTest, AFlagInvertsItsOutputsRoute)
{
    SendPolarity(cOutputPolarity::kQSnake1OutputsMethod + 1, {1});
    mRack.Send(cChannelMapper::kQSnakeOutputPatchBaseMethod,
               cChannelMapperTestRack::Table(32, sAudioSource(), {{1, {SOURCE_DIRECT_OUT, 2}}}));
    const sChannelMap inverted = mRack.Entry(QSNAKE_PORT, 1);
    EXPECT_EQ(inverted.mCoefficientIndex, 1);
    EXPECT_EQ(inverted.mInvert, 1);
    EXPECT_EQ(inverted.mSourceAddress, 0x702);

    SendPolarity(cOutputPolarity::kLocalOutputsMethod + 0, {1});
    EXPECT_EQ(mRack.Entry(STAGEBOX_IO_PORT, 0).mCoefficientIndex, 1) << "mono group 0, inverted";
    SendPolarity(cOutputPolarity::kIOPortOutputsMethod + 128 + 5, {1});
    mRack.Send(cChannelMapper::kIOPortOutputPatchBaseMethod + 1,
               cChannelMapperTestRack::Table(128, sAudioSource(), {{5, {SOURCE_LOCAL_INPUT, 5}}}));
    EXPECT_EQ(mRack.Entry(IO_MODULE_2_PORT, 5).mCoefficientIndex, 13);
    mRack.Restart();
    EXPECT_TRUE(Polarity().IsIOPortOutputInverted(1, 5)) << "kept in storage";
    EXPECT_EQ(mRack.Entry(IO_MODULE_2_PORT, 5).mCoefficientIndex, 13);
}

TEST_F(ChannelMapperPolarityTest, AnOutputRecordingForSoundcheckKeepsItsFeedUntilItStops)
{
    mRack.Send(cChannelMapper::kIOPortOutputPatchBaseMethod,
               cChannelMapperTestRack::Table(128, sAudioSource(), {{5, {SOURCE_LOCAL_INPUT, 5}}}));
    mRack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {0});
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord});
    const sChannelMap recording = mRack.Entry(IO_MODULE_1_PORT, 5);

    SendPolarity(cOutputPolarity::kIOPortOutputsMethod + 5, {1});
    EXPECT_TRUE(mRack.Entry(IO_MODULE_1_PORT, 5).SameRouteAs(recording)) << "the recording is not switched";
    EXPECT_EQ(mRack.Entry(IO_MODULE_1_PORT, 5).mInvert, 0);

    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOff});
    const sChannelMap patched = mRack.Entry(IO_MODULE_1_PORT, 5);
    EXPECT_FALSE(patched.SameRouteAs(recording));
    EXPECT_EQ(patched.mInvert, 1) << "the stored source takes the polarity";
    EXPECT_TRUE(mRack.Mapper().RoutesMatchStoredPatch());
}

TEST_F(ChannelMapperPolarityTest, RecordsOfBothVersionsAreReadUnderPerOutputSafes)
{
    auto reply = Request(M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, Record(2, {}));

    SendPolarity(cOutputPolarity::kIOPortOutputsMethod + 7, {1});
    SendPolarity(M_ALL_SET_CURRENT_STORE, Record(1, {3, 40}));
    EXPECT_TRUE(Polarity().IsInverted(3));
    EXPECT_TRUE(Polarity().IsInverted(40));
    EXPECT_TRUE(Polarity().IsInverted(96 + 7)) << "a version 1 record has no I/O port outputs";

    Polarity().SetRecallFilter(false);
    SendPolarity(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(2, {5}));
    EXPECT_TRUE(Polarity().IsInverted(5));
    EXPECT_FALSE(Polarity().IsInverted(3));
    EXPECT_FALSE(Polarity().IsInverted(96 + 7));

    Polarity().SetRecallFilter(true);
    SendPolarity(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(2, {}));
    EXPECT_TRUE(Polarity().IsInverted(5)) << "safe";
    SendPolarity(M_ALL_SET_CURRENT_STORE, Record(2, {}));
    EXPECT_FALSE(Polarity().IsInverted(5)) << "a forced recall ignores the safes";

    std::vector<UBYTE> wrong = Record(2, {9});
    wrong[0] = 3;
    SendPolarity(M_ALL_SET_CURRENT_STORE, wrong);
    std::vector<UBYTE> shortRecord = Record(2, {9});
    shortRecord.resize(200);
    SendPolarity(M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_FALSE(Polarity().IsInverted(9));
    EXPECT_EQ(mRack.Log().CountErrors("Version number mismatch"), 1);
    EXPECT_EQ(mRack.Log().ErrorCount(), 2);
}

// A recall tells the links each changed flag with the byte the record holds for it.
TEST_F(ChannelMapperPolarityTest, ARecallTellsTheRecordsByteOfEachChangedFlag)
{
    cRecordingNetObject listener("Polarity Recall Listener", cOutputPolarity::kNumberOfOutputs);
    for (UWORD output : {UWORD(3), UWORD(4), UWORD(96 + 9)})
        AddListener(mRack.System(), Polarity(), UWORD(cOutputPolarity::kLocalOutputsMethod + output), listener,
                    UWORD(cOutputPolarity::kLocalOutputsMethod + output), false);
    listener.ClearReceived();
    std::vector<UBYTE> record = Record(2, {});
    record[1 + 3] = 5;
    record[1 + 96 + 9] = 0x80;
    SendPolarity(M_ALL_SET_CURRENT_STORE, record);

    const auto heard = [&](UWORD output) {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& m : listener.ReceivedWithMethod(UWORD(cOutputPolarity::kLocalOutputsMethod + output)))
            payloads.push_back(std::vector<UBYTE>(m.GetDataBufferPointer(), m.GetDataBufferPointer() + m.GetLength()));
        return payloads;
    };
    EXPECT_EQ(heard(3), (std::vector<std::vector<UBYTE>>{{5}}));
    EXPECT_EQ(heard(96 + 9), (std::vector<std::vector<UBYTE>>{{0x80}}));
    EXPECT_TRUE(heard(4).empty()) << "unchanged";
    EXPECT_TRUE(Polarity().IsInverted(3));
}

TEST_F(ChannelMapperPolarityTest, UpdatesKeepWhatChangedSinceTrackingBegan)
{
    const std::vector<UBYTE> stored = Record(2, {1, 2});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).second, Record(2, {})) << "not tracking";
    SendPolarity(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).first, M_REPLY_FAIL) << "nothing changed";
    SendPolarity(cOutputPolarity::kLocalOutputsMethod + 2, {0});
    SendPolarity(cOutputPolarity::kLocalOutputsMethod + 3, {1});
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).second, Record(2, {1, 3}));

    // A reset tells every I/O port output, set or not, and only the set others.
    cRecordingNetObject listener("Polarity Test Listener", cOutputPolarity::kNumberOfOutputs);
    AddListener(mRack.System(), Polarity(), cOutputPolarity::kIOPortOutputsMethod + 200, listener,
                cOutputPolarity::kIOPortOutputsMethod + 200, false);
    AddListener(mRack.System(), Polarity(), cOutputPolarity::kLocalOutputsMethod + 4, listener,
                cOutputPolarity::kLocalOutputsMethod + 4, false);
    SendPolarity(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(listener.ReceivedWithMethod(cOutputPolarity::kIOPortOutputsMethod + 200).size(), 1u);
    EXPECT_TRUE(listener.ReceivedWithMethod(cOutputPolarity::kLocalOutputsMethod + 4).empty());
    EXPECT_FALSE(Polarity().IsInverted(3));
}

TEST(ChannelMapperTrims, TrimsBecomeCoefficientsOnlyWhenTheyChange)
{
    cChannelMapperTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    rack.Driver().USBSetup();
    mapper.SetStageBoxInputGain(5, GAIN_OFF);
    EXPECT_EQ(mapper.GetCoefficient(12).mValue, 0);
    EXPECT_TRUE(mapper.GetCoefficient(12).mChanged);
    EXPECT_TRUE(mapper.GetCoefficient(13).mChanged);
    rack.Driver().USBSetup();
    mapper.SetStageBoxInputGain(5, GAIN_OFF);
    EXPECT_FALSE(mapper.IsCoefficientTableChanged()) << "the same gain again marks nothing";

    mapper.SetStageBoxInputGain(5, -1536);
    EXPECT_EQ(mapper.GetCoefficient(12).mValue, COEFF_LOOKUP.GetCoeffS4d27(-1536, 0, 0));
    EXPECT_EQ(mapper.GetCoefficient(13).mValue, -COEFF_LOOKUP.GetCoeffS4d27(-1536, 0, 0));

    rack.Driver().USBSetup();
    mapper.SetStageBoxInputGain(64, 0);
    mapper.SetQSnakeInputGain(64, 0, false);
    mapper.SetQSnakeInputGain(384, 0, true);
    EXPECT_EQ(rack.Log().CountErrors("has no trim"), 3);
    mapper.SetOffline(true);
    mapper.SetStageBoxInputGain(6, GAIN_OFF);
    EXPECT_FALSE(mapper.IsCoefficientTableChanged()) << "offline";
}

TEST(ChannelMapperTrims, ExpanderTrimsFollowTheDevicesAndTheirCards)
{
    cKVNetTestSystem system;
    cRKIdentification identity;
    cRKIdentification* previous = gRKIdentification;
    gRKIdentification = &identity;
    {
        cTemporaryStorageFile file;
        cNonVolatileStorageManager storage(file.Path(), 0x10000, false, true);
        cStageBoxSceneSafesOrRecallFilter filter;
        cQSnakeStatusManager links(QSNAKE_LOCATION_RACK);
        cQSnakeStatusManager port3(QSNAKE_LOCATION_IO_PORT_3);
        cChannelMapper mapper(storage, nullptr, &links, {nullptr, nullptr, &port3}, filter);
        const SLONG minus6 = COEFF_LOOKUP.GetCoeffS4d27(-1536, 0, 0);

        links.SetDeviceConnected(0, true);
        links.SetCard(0, 2, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
        mapper.SetQSnakeInputGain(20, -1536, false);
        EXPECT_EQ(mapper.GetCoefficient(170).mValue, minus6) << "device 1 absent: slot 2 of device 0";
        links.SetDeviceConnected(1, true);
        mapper.SetQSnakeInputGain(20, 0, false);
        EXPECT_EQ(mapper.GetCoefficient(170).mValue, minus6) << "device 1 has no analogue card in slot 0";
        mapper.SetQSnakeInputGain(40, -1536, false);
        EXPECT_EQ(mapper.GetCoefficient(210).mValue, COEFFICIENT_UNITY) << "device 4 absent";

        port3.SetDeviceConnected(2, true);
        port3.SetDeviceConnected(3, true);
        port3.SetCard(3, 1, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
        mapper.SetQSnakeInputGain(256 + 32 + 16 + 8, -1536, true);
        EXPECT_EQ(mapper.GetCoefficient(258 + 2 * 312).mValue, minus6);

        // Device 1 behind I/O port 3, slot 1 now a digital card: inputs 280 to 287 go to unity.
        mapper.SetQSnakeInputGain(280, -1536, true);
        port3.SetDeviceConnected(1, true);
        port3.SetCard(1, 1, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
        mapper.SetQSnakeInputGain(280, -1536, true);
        mapper.SetQSnakeInputGain(287, -1536, true);
        EXPECT_EQ(mapper.GetCoefficient(818).mValue, minus6);
        port3.SetCard(1, 1, cQSnakeStatusManager::CARD_DIGITAL_INPUT);
        mapper.QSnakeDeviceStatusChanged(QSNAKE_LOCATION_IO_PORT_3, QSNAKE_DEVICE_1, QSNAKE_UNIT_TWO_SLOTS);
        EXPECT_EQ(mapper.GetCoefficient(818).mValue, COEFFICIENT_UNITY);
        EXPECT_EQ(mapper.GetCoefficient(833).mValue, -COEFFICIENT_UNITY);

        // Link inputs 0 to 7 keep their trims when a device the links cannot carry changes.
        mapper.SetQSnakeInputGain(0, -1536, false);
        links.SetCard(0, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
        mapper.SetQSnakeInputGain(0, -1536, false);
        mapper.QSnakeDeviceStatusChanged(QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_2, QSNAKE_UNIT_FOUR_SLOTS);
        EXPECT_EQ(mapper.GetCoefficient(130).mValue, minus6);
        EXPECT_EQ(system.Log().CountErrors("Unhandled QSnakeDevice 2"), 4) << "once for each card slot";
        mapper.QSnakeDeviceStatusChanged(eQSnakeLocation(4), QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
        EXPECT_EQ(system.Log().CountErrors("Unhandled QSnakeLocation 4"), 1);
        // A unit without card slots has nothing to look at, so nothing is traced.
        mapper.QSnakeDeviceStatusChanged(QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_2, QSNAKE_UNIT_NO_SLOTS);
        mapper.QSnakeDeviceStatusChanged(eQSnakeLocation(4), QSNAKE_DEVICE_0, QSNAKE_UNIT_NO_SLOTS);
        EXPECT_EQ(system.Log().CountErrors("Unhandled QSnakeDevice 2"), 4);
        EXPECT_EQ(system.Log().CountErrors("Unhandled QSnakeLocation 4"), 1);
    }
    gRKIdentification = previous;
}

TEST(ChannelMapperHeadphones, ASurfaceHeadphoneCommandRoutesAPAFLPair)
{
    cChannelMapperTestRack rack;
    rack.Listen(cChannelMapper::kIOPortOutputPatchBaseMethod);
    rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    PostToObject(rack.System(), rack.Mapper().GetOutputPolarity(), cOutputPolarity::kIOPortOutputsMethod + 15, {1});
    rack.Send(cChannelMapper::kSurfaceHeadphonePAFLMethod, {2, 1});
    EXPECT_EQ(rack.Mapper().StoredSource(IO_PORT_1_OUTPUT_TARGET, 14), (sAudioSource{SOURCE_PAFL, 2}));
    EXPECT_EQ(rack.Mapper().StoredSource(IO_PORT_1_OUTPUT_TARGET, 15), (sAudioSource{SOURCE_PAFL, 3}));
    EXPECT_TRUE(rack.Mapper().GetSceneDirtyFlags().mIOPortOutputs[0][15]);
    EXPECT_EQ(rack.Entry(IO_MODULE_1_PORT, 15).mSourceAddress, 11);
    EXPECT_EQ(rack.Entry(IO_MODULE_1_PORT, 15).mInvert, 1) << "the socket stays inverted";
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
    EXPECT_TRUE(rack.Heard(cChannelMapper::kIOPortOutputPatchBaseMethod).empty());
    rack.Send(cChannelMapper::kSurfaceHeadphonePAFLMethod, {5, 0});
    EXPECT_EQ(rack.Log().CountErrors("Invalid VeloxConnection = 5"), 1);
}

} // namespace
