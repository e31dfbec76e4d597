#include "Surface/Core/Audio/SurfaceOutputPolarity.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"

namespace {

// Local, the expander link and the two port-B expanders. Version 1 records carry no flags; a
// reset tells every port-B output, set or not.
const cOutputPolarityBase::sForm& Form()
{
    using tPolarity = cSurfaceOutputPolarity;
    static const cOutputPolarityBase::sForm form{
        tPolarity::kObjectName,
        {tPolarity::kNumberOfLocalOutputs, tPolarity::kNumberOfQSnakeOutputs, tPolarity::kNumberOfPortBOutputs,
         tPolarity::kNumberOfPortBOutputs},
        tPolarity::kStartSentinel,
        tPolarity::kEndSentinel,
        tPolarity::kRecordVersion,
        {{1, 1}, {2, tPolarity::kVersion2RecordLength}, {tPolarity::kRecordVersion, tPolarity::kRecordLength}},
        tPolarity::kNumberOfLocalOutputs + tPolarity::kNumberOfQSnakeOutputs};
    return form;
}

} // namespace

cSurfaceOutputPolarity::cSurfaceOutputPolarity(cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper)
    : cOutputPolarityBase(Form(), storage)
    , mMapper(mapper)
{
}

cSurfaceOutputPolarity::~cSurfaceOutputPolarity()
{
    Unregister();
}

bool cSurfaceOutputPolarity::IsQSnakeOutputInverted(UBYTE output) const
{
    return IsGroupFlagSet(1, output);
}

bool cSurfaceOutputPolarity::IsPortBOutputInverted(UBYTE slot, UBYTE output) const
{
    return slot < 2 && IsGroupFlagSet(2 + slot, output);
}

void cSurfaceOutputPolarity::Reapply(UWORD output)
{
    if (mMapper == nullptr)
        return;
    if (output < GroupFirst(1))
        mMapper->NewSurfaceOutputPolarity(UBYTE(output));
    else if (output < GroupFirst(2))
        mMapper->NewSurfaceQSnakePolarity(UBYTE(output - GroupFirst(1)));
    else {
        const UBYTE slot = output < GroupFirst(3) ? 0 : 1;
        mMapper->NewSurfaceQSnakePortBPolarity(slot, UBYTE(output - GroupFirst(2 + slot)));
    }
}

void cSurfaceOutputPolarity::SetDirect(UWORD output, bool inverted)
{
    StoreFlag(output, inverted);
    MarkChanged(output);
    Reapply(output);
}

void cSurfaceOutputPolarity::NewSurfaceOutputPolarity(UBYTE output, bool inverted)
{
    if (output >= kNumberOfLocalOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface output %d out of range", int(output));
        return;
    }
    SetDirect(output, inverted);
}

void cSurfaceOutputPolarity::NewSurfaceQSnakePolarity(UBYTE output, bool inverted)
{
    if (output >= kNumberOfQSnakeOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface expander output %d out of range", int(output));
        return;
    }
    SetDirect(UWORD(GroupFirst(1) + output), inverted);
}

void cSurfaceOutputPolarity::NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted)
{
    if (slot > 1 || output >= kNumberOfPortBOutputs) {
        DebugErrTrace(TRACE_HERE, "Port B slot %d output %d out of range", int(slot), int(output));
        return;
    }
    SetDirect(UWORD(GroupFirst(2 + slot) + output), inverted);
}
