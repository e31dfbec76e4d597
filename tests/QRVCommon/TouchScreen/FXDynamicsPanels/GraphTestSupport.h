#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QWidget>

// What the graph tests share: a small scale of their own and a count of the paints a widget
// gets when the event loop runs.
namespace GraphTestSupport {

inline const sGraphStyleData& Style()
{
    static const sGraphStyleData style(sFont(QFont(QStringLiteral("Arial"), 10), 1.0f), 0, 3, 1, 0,
                                       QColor(0, 112, 0), QColor(0, 160, 80), QColor(0, 0, 0),
                                       QColor(230, 230, 230));
    return style;
}

inline const sGainFreqGraphLineData& Lines()
{
    static const UWORD frequencies[] = {21398, 36707, 52014};
    static const int gains[] = {-12, -6, 6, 12};
    static const UWORD major[] = {36707};
    static const int majorGains[] = {0};
    static const sGainFreqGraphLineData lines(frequencies, gains, major, majorGains, 3, 4, 1, 1);
    return lines;
}

inline const sGainFreqGraphLineDataWithLegend& Legends()
{
    static const sGraphLegend frequencies[] = {{21398, QStringLiteral("100")}, {36707, QStringLiteral("1k")}};
    static const sGraphLegend gains[] = {{-12, QStringLiteral("-12")}, {0, QStringLiteral("0")}};
    static const sGainFreqGraphLineDataWithLegend legends(&Lines(), frequencies, gains, 2, 2);
    return legends;
}

// Counts the paint events of a widget.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    // Runs the loop, then the paints since the last call.
    int Take()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const int paints = mPaints;
        mPaints = 0;
        return paints;
    }
    int mPaints = 0;
};

// A meter message of one signed word on a method.
inline cKVNetMessage Meter(UWORD method, SWORD value)
{
    cKVNetMessage message(2);
    message.mMethod = method;
    message.SetDataBufferSWORD(value, 0);
    return message;
}

} // namespace GraphTestSupport
