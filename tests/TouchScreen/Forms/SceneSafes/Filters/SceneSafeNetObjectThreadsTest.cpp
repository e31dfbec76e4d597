// The scene safe mirror fed by the syscall thread while the GUI thread asks it every moment
// whether the grid holds edits, for ThreadSanitizer: the received records are the syscall
// thread's, the grid and the current records the GUI thread's, and the messages-poll lock lies
// between them. Kept small, on a messaging system and a grid of its own.
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A leaf cell without headers, registered at its keys.
class cBareCell : public cSceneSafeCell
{
public:
    cBareCell() : cSceneSafeCell(QString(), true, nullptr) {}
    cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
    cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
    bool rowVisible() const override { return exists(); }
    bool columnVisible() const override { return exists(); }
};

constexpr UBYTE kInputs = 12;

void Send(const cNetObject& object, cKVNetMessage& message, UWORD method)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
}

// The rack's part with input s's Level safe alone, as the manager sends it: Input, then Other.
void SendRack(const cNetObject& object, UBYTE s)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mInput[s].mGain = true;
    cKVNetMessage input;
    filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(input);
    Send(object, input, 0x1000);
    cKVNetMessage other;
    filter.AddOtherSceneSafesOrRecallFilterToKVNetMessage(other);
    Send(object, other, 0x1006);
    cSurfaceSceneSafesOrRecallFilter surface;
    surface.mSoftkey[s].mSoftkey = true;
    cKVNetMessage record{UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength())};
    int offset = 0;
    surface.AddSceneSafesOrRecallFilterToKVNetMessage(record, offset);
    Send(object, record, 0x1007);
}

TEST(SceneSafeNetObjectThreadsTest, AFloodOfAreasWhileTheGUIPollsEndsOnTheLastRecord)
{
    cKVNetTestSystem system(false);
    cUISceneSafeManager grid;
    std::vector<std::unique_ptr<cBareCell>> cells;
    for (UBYTE c = 0; c < kInputs; ++c) {
        cells.push_back(std::make_unique<cBareCell>());
        grid.GetCells<eInputSafeColumnType, eInputSafeRowType>()[10][0][0][c] = cells.back().get();
    }
    auto object = std::make_unique<cUISceneSafeNetObject<GlobalSafes>>("UI Scene Safe Manager Name", &grid);
    system.StartSyscallThread();

    constexpr UBYTE kLast = 5;
    for (int round = 0; round < 60; ++round) {
        SendRack(*object, UBYTE(round % kInputs));
        object->IsDirty();
        QCoreApplication::processEvents();
    }
    SendRack(*object, kLast);
    const auto settled = [&] {
        QCoreApplication::processEvents();
        for (UBYTE c = 0; c < kInputs; ++c)
            if ((cells[c]->onGS() == cSceneSafeNode::On) != (c == kLast))
                return false;
        return object->CurrentSurfaceFilter().mSoftkey[kLast].mSoftkey && !object->IsDirty();
    };
    EXPECT_TRUE(system.WaitUntilIdle());
    EXPECT_TRUE(cKVNetTestSystem::WaitFor(settled));

    system.StopThreads();
    object.reset();
    cDiscovery::DeleteInstance();
}

} // namespace
