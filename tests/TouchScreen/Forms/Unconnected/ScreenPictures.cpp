#include "tests/TouchScreen/Forms/Unconnected/ScreenPictures.h"

#include <QDir>
#include <QWidget>

QImage SaveScreenPicture(QWidget* widget, const QString& fileName)
{
    const QImage picture = widget->grab().toImage();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    picture.save(QDir(QStringLiteral(PICTURES_DIR)).filePath(fileName));
    return picture;
}
