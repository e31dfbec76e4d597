#pragma once

#include "QtGUIComponents/Widgets/ListItems.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Hardware/WordClockOutSelector.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"

#include <QString>

// Where a source selection of the processing and audio setup forms takes its audio from.
enum eSourceSelection : int
{
    SOURCE_SELECTION_UNASSIGNED = 0,
    SOURCE_SELECTION_MAIN_VELOX = 13,
    SOURCE_SELECTION_COUNT = 14,
};

// The rows of the audio setup and processing forms' list boxes, each naming one value of its
// enumeration in the translated text of the touch screen's common words. A value outside the
// table is traced and names nothing (an empty text).
class cAESSampleRateListItem : public cTextListItem
{
    Q_OBJECT

public:
    cAESSampleRateListItem(eAESSampleRate rate, QObject* parent = nullptr);
    static QString CreateDescription(eAESSampleRate rate);
    eAESSampleRate GetValue() const { return mValue; }

private:
    eAESSampleRate mValue;
};

class cClockSourcesListItem : public cTextListItem
{
    Q_OBJECT

public:
    cClockSourcesListItem(eClockSource source, QObject* parent = nullptr);
    static QString CreateDescription(eClockSource source);
    eClockSource GetValue() const { return mValue; }

private:
    eClockSource mValue;
};

class cSourcesListItem : public cTextListItem
{
    Q_OBJECT

public:
    cSourcesListItem(eSourceSelection selection, QObject* parent = nullptr);
    static QString CreateDescription(eSourceSelection selection);
    eSourceSelection GetValue() const { return mValue; }

private:
    eSourceSelection mValue;
};

// A word clock output rate ("Off", "44.1kHz", "48kHz", "96kHz"); any other value names nothing.
class cWordClockOutListItem : public cTextListItem
{
    Q_OBJECT

public:
    cWordClockOutListItem(eWordClockOut rate, QObject* parent = nullptr);
    static QString CreateDescription(eWordClockOut rate);
    eWordClockOut GetValue() const { return mValue; }

private:
    eWordClockOut mValue;
};
