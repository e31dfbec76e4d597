#pragma once

class QQuickWidget;

// Has a shown view draw a frame and turns the event loop until it has, for two seconds at most;
// false when it drew none. Its items are polished first: a positioner's children then stand where
// it puts them (until a frame, a bank's keys lie one over another where they were made), and a
// picture taken after shows what changed since the frame before.
bool DrawQuickWidgetFrame(QQuickWidget* view);
