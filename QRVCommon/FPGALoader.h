#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <array>

class cUSBManager;

// Loads one FPGA's bitstream through the USB bridge. In state-machine mode it is one of the
// manager's drivers and runs as the manager walks it: PROG low, PROG released, INIT polled until
// high, the image in blocks, DONE read. Otherwise it drives the pins itself and lets the manager
// walk the blocks. It acts only on an open device: without one nothing is loaded. The editor
// reaches no FPGA, so a block step only moves the load's counters on.
class cFPGALoader : public cUSBDriverBase
{
public:
    // The loader's settings, in the order the programming tables give them.
    enum eOption {
        OPTION_ODD_FIRST_BLOCK = 0, // the first block has 511 bytes instead of 512
        OPTION_SPARE = 1,
        OPTION_STATE_MACHINE = 2,
        OPTION_WRITE_ADDRESS = 3,
        OPTION_READ_ADDRESS = 4,
        OPTION_PORT_WRITE_BYTES = 5,
        OPTION_STATUS_READ_BYTES = 6,
        OPTION_PROG_MASK = 7,
        OPTION_INIT_MASK = 8,
        OPTION_DONE_MASK = 9,
        OPTION_REGISTER = 10,
        OPTION_BLOCK_SIZE = 11, // kept, not used: blocks are 512 bytes
        OPTION_MODE = 12,
        OPTION_IDLE_PORT = 13,
    };
    static constexpr int kNumberOfOptions = 14;
    using tOptions = std::array<UWORD, kNumberOfOptions>;

    enum eState {
        STATE_PROG_LOW = 0,
        STATE_WAIT_INIT_LOW = 1,
        STATE_PROG_RELEASED = 2,
        STATE_WAIT_INIT_HIGH = 3,
        STATE_SEND_BLOCKS = 4,
        STATE_READ_DONE = 5,
        STATE_FINISHED = 6,
    };
    static constexpr UBYTE kDriverOrder = 16;
    static constexpr ULONG kBlockSize = 512;
    // An FPGA whose INIT never rises would hold the manager's walk for ever: after this many
    // status reads the load is given up as failed.
    static constexpr int kMaximumStatusPolls = 1000;

    // The image is not copied: it must outlive the loader. The block size is kept, not used:
    // blocks are 512 bytes. The idle port value is 255 in every use.
    cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length, bool oddFirstBlock, UBYTE spare,
                bool stateMachine, UBYTE writeAddress, UBYTE readAddress, UBYTE portWriteBytes, UBYTE statusReadBytes,
                UBYTE progMask, UBYTE initMask, UBYTE doneMask, UBYTE reg, UWORD blockSize, UWORD mode,
                UBYTE idlePort);
    // The same from a row of the programming tables, its settings in the order above.
    cFPGALoader(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length, const tOptions& options);
    ~cFPGALoader() override;

    // Loads one image at once; false, with the failure traced, when it did not load.
    static bool LoadImage(cUSBManager& manager, UBYTE usbId, const UBYTE* image, ULONG length,
                          const tOptions& options, const char* failure);

    bool USBSetup() override;
    void USBReturn() override;
    // Takes the next block of the image.
    void SendFPGAData();

    bool IsProgrammed() const { return mProgrammed; }
    int GetState() const { return mState; }
    ULONG GetRemainingBytes() const { return mRemaining; }
    ULONG GetImageIndex() const { return mIndex; }
    // Stored for the unit that names its FPGAs; the load itself does not use it.
    UBYTE GetUSBId() const { return mUSBId; }
    const UBYTE* GetImage() const { return mImage; }

private:
    void ProgramWithPins();
    bool WritePort(UBYTE value);
    bool RequestStatus();
    // The status byte, or -1 when the device gave none.
    int ReadStatus();
    // Counts a status read that did not move the load on; false once there were too many.
    bool KeepPolling();
    void Fail();

    UBYTE mUSBId;
    const UBYTE* mImage;
    ULONG mLength;
    tOptions mOptions;
    ULONG mRemaining;
    ULONG mIndex = 0;
    bool mFirstBlock = true;
    int mState = STATE_PROG_LOW;
    bool mProgrammed = false;
    int mStatusPolls = 0;
};
