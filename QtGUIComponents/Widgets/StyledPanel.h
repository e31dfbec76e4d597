#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QPainter;

// The standard panel and popup background: drawn by the graphics factory from a style string,
// with an optional title over it and optional custom colours or pattern appended to the style.
// Setters only mark the drawing dirty; the next paint rebuilds it once.
class cStyledPanel : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cStyledPanel(QWidget* parent = nullptr);

    void SetStyle(QString style, bool repaint = true);
    void SetTitle(QString title, UBYTE titleHeight = 40, Qt::Orientation orientation = Qt::Horizontal,
                  QFlags<Qt::AlignmentFlag> alignment = Qt::AlignCenter);
    void SetTitleMargin(unsigned char margin);
    void SetTitleYOffset(unsigned char offset);
    void SetFont(const sFontStyle& fontStyle, bool repaint = true);
    void SetBackground(QColor colour);
    void SetForeground(QColor colour);
    void SetBackground(QString pattern);
    void SetOpaque();

    // The style handed to the graphics factory: the base style and any custom part.
    QString Style() const { return mStyle; }
    QString BaseStyle() const { return mBaseStyle; }
    QString Title() const { return mTitle; }
    bool HasTitle() const { return mHasTitle; }
    bool HasSideTitle() const { return mSideTitle; }
    int TitleHeight() const { return mTitleHeight; }
    bool IsPixmapDirty() const { return mPixmapDirty; }
    const QPixmap& PanelPixmap() const { return mPanelPixmap; }

Q_SIGNALS:
    void ExternalCloseWasRequest(QPoint Point);

public Q_SLOTS:
    void UpdateTitle();
    void ExternalCloseRequest(QPoint Point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString ConstructCustomPanelStyle() const;
    void RebuildPixmap();
    void DrawTitle(QPainter& painter) const;
    void Changed(bool repaint);

    QString mStyle;
    QString mBaseStyle = "DEFAULT";
    sFontStyle mTitleFontStyle;
    bool mHasTitle = false;
    bool mSideTitle = false;
    QString mTitle = "Title";
    int mTitleHeight = 40;
    UBYTE mTitleMargin = 10;
    UBYTE mTitleYOffset = 0;
    Qt::Orientation mTitleOrientation = Qt::Horizontal;
    Qt::Alignment mTitleAlignment = Qt::AlignCenter;
    QColor mForegroundColour;
    QColor mBackgroundColour;
    QString mBackgroundPattern;
    QPixmap mPanelPixmap;
    bool mPixmapDirty = true;
};
