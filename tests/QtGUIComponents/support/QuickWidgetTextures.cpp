#include "tests/QtGUIComponents/support/QuickWidgetTextures.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_LEAK_CHECKED
#endif
#endif

#ifdef VANTOR_LEAK_CHECKED

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QHash>
#include <QSet>

#include <sanitizer/lsan_interface.h>

#include <memory>

namespace {

constexpr char kWatched[] = "vantorPictureTexturesWatched";

// A picture is Ready once loaded.
constexpr int kPictureReady = 1;

void LeaveOut(const QSGTextureProvider* provider)
{
    if (provider != nullptr && provider->texture() != nullptr)
        __lsan_ignore_object(provider->texture());
}

// A window's pictures drawn without a texture provider of their own, as looked up so far.
struct sShownPictures
{
    QPointer<QQmlComponent> stand; // the engine's
    QSet<QString> done;
    QSet<QString> doneThisFrame;
    QHash<const QQuickItem*, bool> ready; // whether each item's picture was loaded last time
};

// A border image is no texture provider, and an image drawn through a layer provides the
// layer's texture, not its picture's. The render context caches one texture per loaded
// picture, so an Image item of the same source and size, made in the same window, is given
// that very texture. The stand-in's own texture provider is left out as well: destroyed with
// the window before its clean-up job runs, it would be lost through this helper, not the
// product.
void LeaveOutUnprovidedTexture(QQuickItem* item, sShownPictures& pictures)
{
    const bool ready = item->property("status").toInt() == kPictureReady;
    const auto seen = pictures.ready.find(item);
    const bool loaded = seen != pictures.ready.end() && !seen.value() && ready;
    pictures.ready.insert(item, ready);
    if (!ready)
        return;
    QQmlEngine* engine = qmlEngine(item);
    if (engine == nullptr)
        return;
    // Only a relative source asks the item's context: asked for, the context of each picture's
    // item would be made for it, which the cases that count the contexts a screen makes see.
    QUrl source = item->property("source").toUrl();
    if (source.isRelative()) {
        QQmlContext* context = qmlContext(item);
        if (context == nullptr)
            return;
        source = context->resolvedUrl(source);
    }
    const QSize size = item->property("sourceSize").toSize();
    const QString key = source.toString() + QLatin1Char('@') + QString::number(size.width())
                        + QLatin1Char('x') + QString::number(size.height());
    // A picture loaded anew may have been dropped from the picture cache meanwhile, and drawn
    // with a texture of its own.
    if (source.isEmpty() || pictures.doneThisFrame.contains(key)
        || (pictures.done.contains(key) && !loaded))
        return;
    pictures.done.insert(key);
    pictures.doneThisFrame.insert(key);
    if (!pictures.stand) {
        pictures.stand = new QQmlComponent(engine, engine);
        pictures.stand->setData("import QtQuick 2.0\nImage { visible: false }", QUrl());
    }
    QObject* made = pictures.stand->create();
    auto* stand = qobject_cast<QQuickItem*>(made);
    if (stand == nullptr) {
        delete made;
        return;
    }
    // An image reports its picture's own size as its source size until one is asked for.
    stand->setProperty("source", source);
    if (stand->property("sourceSize").toSize() != size)
        stand->setProperty("sourceSize", size);
    stand->setParentItem(item->window()->contentItem());
    if (stand->isTextureProvider()) {
        const QSGTextureProvider* provider = stand->textureProvider();
        LeaveOut(provider);
        __lsan_ignore_object(provider);
    }
    delete stand;
}

// The textures the pictures under item draw with; asking an image for its texture provider
// gives the one its render context cached for the picture.
void LeaveOutTexturesUnder(QQuickItem* item, sShownPictures& pictures)
{
    if (item->inherits("QQuickBorderImage")) {
        LeaveOutUnprovidedTexture(item, pictures);
    } else if (item->inherits("QQuickImage") && item->isTextureProvider()) {
        if (QQmlProperty::read(item, "layer.enabled").toBool())
            LeaveOutUnprovidedTexture(item, pictures);
        else
            LeaveOut(item->textureProvider());
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        LeaveOutTexturesUnder(child, pictures);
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
                auto pictures = std::make_shared<sShownPictures>();
                const auto leaveOut = [window, pictures] {
                    const QSGRendererInterface* renderer = window->rendererInterface();
                    if (renderer->graphicsApi() == QSGRendererInterface::Software) {
                        pictures->doneThisFrame.clear();
                        LeaveOutTexturesUnder(window->contentItem(), *pictures);
                    }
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
