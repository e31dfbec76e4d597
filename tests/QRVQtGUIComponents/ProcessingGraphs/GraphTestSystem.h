#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

// The messaging run, delivered on the test's thread, and the project's looks, for the graphs
// and their drivers. Values the drivers hand to the GUI thread arrive through queued calls:
// Deliver runs both.
class GraphTest : public ::testing::Test
{
protected:
    GraphTest()
        : mLooks(std::make_unique<cUILooks>(ProjectLooks()))
        , mScreen(new cControlData::cControlDataInternal(nullptr, cControlData::CONTROL_FLAG_MOUSE_CONTROL,
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
    }
    ~GraphTest() override { mScreen.DestroyControlData(); }

    // Delivers every message, then every queued call the drivers made.
    void Deliver()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void Post(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, object, method, payload);
        Deliver();
    }

    static void AppendSWORD(std::vector<UBYTE>& bytes, SWORD value)
    {
        bytes.push_back(UBYTE(UWORD(value) >> 8));
        bytes.push_back(UBYTE(value));
    }
    static void AppendSLONG(std::vector<UBYTE>& bytes, SLONG value)
    {
        const ULONG word = ULONG(value);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(UBYTE(word >> shift));
    }

    int Errors(const char* text) { return mSystem.Log().CountErrors(text); }

    // No system builder: the links the widgets ask for are the forms' business, checked on the
    // offline system.
    cKVNetTestSystem mSystem{false};
    std::unique_ptr<cUILooks> mLooks;
    // The editor's screen: driver names take its prefix "Un".
    cControlData mScreen;
};

#ifdef PICTURES_DIR
// The widget's picture as PICTURES_DIR/<name>.png, for a person to look at.
inline void SaveGraphPicture(QWidget* widget, const char* name)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    widget->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QString::fromLatin1(name)));
}
#endif
