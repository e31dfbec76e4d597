#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QStringList>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

// One unit with the rack's FX manager stood in for by a recording object linked to its flags.
class cFXUnitTest : public ::testing::Test
{
protected:
    cFXUnitTest()
    {
        cMessagesPollLocker lock;
        mUnit = std::make_unique<cFXUnit>(0, "FX Unit 01", &mPoints);
        mListener = std::make_unique<cRecordingNetObject>("FX Flag Listener", 8);
    }
    ~cFXUnitTest() override
    {
        cMessagesPollLocker lock;
        mListener.reset();
        mUnit.reset();
    }
    void Send(UWORD method, const QByteArray& payload)
    {
        cKVNetMessage message;
        message.SetLength(UWORD(payload.size()));
        message.mMethod = method;
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mSource = INVALID_HANDLE;
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
        cMessagesPollLocker lock;
        mUnit->EntrypointMessage(message);
    }
    void SendProgramType(UWORD type)
    {
        const char bytes[2] = {char(type >> 8), char(type & 0xFF)};
        Send(cFXUnit::kProgramTypeMethod, QByteArray(bytes, 2));
    }
    // Links the unit's flag parameter to the listener's parameter of the same offset.
    void Listen(UWORD method, bool sync = false)
    {
        CreateAssignmentsUtility(mUnit->GetName(), method, mListener->GetName(), method, false, 0, sync ? 1 : 0);
        mSystem.DeliverAll();
    }
    std::vector<UBYTE> Posted(UWORD method) const
    {
        std::vector<UBYTE> values;
        for (const cKVNetMessage& message : mListener->ReceivedWithMethod(method))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    // The order the unit's program signals came in.
    QStringList RecordProgramSignals()
    {
        QStringList* order = &mOrder;
        QObject::connect(mUnit.get(), &cFXUnit::ExpandedIOTypeChanged, [order] { order->append("io"); });
        QObject::connect(mUnit.get(), &cFXUnit::EFXUnitTypeChanged, [order] { order->append("unit"); });
        QObject::connect(mUnit.get(), &cFXUnit::IFXDSPProgTypeChanged, [order] { order->append("program"); });
        return mOrder;
    }

    cKVNetTestSystem mSystem;
    cAudioSendReceivePointManager mPoints;
    std::unique_ptr<cFXUnit> mUnit;
    std::unique_ptr<cRecordingNetObject> mListener;
    QStringList mOrder;
};

TEST_F(cFXUnitTest, ProgramTypesChangeTheUnitTypeInOrder)
{
    EXPECT_EQ(mUnit->GetSFXUnitType().mName, QLatin1String("Empty Rack"));
    EXPECT_EQ(mUnit->GetProgramName(), QLatin1String("NoProgLoaded"));
    Listen(cFXUnit::kFXReturnIsShortMethod);
    Listen(cFXUnit::kFXSendIsShortMethod);
    RecordProgramSignals();

    SendProgramType(2);
    EXPECT_EQ(mOrder, (QStringList{"unit", "program"}));
    mOrder.clear();
    SendProgramType(3);
    EXPECT_EQ(mOrder, QStringList{"program"}) << "two reverbs share one unit type";
    mOrder.clear();
    SendProgramType(3);
    EXPECT_TRUE(mOrder.isEmpty());

    // The speaker matrix has expanded I/O: the return is cut before the type signals, and the
    // rack hears both short flags as 0.
    ASSERT_TRUE(mUnit->IsFXReturnShort()) << "a unit feeding nothing else feeds its own return";
    SendProgramType(17);
    mSystem.DeliverAll();
    EXPECT_EQ(mOrder, (QStringList{"io", "unit", "program"}));
    EXPECT_TRUE(mUnit->IsExpandedIO());
    EXPECT_EQ(mUnit->GetSFXUnitType().mType, FX_UNIT_TYPE_SPEAKER_MATRIX);
    EXPECT_FALSE(mUnit->IsFXReturnShort());
    EXPECT_EQ(Posted(cFXUnit::kFXReturnIsShortMethod), std::vector<UBYTE>{0});
    EXPECT_EQ(Posted(cFXUnit::kFXSendIsShortMethod), std::vector<UBYTE>{0});

    // A program the table does not know is the empty rack.
    mOrder.clear();
    SendProgramType(45);
    EXPECT_EQ(mUnit->GetIFXDSPProgType(), eIFXDSPProgType(45));
    EXPECT_EQ(mUnit->GetSFXUnitType().mName, QLatin1String("Empty Rack"));
    EXPECT_EQ(mOrder, (QStringList{"io", "unit", "program"}));
    EXPECT_TRUE(mUnit->IsFXReturnShort()) << "back to a standard unit, the return is fed again";
}

TEST_F(cFXUnitTest, NamesAreTrimmedAndCutToNineteenCharacters)
{
    QStringList names;
    QObject::connect(mUnit.get(), &cFXUnit::ProgramNameChanged, [&names](QString name) { names.append(name); });

    Send(cFXUnit::kProgramNameMethod, QByteArray("  Big Hall  ", 13));
    Send(cFXUnit::kProgramNameMethod, QByteArray("Big Hall", 9));
    EXPECT_EQ(names, QStringList{"Big Hall"});
    // No terminator and longer than a name: never read past the payload, cut to 19.
    Send(cFXUnit::kProgramNameMethod, QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(mUnit->GetProgramName(), QLatin1String("ABCDEFGHIJKLMNOPQRS"));
    Send(cFXUnit::kProgramNameMethod, QByteArray());
    EXPECT_EQ(mUnit->GetProgramName(), QString());
    names.clear();

    Listen(cFXUnit::kProgramNameMethod);
    mUnit->SendProgramName(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    mSystem.DeliverAll();
    EXPECT_EQ(names, QStringList{"abcdefghijklmnopqrs"});
    const std::vector<cKVNetMessage> sent = mListener->ReceivedWithMethod(cFXUnit::kProgramNameMethod);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetLength(), 20);
    EXPECT_STREQ(sent[0].GetDataBufferString(0), "abcdefghijklmnopqrs");
}

TEST_F(cFXUnitTest, FlagsAnswerNewLinksMaskedByExpandedIO)
{
    ASSERT_TRUE(mUnit->IsFXReturnShort());
    Listen(cFXUnit::kFXReturnIsShortMethod, true);
    Listen(cFXUnit::kFXIsInsertedMethod, true);
    EXPECT_EQ(Posted(cFXUnit::kFXReturnIsShortMethod), std::vector<UBYTE>{1});
    EXPECT_EQ(Posted(cFXUnit::kFXIsInsertedMethod), std::vector<UBYTE>{0});

    mListener->ClearReceived();
    // Flags from elsewhere pass through unchanged and are not taken.
    Send(cFXUnit::kFXIsInsertedMethod, QByteArray(1, char(1)));
    mSystem.DeliverAll();
    EXPECT_EQ(Posted(cFXUnit::kFXIsInsertedMethod), std::vector<UBYTE>{1});
    EXPECT_FALSE(mUnit->IsFXInserted());
}

TEST(FXUnitLinkTest, PanelsLinkThroughIntermediatesOnlyWithAHostName)
{
    cKVNetTestSystem system;
    cAudioSendReceivePointManager points;
    cFXRack rack(&points);
    rack.CreateAssignments("127.0.0.1/");
    cFXUnit* unit = rack.GetFXUnit(0);
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(unit->GetName(), "FX Unit 01");
    EXPECT_STREQ(rack.GetFXUnit(15)->GetName(), "FX Unit 16");
    EXPECT_EQ(rack.GetFXUnit(16), nullptr);
    EXPECT_TRUE(system.Log().HasError("FX unit 16 out of range"));

    char name[cFXUnit::kLinkNameSize];
    unit->GetFXCCNameToLinkTo(name, 11);
    EXPECT_STREQ(name, "FX 01 Continuous Control Intermediate 12");
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(11), 0x1000);
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(11), 0x1002);
    const int errors = system.Log().ErrorCount();
    unit->GetFXCCNameToLinkTo(name, 11);
    EXPECT_EQ(system.Log().ErrorCount(), errors) << "the intermediate is made once";
    unit->SetFXCCName(name);
    EXPECT_STREQ(name, "127.0.0.1/FX Manager 01");
}

TEST(FXUnitLinkTest, PanelsLinkStraightToTheLocalRack)
{
    cKVNetTestSystem system;
    cAudioSendReceivePointManager points;
    cFXRack rack(&points);
    rack.CreateAssignments("");
    cFXUnit* unit = rack.GetFXUnit(2);
    char name[cFXUnit::kLinkNameSize];
    unit->GetFXCCNameToLinkTo(name, 11);
    EXPECT_STREQ(name, "FX Manager 03");
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(11), 0x100D);
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(11), 0x103D);
}

TEST(FXUnitLibraryTest, LibraryEntriesGiveTheirUnitTypeAndClass)
{
    cKVNetTestSystem system(false);
    const sLibraryKey key(QStringLiteral("Vox Plate"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    struct sCase
    {
        QList<QList<UBYTE>> mData;
        const char* mUnitType;
        UBYTE mClassIndex;
        const char* mTrace;
    };
    const sCase cases[] = {
        {{}, "Empty Rack", 19, "LibraryData missing: Vox Plate"},
        {{{1, 0}}, "Empty Rack", 19, "LibraryData invalid: Vox Plate"},
        {{{1, 0, 3, 'H'}}, "RVX", 0, nullptr},
        {{{1, 0, 36}}, "Echo", 3, nullptr},
        {{{1, 0, 6}}, "Digital Delay", 19, nullptr}, // "Delays" is not offered
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(cFXUnit::GetFXUnitTypeFromLibrary(key, c.mData).mName, QLatin1String(c.mUnitType));
        EXPECT_EQ(cFXUnit::GetFXClassTypeIndex(key, c.mData), c.mClassIndex) << c.mUnitType;
        if (c.mTrace != nullptr) {
            EXPECT_TRUE(system.Log().HasError(c.mTrace));
        }
    }
}

} // namespace
