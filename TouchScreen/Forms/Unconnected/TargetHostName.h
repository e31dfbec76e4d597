#pragma once

#include <QByteArray>
#include <QString>

// The name of a target unit as it is stored: at most 16 bytes of the local 8-bit encoding.
namespace TargetHostName {

constexpr int kMaximumBytes = 16;

// The name in the local 8-bit encoding, cut to 16 bytes without splitting a character.
QByteArray Cut(const QString& name);

} // namespace TargetHostName
