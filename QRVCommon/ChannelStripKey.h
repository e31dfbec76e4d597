#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

// The type of a channel strip. Strip type 13 numbers the 24 DCAs as 0 to 23 and the eight mute
// groups as 24 to 31. Stored as 32 bits; one byte in messages.
enum eChannelStripType : ULONG {
    CST_NONE = 0,
    CST_INPUT = 1,
    CST_MONO_GROUP = 2,
    CST_STEREO_GROUP = 3,
    CST_MONO_AUX = 4,
    CST_STEREO_AUX = 5,
    CST_MONO_FX_SEND = 6,
    CST_STEREO_FX_SEND = 7,
    CST_MAIN = 8,
    CST_UNUSED = 9,
    CST_MONO_MATRIX = 10,
    CST_STEREO_MATRIX = 11,
    CST_FX_RETURN = 12,
    CST_DCA = 13,
    CST_MONO_WEDGE = 14,
    CST_STEREO_IEM = 15,
    CST_MIDI_STRIP = 16,
};

constexpr ULONG NUMBER_OF_CHANNEL_STRIP_TYPES = 17;

// One channel strip: its type and its 0-based number within the type. In messages two bytes:
// type, then number.
struct sChannelStripKey
{
    eChannelStripType mChannelStripType = CST_NONE;
    UBYTE mChannelStripTypeNumber = 0;

    bool operator==(const sChannelStripKey& other) const
    {
        return mChannelStripType == other.mChannelStripType && mChannelStripTypeNumber == other.mChannelStripTypeNumber;
    }
    bool operator!=(const sChannelStripKey& other) const { return !(*this == other); }
};

// Declared with the type, so that every translation unit sees the same metatype: one that did not
// would instantiate Qt's registration with another idea of whether the type is declared.
Q_DECLARE_METATYPE(sChannelStripKey)
