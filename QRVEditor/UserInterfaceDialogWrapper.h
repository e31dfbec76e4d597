#pragma once

#include <QPointer>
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
    // Brings the embedded dialog over the QML, or leaves it below while the main QML's wrapper
    // is hidden (a window too small for the dialog shows its picture there instead).
    static void RaiseDialogWhereShown();

    Q_INVOKABLE void showWindowedTouchScreen();

public Q_SLOTS:
    void windowGeometryChanged();
    void VisibilityChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // The main QML's wrapper; there is one main QML view at a time.
    static QPointer<cUserInterfaceDialogWrapper> sShown;
};
