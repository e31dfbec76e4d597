#include "QRVCommon/FPGALoader.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBBusFrame.h"
#include "QRVCommon/USBManager.h"

#include <algorithm>
#include <vector>

cFPGALoader::cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length, bool oddFirstBlock,
                         UBYTE spare, bool stateMachine, UBYTE writeAddress, UBYTE readAddress, UBYTE portWriteBytes,
                         UBYTE statusReadBytes, UBYTE progMask, UBYTE initMask, UBYTE doneMask, UBYTE reg,
                         UWORD blockSize, UWORD mode, UBYTE idlePort)
    : cUSBDriverBase(manager)
    , mUSBId(usbId)
    , mImage(image)
    , mLength(image != nullptr ? length : 0)
    , mOptions{UWORD(oddFirstBlock ? 1 : 0), spare, UWORD(stateMachine ? 1 : 0), writeAddress, readAddress,
               portWriteBytes, statusReadBytes, progMask, initMask, doneMask, reg, blockSize, mode, idlePort}
    , mRemaining(mLength)
{
    AddDriver(kDriverOrder, 0);
    if (mOptions[OPTION_STATE_MACHINE] != 0)
        USBStart();
    else
        ProgramWithPins();
}

cFPGALoader::cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length,
                         const tOptions& options)
    : cFPGALoader(manager, usbId, image, length, options[OPTION_ODD_FIRST_BLOCK] != 0, UBYTE(options[OPTION_SPARE]),
                  options[OPTION_STATE_MACHINE] != 0, UBYTE(options[OPTION_WRITE_ADDRESS]),
                  UBYTE(options[OPTION_READ_ADDRESS]), UBYTE(options[OPTION_PORT_WRITE_BYTES]),
                  UBYTE(options[OPTION_STATUS_READ_BYTES]), UBYTE(options[OPTION_PROG_MASK]),
                  UBYTE(options[OPTION_INIT_MASK]), UBYTE(options[OPTION_DONE_MASK]), UBYTE(options[OPTION_REGISTER]),
                  options[OPTION_BLOCK_SIZE], options[OPTION_MODE], UBYTE(options[OPTION_IDLE_PORT]))
{
}

cFPGALoader::~cFPGALoader()
{
    RemoveDriver();
}

bool cFPGALoader::LoadImage(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length,
                            const tOptions& options, const char* failure)
{
    const cFPGALoader loader(manager, usbId, image, length, options);
    if (loader.IsProgrammed())
        return true;
    DebugErrTrace(TRACE_HERE, "%s", failure);
    return false;
}

void cFPGALoader::ProgramWithPins()
{
    cUSBManager& manager = GetUSBManager();
    if (!manager.IsDeviceOpen())
        return;
    const UBYTE prog = UBYTE(mOptions[OPTION_PROG_MASK]);
    manager.USBSetPortPin(prog, false);
    manager.USBSetPortPin(prog, true);
    int polls = 0;
    while (!manager.USBGetPortPin(UBYTE(mOptions[OPTION_INIT_MASK]))) {
        if (++polls >= kMaximumStatusPolls) {
            Fail();
            return;
        }
    }
    USBStart();
    if (mState != STATE_FINISHED && manager.USBGetPortPin(UBYTE(mOptions[OPTION_DONE_MASK])))
        mProgrammed = true;
    else
        DebugErrTrace(TRACE_HERE, "FPGA - programming failed");
}

bool cFPGALoader::USBSetup()
{
    if (mOptions[OPTION_STATE_MACHINE] == 0) {
        if (mRemaining == 0 || mState == STATE_FINISHED)
            return false;
        SendFPGAData();
        return mState != STATE_FINISHED;
    }
    const UBYTE idle = UBYTE(mOptions[OPTION_IDLE_PORT]);
    switch (mState) {
    case STATE_PROG_LOW:
        if (!WritePort(UBYTE(idle & ~mOptions[OPTION_PROG_MASK])))
            Fail();
        return true;
    case STATE_PROG_RELEASED:
        if (!WritePort(idle))
            Fail();
        return true;
    case STATE_WAIT_INIT_LOW:
    case STATE_WAIT_INIT_HIGH:
    case STATE_READ_DONE:
        if (!RequestStatus())
            Fail();
        return true;
    case STATE_SEND_BLOCKS:
        SendFPGAData();
        return true;
    case STATE_FINISHED:
        return false;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown state");
        return false;
    }
}

void cFPGALoader::USBReturn()
{
    if (mOptions[OPTION_STATE_MACHINE] == 0)
        return;
    const UBYTE init = UBYTE(mOptions[OPTION_INIT_MASK]);
    switch (mState) {
    case STATE_PROG_LOW:
        mState = STATE_PROG_RELEASED;
        break;
    case STATE_WAIT_INIT_LOW: {
        const int status = ReadStatus();
        if (status >= 0 && (status & init) == 0)
            mState = STATE_PROG_RELEASED;
        else
            KeepPolling();
        break;
    }
    case STATE_PROG_RELEASED:
        mState = STATE_WAIT_INIT_HIGH;
        break;
    case STATE_WAIT_INIT_HIGH: {
        const int status = ReadStatus();
        if (status >= 0 && (status & init) != 0)
            mState = STATE_SEND_BLOCKS;
        else
            KeepPolling();
        break;
    }
    case STATE_SEND_BLOCKS:
        if (mRemaining == 0)
            mState = STATE_READ_DONE;
        break;
    case STATE_READ_DONE: {
        const int status = ReadStatus();
        mProgrammed = status >= 0 && (status & mOptions[OPTION_DONE_MASK]) != 0;
        if (!mProgrammed)
            DebugErrTrace(TRACE_HERE, "FPGA - programming failed");
        mState = STATE_FINISHED;
        break;
    }
    default:
        break;
    }
}

void cFPGALoader::SendFPGAData()
{
    if (mRemaining == 0)
        return;
    const ULONG block = std::min(mFirstBlock && mOptions[OPTION_ODD_FIRST_BLOCK] != 0 ? kBlockSize - 1 : kBlockSize,
                                 mRemaining);
    mFirstBlock = false;
    // The editor's USB managers reach no FPGA: a block only moves the load on.
    mIndex += block;
    mRemaining -= block;
}

bool cFPGALoader::WritePort(UBYTE value)
{
    std::vector<UBYTE> data(std::max<size_t>(1, mOptions[OPTION_PORT_WRITE_BYTES]), value);
    if (data.size() > 1)
        data[0] = UBYTE(mOptions[OPTION_REGISTER]);
    const std::vector<UBYTE> frame = USBBusFrame::Write(UBYTE(mOptions[OPTION_WRITE_ADDRESS]), mOptions[OPTION_MODE],
                                                        data.data(), int(data.size()));
    return GetUSBManager().WriteFrame(frame.data(), int(frame.size()));
}

bool cFPGALoader::RequestStatus()
{
    const UBYTE reg = UBYTE(mOptions[OPTION_REGISTER]);
    const std::vector<UBYTE> frame = USBBusFrame::Read(UBYTE(mOptions[OPTION_READ_ADDRESS]), mOptions[OPTION_MODE],
                                                       &reg, 1, std::max<int>(1, mOptions[OPTION_STATUS_READ_BYTES]));
    return GetUSBManager().WriteFrame(frame.data(), int(frame.size()));
}

int cFPGALoader::ReadStatus()
{
    std::array<UBYTE, 4> answer{};
    const int count = std::min<int>(int(answer.size()), std::max<int>(1, mOptions[OPTION_STATUS_READ_BYTES]));
    if (!GetUSBManager().ReadAnswer(answer.data(), count))
        return -1;
    return answer[0];
}

bool cFPGALoader::KeepPolling()
{
    if (++mStatusPolls < kMaximumStatusPolls)
        return true;
    DebugErrTrace(TRACE_HERE, "FPGA - no answer after %d status reads", mStatusPolls);
    Fail();
    return false;
}

void cFPGALoader::Fail()
{
    if (mState == STATE_FINISHED)
        return;
    DebugErrTrace(TRACE_HERE, "FPGA - programming failed");
    mState = STATE_FINISHED;
    mProgrammed = false;
}
