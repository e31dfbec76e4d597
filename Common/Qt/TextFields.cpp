#include "Common/Qt/TextFields.h"

namespace TextFields {

QByteArray Utf8Field(const QString& text, int maximumBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maximumBytes)
        return bytes;
    int cut = maximumBytes < 0 ? 0 : maximumBytes;
    // The first byte left off is never a continuation byte: the cut falls where a character begins.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QString FittedText(const QString& text, int maximumBytes)
{
    return QString::fromUtf8(Utf8Field(text, maximumBytes));
}

QString KeyboardText(const QString& typed, bool withLines)
{
    QString kept;
    kept.reserve(typed.size());
    for (int index = 0; index < typed.size(); ++index) {
        const QChar unit = typed.at(index);
        if (withLines && unit == QLatin1Char('\n')) {
            kept.append(unit);
            continue;
        }
        uint codePoint = unit.unicode();
        int units = 1;
        if (unit.isHighSurrogate() && index + 1 < typed.size() && typed.at(index + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, typed.at(index + 1));
            units = 2;
        }
        const QChar::Category category = QChar::category(codePoint);
        const bool shownAsTyped = category != QChar::Other_Control && category != QChar::Other_Format &&
                                  category != QChar::Other_Surrogate && category != QChar::Other_PrivateUse &&
                                  category != QChar::Other_NotAssigned && category != QChar::Separator_Line &&
                                  category != QChar::Separator_Paragraph;
        if (shownAsTyped)
            kept.append(typed.mid(index, units));
        index += units - 1;
    }
    return kept;
}

} // namespace TextFields
