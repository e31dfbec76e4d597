#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridFrame.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QImage>
#include <QSize>

// The safes grid drawn with the painter, for Qt Quick's software renderer, which has no OpenGL
// for the instanced draws: the grid's tiles, one to two cells each way, under every visible cell
// in its state's picture and fade, each cell `side` pixels square from the top left.
QImage PaintSafesGrid(const sSafesGridFrame& frame, cSceneSafeNode::eNodeType type, double side, QSize size);
