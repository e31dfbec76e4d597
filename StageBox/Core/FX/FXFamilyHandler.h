#pragma once

#include "StageBox/Core/FX/FXUnitAccess.h"

#include <memory>

// The handler of one program family on one unit. The unit creates it when a program's code has
// been loaded and keeps it while that program runs, so a handler may keep the family's own state
// (modes, wait stamps) in members; a new program load gives a new handler.
//
// What the unit does around it:
//  - program load: the return is muted, the code loaded, the filter-band presets of the
//    program's constant set written; then ConstIni, then ProcessParameter for every slot of the
//    program (the state is PROGRAM_LOADING, so NewOffsetRampState answers RAMP_STATE_IMMEDIATE);
//    then the return is unmuted.
//  - parameter change: the value is stored, limited to its slot's range and taken up on the
//    unit's next idle tick, which calls ProcessParameter with the slot's parameter. The filter
//    band types are handled by the unit and never reach a handler.
//  - tick / glide: a handler whose change needs several ticks moves the unit to
//    PROGRAM_PARAMETER_LOADING (NewOffsetRampState or EnableParameterLoadingIfIdle) and returns;
//    the unit then calls ProcessParameter with the same parameter on every tick until the
//    handler calls ConditionalIdle or ConditionalUnmuteAndIdle.
// A handler must clear (ClearParameterChanged) every parameter it takes up; one left pending is
// traced and cleared by the unit.
class cFXFamilyHandler
{
public:
    explicit cFXFamilyHandler(cFXUnitAccess& unit) : mUnit(unit) {}
    virtual ~cFXFamilyHandler() = default;

    cFXFamilyHandler(const cFXFamilyHandler&) = delete;
    cFXFamilyHandler& operator=(const cFXFamilyHandler&) = delete;

    // Writes the family's constants once per program load.
    virtual void ConstIni() = 0;
    // Takes up one parameter of the running program (the family's "Process...Parameters").
    virtual void ProcessParameter(sIFXCCParameter parameter) = 0;

protected:
    cFXUnitAccess& mUnit;
};

using tFXFamilyHandlerFactory = std::unique_ptr<cFXFamilyHandler> (*)(cFXUnitAccess& unit);

// Which family handler object runs each program whose operations are not yet the driver's; the
// effect families register theirs in RegisterFXEffectFamilies (StageBox/Core/FX/Effects).
class cFXFamilyRegistry
{
public:
    static cFXFamilyRegistry& Instance();

    // A program outside the table is traced and not registered; a second registration replaces
    // the first.
    void Register(ULONG program, tFXFamilyHandlerFactory factory);
    // Null when no family handles the program.
    std::unique_ptr<cFXFamilyHandler> Create(ULONG program, cFXUnitAccess& unit) const;
    bool HasHandler(ULONG program) const;

private:
    cFXFamilyRegistry();

    tFXFamilyHandlerFactory mFactories[IFX_NUMBER_OF_PROG_TYPES] = {};
};

// Defined by the effect families: registers each family's factory for its programs.
void RegisterFXEffectFamilies(cFXFamilyRegistry& registry);
