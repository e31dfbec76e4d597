#include "QRVEditor/UserInterfaceDialogWrapper.h"

#include "QRVEditor/Application.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QWidget>

QPointer<cUserInterfaceDialogWrapper> cUserInterfaceDialogWrapper::sShown;

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem* parent)
    : QQuickItem(parent)
{
    sShown = this;
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    if (cApplication* application = cApplication::Get())
        connect(application, &cApplication::UserInterfaceDialogChanged, this,
                &cUserInterfaceDialogWrapper::windowGeometryChanged);
    VisibilityChanged();
}

cUserInterfaceDialog* cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed()
{
    cApplication* application = cApplication::Get();
    if (application == nullptr || application->windowedTouchScreen())
        return nullptr;
    return application->GetUserInterfaceDialog();
}

void cUserInterfaceDialogWrapper::RaiseDialogWhereShown()
{
    if (sShown != nullptr) {
        sShown->VisibilityChanged();
        return;
    }
    if (cApplication* application = cApplication::Get())
        application->RaiseEmbeddedTouchScreen(true);
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    if (cApplication* application = cApplication::Get())
        application->RaiseEmbeddedTouchScreen(isVisible());
}

void cUserInterfaceDialogWrapper::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    windowGeometryChanged();
}

void cUserInterfaceDialogWrapper::windowGeometryChanged()
{
    cUserInterfaceDialog* dialog = GetUserInterfaceDialogIfNotWindowed();
    if (dialog == nullptr)
        return;
    const QPointF scene = mapToScene(QPointF(0, 0));
    dialog->setGeometry(int(scene.x()), int(scene.y()), int(width()), int(height()));
}

void cUserInterfaceDialogWrapper::showWindowedTouchScreen()
{
    cApplication* application = cApplication::Get();
    if (application == nullptr || !application->windowedTouchScreen())
        return;
    QWidget* window = application->GetTouchScreenWindow();
    QWidget* mainWindow = application->GetMainWindow();
    if (window == nullptr || mainWindow == nullptr)
        return;
    if (mainWindow->isFullScreen() && window->isHidden())
        window->showFullScreen();
    else if (window->windowState() & Qt::WindowFullScreen)
        window->show();
    else
        window->showNormal();
    window->raise();
}

#include "moc_UserInterfaceDialogWrapper.cpp"
