#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQTypeDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"

namespace {

constexpr int kTypes = 4;

struct sGEQSkins
{
    const char* mFader;
    const char* mEditorFader;
    const char* mOverviewFader;
};

const sGEQSkins kSkins[kTypes] = {
    {"BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
    {"BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER"},
    {"MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"},
    {"BAD_SCIENCE_FADER", "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"},
};

// A type past the table is traced and takes the first type's skins.
const sGEQSkins& SkinsOf(eGEQType type)
{
    if (unsigned(type) < unsigned(kTypes))
        return kSkins[type];
    DebugErrTrace(TRACE_HERE, "UnhandledGEQType %u", unsigned(type));
    return kSkins[0];
}

} // namespace

void cGraphicEQTypeDriver::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_GEQ_TYPE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    NewGEQType(eGEQType(message.GetDataBufferUBYTE(0)));
}

QString cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    return QString::fromLatin1(SkinsOf(type).mFader);
}

QString cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    return QString::fromLatin1(SkinsOf(type).mEditorFader);
}

QString cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    return QString::fromLatin1(SkinsOf(type).mOverviewFader);
}
