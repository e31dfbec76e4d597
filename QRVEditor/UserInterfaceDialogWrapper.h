#pragma once

#include <QQuickItem>

class cUserInterfaceDialog;

// "UserInterfaceDialogWrapper": the place in the main QML where the embedded touch-screen dialog
// shows. The real widget is moved exactly over the item and raised while the item is visible,
// lowered below the QML while it is not. In the windowed mode it only brings the touch-screen
// window forward.
class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT

public:
    explicit cUserInterfaceDialogWrapper(QQuickItem* parent = nullptr);

    // The application's touch-screen dialog in the embedded mode; null otherwise.
    static cUserInterfaceDialog* GetUserInterfaceDialogIfNotWindowed();

    Q_INVOKABLE void showWindowedTouchScreen();

public Q_SLOTS:
    void windowGeometryChanged();
    void VisibilityChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};
