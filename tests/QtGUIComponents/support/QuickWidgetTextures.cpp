#include "tests/QtGUIComponents/support/QuickWidgetTextures.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_LEAK_CHECKED
#endif
#endif

#ifdef VANTOR_LEAK_CHECKED

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureProvider>

#include <sanitizer/lsan_interface.h>

namespace {

constexpr char kWatched[] = "vantorPictureTexturesWatched";

// The textures the Image items under item draw with; asking an image for its texture provider
// gives the one its render context cached for the picture.
void LeaveOutTexturesUnder(QQuickItem* item)
{
    if (item->inherits("QQuickImage") && item->isTextureProvider()) {
        const QSGTextureProvider* provider = item->textureProvider();
        if (provider != nullptr && provider->texture() != nullptr)
            __lsan_ignore_object(provider->texture());
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        LeaveOutTexturesUnder(child);
}

// Watches each QQuickWidget from the first event it is sent, before it can draw.
class cQuickWidgetWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && event->type() != QEvent::DeferredDelete) {
            auto* widget = qobject_cast<QQuickWidget*>(watched);
            // A widget's first events come while it is being made, before it has its window.
            QQuickWindow* window = widget != nullptr ? widget->quickWindow() : nullptr;
            if (window != nullptr && !widget->property(kWatched).toBool()) {
                widget->setProperty(kWatched, true);
                const auto leaveOut = [window] {
                    const QSGRendererInterface* renderer = window->rendererInterface();
                    if (renderer->graphicsApi() == QSGRendererInterface::Software)
                        LeaveOutTexturesUnder(window->contentItem());
                };
                connect(window, &QQuickWindow::afterSynchronizing, window, leaveOut,
                        Qt::DirectConnection);
            }
        }
        return false;
    }
};

} // namespace

void LeaveOutQuickWidgetPictureTextures()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new cQuickWidgetWatch(application));
}

#else

void LeaveOutQuickWidgetPictureTextures()
{
}

#endif
