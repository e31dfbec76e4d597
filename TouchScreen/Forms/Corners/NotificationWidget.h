#pragma once

#include <QObject>
#include <QPointer>

class cColouredWidget;
class cImageWidget;
class cLayeredWidgetLayout;

// The indicator in the touch screen's top bar, left of the north-east corner: an information icon
// while a notification is unread, a warning icon while an error is unread, nothing otherwise. It
// mirrors the UI manager holder's notification state and leaves the flags to whoever shows the
// notifications; a press asks the window that holds it for the home screen, which lists them.
class cNotificationWidget : public QObject
{
    Q_OBJECT

public:
    // The indicator goes on a layer of the layout, above the forms and under their popups.
    cNotificationWidget(cLayeredWidgetLayout* layout, QObject* parent);
    ~cNotificationWidget() override;

    cColouredWidget* GetBaseWidget() const { return mBaseWidget.data(); }
    cImageWidget* GetNotificationImage() const { return mNotificationImage; }
    cImageWidget* GetWarningImage() const { return mWarningImage; }

public Q_SLOTS:
    void SetIconsVisible();
    void NotificationButtonPressed();

private:
    cImageWidget* MakeImage(const char* icon, const char* name);

    // The layout may take the widget, or go, before this object: both are guarded.
    QPointer<cColouredWidget> mBaseWidget;
    // Children of the base widget.
    cImageWidget* mNotificationImage = nullptr;
    cImageWidget* mWarningImage = nullptr;
    QPointer<cLayeredWidgetLayout> mLayout;
};
