#pragma once

#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"

#include <QDir>
#include <QTest>

// The keyboards on a shown unified test dialog, whose centre form owns their layers, in the touch
// screen's looks.
class cKeyboardFixture : public cShownFormTest
{
protected:
    cUILooks::sOptions Looks() const override { return TouchScreenLooks(); }

    static void Press(QWidget* widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // Each result a keypad reports, -1 for one said to come from another keypad.
    template <typename tKeypad>
    static void RecordResults(tKeypad* keypad, QList<int>& results)
    {
        QObject::connect(keypad, &tKeypad::KeyboardResult, keypad, [keypad, &results](tKeypad* source, eMessageResult result) {
            results << (source == keypad ? int(result) : -1);
        });
    }
    // The 1024 x 768 screen with whatever is open on it.
    void SavePicture(const char* name) const
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        EXPECT_TRUE(mDialog->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }
};
