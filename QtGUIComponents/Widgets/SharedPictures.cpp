#include "QtGUIComponents/Widgets/SharedPictures.h"

#include <QPixmapCache>

QPixmap SharedPicture(const QString& path)
{
    const QString key = QStringLiteral("SharedPicture:") + path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (picture.load(path))
        QPixmapCache::insert(key, picture);
    return picture;
}
