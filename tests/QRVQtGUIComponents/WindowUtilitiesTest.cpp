#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowUtilitiesTest, ActivatingMakesTheWidgetsWindowActiveAndANullWidgetIsTraced)
{
    cRecordingEventLogger logger;
    cXcbHelper::ActivateWindow(nullptr);
    EXPECT_EQ(logger.CountErrors("Null widget"), 1);

    QWidget first;
    QWidget second;
    QWidget* child = new QWidget(&second);
    first.show();
    second.show();
    first.activateWindow();
    cXcbHelper::ActivateWindow(child);
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != &second && clock.elapsed() < 2000)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &second) << "the child's top-level window is activated";
    EXPECT_EQ(logger.CountErrors("Null widget"), 1);
}

} // namespace
