#pragma once

#include <QImage>

// The pictures of the touch screen's Tessa dynamics units, read from the resources at their first
// use and kept for the program's life. Any thread may ask (the QML logo provider loads on Qt's
// image thread): the first read happens once, under a lock.
class cDynamicsImages
{
public:
    // The unit logo the insert summaries and the insert form show; a null image, traced, when
    // the picture is missing.
    static QImage GetTessaLogo();
};
