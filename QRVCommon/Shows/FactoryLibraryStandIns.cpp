#include "QRVCommon/Shows/FactoryLibraryStandIns.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXUnitRecord.h"

#include <QSet>

namespace FactoryLibraryStandIns {

LibraryFile::tLibraries Libraries()
{
    LibraryFile::tLibraries libraries;
    QSet<QString> names;
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
        QString name = QString::fromLatin1(cFXProgramDefine::GetProgramName(program));
        // Two programs share a name ("Chorus"): a key must be unique within its type.
        for (int n = 2; names.contains(name); ++n)
            name = QStringLiteral("%1 %2").arg(QString::fromLatin1(cFXProgramDefine::GetProgramName(program))).arg(n);
        names.insert(name);
        auto library = std::make_unique<cLibraryData>(name, LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_FX);
        library->AddLibraryData(FXUnitRecord::ProgramDefaults(program), LIBRARY_OBJECT_FX_UNIT);
        libraries.push_back(std::move(library));
    }
    return libraries;
}

LibraryFile::tLibraries Libraries(const tDefaultRecord& defaultRecord, const tModelRecord& modelRecord)
{
    LibraryFile::tLibraries libraries = Libraries();
    for (int type = LIBRARY_TYPE_GATE; type <= LIBRARY_TYPE_TESSA; ++type) {
        if (type == LIBRARY_TYPE_FX)
            continue;
        const eLibraryType libraryType = eLibraryType(type);
        auto library = std::make_unique<cLibraryData>(DefaultLibraryName(libraryType), LIBRARY_LOCATION_FACTORY,
                                                      libraryType);
        for (eLibraryObject object : sLibraryKey::GetLibraryObjects(libraryType))
            library->AddLibraryData(defaultRecord(libraryType, object), object);
        libraries.push_back(std::move(library));
        if (libraryType != LIBRARY_TYPE_PREAMP_MODEL || !modelRecord)
            continue;
        for (UBYTE model : kPreampModels) {
            auto preset = std::make_unique<cLibraryData>(PreampModelLibraryName(model), LIBRARY_LOCATION_FACTORY,
                                                         LIBRARY_TYPE_PREAMP_MODEL);
            preset->AddLibraryData(modelRecord(model), LIBRARY_OBJECT_PREAMP_MODEL);
            libraries.push_back(std::move(preset));
        }
    }
    return libraries;
}

QString DefaultLibraryName(eLibraryType type)
{
    const QString name = QStringLiteral("Default ") + sLibraryKey::GetTypeAlias(type, false);
    // A longer name reaches the library popups cut short, and a recall by it finds nothing.
    if (name.toUtf8().size() <= cLibraryData::kMaximumMessageNameBytes)
        return name;
    return QStringLiteral("Default ") + sLibraryKey::GetTypeAlias(type, true);
}

QString PreampModelLibraryName(UBYTE model)
{
    switch (model) {
    case 1: return QStringLiteral("Dual Stage Valve");
    case 2: return QStringLiteral("Single Stage Valve");
    default: return QString();
    }
}

} // namespace FactoryLibraryStandIns
