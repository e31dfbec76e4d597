#include "KVNet/Core/LEDObject.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/SwitchObject.h"
#include "Surface/Core/Hardware/SwitchDriver.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr eUnitType kTypes[] = {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_B, UNIT_TYPE_VARO_C,
                                UNIT_TYPE_NIMO_A, UNIT_TYPE_NIMO_B, UNIT_TYPE_NIMO_C};

std::vector<std::string> GoldenNames(eUnitType type)
{
    const std::string path = std::string(SURFACE_BOARD_GOLDEN_DIR) + "/elements-" + std::to_string(int(type)) + ".txt";
    std::ifstream file(path);
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);)
        names.push_back(line);
    return names;
}

ULONG Word(const cSwitchLEDUSBDriver& board, int first)
{
    return ULONG(board.GetImageByte(first)) | ULONG(board.GetImageByte(first + 1)) << 8
        | ULONG(board.GetImageByte(first + 2)) << 16 | ULONG(board.GetImageByte(first + 3)) << 24;
}

// Every element of every surface type exists under its name, in the surface's order; the image
// starts dark and released: only the full-size gain-reduction bytes, the meters' always-zero bits
// and the first key of every radio group (which its group lights) differ from 0xFF, and no key
// reads pressed.
TEST(SwitchLEDBoardTest, EveryTypeBuildsItsNamedElementsOnADarkImage)
{
    for (eUnitType type : kTypes) {
        SCOPED_TRACE(int(type));
        cSurfaceBoard surface(type);
        const cSwitchLEDUSBDriver& board = *surface.mBoard;
        // SURFACE_BOARD_WRITE_GOLDEN=1 writes the lists anew, for a deliberate change of layout.
        if (qEnvironmentVariableIsSet("SURFACE_BOARD_WRITE_GOLDEN")) {
            std::ofstream file(std::string(SURFACE_BOARD_GOLDEN_DIR) + "/elements-" + std::to_string(int(type)) + ".txt");
            for (const std::string& name : board.GetElementNames())
                file << name << '\n';
        }
        EXPECT_EQ(board.GetElementNames(), GoldenNames(type));
        for (const std::string& name : board.GetElementNames())
            EXPECT_NE(surface.Object(name.c_str()), nullptr) << name;

        // The dark meters' writes leave their bits 14 and 24 at 0 on every full-form meter.
        std::vector<UBYTE> expected(SWITCH_LED_IMAGE_SIZE, 0xFF);
        const bool nimo = IsNimoUnitType(type);
        auto fullFormMeter = [&expected](int d) {
            expected[d + 1] &= 0xBF;
            expected[d + 3] &= 0xFE;
        };
        for (UBYTE meter = 0; meter < 3; ++meter)
            fullFormMeter(GetMainMeterByte(nimo, meter));
        for (UBYTE strip = 0; strip < board.GetNumberOfStrips() && !nimo; ++strip) {
            const int d = board.GetStripRow(strip)->mCells[STRIP_METER_BYTE];
            expected[d] = 0xBF;
            fullFormMeter(d);
        }
        const std::vector<sFixedElement> elements = GetFixedElements(type);
        std::set<std::string> selected;
        for (const sFixedElement& group : elements) {
            if (group.mKind != sFixedElement::RADIO_MANAGER && group.mKind != sFixedElement::ENCODER_RADIO_MANAGER)
                continue;
            char first[96];
            std::snprintf(first, sizeof(first), group.mMemberFormat.c_str(), 1);
            selected.insert(first);
            for (const sFixedElement& key : elements) {
                if (key.mName == first && key.mLEDByte < SWITCH_LED_IMAGE_SIZE)
                    expected[key.mLEDByte] &= UBYTE(~key.mLEDMask);
            }
        }
        for (int index = 0; index < SWITCH_LED_IMAGE_SIZE; ++index)
            EXPECT_EQ(board.GetImageByte(index), expected[index]) << index;
        for (const std::string& name : board.GetElementNames()) {
            if (cSwitchDriver* key = board.FindSwitch(name)) {
                EXPECT_EQ(key->ReadSwitch(), selected.count(name)) << name;
            }
        }
        EXPECT_EQ(surface.mUSB.GetNumberOfDrivers(), 1);
    }
    cSurfaceBoard varoA(UNIT_TYPE_VARO_A);
    EXPECT_NE(varoA.Object("Control Surface Fader Bank 01 Layer 06 Switch"), nullptr);
    EXPECT_NE(varoA.Object("Control Surface Fader Bank 03 Layer 01 Switch"), nullptr);
    EXPECT_EQ(varoA.Object("Control Surface Fader Bank 02 Layer 01 Switch"), nullptr);
    EXPECT_TRUE(varoA.mBoard->USBSetup());
    EXPECT_FALSE(varoA.mBoard->USBSetup());
}

// Fixed keys, soft keys and strip keys never share a switch bit, and LEDs never share an LED bit,
// apart from the spare position of elements a type does not have.
TEST(SwitchLEDBoardTest, NoTwoElementsShareABit)
{
    for (eUnitType type : kTypes) {
        SCOPED_TRACE(int(type));
        std::map<std::pair<int, int>, std::string> switchBits;
        std::map<std::pair<int, int>, std::string> ledBits;
        auto claim = [](std::map<std::pair<int, int>, std::string>& bits, int byte, int mask, const std::string& name) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((mask & (1 << bit)) == 0)
                    continue;
                const auto inserted = bits.insert({{byte, bit}, name});
                EXPECT_TRUE(inserted.second) << name << " and " << inserted.first->second << " at " << byte << "/" << bit;
            }
        };
        for (const sFixedElement& e : GetFixedElements(type)) {
            if ((e.mKind == sFixedElement::SWITCH || e.mKind == sFixedElement::LAYER_SWITCH)
                && !(e.mSwitchByte == 44 && e.mSwitchMask == 0x80))
                claim(switchBits, e.mSwitchByte, e.mSwitchMask, e.mName);
            if (e.mLEDByte == NO_LED || e.mLEDByte == SPARE_LED_BYTE)
                continue;
            if (e.mKind == sFixedElement::RGB_LED)
                claim(ledBits, e.mLEDByte, e.mLEDMask != 0 ? 0xF0 : 0x0F, e.mName);
            else if (e.mKind != sFixedElement::RADIO_MANAGER && e.mKind != sFixedElement::ENCODER_RADIO_MANAGER)
                claim(ledBits, e.mLEDByte, e.mLEDMask, e.mName);
        }
        for (const sSoftKeyLayout& key : GetSoftKeyLayout(IsNimoUnitType(type))) {
            claim(switchBits, key.mSwitchByte, key.mSwitchMask, "soft key");
            claim(ledBits, key.mLEDByte, key.mHighNibble ? 0xF0 : 0x0F, "soft key LED");
        }
        const bool nimo = IsNimoUnitType(type);
        for (UBYTE meter = 0; meter < 3; ++meter) {
            const int d = GetMainMeterByte(nimo, meter);
            claim(ledBits, d + 1, 0x7F, "main meter");
            claim(ledBits, d + 2, 0xFF, "main meter");
        }
        const std::vector<sStripRow>& rows = GetStripTable(type);
        for (size_t i = 0; i < rows.size(); ++i) {
            const UWORD* c = rows[i].mCells;
            const std::string strip = "strip " + std::to_string(i);
            claim(switchBits, c[STRIP_SWITCH_BYTE], i % 2 ? 0xF0 : 0x0F, strip);
            claim(ledBits, c[STRIP_LED_BYTE], i % 2 ? 0xF0 : 0x0F, strip);
            claim(ledBits, c[STRIP_DCA_BYTE], c[STRIP_DCA_MASK], strip);
            claim(ledBits, c[STRIP_COLOUR_BYTE], c[STRIP_COLOUR_HIGH] ? 0xF0 : 0x0F, strip);
            claim(ledBits, c[STRIP_ROTARY_BYTE], c[STRIP_ROTARY_HIGH] ? 0xF0 : 0x0F, strip);
            const int meterBytes = nimo ? 2 : 4;
            for (int b = 0; b < meterBytes; ++b)
                claim(ledBits, c[STRIP_METER_BYTE] + b, 0xFF, strip + " meter");
        }
    }
}

// Masks and positions outside the image write nothing; the meter writes keep the gain-reduction
// byte and the peak bit; a high-nibble colour writes bits 4 to 7.
TEST(SwitchLEDBoardTest, WritesTouchOnlyTheirBits)
{
    cSurfaceBoard varo(UNIT_TYPE_VARO_A);
    cSwitchLEDUSBDriver& board = *varo.mBoard;
    std::vector<UBYTE> before;
    for (int n = 0; n < SWITCH_LED_IMAGE_SIZE; ++n)
        before.push_back(board.GetImageByte(n));
    board.SetLedValue(22, 0, true);
    board.SetLedValue(0xFFFF, 0xFF, true);
    board.SetRGBLEDValue(253, false, 7);
    board.SetMeterLEDs(40, 21, 0);
    board.SetGRMeterLEDs(20, 3);
    board.SetLCDisplayColour(20, 3);
    for (int n = 0; n < SWITCH_LED_IMAGE_SIZE; ++n)
        ASSERT_EQ(board.GetImageByte(n), before[n]) << n;
    EXPECT_EQ(varo.mSystem.Log().CountErrors("Unknown MeterID 40"), 1);
    EXPECT_EQ(varo.mSystem.Log().CountErrors("Unknown GR MeterID 20"), 1);

    // Strip 0's meter is bytes 189 to 192: all 21 segments and bits 14 and 24 written 0, the
    // gain-reduction byte and the peak bit kept; 30 counts as 21.
    board.SetGRMeterLEDs(0, 2);
    board.SetChannelPeakLED(0, true);
    board.SetMeterLEDs(0, 30, 0);
    EXPECT_EQ(Word(board, 189), ULONG(0x3C | 0x80));
    EXPECT_EQ(board.GetImageByte(189), 0xBC);
    board.SetMeterLEDs(0, 0, 1);
    EXPECT_EQ(Word(board, 189), ULONG(0xFEFF3FBC) & 0xFFFFDFFF);
    board.SetChannelPeakLED(0, false);
    EXPECT_EQ(board.GetImageByte(190), 0xBF & 0xDF);

    // The main meters overlap by a byte: each keeps its own first byte.
    board.SetMeterLEDs(20, 21, 0);
    EXPECT_EQ(board.GetImageByte(11), 0xFE) << "the right meter's top byte";
    EXPECT_EQ(board.GetImageByte(12), 0x80);

    board.SetLCDisplayColour(1, 7);
    EXPECT_EQ(board.GetImageByte(144) & 0xF0, 0);
    EXPECT_EQ(board.GetImageByte(144) & 0x0F, 0x0F);
    board.SetLCDisplayColour(0, 2);
    EXPECT_EQ(board.GetImageByte(144), 0x05);
    board.SetRGBLEDValue(138, true, 1);
    EXPECT_EQ(board.GetImageByte(138), 0xEF);

    cSurfaceBoard nimo(UNIT_TYPE_NIMO_A);
    cSwitchLEDUSBDriver& compact = *nimo.mBoard;
    compact.SetMeterLEDs(0, 5, 0);
    EXPECT_EQ(compact.GetImageByte(125), 0xC1);
    EXPECT_EQ(compact.GetImageByte(126), 0xFF);
    compact.SetGRMeterLEDs(0, 9);
    EXPECT_EQ(compact.GetImageByte(126), 0xF0);
    compact.SetMeterLEDs(0, 9, 8);
    EXPECT_EQ(compact.GetImageByte(125) & 0x3F, 0);
    EXPECT_EQ(compact.GetImageByte(126), 0x10);
}

} // namespace

// The first two rows of the full-size and compact tables, cell by cell, and the strip count and
// banks of every type's table.
TEST(SwitchLEDBoardTest, EachTypeHasItsStripTable)
{
    using D = cSwitchLEDUSBDriver;
    const struct
    {
        const std::vector<sStripRow>* mTable;
        eUnitType mType;
        size_t mRows;
        std::vector<int> mBanks;
    } tables[] = {
        {&D::mChannelData120, UNIT_TYPE_VARO_A, 20, {0, 2}},
        {&D::mChannelData168, UNIT_TYPE_VARO_B, 28, {0, 1, 2}},
        {&D::mChannelData216, UNIT_TYPE_VARO_C, 36, {0, 1, 2}},
        {&D::mChannelDataNimoA, UNIT_TYPE_NIMO_A, 12, {0}},
        {&D::mChannelDataNimoB, UNIT_TYPE_NIMO_B, 20, {0, 2}},
        {&D::mChannelDataNimoC, UNIT_TYPE_NIMO_C, 24, {0, 2}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(int(t.mType));
        EXPECT_EQ(t.mTable, &D::ChannelDataOf(t.mType));
        ASSERT_EQ(t.mTable->size(), t.mRows);
        std::vector<int> banks;
        for (const sStripRow& row : *t.mTable) {
            if (banks.empty() || banks.back() != row.mCells[STRIP_BANK_LOW])
                banks.push_back(row.mCells[STRIP_BANK_LOW]);
            EXPECT_EQ(row.mCells[STRIP_BANK_HIGH], 0);
        }
        EXPECT_EQ(banks, t.mBanks);
    }
    const UWORD varo[2][16] = {{0, 0, 26, 52, 189, 189, 190, 0x80, 189, 0x80, 53, 0x01, 144, 0, 138, 0},
                               {0, 0, 26, 52, 185, 185, 186, 0x80, 185, 0x80, 53, 0x02, 144, 1, 138, 1}};
    const UWORD nimo[2][16] = {{0, 0, 31, 53, 125, 126, 125, 0x80, 126, 0x10, 54, 0x01, 102, 0, 96, 0},
                               {0, 0, 31, 53, 123, 124, 123, 0x80, 124, 0x10, 54, 0x02, 102, 1, 96, 1}};
    for (int strip = 0; strip < 2; ++strip) {
        for (int cell = 0; cell < 16; ++cell) {
            EXPECT_EQ(D::mChannelData120[strip].mCells[cell], varo[strip][cell]) << strip << "/" << cell;
            EXPECT_EQ(D::mChannelDataNimoA[strip].mCells[cell], nimo[strip][cell]) << strip << "/" << cell;
        }
    }
    EXPECT_TRUE(D::ChannelDataOf(eUnitType(8)).empty());
}
