#pragma once

#include <QSize>

// The look every effect's panel shares.
class cFXGUIIdentity
{
public:
    // An effect's panel: 790 x 272 design pixels times the scaling factor, each rounded.
    static QSize GetFXSize();
};
