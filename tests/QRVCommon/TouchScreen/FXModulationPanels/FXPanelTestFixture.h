#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXPicturesSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A front panel of FX unit 1 on a form of the suite's own, on the offline rack and surface with
// the FX pictures as the program makes them. The rack's "FX Manager 01" runs the program a case
// loads; every case puts back the program the unit ran before.
class cFXPanelTest : public cFXPicturesSuiteTest
{
protected:
    static constexpr const char* kManager = "FX Manager 01";

    cFXPanelTest()
        : cFXPicturesSuiteTest(QSize(790, 272))
        , mStartProgram(Unit().GetIFXDSPProgType())
    {
    }
    ~cFXPanelTest() override
    {
        delete mPanel;
        LoadProgram(mStartProgram);
    }

    static cFXUnit& Unit() { return *Holder().GetFXRack()->GetFXUnit(0); }

    void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // As a change of the rack's FX manager made elsewhere.
    void SetOnRack(UWORD method, UWORD value)
    {
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
        Send(method, bytes, 2);
    }
    void Send(UWORD method, const UBYTE* bytes, int count)
    {
        const cNetObject* target = RackObject(kManager);
        if (target == nullptr)
            return;
        cKVNetMessage message;
        message.SetLength(UWORD(count));
        message.SetDataBufferBytes(bytes, count, 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        SettleAll();
    }
    // As a recall loads it: a first-version status record of the program, every value at its
    // parameter's minimum.
    void LoadProgram(eIFXDSPProgType program)
    {
        UBYTE record[124] = {};
        record[0] = 1;
        record[1] = UBYTE(program >> 8);
        record[2] = UBYTE(program & 0xFF);
        Send(0x1067, record, int(sizeof(record)));
    }
    void SetSlot(UWORD slot, UWORD value) { SetOnRack(UWORD(cFXUnit::kFXValueBaseMethod + slot), value); }
    UWORD Slot(UWORD slot)
    {
        SettleAll();
        const std::vector<UBYTE> bytes = RackParameter(kManager, UWORD(cFXUnit::kFXValueBaseMethod + slot));
        return bytes.size() >= 2 ? UWORD((bytes[0] << 8) | bytes[1]) : 0;
    }

    // The panel of the program, made as the FX form makes it, shown on the case's form.
    template <class tPanel>
    tPanel* Make(eIFXDSPProgType program, const char* name = "FXForm")
    {
        return MakeOn<tPanel>(mForm, program, name);
    }
    // On a form whose controls may take the surface's external control.
    template <class tPanel>
    tPanel* MakeConnectable(eIFXDSPProgType program)
    {
        auto* form = new cFormBase(cControlData(), mForm);
        return MakeOn<tPanel>(form, program, "FXForm");
    }
    template <class tPanel>
    tPanel* MakeOn(cFormBase* form, eIFXDSPProgType program, const char* name)
    {
        LoadProgram(program);
        auto* panel = new tPanel(name, form, &Unit());
        panel->setParent(mForm);
        panel->move(0, 0);
        panel->show();
        mPanel = panel;
        SettleAll();
        return panel;
    }
    static void Click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // The panel's picture, for a person to judge.
    static void WritePicture(QWidget* panel, const QString& name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        EXPECT_TRUE(panel->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(name))) << name.toStdString();
    }

    QWidget* mPanel = nullptr;
    const eIFXDSPProgType mStartProgram;
    cRecordingNetObject mProbe{"FX Panel Test Probe", 8};
};
