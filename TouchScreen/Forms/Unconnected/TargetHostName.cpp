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

} // namespace TargetHostName
