#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// A parametric graph at the parametric form's size in the program's looks, with its drivers in the
// real messaging system.
class PEQGraphFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 748;
    static constexpr int kHeight = 334;

    void SetUp() override { mLooks = std::make_unique<cUILooks>(ProjectLooks()); }
    void TearDown() override
    {
        mGraph.reset();
        mLooks.reset();
    }
    cParametricWidget& MakeGraph(ePEQModes mode, const char* name = "Un PEQ Graph Widget")
    {
        mGraph = std::make_unique<cParametricWidget>(cControlData());
        mGraph->resize(kWidth, kHeight);
        mGraph->Init(name, mode, "Un HPF Graph Widget", "Un LPF Graph Widget");
        return *mGraph;
    }
    // Delivers the graph's queued self-connections.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QImage Picture()
    {
        return mGraph->grab().toImage();
    }

    cDriverTestSystem mSystem;
    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cParametricWidget> mGraph;
};
