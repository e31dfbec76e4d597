#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources, decoded once and shared while Qt's pixmap cache keeps
// it: the full-screen backgrounds and splash pictures that several screens show cost a few
// milliseconds each time they were decoded. A picture that cannot be read gives a null pixmap.
// GUI thread only.
QPixmap SharedPicture(const QString& path);
