#include "TouchScreen/Forms/Keyboards/HostAddressValidator.h"

#include <QRegularExpression>

cHostAddressValidator::cHostAddressValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State cHostAddressValidator::validate(QString& text, int&) const
{
    static const QRegularExpression kOctet(QStringLiteral("\\A(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\z"));
    if (text.isEmpty())
        return Intermediate;
    return kOctet.match(text).hasMatch() ? Acceptable : Invalid;
}

#include "moc_HostAddressValidator.cpp"
