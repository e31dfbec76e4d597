#include "QtGUIComponents/QMLItems/ViewVisibility.h"

#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>

cViewVisibility* cViewVisibility::Instance()
{
    static cViewVisibility* const instance = new cViewVisibility;
    return instance;
}

void cViewVisibility::Watch(QQuickWidget* view)
{
    if (view == nullptr)
        return;
    view->installEventFilter(Instance());
    // A scene's record goes with it, so that a new window at the same address starts seen.
    QQuickWindow* scene = view->quickWindow();
    connect(scene, &QObject::destroyed, Instance(), [scene] { Instance()->mHidden.remove(scene); });
    // A view made in a form not yet shown (one made ahead of its first visit) gets no hide: it is
    // hidden until its first show.
    if (!view->isVisible())
        Instance()->SetShown(scene, false);
}

bool cViewVisibility::IsShown(const QQuickWindow* scene)
{
    return !Instance()->mHidden.contains(scene);
}

bool cViewVisibility::eventFilter(QObject* watched, QEvent* event)
{
    // Sent to the view when it or a widget it sits in is shown or hidden.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        auto* view = static_cast<QQuickWidget*>(watched);
        SetShown(view->quickWindow(), event->type() == QEvent::Show);
    }
    return false;
}

void cViewVisibility::SetShown(QQuickWindow* scene, bool shown)
{
    if (scene == nullptr || IsShown(scene) == shown)
        return;
    if (shown)
        mHidden.remove(scene);
    else
        mHidden.insert(scene);
    Q_EMIT ShownChanged(scene, shown);
}

#include "moc_ViewVisibility.cpp"
