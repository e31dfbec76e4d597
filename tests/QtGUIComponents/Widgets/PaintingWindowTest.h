#pragma once

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "WidgetTestDoubles.h"

#include <QSize>
#include <QTest>
#include <QWidget>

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
        gProjectGraphicsFactory = &mFactory;
        gDrawingUtility = &mUtility;
        gUISettings = &mSettings;
        cFontManager::Init(1.0f);
        mWindow.resize(mWindowSize);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        qDeleteAll(mWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        cFontManager::Cleanup();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        gDrawingUtility = nullptr;
        gUISettings = nullptr;
    }

    cRecordingGraphicsFactory mFactory;
    tDrawingUtility mUtility;
    cUISettings mSettings;
    QWidget mWindow;

private:
    QSize mWindowSize;
};
