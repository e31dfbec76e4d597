#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QStringList>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// The editor's offline rack (type 3) and surface (type 9) with the UI manager holder's FX rack.
class cFXRackSystemTest : public cOfflineSystemTest
{
protected:
    // A change of a rack object's parameter, as a link from elsewhere would make it.
    void SetOnRack(const char* object, UWORD method, const QByteArray& payload)
    {
        const cNetObject* target = RackObject(object);
        if (target == nullptr)
            return;
        cKVNetMessage message;
        message.SetLength(UWORD(payload.size()));
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        Settle();
    }
    static cFXUnit* Unit(int n) { return Holder().GetFXRack()->GetFXUnit(UBYTE(n)); }
    static cAudioSendReceivePointManager* Points() { return Holder().GetAudioSendReceivePointManager(); }
    static sAudioSource FeedOf(eAudioTargetType type, int number)
    {
        return Points()->GetReceivePoint(type, UWORD(number))->GetSendPoint()->GetAudioSource();
    }

    cRecordingNetObject mProbe{"FX Rack Test Probe", 8};
};

TEST_F(cFXRackSystemTest, SixteenUnitsFollowTheRacksFXManagers)
{
    ASSERT_NE(Holder().GetFXRack(), nullptr);
    for (int n = 0; n < 16; ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "FX Unit %02d", n + 1);
        ASSERT_NE(Unit(n), nullptr);
        EXPECT_STREQ(Unit(n)->GetName(), name);
    }
    cFXUnit* unit = Unit(0);
    QStringList order;
    QObject::connect(unit, &cFXUnit::ExpandedIOTypeChanged, [&order] { order.append("io"); });
    QObject::connect(unit, &cFXUnit::EFXUnitTypeChanged, [&order] { order.append("unit"); });
    QObject::connect(unit, &cFXUnit::IFXDSPProgTypeChanged, [&order] { order.append("program"); });

    SetOnRack("FX Manager 01", 0x1000, QByteArray::fromHex("001b"));
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_PROG_ROTATOR);
    EXPECT_EQ(unit->GetSFXUnitType().mType, FX_UNIT_TYPE_ROTATOR);
    EXPECT_EQ(order, (QStringList{"unit", "program"}));

    order.clear();
    SetOnRack("FX Manager 01", 0x1000, QByteArray::fromHex("0002"));
    order.clear();
    SetOnRack("FX Manager 01", 0x1000, QByteArray::fromHex("0003"));
    EXPECT_EQ(order, QStringList{"program"});
    order.clear();
    SetOnRack("FX Manager 01", 0x1000, QByteArray::fromHex("0011"));
    EXPECT_EQ(order, (QStringList{"io", "unit", "program"}));

    SetOnRack("FX Manager 01", 0x1001, QByteArray("Vox Room", 9));
    EXPECT_EQ(unit->GetProgramName(), QLatin1String("Vox Room"));
    EXPECT_EQ(Unit(1)->GetProgramName(), QLatin1String("Empty Rack")) << "the other units keep the rack's names";
}

TEST_F(cFXRackSystemTest, TheEditorsPatchingKeepsUnitsRegular)
{
    cFXUnit* unit = Unit(0);
    cRecordingNetObject listener("FX Inserted Listener", 8);
    CreateAssignmentsUtility(unit->GetName(), cFXUnit::kFXIsInsertedMethod, listener.GetName(), 0x1004, false, 0, 0);
    Settle();
    ASSERT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), (sAudioSource{SOURCE_FX_RETURN, 0}));

    // The rack feeds the unit from its FX send; with the second input unassigned, input 5's
    // insert A send on the first makes the standard insert of input 5 at A.
    ASSERT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_FX_SEND, 0}));
    Points()->PerformTaskUnassignReceivePoint(FX_UNIT_INPUT_TARGET, 1);
    Settle();
    Points()->PerformTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 0, SOURCE_INSERT_A_SEND, 4);
    Settle();
    EXPECT_EQ(FeedOf(FX_UNIT_INPUT_TARGET, 1), (sAudioSource{SOURCE_INSERT_A_SEND, 4}));
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 4), (sAudioSource{SOURCE_FX_RETURN, 0}));
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), (sAudioSource{SOURCE_MUTED_CHANNEL, 0}));
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 1), (sAudioSource{SOURCE_MUTED_CHANNEL, 0}));
    const std::vector<cKVNetMessage> inserted = listener.ReceivedWithMethod(0x1004);
    ASSERT_FALSE(inserted.empty());
    EXPECT_EQ(inserted.back().GetDataBufferUBYTE(0), 1);

    // Inputs 3 and 8 share the unit; input 3 twice does not.
    cChannel* three = Channel(CST_INPUT, 2);
    cChannel* eight = Channel(CST_INPUT, 7);
    Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(three, eight, cChannel::INSERT_A));
    Settle();
    EXPECT_TRUE(unit->IsFXDualMonoInsert());
    EXPECT_EQ(FeedOf(INSERT_A_RETURN_TARGET, 7), (sAudioSource{SOURCE_FX_RETURN, 1}));
    Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(three, three, cChannel::INSERT_A));
    Settle();
    EXPECT_FALSE(unit->IsFXDualMonoInsert());

    // Fully unassigned, the unit returns through its own FX return again.
    Points()->PerformTasks(unit->CreateFullyUnassignTasks());
    Settle();
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 0), (sAudioSource{SOURCE_FX_RETURN, 0}));
    EXPECT_EQ(FeedOf(FX_RETURN_CHANNEL_TARGET, 1), (sAudioSource{SOURCE_FX_RETURN, 1}));
    EXPECT_FALSE(unit->IsFXInserted());
}

} // namespace
