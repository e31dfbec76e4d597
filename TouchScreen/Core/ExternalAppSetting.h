#pragma once

#include <QByteArray>

// "ExternalAppSetting.dat": the application type of an external screen as decimal text, read up
// to its first NUL. Returns the type, 0 to 8 (0 for an empty file), or -1 for anything else.
int ParseExternalAppSetting(QByteArray text);

constexpr int kHighestExternalAppType = 8;
