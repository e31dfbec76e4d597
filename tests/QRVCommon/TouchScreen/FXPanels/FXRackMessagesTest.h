#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXPicturesSuiteTest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>

#include <vector>

// The FX panel suites' forms with the FX pictures as the program makes them, and a probe, named
// by the suite, that sends the rack's objects what a surface or a recall would.
class cFXRackMessagesTest : public cFXPicturesSuiteTest
{
protected:
    static constexpr const char* kFirstManager = "FX Manager 01";

    explicit cFXRackMessagesTest(const char* probeName, QSize formSize = QSize(790, 598))
        : cFXPicturesSuiteTest(formSize)
        , mProbe(probeName, 8)
    {
    }

    static cFXUnit& Unit(UBYTE n = 0) { return *Holder().GetFXRack()->GetFXUnit(n); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }

    // As a change of the rack's object made elsewhere; settled after. False, and nothing sent,
    // when the rack has no object of the name.
    bool SendToRack(const char* object, UWORD method, const QByteArray& payload)
    {
        const cNetObject* target = RackObject(object);
        if (target == nullptr)
            return false;
        cKVNetMessage message;
        message.SetLength(UWORD(payload.size()));
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        SettleAll();
        return true;
    }
    // A parameter of the first FX unit's program, set on the rack's manager as a surface or recall
    // would, and read back from there.
    void SetParameterOnRack(UWORD index, UWORD value)
    {
        const char payload[2] = {char(value >> 8), char(value & 0xFF)};
        SendToRack(kFirstManager, UWORD(cFXUnit::kFXValueBaseMethod + index), QByteArray(payload, 2));
    }
    UWORD ParameterOnRack(UWORD index)
    {
        const std::vector<UBYTE> bytes = RackParameter(kFirstManager, UWORD(cFXUnit::kFXValueBaseMethod + index));
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }

    cRecordingNetObject mProbe;
};
