#pragma once

#include "KVNet/Core/KVTypes.h"

enum eLCDViewType : ULONG
{
    NameView = 0,
    NumberView = 1,
};

enum eLCDNorthWidgetType : ULONG
{
    NorthText = 0,
    NorthButton = 1,
};

enum eLCDEastWidgetType : ULONG
{
    EastNone = 0,
    EastMeter = 1,
    EastFader = 2,
    EastFaderAndMeter = 3,
};

enum eLCDSouthWidgetType : ULONG
{
    SouthText = 0,
    SouthButton = 1,
    SouthGain = 2,
    SouthPan = 3,
};

enum eTextHAlign : ULONG
{
    TEXT_HALIGN_CENTRE = 0,
    TEXT_HALIGN_LEFT = 1,
    TEXT_HALIGN_RIGHT = 2,
};

enum eLCDButtonImages : ULONG
{
    ButtonImageOff = 0,
    ButtonImageRed = 1,
    ButtonImageGreen = 2,
    ButtonImageYellow = 3,
    ButtonImageBlue = 4,
};

// The colour of a controller strip screen's border and mix-send bar, numbered as the channel
// colours; the byte received is held as it came, even one outside the eight colours.
enum eIPCtlrLCDBacklightColours : ULONG
{
    IPCTLR_LCD_BACKLIGHT_UNLIT = 0,
    IPCTLR_LCD_BACKLIGHT_RED = 1,
    IPCTLR_LCD_BACKLIGHT_GREEN = 2,
    IPCTLR_LCD_BACKLIGHT_YELLOW = 3,
    IPCTLR_LCD_BACKLIGHT_BLUE = 4,
    IPCTLR_LCD_BACKLIGHT_PURPLE = 5,
    IPCTLR_LCD_BACKLIGHT_LIGHT_BLUE = 6,
    IPCTLR_LCD_BACKLIGHT_WHITE = 7,
};

// What one view of a controller strip's screen holds. Texts are cut to their fields, never
// refused.
class cLCDView
{
public:
    static constexpr int kTextLength = 10;
    static constexpr int kMidAreaText2Length = 9;

    virtual ~cLCDView() = default;

    void SetNorthWidgetType(eLCDNorthWidgetType type) { mNorthWidgetType = type; }
    void SetEastWidgetType(eLCDEastWidgetType type) { mEastWidgetType = type; }
    void SetSouthWidgetType(eLCDSouthWidgetType type) { mSouthWidgetType = type; }
    void SetNorthText(const char* text);
    void SetMidAreaText1(const char* text);
    void SetMidAreaText2(const char* text);
    void SetSouthText(const char* text);

    eLCDNorthWidgetType GetNorthWidgetType() const { return mNorthWidgetType; }
    eLCDEastWidgetType GetEastWidgetType() const { return mEastWidgetType; }
    eLCDSouthWidgetType GetSouthWidgetType() const { return mSouthWidgetType; }
    const char* GetNorthText() const { return mNorthText; }
    const char* GetMidAreaText1() const { return mMidAreaText1; }
    const char* GetMidAreaText2() const { return mMidAreaText2; }
    const char* GetSouthText() const { return mSouthText; }

private:
    eLCDNorthWidgetType mNorthWidgetType = NorthText;
    eLCDEastWidgetType mEastWidgetType = EastNone;
    eLCDSouthWidgetType mSouthWidgetType = SouthText;
    char mNorthText[kTextLength + 1] = {};
    char mMidAreaText1[kTextLength + 1] = {};
    char mMidAreaText2[kMidAreaText2Length + 1] = {};
    char mSouthText[kTextLength + 1] = {};
};
