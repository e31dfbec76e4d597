#pragma once

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <memory>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <cstdlib>

#include <gtest/gtest.h>

// The project painter, noting every button look the caching front asks it for.
class cRecordingGraphicsFactory : public cProjectGraphicsFactory
{
public:
    QPixmap GetButtonPixmap(QSize size, QString style) override
    {
        mRequests << style;
        return cProjectGraphicsFactory::GetButtonPixmap(size, style);
    }
    QStringList mRequests;
};

// The project painter installed behind a fresh caching front, at the base scale, with the font
// tables made; everything is taken down again after the test.
class cProjectGraphicsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions options = ProjectLooks();
        options.mGraphicsFactory = &Painter();
        mLooks = std::make_unique<cUILooks>(options);
    }

    void TearDown() override { mLooks.reset(); }

    // The painter behind the cache: the project's, or a recording one of a fixture's own.
    virtual cGraphicsFactoryInterface& Painter() { return mFactory; }

    static QColor At(const QPixmap& pixmap, int x, int y) { return pixmap.toImage().pixelColor(x, y); }

    // Channels within a tolerance, for antialiased edges and gradients.
    static testing::AssertionResult Near(const QColor& actual, const QColor& expected, int tolerance = 2)
    {
        const int channels[4][2] = {{actual.red(), expected.red()},
                                    {actual.green(), expected.green()},
                                    {actual.blue(), expected.blue()},
                                    {actual.alpha(), expected.alpha()}};
        for (const auto& channel : channels) {
            if (std::abs(channel[0] - channel[1]) > tolerance)
                return testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                                   << expected.name(QColor::HexArgb).toStdString();
        }
        return testing::AssertionSuccess();
    }

    cProjectGraphicsFactory mFactory;
    std::unique_ptr<cUILooks> mLooks;
};
