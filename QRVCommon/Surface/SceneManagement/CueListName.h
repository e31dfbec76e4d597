#pragma once

class cKVNetMessage;
class QString;

// A cue list's name as other units and the touch screen send it: a field of 21 bytes holding
// the name and its NUL. The name becomes part of a file name in the scenes folder, so only a
// plain name is taken.
class cCueListName
{
public:
    static constexpr int kFieldLength = 21;

    // Reads the name at offset into name. Refused with a trace, and name left alone, when there
    // is no NUL within the field's bytes inside the payload, or the name is empty, holds a path
    // separator, "..", or a control character.
    static bool FromMessage(const cKVNetMessage& message, int offset, QString& name);
};
