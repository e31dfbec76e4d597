#pragma once

#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

// A shown window of the given size, with the recording graphics factory, a drawing utility of the
// given type and UI settings installed and the fonts loaded. Each test's widgets are made on the
// window and go with the test.
template <typename tDrawingUtility>
class tPaintingWindowTest : public ::testing::Test
{
protected:
    explicit tPaintingWindowTest(QSize windowSize)
        : mWindowSize(windowSize)
    {
    }

    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mDrawingUtility = &mUtility;
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(mWindowSize);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        qDeleteAll(mWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        mLooks.reset();
    }

    cRecordingGraphicsFactory mFactory;
    tDrawingUtility mUtility;
    QWidget mWindow;

private:
    QSize mWindowSize;
    std::unique_ptr<cUILooks> mLooks;
};
