#pragma once

struct sTabWidgetStyle;

// The shared looks of the touch screen's tab bars, each made on first request and kept for the
// run (at the scale and fonts of that moment) until Reset.
class cTabWidgetStyles
{
public:
    // The main row of a screen: text tabs along the top.
    static const sTabWidgetStyle* Main();
    // The sub-page row under it.
    static const sTabWidgetStyle* Sub();
    // A column of tabs down the left edge, read upwards.
    static const sTabWidgetStyle* LeftEdge();
    static void Reset();
};
