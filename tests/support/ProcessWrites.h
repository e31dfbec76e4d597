#pragma once

#include <QtGlobal>

// The bytes this process has written so far, by every thread, as the kernel counts them
// ("wchar" of /proc/self/io); -1 where the kernel does not say. The difference over a call
// bounds what it wrote, whether or not the files are still there.
qint64 BytesWrittenByProcess();
