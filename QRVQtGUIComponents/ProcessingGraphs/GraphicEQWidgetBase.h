#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QFont>

class cGraphicEQWidgetDriver;

// The GEQ types of a channel, in the order the GEQ form offers them.
enum eGEQType : UBYTE
{
    GEQ_TYPE_CONSTANT_Q = 0,     // "Constant-Q"
    GEQ_TYPE_PROPORTIONAL_Q = 1, // "Proportional-Q"
    GEQ_TYPE_DIGI_GEQ = 2,       // "Digi-GEQ"
    GEQ_TYPE_HYBRID = 3,         // "Hybrid"
};

// What a graphic EQ driver tells a GEQ widget: its name, the bypass, one band's biquad
// coefficients and a redraw. The driver calls these on the syscall thread with the
// messages-poll lock held; overrides only store values, emit signals or ask for a repaint. A widget
// overrides exactly what its links deliver: the others report that they were reached.
class cGraphicEQWidgetBase
{
public:
    // The bands of the console's graphic EQ.
    static constexpr int kBands = 28;

    cGraphicEQWidgetBase() = default;
    // Deletes the driver under the messages-poll lock.
    virtual ~cGraphicEQWidgetBase();

    cGraphicEQWidgetBase(const cGraphicEQWidgetBase&) = delete;
    cGraphicEQWidgetBase& operator=(const cGraphicEQWidgetBase&) = delete;

    virtual void SetName(const char* name) = 0;
    virtual void SetBypassed(bool bypassed);
    // Coefficients as the rack sends them: signed fixed point with 28 fraction bits.
    virtual void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2);
    virtual void RequestInvalidateGraph();

    // Makes the driver of that name and band count under the messages-poll lock; a second call
    // is traced and changes nothing.
    void CreateDriver(const char* name, UBYTE bands);
    cGraphicEQWidgetDriver* GetGraphicEQDriver() const { return mDriver; }

    // The band's frequency as the faders and the response graph label it; "" outside 0 to 27.
    static const char* BandLabel(int band);
    // The font the band labels are drawn in: the given one, made smaller a point at a time (down
    // to 4 points) until the widest label fits a band's column, so that neighbours never meet.
    static QFont BandLabelFont(QFont font, int columnWidth);

protected:
    // Deletes the driver under the messages-poll lock, so that no message reaches the widget any
    // more: a widget's destructor calls it first, before its own state goes.
    void DestroyDriver();

private:
    cGraphicEQWidgetDriver* mDriver = nullptr;
};
