#include "StageBox/Core/Hardware/MixFPGAHSLinkStatusDriver.h"

#include <cstring>

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrder, kPeriod);
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver()
{
    RemoveDriver();
}

void cMixFPGAHSLinkStatusDriver::SetMaskByte(UBYTE slotStatus)
{
    mMaskByte = UBYTE(slotStatus << 3 | kLocalLinksMask);
    mMaskPending = true;
}

void cMixFPGAHSLinkStatusDriver::BuildLEDMaskFrame(UBYTE mask, UBYTE (&frame)[15])
{
    const UBYTE bytes[15] = {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, mask};
    std::memcpy(frame, bytes, sizeof(bytes));
}

void cMixFPGAHSLinkStatusDriver::BuildReadStatusFrame(UBYTE (&frame)[24])
{
    const UBYTE bytes[24] = {0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0};
    std::memcpy(frame, bytes, sizeof(bytes));
}
