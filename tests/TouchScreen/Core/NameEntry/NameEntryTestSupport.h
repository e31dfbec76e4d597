#pragma once

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// A left press and release at the centre of a widget, as a touch on it arrives.
inline void Touch(QWidget* widget)
{
    QPointer<QWidget> target = widget;
    const QPoint centre = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (target.isNull())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Writes a widget's picture for a person to look at, over the popups' dark grey.
inline void SavePicture(QWidget* widget, const char* name)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(60, 64, 72));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    widget->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
}
