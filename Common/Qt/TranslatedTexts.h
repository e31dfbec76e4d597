#pragma once

#include <QString>

// Texts in signatures say whether they may be translated: a translated user text, or a text that
// must reach the system as it is (a net object name, a library key). Both are plain QStrings.
using QStringTr = QString;
using QStringTrUnsafe = QString;
