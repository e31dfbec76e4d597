#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/PEQBandsView.h"

#include <vector>

class QTimer;
class cChannel;
class cGainFreqValueWidgetPair;

// The south panel's four-band EQ view: every band's filled curve and their outlined sum, without
// handles, and a floating frequency and gain read-out on each band. After a channel change the
// read-outs stay hidden for 200 ms, so the new channel's values do not flash up one by one.
class cLabelledPEQWidget : public cPEQBandsView
{
    Q_OBJECT

public:
    explicit cLabelledPEQWidget(QWidget* parent = nullptr);
    ~cLabelledPEQWidget() override;

    // The byte is not used.
    void InitLabelled(const char* name, UBYTE, ePEQModes mode);
    void Link(const char* object, UBYTE remove);

    const std::vector<cGainFreqValueWidgetPair*>& ValuePairs() const { return mValuePairs; }
    QTimer* QuietTimer() const { return mQuietTimer; }

    // Set by the owning view from its configuration.
    bool mShowValuesOnChannelChange = false;

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void InhibitTimeout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<cGainFreqValueWidgetPair*> mValuePairs;
    QTimer* mQuietTimer = nullptr;
};
