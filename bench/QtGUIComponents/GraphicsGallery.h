#pragma once

#include <QString>

// Writes PNG sheets of the project painter's looks into the folder: every icon at 44 x 44 beside
// the flat placeholder of the same name, and an icon button's up, pressed and disabled images.
// Returns false when a sheet cannot be written.
bool WriteGraphicsGallery(const QString& folder);
