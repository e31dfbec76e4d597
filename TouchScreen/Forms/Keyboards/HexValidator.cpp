#include "TouchScreen/Forms/Keyboards/HexValidator.h"

#include <QRegularExpression>

namespace {

bool IsHexDigit(QChar character)
{
    return (character >= QLatin1Char('0') && character <= QLatin1Char('9')) ||
           (character >= QLatin1Char('A') && character <= QLatin1Char('F'));
}

// A pattern that must match the whole text.
QRegularExpression Whole(const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

bool MatchesWhole(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(text).hasMatch();
}

void DropOneTrailingComma(QString& text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}

} // namespace

cHexValidator::cHexValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State cHexValidator::validate(QString& text, int& cursor) const
{
    if (text.isEmpty())
        return Acceptable;
    cursor = std::max(0, std::min(cursor, text.size()));
    return mAllowVar ? VarValidate(text, cursor) : NonVarValidate(text, cursor);
}

QValidator::State cHexValidator::NonVarValidate(QString& text, int& cursor) const
{
    static const QRegularExpression kAcceptable = Whole("(?:[0-9A-F]{2},)*[0-9A-F]{1,2}");
    text = text.toUpper();
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    int digitsBeforeCursor = 0;
    for (int i = 0; i < cursor; ++i)
        if (IsHexDigit(text.at(i)))
            ++digitsBeforeCursor;
    text.remove(QLatin1Char(','));
    const int length = text.size();
    for (int i = 2; i < text.size(); i += 3)
        text.insert(i, QLatin1Char(','));
    if (digitsBeforeCursor >= 1) {
        int seen = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (IsHexDigit(text.at(i)) && ++seen == digitsBeforeCursor) {
                cursor = i + 1;
                break;
            }
        }
    }
    cursor = std::min(cursor, text.size());
    if ((length + 1) / 2 > mMaximumBytes)
        return Invalid;
    return MatchesWhole(kAcceptable, text) ? Acceptable : Invalid;
}

QValidator::State cHexValidator::VarValidate(QString& text, int& cursor) const
{
    static const QRegularExpression kAcceptable = Whole("(?:([0-9A-F]{2},)|<VAR>,)*(([0-9A-F]{1,2})|<VAR>)");
    static const QRegularExpression kIntermediate = Whole("(?:[0-9A-F,<VR>])*");
    text = text.toUpper();
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    cursor -= text.left(cursor).count(QLatin1Char(','));
    text.remove(QLatin1Char(','));
    // The A of "<VAR>" counts as a digit, but the V before it and the R after it keep it from
    // completing a pair.
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        run = IsHexDigit(character) ? run + 1 : 0;
        if (run == 2 || character == QLatin1Char('>')) {
            text.insert(i + 1, QLatin1Char(','));
            run = 0;
            if (i + 1 < cursor)
                ++cursor;
            ++i;
        }
    }
    DropOneTrailingComma(text);
    cursor = std::min(cursor, text.size());
    if (text.count(QLatin1Char(',')) + 1 > mMaximumBytes)
        return Invalid;
    if (MatchesWhole(kAcceptable, text))
        return Acceptable;
    return MatchesWhole(kIntermediate, text) ? Intermediate : Invalid;
}

#include "moc_HexValidator.cpp"
