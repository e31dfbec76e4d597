#pragma once

// Loads the I/O screen's shared QML (qrc:/IO/) of this static library; more than once is harmless.
void InitIOMatrixResources();
