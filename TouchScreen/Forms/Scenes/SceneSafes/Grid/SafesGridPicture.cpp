#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridPicture.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"

#include <QHash>
#include <QPainter>

namespace {

// The pictures are read once: the grid is painted again on every change of a value or a fold.
const QImage& Picture(const QString& path)
{
    static QHash<QString, QImage> pictures;
    auto found = pictures.find(path);
    if (found == pictures.end())
        found = pictures.insert(path, QImage(path));
    return *found;
}

} // namespace

QImage PaintSafesGrid(const sSafesGridFrame& frame, cSceneSafeNode::eNodeType type, double side, QSize size)
{
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (side <= 0.0)
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& tile = Picture(QStringLiteral(":/Textures/Grid.png"));
    const double tileSide = 2.0 * side;
    for (double y = 0.0; y < size.height(); y += tileSide)
        for (double x = 0.0; x < size.width(); x += tileSide)
            painter.drawImage(QRectF(x, y, tileSide, tileSide), tile);
    for (eGridCellState state : {eGridCellState::Off, eGridCellState::Partial, eGridCellState::On}) {
        const int index = int(state);
        const QImage& cell = Picture(cSceneSafesScene::GetTexturePath(type, state));
        const QVector<float>& offsets = frame.offsets[index];
        const QVector<float>& opacities = frame.opacities[index];
        for (int i = 0; i < opacities.size(); ++i) {
            painter.setOpacity(double(opacities[i]));
            painter.drawImage(QRectF(offsets[2 * i] * side, offsets[2 * i + 1] * side, side, side), cell);
        }
    }
    return picture;
}
