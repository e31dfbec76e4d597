#include "StageBox/Core/ChannelMapper/OutputPolarity.h"

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

namespace {

// Local, the two expander links and the three I/O ports; a reset tells every I/O port output,
// set or not.
const cOutputPolarityBase::sForm& Form()
{
    static const cOutputPolarityBase::sForm form{cOutputPolarity::kObjectName,
                                                 {32, 32, 32, 128, 128, 128},
                                                 cOutputPolarity::kStartSentinel,
                                                 cOutputPolarity::kEndSentinel,
                                                 cOutputPolarity::kRecordVersion,
                                                 {{1, cOutputPolarity::kVersion1RecordLength},
                                                  {cOutputPolarity::kRecordVersion, cOutputPolarity::kRecordLength}},
                                                 cOutputPolarity::kNumberOfLocalAndQSnakeOutputs};
    return form;
}

} // namespace

cOutputPolarity::cOutputPolarity(cNonVolatileStorageManager& storage, cChannelMapper& mapper)
    : cOutputPolarityBase(Form(), storage)
    , mMapper(mapper)
{
}

cOutputPolarity::~cOutputPolarity()
{
    Unregister();
}

bool cOutputPolarity::IsQSnakeOutputInverted(UBYTE link, UWORD output) const
{
    return link < 2 && IsGroupFlagSet(1 + link, output);
}

bool cOutputPolarity::IsIOPortOutputInverted(UBYTE port, UWORD output) const
{
    return port < 3 && IsGroupFlagSet(3 + port, output);
}

void cOutputPolarity::Reapply(UWORD output)
{
    if (output < 32)
        mMapper.NewLocalOutputPolarity(UBYTE(output));
    else if (output < 64)
        mMapper.NewQSnake1Polarity(UBYTE(output - 32));
    else if (output < 96)
        mMapper.NewQSnake2Polarity(UBYTE(output - 64));
    else
        mMapper.NewQSnakePortBPolarity(UBYTE((output - 96) / 128), UBYTE((output - 96) % 128));
}
