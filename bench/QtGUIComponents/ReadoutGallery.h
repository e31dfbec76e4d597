#pragma once

#include <QString>

class QDir;
class QWidget;

// Writes PNG pictures of the value read-outs (twin, outlined and lamp texts, rotaries and value
// widgets with their texts, the floating read-out) and of the panels into the folder. The
// graphics globals and the font manager must be set up. Prints the path of every picture and
// whether it could be written.
void WriteReadoutGallery(const QString& folder);

// Shows the widget, draws it with its children on the gallery's dark ground and writes it to
// "<name>.png" in the folder. Prints the path and whether it could be written.
bool SaveGalleryPicture(QWidget& widget, const QDir& folder, const char* name);
