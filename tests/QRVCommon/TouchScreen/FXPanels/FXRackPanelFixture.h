#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXPicturesSuiteTest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <vector>

// An FX unit's panel on a form of the suite's own, on the offline rack and surface, with the FX
// pictures as the program makes them. A case loads a program on the rack's first FX manager (put
// back after the case) and builds its panel on a form of the processing screen whose controls may
// be taken by the surface, so the panels' names and holds are the screen's. The probe, named by
// the suite, sends the rack the messages a surface or recall would.
class cFXRackPanelTest : public cFXPicturesSuiteTest
{
protected:
    static constexpr UBYTE kUnit = 0;

    static constexpr UBYTE kNumberOfUnitsUsed = 4;

    explicit cFXRackPanelTest(const char* probeName)
        : mProbe(probeName, 8)
    {
        for (UBYTE n = 0; n < kNumberOfUnitsUsed; ++n)
            mStartPrograms[n] = Unit(n).GetIFXDSPProgType();
        mScreenForm = std::make_unique<cFormBase>(cControlData(&mScreen));
        mScreenForm->resize(1000, 400);
        mScreenForm->show();
    }
    ~cFXRackPanelTest() override
    {
        mScreenForm.reset();
        for (UBYTE n = 0; n < kNumberOfUnitsUsed; ++n)
            LoadProgram(mStartPrograms[n], n);
    }

    static cFXUnit& Unit(UBYTE n = kUnit) { return *Holder().GetFXRack()->GetFXUnit(n); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }

    // As a recall on the rack loads a program: a fresh record of the program, every parameter
    // at its lowest value, stored by the unit's FX manager, which reports it to the unit.
    void LoadProgram(eIFXDSPProgType program, UBYTE unit = kUnit)
    {
        const QByteArray manager = QByteArrayLiteral("FX Manager 0") + QByteArray::number(unit + 1);
        QByteArray record(kStatusRecordLength, '\0');
        record[0] = 2;
        record[1] = char(UWORD(program) >> 8);
        record[2] = char(UWORD(program) & 0xFF);
        const QByteArray name(cFXProgramDefine::GetProgramName(program));
        record.replace(3, name.size(), name);
        Send(manager.constData(), M_ALL_SET_CURRENT_STORE, record);
    }
    // A parameter of the rack's first FX manager set there, as a surface or recall would.
    void SetParameterOnRack(UWORD index, UWORD value) { SetOnRack("FX Manager 01", UWORD(0x1002 + index), value); }
    UWORD ParameterOnRack(UWORD index)
    {
        const std::vector<UBYTE> bytes = RackParameter("FX Manager 01", UWORD(0x1002 + index));
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    // As a touch moves the control to that value.
    static void Turn(cUserControlDriverWrapper* driver, UWORD value)
    {
        if (driver != nullptr)
            driver->PostContinuousControllerValue(value);
        SettleAll();
    }

    // Counts the requests a control makes to be let go by the surface.
    struct sReleaseCount
    {
        int mCount = 0;
    };
    void CountReleases(cUserControl* control, sReleaseCount& count)
    {
        QObject::connect(control, &cUserControl::DisconnectionRequested, [&count] { ++count.mCount; });
    }

    cControlData::cControlDataInternal mScreen{
        nullptr, QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL),
        TOUCH_SCREEN_PROCESSING, nullptr};
    std::unique_ptr<cFormBase> mScreenForm;
    eIFXDSPProgType mStartPrograms[kNumberOfUnitsUsed] = {};

private:
    static constexpr int kStatusRecordLength = 124;

    void SetOnRack(const char* object, UWORD method, UWORD value)
    {
        const char payload[2] = {char(value >> 8), char(value & 0xFF)};
        Send(object, method, QByteArray(payload, 2));
    }
    void Send(const char* object, UWORD method, const QByteArray& payload)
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
        SettleAll();
    }

    cRecordingNetObject mProbe;
};
