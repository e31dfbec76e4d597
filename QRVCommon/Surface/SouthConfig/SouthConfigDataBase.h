#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class QString;
class QTextStream;

// The view the south panel (the touch screen's area beneath the strips) shows, with its
// settings. A record has a message form (the view type byte, then the view's own part), used
// between the surface and the screens, and a text form of integers each followed by ",", used in
// show archives. Records are deleted through base pointers; what the factories, Clone and
// DeserialiseConfig return belongs to the caller.
class cSouthConfigDataBase
{
public:
    enum eSouthViewType : UBYTE {
        SOUTH_VIEW_SEPARATE_GRAPHS = 0,
        SOUTH_VIEW_UNIFIED_GRAPH = 1,
        SOUTH_VIEW_VALUES_ONLY = 2,
        SOUTH_VIEW_METERS = 3,
    };

    virtual ~cSouthConfigDataBase() = default;
    virtual cSouthConfigDataBase* Clone() const = 0;
    // The length of the view's own part of the message form.
    virtual UWORD CalculateConfigMessageLength() const = 0;
    virtual void FillMessageWithConfig(cKVNetMessage& message, UWORD& position) const = 0;
    // Writes the view's own part of the text form.
    virtual void Serialise(QTextStream& stream) const;

    eSouthViewType GetViewType() const { return mViewType; }
    UWORD CalculateMessageLength() const { return UWORD(1 + CalculateConfigMessageLength()); }
    // Writes the view type and the view's part at the position and advances it past them.
    void FillMessage(cKVNetMessage& message, UWORD& position) const;

    // A record of the type with its defaults; another type traces and gives null.
    static cSouthConfigDataBase* FactoryCreateConfigData(UBYTE viewType);
    // A record of the type read from the message at the position, which advances past the view's
    // part. Another type, or a part that does not lie inside the payload, traces and gives null.
    static cSouthConfigDataBase* FactoryCreateConfigData(const cKVNetMessage& message, UWORD& position,
                                                         UBYTE viewType);
    // Reads the view type byte at the position, advances past it and reads the view's part.
    static cSouthConfigDataBase* GetBaseConfigFromMessage(const cKVNetMessage& message, UWORD& position);
    // A record from its text form; null for an unknown view type or a text with fewer fields
    // than its view needs.
    static cSouthConfigDataBase* DeserialiseConfig(const QString& text);

protected:
    explicit cSouthConfigDataBase(eSouthViewType viewType)
        : mViewType(viewType)
    {
    }
    cSouthConfigDataBase(const cSouthConfigDataBase&) = default;
    cSouthConfigDataBase& operator=(const cSouthConfigDataBase&) = delete;

private:
    const eSouthViewType mViewType;
};

// The whole text form: the view type and ",", then the view's part.
QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config);
