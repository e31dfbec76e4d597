#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <mutex>
#include <string>
#include <vector>

// The text lines of a strip display.
enum eLCDRect : UBYTE { LCD_RECT_TOP = 0, LCD_RECT_MAIN = 1, LCD_RECT_ROTARY = 2, LCD_RECT_BOTTOM = 3 };

// The one-pixel icons of a strip display.
enum eLCDIcon : UBYTE {
    LCD_ICON_STEREO = 0,
    LCD_ICON_DCA = 1,
    LCD_ICON_SAFE = 2,
    LCD_ICON_ON = 3,
    LCD_ICON_PRE = 4,
    LCD_ICON_5 = 5,
    LCD_ICON_6 = 6,
};

enum eLCDConfigAction : UBYTE { LCD_CONFIG_RESET = 0, LCD_CONFIG_SETUP = 1, LCD_CONFIG_ON_OFF = 2, LCD_CONFIG_CONTRAST = 3 };

// What part of a display must be sent: 0 the top line, 1 the main line, 2 to 8 an icon, 9 the
// eyebrow, 10 the rotary line, 11 the bottom line.
enum eLCDDataAction : UBYTE { LCD_DATA_TOP = 0, LCD_DATA_MAIN = 1, LCD_DATA_ICON = 2, LCD_DATA_EYEBROW = 9,
                              LCD_DATA_ROTARY = 10, LCD_DATA_BOTTOM = 11 };

// One board of four strip displays, 48 x 40 pixels each. It draws texts with a 5 x 7 font in
// fixed rectangles, sets icons and draws the eyebrow (a 31-dot bar above the rotary line), keeps
// a 1-bit framebuffer per display, and sends only what changed, one command packet per display
// and transfer, through the surface's USB manager.
class cDisplayADriver : public cUSBDriverBase
{
public:
    static constexpr int kDisplays = 4;
    static constexpr int kPages = 6;
    static constexpr int kColumns = 48;
    static constexpr int kEyebrowDots = 31;
    static constexpr UBYTE kOrderKey = 32;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UBYTE kResetPin = 11;

    cDisplayADriver(cUSBManager& manager, UBYTE usbAddress);
    ~cDisplayADriver() override;

    // Takes one packet per display that has something to send, or the requested configuration.
    bool USBSetup() override;
    void USBReturn() override {}

    void SetText(UBYTE display, eLCDRect rect, const char* text, UBYTE xOffset, UBYTE yOffset);
    void SetIcon(UBYTE display, eLCDIcon icon, bool on);
    void SetDCA(UBYTE display, bool on);
    void ShowLev(UBYTE display, UBYTE position);
    void ShowGain(UBYTE display, UBYTE position);
    void ShowTrim(UBYTE display, UBYTE position) { ShowGain(display, position); }
    void ShowPan(UBYTE display, UBYTE position);
    void ShowGeneric(UBYTE display, UBYTE position);
    void ShowAMM(UBYTE display, UBYTE position) { ShowPan(display, position); }
    void EyebrowOff(UBYTE display);

    void SetEnabled(bool enabled);
    // Kept within 148 to 198.
    void SetContrast(UBYTE contrast);
    void SetDisplayResetAction();
    void SetDisplaySetupAction();
    void SetWriteConfigAction(eLCDConfigAction action);
    void SetWriteDataAction(UBYTE display, eLCDDataAction action);
    void AssertDisplayReset();
    void DeassertDisplayReset();
    void DisplaySetup();
    void InitaliseDisplay();
    void ClearDisplay();

    UBYTE GetUSBAddress() const { return mUSBAddress; }
    bool IsEnabled() const { return mEnabled; }
    UBYTE GetContrast() const { return mContrast; }
    bool GetDCA(UBYTE display) const { return display < kDisplays && mDCA[display]; }
    // One column byte of a display's framebuffer, bit 0 the top row of the page.
    UBYTE GetFramebufferByte(UBYTE display, int page, int column) const;
    bool GetPixel(UBYTE display, int x, int y) const;
    bool IsConfigActionPending(eLCDConfigAction action) const;
    // The packets handed over since the last transfer began.
    const std::vector<std::vector<UBYTE>>& GetSentPackets() const { return mSentPackets; }

private:
    void WriteConfig(eLCDConfigAction action);
    void WriteData(UBYTE display, UBYTE action);
    void WriteRectData(UBYTE display, eLCDRect rect);
    void WriteIconData(UBYTE display, eLCDIcon icon);
    void WriteEyeData(UBYTE display);
    void WritePages(UBYTE display, const int* pages, int pageCount, int column, int count);
    void USBWriteSPI(const std::vector<UBYTE>& packet);
    void SendCommand(UBYTE display, const std::vector<UBYTE>& commands);
    void DrawBar(UBYTE display, UBYTE position, bool bar);
    void SetMarkers(UBYTE display, bool centre, bool right);
    void SetEyebrowBit(UBYTE display, int column, int bit, bool on);
    bool CheckDisplay(UBYTE display) const;

    mutable std::recursive_mutex mMutex;
    UBYTE mUSBAddress;
    bool mEnabled = false;
    UBYTE mContrast = 173;
    UBYTE mConfigActions = 0;
    UBYTE mDirtyDisplays = 0;
    UWORD mDataActions[kDisplays] = {};
    UBYTE mFramebuffers[kDisplays][kPages][kColumns] = {};
    bool mDCA[kDisplays] = {};
    std::vector<UBYTE> mTransferBuffer;
    std::vector<std::vector<UBYTE>> mSentPackets;
};
