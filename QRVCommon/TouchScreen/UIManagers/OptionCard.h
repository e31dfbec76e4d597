#pragma once

#include "KVNet/Core/NetObject.h"

#include <QString>

// The card fitted in an I/O port.
enum eOptionCardType : ULONG
{
    OPTION_CARD_NONE = 0,
    OPTION_CARD_ETHERSOUND = 1,
    OPTION_CARD_VELA = 2,
    OPTION_CARD_MADI = 3,
    OPTION_CARD_DAZ = 4,
    OPTION_CARD_DANTE = 5,
    OPTION_CARD_WAVES = 6,
    OPTION_CARD_VELOX = 7,
    OPTION_CARD_WAVES_V3 = 8,
    OPTION_CARD_LUMVEL = 9,
    OPTION_CARD_AES_0_IN_5_OUT = 10,
    OPTION_CARD_AES_1_IN_4_OUT = 11,
    OPTION_CARD_AES_2_IN_3_OUT = 12,
    OPTION_CARD_AES_3_IN_2_OUT = 13,
    OPTION_CARD_MADI_HX = 14,
    OPTION_CARD_LINX_LINK = 15,
};

constexpr UBYTE NUMBER_OF_IO_PORTS = 5;

// The touch screen's model of the card in one I/O port: what it is and how many channels it
// carries. The link cards with settings of their own derive from it.
class cOptionCard : public cNetObject
{
public:
    cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters = 0, bool tickScan = false);
    ~cOptionCard() override;

    eOptionCardType GetType() const { return mType; }
    QString GetOptionCardName() const { return GetOptionCardName(mType); }
    // Translated in the context "I/O Port Card Status"; a null string, with a trace, past 15.
    static QString GetOptionCardName(eOptionCardType type);
    // 128 each for a type past the table.
    UWORD GetMaximumSupportedInputChannels() const;
    UWORD GetMaximumSupportedOutputChannels() const;
    bool IsAES() const { return mType >= OPTION_CARD_AES_0_IN_5_OUT && mType <= OPTION_CARD_AES_3_IN_2_OUT; }
    // Whether the port carries the expander link.
    virtual bool IsQSnake() const { return mType == OPTION_CARD_LINX_LINK; }

private:
    eOptionCardType mType;
};
