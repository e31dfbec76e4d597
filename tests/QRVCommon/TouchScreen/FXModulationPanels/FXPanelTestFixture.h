#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXRackMessagesTest.h"

#include <QByteArray>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A front panel of FX unit 1 on a form of the suite's own, on the offline rack and surface with
// the FX pictures as the program makes them. The rack's "FX Manager 01" runs the program a case
// loads; every case puts back the program the unit ran before.
class cFXPanelTest : public cFXRackMessagesTest
{
protected:
    cFXPanelTest()
        : cFXRackMessagesTest("FX Panel Test Probe", QSize(790, 272))
        , mStartProgram(Unit().GetIFXDSPProgType())
    {
    }
    ~cFXPanelTest() override
    {
        delete mPanel;
        LoadProgram(mStartProgram);
    }

    // As a recall loads it: a first-version status record of the program, every value at its
    // parameter's minimum.
    void LoadProgram(eIFXDSPProgType program)
    {
        QByteArray record(124, '\0');
        record[0] = 1;
        record[1] = char(UWORD(program) >> 8);
        record[2] = char(UWORD(program) & 0xFF);
        SendToRack(kFirstManager, 0x1067, record);
    }
    void SetSlot(UWORD slot, UWORD value) { SetParameterOnRack(slot, value); }
    UWORD Slot(UWORD slot)
    {
        SettleAll();
        return ParameterOnRack(slot);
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
};
