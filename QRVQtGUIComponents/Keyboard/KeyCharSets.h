#pragma once

#include "KVNet/Core/KVTypes.h"

// The character sets of the on-screen keyboards.
enum eCharSet : int
{
    CHAR_SET_FULL = 0,          // role names, scene texts, user comments
    CHAR_SET_UNIT_NAME = 1,     // letters, digits, - = _ + [ ] { }
    CHAR_SET_ALPHANUMERIC = 2,  // library, show and cue list names, user names, passwords
    CHAR_SET_CHANNEL_NAME = 3,  // the full keyboard without ~ @ and the backslash
    CHAR_SET_IP_ADDRESS = 4,    // the digits of the IP address keypad
    CHAR_SET_HEXADECIMAL = 5,
    CHAR_SET_COUNT = 6,
};

// One keyboard's keys: each key gives a character in four shift states (0 the upper legend, 0
// when the key shows one legend; 1 unshifted; 2 caps lock; 3 shift). A character of 0 gives
// nothing. The table holds four characters a key, mKeyRoom keys a row, row by row.
struct sCharSet
{
    static constexpr int kShiftStates = 4;

    eCharSet meCharSet;
    UBYTE mRows;
    const UBYTE* mKeysInRow;
    UBYTE mKeyRoom;
    const char* mCharacters;

    // 0, traced, for a row, key or state outside the set.
    char GetChar(unsigned char row, unsigned char key, unsigned char state) const;
};

// The six sets, constant for the program's life and readable from any thread.
class cKeyCharSets
{
public:
    // A set outside 0 to 5 is traced and gives the letters-and-digits set.
    static const sCharSet& GetCharSet(eCharSet set);
    static char GetChar(eCharSet set, unsigned char row, unsigned char key, unsigned char state);
};
