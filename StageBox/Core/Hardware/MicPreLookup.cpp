#include "StageBox/Core/Hardware/MicPreLookup.h"

namespace {

// Whole-dB trims shared by both tables above 52 dB, where the switches stop at their top step.
constexpr SWORD TopTrim(int dB)
{
    return SWORD(256 * (dB - 52));
}

} // namespace

const sMicPreLookup MIC_PRE_LOOKUP[kMicPreLookupEntries] = {
    {0x88, -256}, {0x88, 0},   {0x88, 256},  {0x88, 512},  {0x88, 768},  {0x48, -768}, {0x48, -512},
    {0x48, -256}, {0x48, 0},   {0x40, 0},    {0x40, 0},    {0x44, 0},    {0x28, 0},    {0x20, 0},
    {0x24, 0},    {0x82, 0},   {0x02, 0},    {0x42, 0},    {0x68, 0},    {0x22, 0},    {0x64, 0},
    {0x86, 0},    {0x46, 0},   {0x26, 0},    {0x83, 0},    {0x23, 0},    {0x18, 0},    {0x14, 0},
    {0x12, 0},    {0x12, 0},   {0x16, 0},    {0x13, 0},    {0x81, 0},    {0x21, 0},    {0x61, 0},
    {0x45, 0},    {0x11, 0},   {0x58, 0},    {0x56, 0},    {0x30, 0},    {0x36, 0},    {0x51, 0},
    {0x31, 0},    {0x35, 0},   {0x35, 0},    {0x70, 0},    {0x17, 0},    {0x71, 0},    {0x57, 0},
    {0x37, 0},    {0x37, 0},   {0x77, 0},    {0x77, 0},    {0x77, TopTrim(53)}, {0x77, TopTrim(54)},
    {0x77, TopTrim(55)}, {0x77, TopTrim(56)}, {0x77, TopTrim(57)}, {0x77, TopTrim(58)}, {0x77, TopTrim(59)},
    {0x77, TopTrim(60)},
};

const sMicPreLookup DELUXE_MIC_PRE_LOOKUP[kMicPreLookupEntries] = {
    {0xC0, -2048}, {0xC0, -1792}, {0xC0, -1536}, {0xC0, -1280}, {0xC0, -1024}, {0xC0, -768}, {0xC0, -512},
    {0xC0, -256},  {0xC0, 0},     {0xC8, 0},     {0xCC, 0},     {0xCC, 0},     {0xA0, 0},    {0xA8, 0},
    {0xAC, 0},     {0x0A, 0},     {0x8A, 0},     {0xCA, 0},     {0xE0, 0},     {0xE8, 0},    {0xEC, 0},
    {0x0E, 0},     {0x8E, 0},     {0xEA, 0},     {0xAE, 0},     {0x0B, 0},     {0xEE, 0},    {0xAB, 0},
    {0x90, 0},     {0x9C, 0},     {0x9A, 0},     {0x9E, 0},     {0x9B, 0},     {0x9B, 0},    {0x09, 0},
    {0xA9, 0},     {0xE9, 0},     {0x0D, 0},     {0xED, 0},     {0x9D, 0},     {0x9D, 0},    {0xDA, 0},
    {0xDB, 0},     {0xB0, 0},     {0xBA, 0},     {0xDD, 0},     {0xB9, 0},     {0xBD, 0},    {0xBD, 0},
    {0xBD, 0},     {0xBD, 0},     {0xBD, 0},     {0xBD, 0},     {0xBD, TopTrim(53)}, {0xBD, TopTrim(54)},
    {0xBD, TopTrim(55)}, {0xBD, TopTrim(56)}, {0xBD, TopTrim(57)}, {0xBD, TopTrim(58)}, {0xBD, TopTrim(59)},
    {0xBD, TopTrim(60)},
};

int MicPreLookupIndex(SWORD gain)
{
    if (gain < 0)
        return 0;
    if (gain >= 15361)
        return kMicPreLookupEntries - 1;
    return gain / 256;
}
