#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// Shows a pixmap, an image or a named icon drawn by the graphics factory.
class cImageWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    enum eScaleMode
    {
        // Fixed to the pixmap's size, drawn unscaled.
        SCALE_MODE_FIXED = 0,
        // Stretched over the whole widget.
        SCALE_MODE_STRETCH = 1,
        // Drawn unscaled at the top left.
        SCALE_MODE_NONE = 2,
    };

    explicit cImageWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

    // A null pixmap is ignored.
    void SetPixmap(QPixmap pixmap, eScaleMode mode = SCALE_MODE_NONE);
    void SetImage(const QImage& image, eScaleMode mode = SCALE_MODE_NONE);
    void SetIcon(const QString& iconName, eScaleMode mode = SCALE_MODE_NONE);

    const QPixmap& Pixmap() const { return mPixmap; }
    eScaleMode ScaleMode() const { return mScaleMode; }
    bool IsIcon() const { return mIsIcon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mPixmap;
    QString mIconName;
    eScaleMode mScaleMode = SCALE_MODE_NONE;
    bool mIsIcon = false;
};
