#include "QRVQtGUIComponents/Keyboard/KeyCharSets.h"

#include "KVNet/Core/DebugTrace.h"

#include <array>
#include <cstring>

namespace {

constexpr int kFullRows = 4;
constexpr int kFullKeyRoom = 13;
constexpr UBYTE kFullKeysInRow[kFullRows] = {13, 13, 11, 10};
constexpr UBYTE kIPKeysInRow[2] = {5, 5};
constexpr UBYTE kHexKeysInRow[4] = {4, 4, 4, 4};

using tFullTable = std::array<char, kFullRows * kFullKeyRoom * sCharSet::kShiftStates>;

void SetKey(char* table, int keyRoom, int row, int key, char upper, char plain, char caps, char shift)
{
    char* states = table + (row * keyRoom + key) * sCharSet::kShiftStates;
    states[0] = upper;
    states[1] = plain;
    states[2] = caps;
    states[3] = shift;
}

void ClearKey(tFullTable& table, int row, int key)
{
    SetKey(table.data(), kFullKeyRoom, row, key, 0, 0, 0, 0);
}

// Letter keys give (none, lower, upper, upper); symbol keys (shifted, plain, plain, shifted).
void FillRow(tFullTable& table, int row, const char* letters, const char* plain, const char* shifted)
{
    int key = 0;
    for (const char* letter = letters; *letter != 0; ++letter, ++key)
        SetKey(table.data(), kFullKeyRoom, row, key, 0, *letter, char(*letter - 'a' + 'A'), char(*letter - 'a' + 'A'));
    for (size_t symbol = 0; symbol < std::strlen(plain); ++symbol, ++key)
        SetKey(table.data(), kFullKeyRoom, row, key, shifted[symbol], plain[symbol], plain[symbol], shifted[symbol]);
}

tFullTable MakeFullKeyboard()
{
    tFullTable table{};
    FillRow(table, 0, "", "`1234567890-=", "~!@#$%^&*()_+");
    FillRow(table, 1, "qwertyuiop", "[]/", "{}?");
    FillRow(table, 2, "asdfghjkl", ";'", ":\"");
    FillRow(table, 3, "zxcvbnm", ",.\\", "<>|");
    return table;
}

tFullTable MakeUnitNameKeyboard()
{
    tFullTable table = MakeFullKeyboard();
    ClearKey(table, 0, 0);
    for (int key = 1; key <= 10; ++key) {
        const char digit = key == 10 ? '0' : char('0' + key);
        SetKey(table.data(), kFullKeyRoom, 0, key, 0, digit, digit, 0);
    }
    ClearKey(table, 1, 12);
    ClearKey(table, 2, 9);
    ClearKey(table, 2, 10);
    for (int key = 7; key <= 9; ++key)
        ClearKey(table, 3, key);
    return table;
}

tFullTable MakeAlphanumericKeyboard()
{
    tFullTable table = MakeUnitNameKeyboard();
    ClearKey(table, 0, 11);
    ClearKey(table, 0, 12);
    ClearKey(table, 1, 10);
    ClearKey(table, 1, 11);
    return table;
}

tFullTable MakeChannelNameKeyboard()
{
    tFullTable table = MakeFullKeyboard();
    SetKey(table.data(), kFullKeyRoom, 0, 0, 0, '`', 0, 0);
    SetKey(table.data(), kFullKeyRoom, 0, 2, 0, '2', '2', 0);
    SetKey(table.data(), kFullKeyRoom, 3, 9, '|', 0, 0, '|');
    return table;
}

std::array<char, 2 * 5 * sCharSet::kShiftStates> MakeIPKeypad()
{
    std::array<char, 2 * 5 * sCharSet::kShiftStates> table{};
    for (int digit = 0; digit < 10; ++digit)
        SetKey(table.data(), 5, digit / 5, digit % 5, 0, char('0' + digit), char('0' + digit), 0);
    return table;
}

std::array<char, 4 * 4 * sCharSet::kShiftStates> MakeHexKeyboard()
{
    std::array<char, 4 * 4 * sCharSet::kShiftStates> table{};
    const char* digits = "0123456789ABCDEF";
    for (int index = 0; index < 16; ++index) {
        const char c = digits[index];
        SetKey(table.data(), 4, index / 4, index % 4, 0, c, c, index < 10 ? 0 : c);
    }
    return table;
}

// Built once, on first use, and constant afterwards.
struct sTables
{
    tFullTable mFull = MakeFullKeyboard();
    tFullTable mUnitName = MakeUnitNameKeyboard();
    tFullTable mAlphanumeric = MakeAlphanumericKeyboard();
    tFullTable mChannelName = MakeChannelNameKeyboard();
    std::array<char, 2 * 5 * sCharSet::kShiftStates> mIP = MakeIPKeypad();
    std::array<char, 4 * 4 * sCharSet::kShiftStates> mHex = MakeHexKeyboard();
    sCharSet mSets[CHAR_SET_COUNT] = {
        {CHAR_SET_FULL, kFullRows, kFullKeysInRow, kFullKeyRoom, mFull.data()},
        {CHAR_SET_UNIT_NAME, kFullRows, kFullKeysInRow, kFullKeyRoom, mUnitName.data()},
        {CHAR_SET_ALPHANUMERIC, kFullRows, kFullKeysInRow, kFullKeyRoom, mAlphanumeric.data()},
        {CHAR_SET_CHANNEL_NAME, kFullRows, kFullKeysInRow, kFullKeyRoom, mChannelName.data()},
        {CHAR_SET_IP_ADDRESS, 2, kIPKeysInRow, 5, mIP.data()},
        {CHAR_SET_HEXADECIMAL, 4, kHexKeysInRow, 4, mHex.data()},
    };
};

const sTables& Tables()
{
    static const sTables tables;
    return tables;
}

} // namespace

char sCharSet::GetChar(unsigned char row, unsigned char key, unsigned char state) const
{
    if (row >= mRows) {
        DebugErrTrace(TRACE_HERE, "GetChar Row out of range: %d", int(row));
        return 0;
    }
    if (key >= mKeysInRow[row]) {
        DebugErrTrace(TRACE_HERE, "GetChar ButtonInRow out of range: %d", int(key));
        return 0;
    }
    if (state >= kShiftStates) {
        DebugErrTrace(TRACE_HERE, "GetChar CharPosition out of range: %d", int(state));
        return 0;
    }
    if (meCharSet < 0 || meCharSet >= CHAR_SET_COUNT) {
        DebugErrTrace(TRACE_HERE, "GetChar meCharSet out of range: %d", int(meCharSet));
        return 0;
    }
    return mCharacters[(row * mKeyRoom + key) * kShiftStates + state];
}

const sCharSet& cKeyCharSets::GetCharSet(eCharSet set)
{
    if (set < 0 || set >= CHAR_SET_COUNT) {
        DebugErrTrace(TRACE_HERE, "GetCharSet CharSet out of range: %d", int(set));
        return Tables().mSets[CHAR_SET_ALPHANUMERIC];
    }
    return Tables().mSets[set];
}

char cKeyCharSets::GetChar(eCharSet set, unsigned char row, unsigned char key, unsigned char state)
{
    return GetCharSet(set).GetChar(row, key, state);
}
