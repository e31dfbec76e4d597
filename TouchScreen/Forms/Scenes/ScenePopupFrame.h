#pragma once

class QVBoxLayout;
class QWidget;
class cStyledPanel;

// The frame of a scene popup: its styled panel "mPanel" fills the popup edge to edge (layout
// "horizontalLayout"), and the panel's column "verticalLayout" takes the popup's rows 9 pixels
// apart, 3 from the top and none at the sides. Returns the column; `panel` is the panel.
QVBoxLayout* FrameScenePopup(QWidget* popup, cStyledPanel*& panel);
