#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXRackMessagesTest.h"

#include <QByteArray>
#include <QObject>

#include <memory>

// An FX unit's panel on a form of the suite's own, on the offline rack and surface. A case loads a
// program on the rack's first FX manager (put back after the case) and builds its panel on a form
// of the processing screen whose controls may be taken by the surface, so the panels' names and
// holds are the screen's.
class cFXRackPanelTest : public cFXRackMessagesTest
{
protected:
    static constexpr UBYTE kUnit = 0;

    static constexpr UBYTE kNumberOfUnitsUsed = 4;

    explicit cFXRackPanelTest(const char* probeName)
        : cFXRackMessagesTest(probeName)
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
        SendToRack(manager.constData(), M_ALL_SET_CURRENT_STORE, record);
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
};
