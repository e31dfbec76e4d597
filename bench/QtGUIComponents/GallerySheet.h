#pragma once

#include <QDir>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <functional>

using tGalleryColumn = std::function<QPixmap(const QString&)>;

// Writes <name>.png into the folder: one row per entry, its name, then the pictures the columns
// give for it, each in a cell of the size. False when the sheet cannot be written.
bool WriteGallerySheet(const QDir& folder, const char* name, const QStringList& entries, QSize cell,
                       const QList<tGalleryColumn>& columns);
