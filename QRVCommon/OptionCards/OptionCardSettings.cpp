#include "QRVCommon/OptionCards/OptionCardSettings.h"

#include <QSettings>
#include <QStringList>

namespace OptionCardSettings {

std::vector<UBYTE> ReadCardIDs(const char* key)
{
    const QStringList entries = QSettings().value(key).toStringList();
    std::vector<UBYTE> ids;
    ids.reserve(size_t(entries.size()));
    for (const QString& entry : entries) {
        bool parsed = false;
        const qulonglong value = entry.toULongLong(&parsed, 16);
        ids.push_back(parsed ? UBYTE(value & 0xFF) : UBYTE(0));
    }
    return ids;
}

UBYTE ReadCardID(const char* key, int index)
{
    const std::vector<UBYTE> ids = ReadCardIDs(key);
    return index >= 0 && size_t(index) < ids.size() ? ids[size_t(index)] : UBYTE(0);
}

} // namespace OptionCardSettings
