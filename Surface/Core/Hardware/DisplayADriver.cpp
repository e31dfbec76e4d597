#include "Surface/Core/Hardware/DisplayADriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayFont.h"

#include <cstring>

namespace {

constexpr UBYTE kContrastLowest = 148;
constexpr UBYTE kContrastHighest = 198;
constexpr int kOddDisplayColumnOffset = 47;
constexpr UBYTE kEyebrowPage = 3;
constexpr int kDotBit = 2;
constexpr int kBaselineBit = 3;
constexpr int kCentreMarkerColumn = 24;
constexpr int kRightMarkerColumn = 34;
constexpr UBYTE kHighestPosition = 30;

struct sRect
{
    int mFirstPage;
    int mFirstRow;
    int mFirstColumn;
    int mLastPage;
    int mLastRow;
    int mLastColumn;
    eLCDDataAction mAction;
};

constexpr sRect kRects[4] = {
    {1, 0, 5, 1, 7, 37, LCD_DATA_TOP},
    {2, 0, 5, 2, 7, 43, LCD_DATA_MAIN},
    {3, 4, 0, 4, 5, 46, LCD_DATA_ROTARY},
    {4, 6, 10, 5, 5, 36, LCD_DATA_BOTTOM},
};

struct sIcon
{
    int mPage;
    int mBit;
    int mColumn;
};

constexpr sIcon kIcons[7] = {{3, 0, 6}, {3, 0, 42}, {3, 0, 43}, {3, 1, 10}, {3, 1, 37}, {3, 1, 38}, {3, 1, 39}};

const UBYTE kSetupSequence[14] = {0x24, 0x2F, 0xC4, 0xEA, 0x81, 0, 0xAF, 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};

// The column of eyebrow dot n: 16 dots, the centre marker, 9 dots, the right marker, 6 dots.
int DotColumn(int dot)
{
    if (dot < 16)
        return 8 + dot;
    if (dot < 25)
        return 9 + dot;
    return 10 + dot;
}

// Rows from `first` to `last` of a page.
UBYTE RowMask(int first, int last)
{
    UBYTE mask = 0;
    for (int row = first; row <= last; ++row)
        mask = UBYTE(mask | (1 << row));
    return mask;
}

} // namespace

cDisplayADriver::cDisplayADriver(cUSBManager& manager, UBYTE usbAddress)
    : cUSBDriverBase(manager)
    , mUSBAddress(usbAddress)
    , mTransferBuffer{usbAddress, 0xC9, 0}
{
    DisplaySetup();
    AddDriver(kOrderKey, kKickPeriod);
    USBStart();
}

cDisplayADriver::~cDisplayADriver()
{
    SetEnabled(false);
    USBStart();
    RemoveDriver();
}

bool cDisplayADriver::CheckDisplay(UBYTE display) const
{
    if (display < kDisplays)
        return true;
    DebugErrTrace(TRACE_HERE, "Invalid display %d", int(display));
    return false;
}

UBYTE cDisplayADriver::GetFramebufferByte(UBYTE display, int page, int column) const
{
    if (display >= kDisplays || page < 0 || page >= kPages || column < 0 || column >= kColumns)
        return 0;
    return mFramebuffers[display][page][column];
}

bool cDisplayADriver::GetPixel(UBYTE display, int x, int y) const
{
    return (GetFramebufferByte(display, y / 8, x) & (1 << (y % 8))) != 0;
}

void cDisplayADriver::SetText(UBYTE display, eLCDRect rectId, const char* text, UBYTE xOffset, UBYTE yOffset)
{
    if (!CheckDisplay(display) || rectId > LCD_RECT_BOTTOM)
        return;
    const sRect& rect = kRects[rectId];
    UBYTE (*pages)[kColumns] = mFramebuffers[display];
    const bool twoPages = rect.mLastPage != rect.mFirstPage;
    const UBYTE firstMask = RowMask(rect.mFirstRow, twoPages ? 7 : rect.mLastRow);
    const UBYTE lastMask = twoPages ? RowMask(0, rect.mLastRow) : 0;
    for (int column = rect.mFirstColumn; column <= rect.mLastColumn; ++column) {
        pages[rect.mFirstPage][column] = UBYTE(pages[rect.mFirstPage][column] & ~firstMask);
        if (twoPages)
            pages[rect.mLastPage][column] = UBYTE(pages[rect.mLastPage][column] & ~lastMask);
    }
    const int row = rect.mFirstRow + yOffset;
    const bool intoLastPage = row > 7;
    if (intoLastPage && (row > 15 || !twoPages)) {
        DebugErrTrace(TRACE_HERE, "YOffset too large. Text out of LCD Rect bounds.\r\n");
    } else if (text != nullptr) {
        int x = rect.mFirstColumn + xOffset;
        const int room = x > rect.mLastColumn ? 0 : (rect.mLastColumn - x) / DISPLAY_GLYPH_ADVANCE;
        const int length = int(std::strlen(text));
        const int count = length < room ? length : room;
        for (int n = 0; n < count; ++n, x += DISPLAY_GLYPH_ADVANCE) {
            const UBYTE* glyph = GetDisplayGlyph(UBYTE(text[n]));
            for (int c = 0; c < DISPLAY_GLYPH_COLUMNS; ++c) {
                const unsigned bits = glyph[c];
                if (intoLastPage) {
                    pages[rect.mLastPage][x + c] |= UBYTE((bits << (row - 8)) & lastMask);
                    continue;
                }
                pages[rect.mFirstPage][x + c] |= UBYTE((bits << row) & firstMask);
                if (twoPages)
                    pages[rect.mLastPage][x + c] |= UBYTE((bits >> (8 - row)) & lastMask);
            }
        }
    }
    SetWriteDataAction(display, rect.mAction);
}

void cDisplayADriver::SetIcon(UBYTE display, eLCDIcon icon, bool on)
{
    if (!CheckDisplay(display) || icon > LCD_ICON_6)
        return;
    const sIcon& pixel = kIcons[icon];
    UBYTE& byte = mFramebuffers[display][pixel.mPage][pixel.mColumn];
    byte = on ? UBYTE(byte | (1 << pixel.mBit)) : UBYTE(byte & ~(1 << pixel.mBit));
    SetWriteDataAction(display, eLCDDataAction(LCD_DATA_ICON + icon));
}

void cDisplayADriver::SetDCA(UBYTE display, bool on)
{
    if (!CheckDisplay(display))
        return;
    mDCA[display] = on;
    SetIcon(display, LCD_ICON_DCA, on);
}

void cDisplayADriver::SetEyebrowBit(UBYTE display, int column, int bit, bool on)
{
    UBYTE& byte = mFramebuffers[display][kEyebrowPage][column];
    byte = on ? UBYTE(byte | (1 << bit)) : UBYTE(byte & ~(1 << bit));
}

void cDisplayADriver::SetMarkers(UBYTE display, bool centre, bool right)
{
    SetEyebrowBit(display, kCentreMarkerColumn, kDotBit, centre);
    SetEyebrowBit(display, kRightMarkerColumn, kDotBit, right);
}

// The baseline, and either a bar of dots 0 to the position or the one dot at it.
void cDisplayADriver::DrawBar(UBYTE display, UBYTE position, bool bar)
{
    for (int dot = 0; dot < kEyebrowDots; ++dot) {
        SetEyebrowBit(display, DotColumn(dot), kBaselineBit, true);
        SetEyebrowBit(display, DotColumn(dot), kDotBit, bar ? dot <= position : dot == position);
    }
}

void cDisplayADriver::ShowLev(UBYTE display, UBYTE position)
{
    if (!CheckDisplay(display))
        return;
    position = position > kHighestPosition ? kHighestPosition : position;
    DrawBar(display, position, true);
    SetMarkers(display, position > 14, true);
    SetWriteDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::ShowGain(UBYTE display, UBYTE position)
{
    if (!CheckDisplay(display))
        return;
    position = position > kHighestPosition ? kHighestPosition : position;
    DrawBar(display, position, true);
    if (position < 24)
        SetMarkers(display, position >= 15, false);
    else
        SetMarkers(display, true, true);
    SetWriteDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::ShowPan(UBYTE display, UBYTE position)
{
    if (!CheckDisplay(display))
        return;
    position = position > kHighestPosition ? kHighestPosition : position;
    DrawBar(display, position, false);
    if (position == 15)
        SetMarkers(display, false, false);
    else
        SetMarkers(display, true, position == 24);
    SetWriteDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::ShowGeneric(UBYTE display, UBYTE position)
{
    if (!CheckDisplay(display))
        return;
    position = position > kHighestPosition ? kHighestPosition : position;
    DrawBar(display, position, false);
    if (position == 15)
        SetMarkers(display, true, false);
    else
        SetMarkers(display, false, position == 24);
    SetWriteDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::EyebrowOff(UBYTE display)
{
    if (!CheckDisplay(display))
        return;
    for (int dot = 0; dot < kEyebrowDots; ++dot) {
        SetEyebrowBit(display, DotColumn(dot), kBaselineBit, false);
        SetEyebrowBit(display, DotColumn(dot), kDotBit, false);
    }
    SetMarkers(display, false, false);
    SetWriteDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::SetEnabled(bool enabled)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        if (enabled == mEnabled)
            return;
        mEnabled = enabled;
    }
    SetWriteConfigAction(LCD_CONFIG_ON_OFF);
    USBStart();
}

void cDisplayADriver::SetContrast(UBYTE contrast)
{
    contrast = contrast < kContrastLowest ? kContrastLowest : (contrast > kContrastHighest ? kContrastHighest : contrast);
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        if (contrast == mContrast)
            return;
        mContrast = contrast;
    }
    SetWriteConfigAction(LCD_CONFIG_CONTRAST);
}

void cDisplayADriver::SetDisplayResetAction()
{
    SetWriteConfigAction(LCD_CONFIG_RESET);
    USBStart();
}

void cDisplayADriver::SetDisplaySetupAction()
{
    SetWriteConfigAction(LCD_CONFIG_SETUP);
}

void cDisplayADriver::SetWriteConfigAction(eLCDConfigAction action)
{
    if (action > LCD_CONFIG_CONTRAST) {
        DebugErrTrace(TRACE_HERE, "Invalid LCD Config Action\r\n");
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mConfigActions = UBYTE(mConfigActions | (1 << action));
}

bool cDisplayADriver::IsConfigActionPending(eLCDConfigAction action) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return action <= LCD_CONFIG_CONTRAST && (mConfigActions & (1 << action)) != 0;
}

void cDisplayADriver::SetWriteDataAction(UBYTE display, eLCDDataAction action)
{
    if (action > LCD_DATA_BOTTOM) {
        DebugErrTrace(TRACE_HERE, "Invalid LCD Data Action\r\n");
        return;
    }
    if (!CheckDisplay(display))
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mDataActions[display] = UWORD(mDataActions[display] | (1 << action));
    mDirtyDisplays = UBYTE(mDirtyDisplays | (1 << display));
}

void cDisplayADriver::AssertDisplayReset()
{
    GetUSBManager().USBSetPortPin(kResetPin, false);
}

void cDisplayADriver::DeassertDisplayReset()
{
    GetUSBManager().USBSetPortPin(kResetPin, true);
}

void cDisplayADriver::USBWriteSPI(const std::vector<UBYTE>& packet)
{
    mTransferBuffer.resize(3);
    mTransferBuffer.insert(mTransferBuffer.end(), packet.begin(), packet.end());
    mSentPackets.push_back(packet);
}

void cDisplayADriver::SendCommand(UBYTE display, const std::vector<UBYTE>& commands)
{
    std::vector<UBYTE> packet{display, UBYTE(commands.size())};
    packet.insert(packet.end(), commands.begin(), commands.end());
    USBWriteSPI(packet);
}

void cDisplayADriver::WriteConfig(eLCDConfigAction action)
{
    switch (action) {
    case LCD_CONFIG_RESET:
        AssertDisplayReset();
        DeassertDisplayReset();
        return;
    case LCD_CONFIG_SETUP:
        for (UBYTE display : {UBYTE(0), UBYTE(2)}) {
            std::vector<UBYTE> commands(kSetupSequence, kSetupSequence + sizeof(kSetupSequence));
            commands[5] = mContrast;
            SendCommand(display, commands);
        }
        return;
    case LCD_CONFIG_ON_OFF:
        for (UBYTE display : {UBYTE(0), UBYTE(2)})
            SendCommand(display, {UBYTE(mEnabled ? 0xAF : 0xAE)});
        return;
    case LCD_CONFIG_CONTRAST:
        for (UBYTE display : {UBYTE(0), UBYTE(2)})
            SendCommand(display, {0x81, mContrast});
        return;
    }
}

// One packet: for each page, the page and column address and the column bytes from there on.
void cDisplayADriver::WritePages(UBYTE display, const int* pages, int pageCount, int column, int count)
{
    std::vector<UBYTE> packet;
    const int sent = column + ((display % 2) != 0 ? kOddDisplayColumnOffset : 0);
    for (int p = 0; p < pageCount; ++p) {
        const int page = pages[p];
        packet.insert(packet.end(), {display, 3, UBYTE(0xB0 | page), UBYTE(sent & 0x0F), UBYTE(0x10 | (sent >> 4))});
        for (int c = column; c < column + count && c < kColumns; ++c)
            packet.push_back(mFramebuffers[display][page][c]);
    }
    USBWriteSPI(packet);
}

void cDisplayADriver::WriteData(UBYTE display, UBYTE action)
{
    switch (action) {
    case LCD_DATA_TOP:
        WriteRectData(display, LCD_RECT_TOP);
        return;
    case LCD_DATA_MAIN:
        WriteRectData(display, LCD_RECT_MAIN);
        return;
    case LCD_DATA_EYEBROW:
        WriteEyeData(display);
        return;
    case LCD_DATA_ROTARY:
        WriteRectData(display, LCD_RECT_ROTARY);
        return;
    case LCD_DATA_BOTTOM:
        WriteRectData(display, LCD_RECT_BOTTOM);
        return;
    default:
        WriteIconData(display, eLCDIcon(action - LCD_DATA_ICON));
        return;
    }
}

void cDisplayADriver::WriteRectData(UBYTE display, eLCDRect rect)
{
    struct sRectPages
    {
        int mPages[2];
        int mPageCount;
        int mColumn;
        int mCount;
    };
    static const sRectPages kRectPages[] = {
        {{1}, 1, 5, 33}, {{2}, 1, 5, 39}, {{3, 4}, 2, 0, 47}, {{4, 5}, 2, 10, 27}};
    if (rect > LCD_RECT_BOTTOM)
        return;
    const sRectPages& pages = kRectPages[rect];
    WritePages(display, pages.mPages, pages.mPageCount, pages.mColumn, pages.mCount);
}

void cDisplayADriver::WriteIconData(UBYTE display, eLCDIcon icon)
{
    static const int kIconPage[] = {3};
    if (icon > LCD_ICON_6)
        return;
    WritePages(display, kIconPage, 1, kIcons[icon].mColumn, 1);
}

void cDisplayADriver::WriteEyeData(UBYTE display)
{
    static const int kEyebrowPage[] = {3};
    WritePages(display, kEyebrowPage, 1, 8, 33);
}

void cDisplayADriver::ClearDisplay()
{
    static const int kAllPages[] = {1, 2, 3, 4, 5};
    for (UBYTE display = 0; display < kDisplays; ++display)
        WritePages(display, kAllPages, 5, 0, kColumns);
}

void cDisplayADriver::InitaliseDisplay()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    WriteConfig(LCD_CONFIG_SETUP);
    mEnabled = true;
}

void cDisplayADriver::DisplaySetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    WriteConfig(LCD_CONFIG_SETUP);
    mEnabled = true;
    ClearDisplay();
}

bool cDisplayADriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mSentPackets.clear();
    if (mConfigActions != 0) {
        for (UBYTE action = LCD_CONFIG_RESET; action <= LCD_CONFIG_CONTRAST; ++action) {
            if ((mConfigActions & (1 << action)) != 0)
                WriteConfig(eLCDConfigAction(action));
        }
        mConfigActions = 0;
        return true;
    }
    if (mDirtyDisplays == 0 || !mEnabled)
        return false;
    for (UBYTE display = 0; display < kDisplays; ++display) {
        if ((mDirtyDisplays & (1 << display)) == 0)
            continue;
        for (UBYTE action = 0; action <= LCD_DATA_BOTTOM; ++action) {
            if ((mDataActions[display] & (1 << action)) == 0)
                continue;
            WriteData(display, action);
            mDataActions[display] = UWORD(mDataActions[display] & ~(1 << action));
            break;
        }
        if (mDataActions[display] == 0)
            mDirtyDisplays = UBYTE(mDirtyDisplays & ~(1 << display));
    }
    return true;
}
