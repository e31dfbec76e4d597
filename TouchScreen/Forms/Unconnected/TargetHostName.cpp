#include "TouchScreen/Forms/Unconnected/TargetHostName.h"

namespace TargetHostName {

QByteArray Cut(const QString& name)
{
    QByteArray cut;
    for (int i = 0; i < name.size(); ++i) {
        // A surrogate pair is one character.
        const int length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QByteArray character = name.mid(i, length).toLocal8Bit();
        if (cut.size() + character.size() > kMaximumBytes)
            break;
        cut += character;
        i += length - 1;
    }
    return cut;
}

bool IsValid(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace TargetHostName
