#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QSize>
#include <QString>

class cSwitchImages;

// What paints switch looks. The project's factory implements it; the process-wide cache in front
// of it implements it too, and is what switches ask.
class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() {}
    virtual UBYTE GetDefaultNumberOfSwitchStates(QString style) const = 0;
    // A new set, which the caller owns.
    virtual cSwitchImages* GetSwitchImages(QSize size, QString style) = 0;
};

// The project's factory, installed at start-up before the first switch is given a style.
extern cSwitchImageFactoryInterface* gProjectSwitchImageFactory;
