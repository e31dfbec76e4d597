#pragma once

#include "tests/QtGUIComponents/support/WidgetTouch.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// Writes a widget's picture for a person to look at, over the popups' dark grey.
inline void SavePictureOnGrey(QWidget* widget, const char* name)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(60, 64, 72));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    widget->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
}
