#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"

#include <array>

class cFormBase;
class cFXControlUnitBase;
class cFXUnit;

// Makes the front panel of one unit type: (creator's name, parent form, unit).
using tFXControlUnitMaker = cFXControlUnitBase* (*)(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

// Which panel class shows which unit type. Each family of panels lists its own panels in a file
// of its own (the Add...Panels functions below), so that a new panel is one line in its
// family's file and no two families edit the same place. A type nobody lists has no maker and
// gets the generic panel from the factory.
class cFXControlUnitTable
{
public:
    static constexpr int kNumberOfUnitTypes = 36;

    // A type outside the table or listed twice is traced; the first maker stays.
    void Add(int fxUnitType, tFXControlUnitMaker maker);
    // Null for a type without a panel of its own or outside the table.
    tFXControlUnitMaker Find(int fxUnitType) const;

    template <class tPanel>
    static cFXControlUnitBase* Make(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    {
        return new tPanel(name, parentForm, fxUnit);
    }

private:
    std::array<tFXControlUnitMaker, kNumberOfUnitTypes> mMakers = {};
};

// The families' lists (cFXControlUnitFactory::Table calls each once), each in its own file and library:
// the empty, echo, paged parameter and tap-tempo delay panels (FXControlUnitsFrame.cpp),
void AddFramePanels(cFXControlUnitTable& table);
// the two-tap delay, modulation, flanger, rotary speaker and pitch panels
// (FXControlUnitsModulation.cpp),
void AddModulationPanels(cFXControlUnitTable& table);
// the reverb, gated reverb, sub-harmonic and memory test panels (FXControlUnitsReverb.cpp),
void AddReverbPanels(cFXControlUnitTable& table);
// the dynamics panels (FXControlUnitsDynamics.cpp).
void AddDynamicsPanels(cFXControlUnitTable& table);
