#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QList>

class QHBoxLayout;
class cChannelStripWithMeters;
class cStripLayoutManager;
class cStyledPanel;

// The Meters screen's FX page: a row of strips with meters for the visible FX sends and, under
// it, one for the visible FX returns. A strip shows only while its FX unit is patched short to
// it (the unit's input straight from its send, its output straight to its return), and follows
// the unit without a rebuild. The strips are built again when the mixer configuration changes.
class cFXMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kSlotsPerRow = 16;
    static constexpr int kRowHeight = 257;
    static constexpr int kStripWidth = 40;

    cFXMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cFXMeteringForm() override;

    void CreateStrips();

    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    const QList<cChannelStripWithMeters*>& GetSendStrips() const { return mSendStrips; }
    const QList<cChannelStripWithMeters*>& GetReturnStrips() const { return mReturnStrips; }
    int RebuildCount() const { return mRebuilds; }

public Q_SLOTS:
    void MixerConfigurationChanged();

private:
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mInnerLayout = nullptr;
    cStripLayoutManager* mStrips = nullptr;
    QList<cChannelStripWithMeters*> mSendStrips;
    QList<cChannelStripWithMeters*> mReturnStrips;
    int mRebuilds = 0;
};
