#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"

#include <QString>

// The mix-in through which a GEQ form follows the channel's GEQ type (its parameter 0x1000),
// with the fader skins that belong to each type. The deriving form constructs the net object
// part with its name and one parameter, and restyles its faders in NewGEQType.
class cGraphicEQTypeDriver : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        P_GEQ_TYPE = 0x1000,
    };

    using cNetObject::cNetObject;

    void EntrypointMessage(cKVNetMessage& message) override;
    // On the syscall thread, under the messages-poll lock.
    virtual void NewGEQType(eGEQType type) = 0;

    // The skin of the GEQ tab's faders, of their editor variant and of the overview's for a type;
    // a type outside 0 to 3 is traced ("UnhandledGEQType") and given type 0's.
    static QString GetFaderStyleFromGEQType(eGEQType type);
    static QString GetEditorFaderStyleFromGEQType(eGEQType type);
    static QString GetOverviewFaderStyleFromGEQType(eGEQType type);
};
