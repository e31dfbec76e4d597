#pragma once

#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/support/ParameterMessaging.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <memory>

// The looks and a messaging system whose messages and ticks are delivered on the test's thread.
class cGraphTest : public ::testing::Test
{
protected:
    cGraphTest()
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts = {cUILooks::BaseFonts()};
        mLooks = std::make_unique<cUILooks>(looks);
    }

    // Paints the widget as a paint event does, so that drag points are placed and the curve is
    // computed.
    template <typename tWidget>
    static QImage Painted(tWidget& widget)
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        widget.Paint(painter);
        return image;
    }

    static void SaveGallery(const QImage& image, const QString& name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        image.save(QStringLiteral(PICTURES_DIR "/") + name + QStringLiteral(".png"));
    }

    // Left button events sent as the window system's are, so their modifiers become the
    // application's keyboard modifiers.
    static void Mouse(QWidget& widget, QEvent::Type type, QPoint position,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, position, widget.mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, modifiers);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(&widget, &event);
    }
    static void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(widget, QEvent::MouseButtonPress, from, modifiers);
        Mouse(widget, QEvent::MouseMove, to, modifiers);
        Mouse(widget, QEvent::MouseButtonRelease, to, modifiers);
    }

    std::unique_ptr<cUILooks> mLooks;
    cKVNetTestSystem mSystem{false};
};
