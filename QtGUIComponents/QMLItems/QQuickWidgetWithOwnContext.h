#pragma once

#include <QQuickWidget>
#include <QUrl>

class QQmlContext;
class QQmlEngine;

// Shows one piece of QML inside a widget form on the touch screen's one shared engine, so image
// providers, root context properties and screen scaling are set up once; each widget still has
// a context of its own, so the properties one form sets are not seen by another. Forms set their
// context properties on Context() before they call setSource.
class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT

public:
    // Makes and owns its context, a child of the engine's root context; takes touch events.
    explicit cQQuickWidgetWithOwnContext(QWidget* parent = nullptr);
    // Uses the given context, which it does not own.
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);
    ~cQQuickWidgetWithOwnContext() override;

    QQmlContext* Context() const { return mContext; }

    // The engine every QML widget of the touch screen shares; never null.
    static QQmlEngine* GetQmlEngine();
    // The screen scaling factor was set or the touch screen made again: every view follows.
    static void ReloadScreenScaling();
    // Deletes the QML tree now and frees the scene graph's textures of its pictures, which Qt
    // Quick's software renderer would otherwise keep after the widget has gone. For a view
    // whose QML must be gone before the objects it shows are.
    void ReleaseContent();

public Q_SLOTS:
    // A source with errors logs them as a critical message and leaves the widget empty.
    void setSource(QUrl Url);

private:
    void FollowItsForm();

    QQmlContext* mContext;
};
