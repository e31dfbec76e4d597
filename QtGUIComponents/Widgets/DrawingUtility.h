#pragma once

#include <atomic>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>

class QPainter;
class QWidget;

enum eEllipseSector : int
{
    ELLIPSE_SECTOR_TOP_LEFT = 0,
    ELLIPSE_SECTOR_TOP_RIGHT = 1,
    ELLIPSE_SECTOR_BOTTOM_RIGHT = 2,
    ELLIPSE_SECTOR_BOTTOM_LEFT = 3,
};

// The painting toolbox of every widget and the owner of the one gated repaint request. The
// value widget slider is painted by the project's subclass installed in gDrawingUtility.
class cDrawingUtility
{
public:
    virtual ~cDrawingUtility() {}
    virtual void PaintValueWidgetSlider(QPixmap& slider, QSize size, float position, bool active, bool fromCentre) = 0;
    virtual QPainterPath GetValueWidgetClipPath(QSize size) = 0;

    static cDrawingUtility* Instance();

    // Repaint request, callable from any thread; the repaint itself always runs on the widget's
    // (GUI) thread. Skips null, hidden, update-disabled and empty widgets, and everything while
    // mAllowUpdates is false, before any event is posted.
    static void Update(QWidget* widget);
    // How many repaint requests widgets and meters have made, let through or not: a picture of
    // them taken at one count still shows what they show while the count stays.
    static unsigned RequestCount() { return sRequestCount.load(std::memory_order_relaxed); }
    static void NoteRequest() { sRequestCount.fetch_add(1, std::memory_order_relaxed); }
    // Whether the widget shows as its form does: shown, or in a form hidden as a whole (one made
    // ahead) with nothing between them hidden on its own. A widget of a tab not shown, or of a
    // popup, may never show, and is resized at sizes nobody sees (and sent those resizes
    // whenever another widget draws its form): it takes its pictures as it paints.
    static bool ShowsWithItsForm(const QWidget* widget);

    static void ShrinkRect(QRect& rect, int margin);
    static void ShrinkRectF(QRectF& rect, double margin);
    static QRect ShrunkRect(const QRect& rect, int margin);
    static QRectF ShrunkRectF(const QRectF& rect, double margin);
    static void SetHighQuality(QPainter& painter);
    static void CentreRectInRect(QRectF& rect, const QRectF& outer);
    static void CentreRectInRect(QRect& rect, const QRect& outer);
    static void DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius, double minorRadius,
                                          bool minorTopLeft, bool minorTopRight, bool minorBottomRight,
                                          bool minorBottomLeft);
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius, double minorRadius,
                                          bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                                          bool roundBottomLeft, bool minorTopLeft, bool minorTopRight,
                                          bool minorBottomRight, bool minorBottomLeft);
    static void DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double topOffset);
    // The band of an eyebrow outline as a mask: the outline stroked round-capped, width - inset
    // plus the scaling factor wide, into a one-bit bitmap of the size.
    static QRegion CreateEyeBrowOutlineRegion(QSize size, double angle, double width, double inset, double offset);
    static void SetGlassGradient(QLinearGradient& gradient, QColor colour);
    static void SetGlassGradient(QLinearGradient& gradient, QRect rect, QColor colour, Qt::Orientation orientation);
    static QPixmap DrawHalo(QColor colour, QRectF rect, QRect outer, double fade);
    static void ApplyAlpha(QImage& image, unsigned char alpha);
    static QColor TransformColour(const QColor& colour, int hueShift, int saturationShift, int valueShift,
                                  int alphaShift);
    static void RotateByDegrees(QPixmap& pixmap, double degrees);

    static bool mAllowUpdates;
    static const double PI;

private:
    static std::atomic<unsigned> sRequestCount;
};

extern cDrawingUtility* gDrawingUtility;
