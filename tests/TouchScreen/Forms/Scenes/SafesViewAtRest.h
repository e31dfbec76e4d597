#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QAbstractAnimation>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

// A fold, a fade or a grid's first layout moves a safes view for a fifth of a second: the grid
// draws its cells at its headers' animated offsets and opacities, the header items follow the
// same headers through behaviours of the same length. The animations advance on the clock of
// whichever renderer draws (per frame on OpenGL, on wall-clock ticks on the software renderer),
// so a case that means to show or touch the view as it ends waits for it to come to rest.

// Whether an animation the object holds as its own child still runs (a header's offset and
// opacity, an indicator's fade).
inline bool SafesAnimating(const QObject* object)
{
    const QList<QAbstractAnimation*> animations =
        object->findChildren<QAbstractAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QAbstractAnimation* animation : animations)
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

// Whether a header's item stands where its header's fold and place put it. A behaviour tells
// nobody that it runs, so the values it ends at are what is checked.
inline bool SafesHeaderItemAtRest(const QQuickItem* item, const cSceneSafeHeader* header)
{
    if (SafesAnimating(header) || item->opacity() != (header->visible() ? 1.0 : 0.0))
        return false;
    const qreal side = item->property("cellSize").toReal() * item->property("zoom").toReal();
    const bool row = qobject_cast<const cSceneSafeRowHeader*>(header) != nullptr;
    if (!qFuzzyCompare(1.0 + (row ? item->y() : item->x()), 1.0 + header->offset() * side))
        return false;
    for (const QQuickItem* layer : item->findChildren<QQuickItem*>()) {
        const bool folded = layer->objectName() == QLatin1String("foldedLayer");
        if ((folded || layer->objectName() == QLatin1String("unfoldedLayer"))
            && layer->opacity() != (folded == header->folded() ? 1.0 : 0.0))
            return false;
    }
    return true;
}

// Whether no header of the tree animates, those without an item of their own included (the grid
// draws their cells all the same).
inline bool SafesTreeAtRest(const cSceneSafeHeader* header)
{
    if (SafesAnimating(header))
        return false;
    for (const cSceneSafeHeader* child : header->childHeaders())
        if (child != nullptr && !SafesTreeAtRest(child))
            return false;
    return true;
}

// A picture of an image item still on its way (the graphics factory's buttons load on Qt's
// image-loading thread).
constexpr int kSafesPictureLoading = 2;

// Whether every header of the view, with its item, and every item's own animation under it has
// come to rest, with every picture loaded.
inline bool SafesItemsAtRest(const QQuickItem* item)
{
    if (SafesAnimating(item)
        || (item->inherits("QQuickImageBase") && item->property("status").toInt() == kSafesPictureLoading))
        return false;
    const auto* tree = qobject_cast<const cSceneSafeHeader*>(item->property("rootNode").value<QObject*>());
    if (tree != nullptr && !SafesTreeAtRest(tree))
        return false;
    const auto* header = qobject_cast<const cSceneSafeHeader*>(item->property("backend").value<QObject*>());
    if (header != nullptr && !SafesHeaderItemAtRest(item, header))
        return false;
    for (const QQuickItem* child : item->childItems())
        if (!SafesItemsAtRest(child))
            return false;
    return true;
}

inline bool SafesViewAtRest(const QQuickWidget* view)
{
    return view != nullptr && view->rootObject() != nullptr && SafesItemsAtRest(view->rootObject());
}

// The view at rest within five seconds; the animations need no more than the event loop.
inline bool WaitForSafesViewAtRest(const QQuickWidget* view)
{
    return QTest::qWaitFor([view] { return SafesViewAtRest(view); }, 5000);
}
