#include "bench/QtGUIComponents/QMLItemsGallery.h"

#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/HPFQmlBand.h"
#include "QtGUIComponents/QMLItems/MeterClipItem.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {
using tVertex = QSGGeometry::ColoredPoint2D;

// Blends one premultiplied colour over the pixel, as the scene graph's vertex-colour material
// does.
void BlendOver(QRgb& pixel, double r, double g, double b, double a)
{
    const double keep = 1.0 - a / 255.0;
    pixel = qRgba(int(std::lround(r + qRed(pixel) * keep)), int(std::lround(g + qGreen(pixel) * keep)),
                  int(std::lround(b + qBlue(pixel) * keep)), int(std::lround(a + qAlpha(pixel) * keep)));
}

// Fills every triangle of the strip, interpolating the vertex colours across it.
void RasteriseStrip(QImage& image, const tVertex* v, int count, QPointF offset)
{
    for (int k = 0; k + 2 < count; ++k) {
        const tVertex& a = v[k];
        const tVertex& b = v[k + 1];
        const tVertex& c = v[k + 2];
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(area) < 1e-9)
            continue;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}) + offset.x())));
        const int x1 = std::min(image.width() - 1, int(std::ceil(std::max({a.x, b.x, c.x}) + offset.x())));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}) + offset.y())));
        const int y1 = std::min(image.height() - 1, int(std::ceil(std::max({a.y, b.y, c.y}) + offset.y())));
        for (int y = y0; y <= y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5 - offset.x();
                const double py = y + 0.5 - offset.y();
                const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
                const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
                const double wc = 1.0 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                BlendOver(line[x], wa * a.r + wb * b.r + wc * c.r, wa * a.g + wb * b.g + wc * c.g,
                          wa * a.b + wb * b.b + wc * c.b, wa * a.a + wb * b.a + wc * c.a);
            }
        }
    }
}

// The scale's "M x,y L x,y" lines, as the EQ control's canvas strokes them.
void StrokePaths(QPainter& painter, const QString& paths, const QColor& colour)
{
    static const QRegularExpression line(QStringLiteral("M ([-0-9.e]+),([-0-9.e]+) L ([-0-9.e]+),([-0-9.e]+)"));
    painter.setPen(QPen(colour, 1.0));
    auto it = line.globalMatch(paths);
    while (it.hasNext()) {
        const auto m = it.next();
        painter.drawLine(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
}

struct sGalleryGraph
{
    sGalleryGraph()
    {
        graph.setSize(QSizeF(649, 325));
        graph.setXScaleMargin(16.0f);
        graph.setYScaleMargin(24.0f);
        graph.setCombinedColor(Qt::white);
        graph.setCombinedFillColor(QColor(255, 255, 255, 50));
        graph.setProperty("grayLineColor", QColor(128, 128, 128));
        graph.setProperty("grayFillColor", QColor(128, 128, 128, 70));
        auto list = graph.bandList();
        list.append(&list, &hpf);
        list.append(&list, &bell);
        list.append(&list, &shelf);
        graph.setQMLPEQObjectAndStart(nullptr);
        graph.setAllowSizeChanges(true);
        hpf.SetFrequency(FreqToUWORD(80.0));
        hpf.SetType(cHPFQmlBand::BUTTERWORTH_24);
        hpf.setProperty("bandLineColor", QColor(255, 160, 0));
        hpf.setProperty("bandFillColor", QColor(255, 160, 0, 90));
        bell.SetFrequency(FreqToUWORD(1000.0));
        bell.SetGain(UWORD(GAIN(9 * 256)));
        bell.SetWidth(8 << 8);
        bell.SetType(cPEQQmlBand::BELL);
        bell.setBandSelected(true);
        shelf.SetFrequency(FreqToUWORD(6000.0));
        shelf.SetGain(UWORD(GAIN(-6 * 256)));
        shelf.SetType(cPEQQmlBand::HFSHELF);
        shelf.setProperty("bandLineColor", QColor(0, 160, 255));
        shelf.setProperty("bandFillColor", QColor(0, 160, 255, 90));
        graph.InternalActionTick();
    }
    cPEQQmlBackEnd graph;
    cHPFQmlBand hpf;
    cPEQQmlBand bell;
    cPEQQmlBand shelf;
};

bool SaveGraph(sGalleryGraph& setup, const QDir& folder, const char* name)
{
    const QPointF margin(8, 8);
    QImage image(649 + 16, 325 + 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 10, 14));
    {
        QPainter painter(&image);
        painter.translate(margin);
        StrokePaths(painter, setup.graph.svgPathDataScaleMinor(), QColor(60, 60, 60));
        StrokePaths(painter, setup.graph.svgPathDataScaleMajor(), QColor(110, 110, 110));
        painter.setPen(QColor(170, 170, 170));
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        for (const cPEQScaleText* text : setup.graph.ScaleTexts()) {
            const QRectF box(text->position() - QPointF(20, 8), QSizeF(40, 16));
            painter.drawText(box, Qt::AlignCenter, text->scaleText());
        }
    }
    std::unique_ptr<QSGNode> node(setup.graph.updatePaintNode(nullptr, nullptr));
    const QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node.get())->geometry();
    RasteriseStrip(image, geometry->vertexDataAsColoredPoint2D(), geometry->vertexCount(), margin);
    const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
    if (!image.save(path)) {
        std::printf("could not write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

bool SaveClipMeters(const QDir& folder)
{
    const double levels[] = {0.15, 0.55, 0.95};
    QImage image(3 * 40 + 20, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 10, 14));
    for (int i = 0; i < 3; ++i) {
        const QPointF origin(20 + 40 * i, 10);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(32, 224, 32));
            painter.drawRoundedRect(QRectF(origin, QSizeF(20, 200)), 4, 4);
        }
        cMeterClipItem clip;
        clip.setSize(QSizeF(20, 200));
        clip.setRadius(4);
        clip.setColor(QColor::fromRgbF(0, 0, 0, 0.7));
        clip.setClipHeight(float((1.0 - levels[i]) * 200));
        std::unique_ptr<QSGNode> node(clip.updatePaintNode(nullptr, nullptr));
        const QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node.get())->geometry();
        RasteriseStrip(image, geometry->vertexDataAsColoredPoint2D(), geometry->vertexCount(), origin);
    }
    return image.save(folder.filePath("clip-meters.png"));
}
} // namespace

void WriteQMLItemsGallery(const QString& folderPath)
{
    const QDir folder(folderPath);
    sGalleryGraph setup;
    bool ok = SaveGraph(setup, folder, "peq-graph");
    setup.graph.setProperty("overviewMode", true);
    setup.graph.SetFullyBypassed(true);
    setup.graph.setShowDragHandles(false);
    setup.graph.InternalActionTick();
    ok = SaveGraph(setup, folder, "peq-graph-overview-bypassed") && ok;
    ok = SaveClipMeters(folder) && ok;
    if (!ok)
        std::printf("QML item pictures incomplete\n");
}
