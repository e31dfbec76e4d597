#pragma once

#include <QString>
#include <QtGlobal>

// The bytes available to this user on the volume that holds the path; 0 when the path lies on
// no readable volume.
qint64 DetermineFreeDiskSpace(const QString& path);
