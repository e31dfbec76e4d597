#include "Surface/Core/Hardware/SwitchLEDLayout.h"

#include <cstdio>

namespace {

// Where a bank's meters, display colours and rotary LEDs lie: each strip's meter a fixed step
// below the previous one, colours and rotary LEDs two strips to a byte, downwards.
struct sBankRegion
{
    UWORD mMeterTop;
    UWORD mColourTop;
    UWORD mRotaryTop;
};

struct sFamilyLayout
{
    sBankRegion mBanks[3];
    UWORD mMeterStep;
    const UBYTE* mSwitchBytes;
    // Per four strips: the LED byte of the first pair, the DCA mute byte, the LED byte of the
    // second pair.
    const UBYTE (*mLEDGroups)[3];
};

constexpr UBYTE kFullSizeSwitchBytes[18] = {26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39, 41, 42, 43, 46, 48, 49};
constexpr UBYTE kFullSizeLEDGroups[9][3] = {{52, 53, 51}, {50, 49, 48}, {47, 46, 45}, {42, 41, 40}, {39, 38, 37},
                                            {36, 35, 34}, {33, 29, 28}, {24, 23, 21}, {20, 19, 64}};
constexpr UBYTE kNimoSwitchBytes[12] = {31, 30, 29, 27, 24, 23, 22, 21, 20, 19, 18, 17};
constexpr UBYTE kNimoLEDGroups[6][3] = {{53, 54, 52}, {51, 50, 49}, {48, 47, 46},
                                        {42, 41, 39}, {37, 36, 35}, {34, 33, 32}};

constexpr sFamilyLayout kFullSize = {{{189, 144, 138}, {237, 252, 246}, {129, 84, 78}},
                                     4, kFullSizeSwitchBytes, kFullSizeLEDGroups};
constexpr sFamilyLayout kNimo = {{{125, 102, 96}, {0, 0, 0}, {151, 158, 164}}, 2, kNimoSwitchBytes, kNimoLEDGroups};

struct sTypeBanks
{
    UBYTE mStrips[3];
};

// Strips of the left, middle and right bank of types 9 to 14.
constexpr sTypeBanks kTypeBanks[6] = {{{12, 0, 8}}, {{12, 8, 8}}, {{12, 12, 12}}, {{12, 0, 0}}, {{12, 0, 8}}, {{12, 0, 12}}};

std::vector<sStripRow> BuildStripTable(eUnitType type)
{
    std::vector<sStripRow> rows;
    const bool nimo = IsNimoUnitType(type);
    const sFamilyLayout& family = nimo ? kNimo : kFullSize;
    const sTypeBanks& banks = kTypeBanks[type - UNIT_TYPE_VARO_A];
    for (UBYTE bank = 0; bank < 3; ++bank) {
        const sBankRegion& region = family.mBanks[bank];
        for (UBYTE k = 0; k < banks.mStrips[bank]; ++k) {
            const UWORD i = UWORD(rows.size());
            const UBYTE* group = family.mLEDGroups[i / 4];
            const UWORD meter = UWORD(region.mMeterTop - family.mMeterStep * k);
            sStripRow row{};
            UWORD* c = row.mCells;
            c[STRIP_BANK_LOW] = bank;
            c[STRIP_SWITCH_BYTE] = family.mSwitchBytes[i / 2];
            c[STRIP_LED_BYTE] = (i / 2) % 2 == 0 ? group[0] : group[2];
            c[STRIP_METER_BYTE] = meter;
            c[STRIP_GR_BYTE] = nimo ? UWORD(meter + 1) : meter;
            c[STRIP_PEAK_BYTE] = nimo ? meter : UWORD(meter + 1);
            c[STRIP_PEAK_MASK] = 0x80;
            c[STRIP_GATE_BYTE] = c[STRIP_GR_BYTE];
            c[STRIP_GATE_MASK] = nimo ? 0x10 : 0x80;
            c[STRIP_DCA_BYTE] = group[1];
            c[STRIP_DCA_MASK] = UWORD(1 << (i % 4));
            c[STRIP_COLOUR_BYTE] = UWORD(region.mColourTop - k / 2);
            c[STRIP_COLOUR_HIGH] = k % 2;
            c[STRIP_ROTARY_BYTE] = UWORD(region.mRotaryTop - k / 2);
            c[STRIP_ROTARY_HIGH] = k % 2;
            rows.push_back(row);
        }
    }
    return rows;
}

std::string Named(const char* format, int number)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

std::string Named(const char* format, int first, int second)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, first, second);
    return name;
}

constexpr UBYTE kSpareSwitchByte = 44;
constexpr UBYTE kSpareSwitchMask = 0x80;

// Builds the list in creation order.
class cElementList
{
public:
    enum eFlags : unsigned { LATCHING = 1, RADIO = 2, INVERTED = 4 };

    void Switch(const std::string& name, UBYTE byte, UBYTE mask, UWORD led, UBYTE ledMask, unsigned flags,
                UBYTE hold = 0)
    {
        sFixedElement e;
        e.mKind = sFixedElement::SWITCH;
        e.mName = name;
        e.mSwitchByte = byte;
        e.mSwitchMask = mask;
        e.mLEDByte = led;
        e.mLEDMask = ledMask;
        e.mLatching = (flags & LATCHING) != 0;
        e.mRadio = (flags & RADIO) != 0;
        e.mInverted = (flags & INVERTED) != 0;
        e.mHoldCount = hold;
        mElements.push_back(e);
    }
    void Spare(const std::string& name, bool hasLED, unsigned flags, UBYTE hold = 0)
    {
        Switch(name, kSpareSwitchByte, kSpareSwitchMask, hasLED ? SPARE_LED_BYTE : NO_LED, 0, flags, hold);
    }
    void Layer(const std::string& name, UBYTE byte, UBYTE mask, UWORD led, UBYTE ledMask)
    {
        Switch(name, byte, mask, led, ledMask, LATCHING | RADIO);
        mElements.back().mKind = sFixedElement::LAYER_SWITCH;
    }
    void Radio(const std::string& name, const std::string& format, UBYTE members, bool encoder = false)
    {
        sFixedElement e;
        e.mKind = encoder ? sFixedElement::ENCODER_RADIO_MANAGER : sFixedElement::RADIO_MANAGER;
        e.mName = name;
        e.mMemberFormat = format;
        e.mMembers = members;
        mElements.push_back(e);
    }
    void LED(const std::string& name, UWORD byte, UBYTE mask)
    {
        sFixedElement e;
        e.mKind = sFixedElement::LED;
        e.mName = name;
        e.mLEDByte = byte;
        e.mLEDMask = mask;
        mElements.push_back(e);
    }
    void RGB(const std::string& name, UWORD byte, bool high)
    {
        LED(name, byte, high ? 1 : 0);
        mElements.back().mKind = sFixedElement::RGB_LED;
    }

    std::vector<sFixedElement> mElements;
};

// The screen keys of one touch screen ("Processing" or "Settings"), wired or spare.
struct sScreenKeys
{
    bool mWired;
    UBYTE mSwitchByte;
    UBYTE mHelpMask, mUpperMask, mLowerMask, mViewMask, mEastMask[3];
    UWORD mLEDByte;
    UBYTE mHelpLED, mEastLED[3];
    UWORD mInPeakByte;
    UBYTE mInPeakMasks[4];
    UWORD mRotaryBytes[6];
    UWORD mTFTByte;
    UBYTE mTFTMask;
};

void AddScreenKeys(cElementList& list, const char* screen, const sScreenKeys& keys, const sScreenKeys* helpAndView)
{
    using L = cElementList;
    const std::string prefix = std::string("Control Surface ") + screen;
    auto sw = [&](const std::string& name, UBYTE mask, UWORD led, UBYTE ledMask, unsigned flags) {
        if (keys.mWired)
            list.Switch(prefix + name, keys.mSwitchByte, mask, led, ledMask, flags);
        else
            list.Spare(prefix + name, led != NO_LED, flags);
    };
    if (!keys.mWired && helpAndView != nullptr)
        list.Switch(prefix + " Help Switch", helpAndView->mSwitchByte, helpAndView->mHelpMask, helpAndView->mLEDByte,
                    helpAndView->mHelpLED, L::LATCHING);
    else
        sw(" Help Switch", keys.mHelpMask, keys.mLEDByte, keys.mHelpLED, L::LATCHING);
    sw(" Soft Upper In Switch", keys.mUpperMask, NO_LED, 0, 0);
    sw(" Soft Lower In Switch", keys.mLowerMask, NO_LED, 0, 0);
    if (!keys.mWired && helpAndView != nullptr)
        list.Switch(prefix + " View Switch", helpAndView->mSwitchByte, helpAndView->mViewMask, NO_LED, 0, 0);
    else
        sw(" View Switch", keys.mViewMask, NO_LED, 0, 0);
    for (int page = 0; page < 3; ++page)
        sw(Named(" East Page %02d Switch", page + 1), keys.mEastMask[page], keys.mLEDByte, keys.mEastLED[page],
           L::LATCHING | L::RADIO);
    list.Radio(prefix + " East Page Switch Manager", prefix + " East Page %02d Switch", 3);
}

void AddScreenLEDs(cElementList& list, const char* screen, const sScreenKeys& keys)
{
    const std::string prefix = std::string("Control Surface ") + screen;
    const char* const inPeak[] = {" Soft Upper In LED", " Soft Upper Peak LED", " Soft Lower In LED", " Soft Lower Peak LED"};
    for (int n = 0; n < 4; ++n) {
        if (keys.mWired)
            list.LED(prefix + inPeak[n], keys.mInPeakByte, keys.mInPeakMasks[n]);
        else
            list.LED(prefix + inPeak[n], SPARE_LED_BYTE, 0);
    }
    const char* const rotaries[] = {" Soft Upper 1 Rotary LED", " Soft Upper 2 Rotary LED", " Soft Upper 3 Rotary LED",
                                    " Soft Lower 1 Rotary LED", " Soft Lower 2 Rotary LED", " Soft Lower 3 Rotary LED"};
    for (int n = 0; n < 6; ++n)
        list.RGB(prefix + rotaries[n], keys.mWired ? keys.mRotaryBytes[n] : SPARE_LED_BYTE, n % 2 == 1);
}

std::vector<sFixedElement> BuildFixedElements(eUnitType type)
{
    using L = cElementList;
    const bool nimo = IsNimoUnitType(type);
    const bool varoA = type == UNIT_TYPE_VARO_A;
    const bool nimoA = type == UNIT_TYPE_NIMO_A;
    const bool middleBank = type == UNIT_TYPE_VARO_B || type == UNIT_TYPE_VARO_C;
    cElementList list;

    // The preamp and processing keys.
    if (nimo) {
        list.Spare("Control Surface 48V Switch", true, L::LATCHING, 25);
        list.Switch("Control Surface Pad Switch", 11, 0x80, NO_LED, 0, L::LATCHING);
        list.Spare("Control Surface Polarity Switch", true, L::LATCHING);
        list.Spare("Control Surface HPF In Switch", true, L::LATCHING | L::INVERTED);
        list.Spare("Control Surface LPF In Switch", true, L::LATCHING | L::INVERTED);
        list.Switch("Control Surface Insert In Switch", 11, 0x08, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Libraries Switch", 11, 0x01, 27, 0x01, L::LATCHING);
        list.Switch("Control Surface Setup Switch", 11, 0x02, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Listen Switch", 11, 0x04, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Width Shift Switch", 11, 0x10, NO_LED, 0, 0);
        list.Switch("Control Surface PEQ In Switch", 11, 0x20, 27, 0x10, L::LATCHING | L::INVERTED);
    } else {
        list.Switch("Control Surface 48V Switch", 11, 0x01, 22, 0x01, L::LATCHING, 25);
        list.Switch("Control Surface Pad Switch", 11, 0x02, 22, 0x04, L::LATCHING);
        list.Switch("Control Surface Polarity Switch", 11, 0x04, 22, 0x08, L::LATCHING);
        list.Switch("Control Surface HPF In Switch", 11, 0x08, 22, 0x40, L::LATCHING | L::INVERTED);
        list.Switch("Control Surface LPF In Switch", 11, 0x10, 22, 0x80, L::LATCHING | L::INVERTED);
        list.Switch("Control Surface Insert In Switch", 11, 0x20, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Libraries Switch", 11, 0x40, 22, 0x10, L::LATCHING);
        list.Switch("Control Surface Setup Switch", 11, 0x80, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Listen Switch", 12, 0x01, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Width Shift Switch", 255, 0, NO_LED, 0, 0);
        list.Switch("Control Surface PEQ In Switch", 12, 0x02, 22, 0x20, L::LATCHING | L::INVERTED);
    }

    // The two touch screens' keys.
    sScreenKeys processing{};
    sScreenKeys settings{};
    const sScreenKeys* settingsHelpAndView = nullptr;
    sScreenKeys nimoCSettings{};
    if (nimo) {
        sScreenKeys wired{true, 4, 0x01, 0x02, 0x04, 0x08, {0x10, 0x20, 0x40}, 22, 0x01, {0x02, 0x04, 0x08},
                          22, {0x10, 0x20, 0x40, 0x80}, {23, 23, 24, 24, 25, 25}, 26, 0x01};
        if (type == UNIT_TYPE_NIMO_C) {
            processing = wired;
            settings.mWired = false;
            nimoCSettings = sScreenKeys{true, 5, 0x02, 0, 0, 0x01, {}, 21, 0x40, {}, 0, {}, {}, 21, 0x80};
            settingsHelpAndView = &nimoCSettings;
        } else {
            settings = wired;
            processing.mWired = false;
        }
    } else {
        processing = sScreenKeys{true, 12, 0x04, 0x08, 0x10, 0x20, {0x40, 0x80, 0}, 65, 0x08, {0x10, 0x20, 0x40},
                                 68, {0x08, 0x10, 0x20, 0x40}, {27, 27, 26, 26, 25, 25}, 66, 0x80};
        settings = sScreenKeys{true, 14, 0x02, 0x04, 0x08, 0x10, {0x20, 0x40, 0x80}, 65, 0x80, {0, 0, 0},
                               18, {0x10, 0x08, 0x40, 0x20}, {17, 17, 16, 16, 15, 15}, 67, 0x01};
    }
    if (!nimo) {
        // Page 03 of the processing screen's east pages lies on the next switch byte.
        sScreenKeys& p = processing;
        list.Switch("Control Surface Processing Help Switch", p.mSwitchByte, p.mHelpMask, p.mLEDByte, p.mHelpLED,
                    L::LATCHING);
        list.Switch("Control Surface Processing Soft Upper In Switch", 12, 0x08, NO_LED, 0, 0);
        list.Switch("Control Surface Processing Soft Lower In Switch", 12, 0x10, NO_LED, 0, 0);
        list.Switch("Control Surface Processing View Switch", 12, 0x20, NO_LED, 0, 0);
        list.Switch("Control Surface Processing East Page 01 Switch", 12, 0x40, 65, 0x10, L::LATCHING | L::RADIO);
        list.Switch("Control Surface Processing East Page 02 Switch", 12, 0x80, 65, 0x20, L::LATCHING | L::RADIO);
        list.Switch("Control Surface Processing East Page 03 Switch", 14, 0x01, 65, 0x40, L::LATCHING | L::RADIO);
        list.Radio("Control Surface Processing East Page Switch Manager",
                   "Control Surface Processing East Page %02d Switch", 3);
        sScreenKeys& s = settings;
        list.Switch("Control Surface Settings Help Switch", 14, 0x02, 65, 0x80, L::LATCHING);
        list.Switch("Control Surface Settings Soft Upper In Switch", 14, 0x04, NO_LED, 0, 0);
        list.Switch("Control Surface Settings Soft Lower In Switch", 14, 0x08, NO_LED, 0, 0);
        list.Switch("Control Surface Settings View Switch", 14, 0x10, NO_LED, 0, 0);
        const UBYTE settingsEast[3] = {0x20, 0x40, 0x80};
        for (int page = 0; page < 3; ++page)
            list.Switch(Named("Control Surface Settings East Page %02d Switch", page + 1), s.mSwitchByte,
                        settingsEast[page], 66, UBYTE(1 << page), L::LATCHING | L::RADIO);
        list.Radio("Control Surface Settings East Page Switch Manager", "Control Surface Settings East Page %02d Switch",
                   3);
    } else {
        AddScreenKeys(list, "Processing", processing, nullptr);
        AddScreenKeys(list, "Settings", settings, settingsHelpAndView);
    }

    // The screen selection keys, momentary without LED.
    const char* const screens[] = {"Meters", "FX", "IO", "Scenes", "Ganging", "Setup Korvo", "Setup Surface",
                                   "Setup Utility", "Processing", "Routing", "PAFL Clear"};
    for (int n = 0; n < 11; ++n) {
        const UBYTE byte = nimo ? UBYTE(12 + n / 8) : UBYTE(16 + n / 8);
        list.Switch(std::string("Control Surface ") + screens[n] + " Switch", byte, UBYTE(1 << (n % 8)), NO_LED, 0, 0);
    }

    // Talkback and scenes.
    const UBYTE talkByte = nimo ? 13 : 17;
    list.Switch("Control Surface Talk Assign-Level Switch", talkByte, 0x08, NO_LED, 0, L::LATCHING);
    list.Switch("Control Surface Talk Switch", talkByte, 0x10, nimo ? 27 : 66, nimo ? 0x20 : 0x08, L::LATCHING);
    list.Switch("Control Surface Home Switch", talkByte, 0x20, NO_LED, 0, 0);
    if (nimo) {
        list.Spare("Control Surface Store Switch", false, 0);
        list.Spare("Control Surface Insert New Switch", false, 0);
        list.Spare("Control Surface Update Switch", false, 0);
        list.Switch("Control Surface Previous Switch", 13, 0x40, NO_LED, 0, 0);
        list.Switch("Control Surface Next Switch", 13, 0x80, NO_LED, 0, 0);
        list.Switch("Control Surface Go Switch", 14, 0x01, NO_LED, 0, L::LATCHING);
    } else {
        list.Switch("Control Surface Store Switch", 17, 0x40, NO_LED, 0, 0);
        list.Switch("Control Surface Insert New Switch", 17, 0x80, NO_LED, 0, 0);
        list.Switch("Control Surface Update Switch", 18, 0x01, NO_LED, 0, 0);
        list.Switch("Control Surface Previous Switch", 18, 0x02, NO_LED, 0, 0);
        list.Switch("Control Surface Next Switch", 18, 0x04, NO_LED, 0, 0);
        list.Switch("Control Surface Go Switch", 18, 0x08, NO_LED, 0, L::LATCHING);
    }

    // Views and encoder functions.
    const UBYTE viewByte = nimo ? (nimoA ? 40 : 28) : (varoA ? 15 : 23);
    const UWORD viewLED = nimo ? (nimoA ? 44 : 31) : 30;
    for (int view = 0; view < 4; ++view) {
        const UBYTE mask = nimo ? UBYTE(1 << view) : UBYTE(0x04 << view);
        list.Switch(Named("Control Surface View %02d Switch", view + 1), viewByte, mask, viewLED, mask,
                    L::LATCHING | L::RADIO);
    }
    list.Radio("Control Surface View Switch Manager", "Control Surface View %02d Switch", 4);
    for (int function = 0; function < 7; ++function) {
        UBYTE byte = 19;
        UWORD led = 69;
        UBYTE mask = UBYTE(1 << function);
        if (nimo) {
            byte = nimoA ? 38 : 40;
            led = nimoA ? 45 : 43;
            if (!nimoA && function == 6)
                mask = 0x80;
        }
        list.Switch(Named("Control Surface Encoder Function %02d Switch", function + 1), byte, mask, led, mask,
                    L::LATCHING);
    }
    list.Radio("Control Surface Encoder Function Switch Manager", "Control Surface Encoder Function %02d Switch", 7,
               true);

    // The bank keys: pre/post and assign, then the layers of each fader bank.
    if (nimo) {
        if (nimoA) {
            list.Spare("Control Surface Left Pre Post Switch", false, L::LATCHING);
            list.Spare("Control Surface Left Assign Switch", false, L::LATCHING);
        } else {
            list.Switch("Control Surface Left Pre Post Switch", 26, 0x01, NO_LED, 0, L::LATCHING);
            list.Switch("Control Surface Left Assign Switch", 26, 0x02, NO_LED, 0, L::LATCHING);
        }
        const UBYTE middle = nimoA ? 8 : 38;
        list.Switch("Control Surface Middle Pre Post Switch", middle, 0x01, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Middle Assign Switch", middle, 0x02, NO_LED, 0, L::LATCHING);
    } else {
        const UBYTE left = varoA ? 13 : 21;
        list.Switch("Control Surface Left Pre Post Switch", left, 0x01, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Left Assign Switch", left, 0x02, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Middle Pre Post Switch", 33, 0x01, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Middle Assign Switch", 33, 0x02, NO_LED, 0, L::LATCHING);
    }
    struct sBankKeys
    {
        int mBank;
        bool mSpare;
        UBYTE mSwitchBytes[6];
        UBYTE mSwitchMasks[6];
        UWORD mLEDByte;
    };
    std::vector<sBankKeys> banks;
    const UBYTE upper[6] = {0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    auto sameByte = [&](int bank, bool spare, UBYTE byte, UWORD led) {
        sBankKeys keys{bank, spare, {byte, byte, byte, byte, byte, byte}, {}, led};
        for (int n = 0; n < 6; ++n)
            keys.mSwitchMasks[n] = upper[n];
        banks.push_back(keys);
    };
    if (nimo) {
        sameByte(1, false, nimoA ? 8 : 38, nimoA ? 6 : 45);
        sameByte(3, nimoA, 8, 6);
    } else {
        sameByte(1, false, varoA ? 33 : 21, varoA ? 44 : 32);
        if (middleBank)
            sameByte(2, false, 33, 44);
        banks.push_back({3, false, {45, 45, 45, 45, 44, 44}, {0x10, 0x20, 0x40, 0x80, 0x01, 0x02}, 63});
    }
    for (const sBankKeys& bank : banks) {
        const std::string format = Named("Control Surface Fader Bank %02d Layer", bank.mBank) + " %02d Switch";
        for (int layer = 0; layer < 6; ++layer) {
            const std::string name = Named(format.c_str(), layer + 1);
            if (bank.mSpare)
                list.Layer(name, kSpareSwitchByte, kSpareSwitchMask, SPARE_LED_BYTE, 0);
            else
                list.Layer(name, bank.mSwitchBytes[layer], bank.mSwitchMasks[layer], bank.mLEDByte, upper[layer]);
        }
        list.Radio(Named("Control Surface Fader Bank %02d Radio Switch Manager", bank.mBank), format, 6);
    }

    // Copy, paste, reset and the layer keys.
    if (nimoA) {
        list.Switch("Control Surface Copy Switch", 38, 0x80, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Paste Switch", 37, 0x01, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Reset Switch", 37, 0x02, NO_LED, 0, L::LATCHING);
    } else {
        const UBYTE copyByte = nimo ? 25 : (varoA ? 13 : 20);
        const UBYTE firstMask = varoA ? 0x04 : 0x01;
        list.Switch("Control Surface Copy Switch", copyByte, firstMask, NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Paste Switch", copyByte, UBYTE(firstMask << 1), NO_LED, 0, L::LATCHING);
        list.Switch("Control Surface Reset Switch", copyByte, UBYTE(firstMask << 2), NO_LED, 0, L::LATCHING);
    }
    const UBYTE safesShift = nimoA ? 2 : 0;
    list.Switch("Control Surface Safes Switch", 37, UBYTE(0x01 << safesShift), NO_LED, 0, L::LATCHING);
    list.Switch("Control Surface Freeze In Layers Switch", 37, UBYTE(0x02 << safesShift), NO_LED, 0, L::LATCHING);
    list.Switch("Control Surface GEQ Fader Flip Switch", 37, UBYTE(0x04 << safesShift), NO_LED, 0, 0);

    // The LEDs.
    if (nimo) {
        list.LED("Control Surface Preamp Peak LED", SPARE_LED_BYTE, 0);
        list.LED("Control Surface Insert In Switch LED", 27, 0x02);
        list.LED("Control Surface Insert Assigned LED", 27, 0x04);
        list.LED("Control Surface PEQ Peak LED", 27, 0x08);
    } else {
        list.LED("Control Surface Preamp Peak LED", 22, 0x02);
        list.LED("Control Surface Insert In Switch LED", 65, 0x01);
        list.LED("Control Surface Insert Assigned LED", 65, 0x02);
        list.LED("Control Surface PEQ Peak LED", 65, 0x04);
    }
    AddScreenLEDs(list, "Processing", processing);
    AddScreenLEDs(list, "Settings", settings);
    const char* const screenLEDs[] = {"Meters", "FX", "IO", "Scenes", "Ganging", "Setup Korvo", "Setup Surface",
                                      "Setup Utility", "Processing", "Routing"};
    for (int n = 0; n < 10; ++n) {
        const UWORD byte = nimo ? UWORD(28 + n / 8) : UWORD(67 + (n + 1) / 8);
        const UBYTE mask = nimo ? UBYTE(1 << (n % 8)) : UBYTE(1 << ((n + 1) % 8));
        list.LED(std::string("Control Surface ") + screenLEDs[n] + " LED", byte, mask);
    }
    if (nimo) {
        list.LED("Control Surface Processing TFT LED", processing.mWired ? processing.mTFTByte : SPARE_LED_BYTE,
                 processing.mWired ? processing.mTFTMask : 0);
        const sScreenKeys& settingsTFT = settingsHelpAndView != nullptr ? *settingsHelpAndView : settings;
        list.LED("Control Surface Settings TFT LED", settingsTFT.mWired ? settingsTFT.mTFTByte : SPARE_LED_BYTE,
                 settingsTFT.mWired ? settingsTFT.mTFTMask : 0);
        list.LED("Control Surface Talk Active LED", 27, 0x40);
        list.LED("Control Surface Auto LED", SPARE_LED_BYTE, 0);
    } else {
        list.LED("Control Surface Processing TFT LED", 66, 0x80);
        list.LED("Control Surface Settings TFT LED", 67, 0x01);
        list.LED("Control Surface Talk Active LED", 66, 0x10);
        list.LED("Control Surface Auto LED", 66, 0x20);
    }
    for (const sBankKeys& bank : banks) {
        UWORD peak = 62;
        if (nimo)
            peak = bank.mBank == 1 ? (nimoA ? 5 : 44) : (nimoA ? SPARE_LED_BYTE : 5);
        else if (bank.mBank != 3)
            peak = bank.mBank == 1 && !varoA ? 31 : 43;
        for (int layer = 0; layer < 6; ++layer)
            list.LED(Named("Control Surface Fader Bank %02d Layer %02d Peak LED", bank.mBank, layer + 1), peak,
                     peak == SPARE_LED_BYTE ? 0 : upper[layer]);
    }
    for (UBYTE meter = 0; meter < 3; ++meter) {
        const char* const names[] = {"Control Surface PAFL Left Peak LED", "Control Surface PAFL Right Peak LED",
                                     "Control Surface PAFL Mono Peak LED"};
        list.LED(names[meter], UWORD(GetMainMeterByte(nimo, meter) + 1), 0x80);
    }
    list.LED("Control Surface PAFL LED", nimo ? 27 : 66, nimo ? 0x80 : 0x40);
    const char* const rotaryLEDs[] = {"Preamp Gain", "Preamp Trim", "HPF Freq", "LPF Freq"};
    for (int n = 0; n < 4; ++n) {
        const std::string name = std::string("Control Surface ") + rotaryLEDs[n] + " Rotary LED";
        if (nimo)
            list.LED(name, SPARE_LED_BYTE, 0);
        else
            list.LED(name, 70, UBYTE(1 << n));
    }
    const char* const bands[] = {"LF", "LM", "HM", "HF"};
    const char* const controls[] = {"Gain", "Freq", "Width"};
    for (int n = 0; n < 12; ++n) {
        const std::string name = std::string("Control Surface ") + bands[n / 3] + " " + controls[n % 3] + " Rotary LED";
        if (nimo)
            list.LED(name, UWORD(29 + (n + 2) / 8), UBYTE(1 << ((n + 2) % 8)));
        else
            list.LED(name, UWORD(70 + (n + 4) / 8), UBYTE(1 << ((n + 4) % 8)));
    }
    return list.mElements;
}

} // namespace

const std::vector<sStripRow>& GetStripTable(eUnitType type)
{
    static const std::vector<sStripRow> kTables[6] = {
        BuildStripTable(UNIT_TYPE_VARO_A), BuildStripTable(UNIT_TYPE_VARO_B), BuildStripTable(UNIT_TYPE_VARO_C),
        BuildStripTable(UNIT_TYPE_NIMO_A), BuildStripTable(UNIT_TYPE_NIMO_B), BuildStripTable(UNIT_TYPE_NIMO_C),
    };
    static const std::vector<sStripRow> kNone;
    if (type < UNIT_TYPE_VARO_A || type > UNIT_TYPE_NIMO_C)
        return kNone;
    return kTables[type - UNIT_TYPE_VARO_A];
}

UWORD GetMainMeterByte(bool nimo, UBYTE meter)
{
    static const UWORD kFullSize[3] = {11, 8, 5};
    static const UWORD kNimoMeters[3] = {6, 9, 12};
    return meter < 3 ? (nimo ? kNimoMeters[meter] : kFullSize[meter]) : UWORD(0);
}

const std::vector<sSoftKeyLayout>& GetSoftKeyLayout(bool nimo)
{
    static const std::vector<sSoftKeyLayout> kFullSizeKeys = [] {
        std::vector<sSoftKeyLayout> keys;
        const UWORD leds[26] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 57, 57, 56, 56, 55, 55, 54, 61, 61, 60, 60, 59, 59, 58};
        for (int key = 0; key < 26; ++key) {
            UBYTE byte = 0;
            UBYTE mask = 0;
            if (key < 8) {
                byte = 5;
                mask = UBYTE(1 << key);
            } else if (key < 12) {
                byte = 6;
                mask = UBYTE(1 << (key - 8));
            } else if (key < 19) {
                byte = 47;
                mask = UBYTE(1 << (key - 12));
            } else if (key < 23) {
                byte = 45;
                mask = UBYTE(1 << (key - 19));
            } else {
                byte = 44;
                mask = UBYTE(0x10 << (key - 23));
            }
            const bool high = key < 19 ? key % 2 == 1 : (key - 19) % 2 == 1;
            keys.push_back({byte, mask, leds[key], high});
        }
        return keys;
    }();
    static const std::vector<sSoftKeyLayout> kNimoKeys = [] {
        std::vector<sSoftKeyLayout> keys;
        const UBYTE bytes[19] = {3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10, 10, 10, 10, 10, 7, 7, 7};
        const UBYTE masks[19] = {64, 128, 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 1, 2, 4};
        const UWORD leds[19] = {20, 20, 19, 19, 18, 18, 17, 17, 16, 16, 2, 2, 1, 1, 0, 0, 4, 4, 3};
        for (int key = 0; key < 19; ++key)
            keys.push_back({bytes[key], masks[key], leds[key], key % 2 == 1});
        return keys;
    }();
    return nimo ? kNimoKeys : kFullSizeKeys;
}

std::vector<sFixedElement> GetFixedElements(eUnitType type)
{
    return BuildFixedElements(type);
}
