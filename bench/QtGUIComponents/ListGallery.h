#pragma once

#include <QString>

// Writes PNG pictures of a list box with selected, touched and inactive rows, and of a selector's
// popup list open over its blocking overlay, into the folder. The caller has installed the
// graphics factory, UI settings and fonts.
void WriteListGallery(const QString& folder);
