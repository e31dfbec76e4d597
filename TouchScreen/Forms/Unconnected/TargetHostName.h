#pragma once

#include <QByteArray>
#include <QString>

// The name of a target unit as it is stored: at most 16 bytes of the local 8-bit encoding, an
// IPv4 address or a host name of letters, digits, '-' and '.'.
namespace TargetHostName {

constexpr int kMaximumBytes = 16;

// The name in the local 8-bit encoding, cut to 16 bytes without splitting a character.
QByteArray Cut(const QString& name);
// Not empty, and every byte a letter, a digit, '-' or '.' (so an IPv4 address passes too).
bool IsValid(const QByteArray& name);

} // namespace TargetHostName
