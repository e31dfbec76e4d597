#pragma once

#include <QPixmap>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>

// "TouchScreenImageCopy": the main QML's thumbnail of the touch screen, a copy of the dialog
// looked at once a second while the item is visible and grabbed again only when a widget or
// meter asked for a repaint since the last grab (or every tenth look, for widgets that repaint
// without asking). Its QML state ("small" or "large") is kept in
// "TouchScreenState"; in the windowed mode it always starts small.
class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;
    void GrabTouchScreen();
    const QPixmap& GetPixmap() const { return mPixmap; }
    int GrabCount() const { return mGrabCount; }

public Q_SLOTS:
    void UpdateImage();
    void VisibleChanged();

private:
    QSizeF CopySize() const;
    // Writes the state unless the settings hold it already.
    void StoreState();

    static constexpr int kLooksPerFreshGrab = 10;

    QPixmap mPixmap;
    QTimer mTimer;
    // The state as the settings hold it: as read at the start, then as last written.
    QString mStoredState;
    int mGrabCount = 0;
    // The repaint request count at the last grab, and the looks since that found it unchanged.
    unsigned mGrabbedAtRequest = 0;
    int mUnchangedLooks = 0;
};
