#pragma once

#include "IPController/Common/IPControllerManagerType.h"

// What a remote controller model has, and where its parameter ranges lie: each range follows
// the previous one from 0x100B on, the ranges by layer span the model's largest number of layers.
struct sIPCtlrManagerModel
{
    UWORD mKeys = 0;
    UWORD mLEDs = 0;
    UWORD mControllers = 0;
    UWORD mScreens = 0;
    UWORD mMultiCCSwitches = 0;
    UBYTE mMaximumLayers = 0;
    UWORD mLCDViewKey = 0xFFFF;
    UWORD mParameters = 0;

    UWORD mKeyStateBase = 0;
    UWORD mLEDColourBase = 0;
    UWORD mKeySettingsBase = 0;
    UWORD mLEDSettingsBase = 0;
    UWORD mMultiCCSwitchBase = 0;
    UWORD mLatchingSwitchBase = 0;
    UWORD mControllerValueBase = 0;
    UWORD mControllerEchoBase = 0;
    UWORD mControllerRangeBase = 0;
    UWORD mControllerSettingsBase = 0;

    // The GPIO unit and unknown types have none of it.
    static sIPCtlrManagerModel Of(eIPControllerManagerType type)
    {
        sIPCtlrManagerModel model;
        switch (type) {
        case IP_CONTROLLER_REMTA:
            model.Set(19, 12, 6, 6, 6, 18);
            break;
        case IP_CONTROLLER_REMVO:
            model.Set(23, 8, 8, 0, 6, 22);
            break;
        case IP_CONTROLLER_REMKO:
            model.Set(0, 2, 1, 1, 1, 0xFFFF);
            break;
        default:
            break;
        }
        return model;
    }

    static bool InRange(UWORD method, UWORD base, UWORD count)
    {
        return count != 0 && method >= base && method < base + count;
    }

private:
    void Set(UWORD keys, UWORD controllers, UWORD screens, UWORD multiCC, UBYTE layers, UWORD lcdViewKey)
    {
        mKeys = keys;
        mLEDs = keys;
        mControllers = controllers;
        mScreens = screens;
        mMultiCCSwitches = multiCC;
        mMaximumLayers = layers;
        mLCDViewKey = lcdViewKey;
        UWORD next = 0x100B;
        auto take = [&next](UWORD count) {
            const UWORD base = next;
            next = UWORD(next + count);
            return base;
        };
        mKeyStateBase = take(mKeys);
        mLEDColourBase = take(mLEDs);
        mKeySettingsBase = take(UWORD(layers * mKeys));
        mLEDSettingsBase = take(UWORD(layers * mLEDs));
        mMultiCCSwitchBase = take(multiCC);
        mLatchingSwitchBase = take(multiCC);
        mControllerValueBase = take(controllers);
        mControllerEchoBase = take(controllers);
        mControllerRangeBase = take(controllers);
        mControllerSettingsBase = take(UWORD(layers * controllers));
        mParameters = UWORD(next - 0x1000);
    }
};
