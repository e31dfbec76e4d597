#include "QRVEditor/TouchScreenImageCopy.h"

#include "QRVEditor/Application.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSettings>

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , mTimer(this)
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(&mTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mTimer.start(1000);
    mStoredState = QSettings().value(kTouchScreenStateKey).toString();
    cApplication* application = cApplication::Get();
    if (application != nullptr && application->windowedTouchScreen())
        setState(QStringLiteral("small"));
    else
        setState(mStoredState.isEmpty() ? QStringLiteral("small") : mStoredState);
    // Stored when the window closes as well as when the item goes: the program's last pass ends
    // without deleting its views.
    if (QCoreApplication* program = QCoreApplication::instance())
        connect(program, &QCoreApplication::aboutToQuit, this, &cTouchScreenImageCopy::StoreState);
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing, true);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    StoreState();
}

void cTouchScreenImageCopy::StoreState()
{
    const QString current = state();
    if (current != mStoredState && EditorSettings::Write(kTouchScreenStateKey, current))
        mStoredState = current;
}

QSizeF cTouchScreenImageCopy::CopySize() const
{
    // An item whose QML sets no contents size shows the copy at its own size.
    const QSizeF contents = contentsSize();
    return contents.isEmpty() ? size() : contents;
}

void cTouchScreenImageCopy::GrabTouchScreen()
{
    cApplication* application = cApplication::Get();
    cUserInterfaceDialog* dialog = application != nullptr ? application->GetUserInterfaceDialog() : nullptr;
    if (dialog == nullptr || !dialog->isVisible())
        return;
    const QSizeF copy = CopySize();
    mPixmap = dialog->grab().scaled(int(copy.width()), int(copy.height()), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    // Read after the grab: painting for it may itself ask for repaints.
    mGrabbedAtRequest = cDrawingUtility::RequestCount();
    mUnchangedLooks = 0;
    ++mGrabCount;
}

void cTouchScreenImageCopy::UpdateImage()
{
    // A grab of the whole touch screen at every look kept the editor busy at rest: a look grabs
    // only after a repaint request, and every tenth look for widgets that paint without one.
    if (mGrabCount > 0 && cDrawingUtility::RequestCount() == mGrabbedAtRequest
        && ++mUnchangedLooks < kLooksPerFreshGrab)
        return;
    GrabTouchScreen();
    update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible()) {
        mTimer.stop();
        return;
    }
    GrabTouchScreen();
    update();
    mTimer.start();
}

void cTouchScreenImageCopy::paint(QPainter* painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    const QSizeF copy = CopySize();
    painter->drawPixmap(QRect(0, 0, int(copy.width()), int(copy.height())), mPixmap);
}

#include "moc_TouchScreenImageCopy.cpp"
