#pragma once

#include <QObject>
#include <QSet>

class QQuickWidget;
class QQuickWindow;

// Whether the QML scene of a view inside a widget form can be seen. A view hidden with its form
// leaves its items visible and its scene's window as it was, so an item that works while seen (a
// tick of its own) cannot tell by itself; the view says it here, and the item follows. A scene of
// no such view (a window of its own) counts as seen. GUI thread only.
class cViewVisibility : public QObject
{
    Q_OBJECT

public:
    static cViewVisibility* Instance();

    // From now on the view's shows and hides are told for its scene; a view not visible yet
    // counts as hidden until its first show.
    static void Watch(QQuickWidget* view);
    static bool IsShown(const QQuickWindow* scene);

Q_SIGNALS:
    // The view of the scene was shown or hidden.
    void ShownChanged(QQuickWindow* scene, bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cViewVisibility() = default;
    void SetShown(QQuickWindow* scene, bool shown);

    QSet<const QQuickWindow*> mHidden;
};
