#include "QRVCommon/Shows/LibraryKey.h"

#include "KVNet/Core/DebugTrace.h"

QString sLibraryKey::GetTypeAlias(bool shortForm) const
{
    switch (mType) {
    case LIBRARY_TYPE_INVALID:
        return QStringLiteral("Invalid");
    case LIBRARY_TYPE_GATE:
        return QStringLiteral("Gate");
    case LIBRARY_TYPE_COMP:
        return QStringLiteral("Comp");
    case LIBRARY_TYPE_PEQ:
        return QStringLiteral("PEQ");
    case LIBRARY_TYPE_GEQ:
        return QStringLiteral("GEQ");
    case LIBRARY_TYPE_FX:
        return QStringLiteral("FX");
    case LIBRARY_TYPE_FX_PEQ:
        return QStringLiteral("FX PEQ");
    case LIBRARY_TYPE_INPUT:
        return QStringLiteral("Input");
    case LIBRARY_TYPE_MIX:
        return QStringLiteral("Mix");
    case LIBRARY_TYPE_PREAMP_MODEL:
        return shortForm ? QStringLiteral("PreModel") : QStringLiteral("Preamp Model");
    case LIBRARY_TYPE_BALLISTICS:
        return QStringLiteral("Ballistics");
    case LIBRARY_TYPE_TESSA:
        return QStringLiteral("Tessa");
    }
    DebugErrTrace(TRACE_HERE, "Unhandled LibraryType: %d", static_cast<int>(mType));
    return QStringLiteral("Invalid");
}

bool sLibraryKey::CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second)
{
    return first.mName.toLower() < second.mName.toLower();
}
