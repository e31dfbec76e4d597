#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QString>

class QHBoxLayout;
class QTimer;
class cCustomMeteringEditMenu;
class cLabeledComponent;
class cStripLayoutManager;
class cStyledPanel;

// One of the four user-defined meter pages: the rows of channel strips with meters that the
// user laid out, rebuilt whenever the layout or the channel configuration changes. Its setup
// menu holds the layout editor of the same index. The stored layout lives in the surface's
// custom metering manager; the page only shows it. GUI thread.
class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    cCustomMeteringForm(const QString& name, UBYTE index, const cControlData& controlData, bool singleRow,
                        bool keepMargins, QWidget* parent = nullptr);
    ~cCustomMeteringForm() override;

    // "User 1" … "User 4" (no-break space), the tab label of a custom page.
    static QString GetName(int index);
    QString GetName() const;
    // The page, the layout and the strip's position, so that every meter's net objects are
    // named uniquely.
    QString GetFullParentName(UBYTE column, UBYTE row) const;
    void CreateSetupMenuPopup();

    UBYTE GetIndex() const { return mIndex; }
    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    cLabeledComponent* GetEmptyNotice() const { return mEmptyNotice; }
    QHBoxLayout* GetPanelLayout() const { return mPanelLayout; }
    cCustomMeteringEditMenu* GetEditMenu() const { return mEditMenu; }

public Q_SLOTS:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Rows, UBYTE CustomViewIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    QList<QList<sChannelStripKey>> StoredLayout() const;
    // Rebuilds with the pending layout once the system builder is idle; until then it looks again
    // every millisecond from the event loop: a sleep on the GUI thread would freeze the window for
    // as long as a unit's missing object keeps the builder busy.
    void TryRebuild();
    void Rebuild(const QList<QList<sChannelStripKey>>& rows);

    UBYTE mIndex;
    QString mName;
    bool mSingleRow;
    bool mKeepMargins;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mPanelLayout = nullptr;
    cStripLayoutManager* mStrips = nullptr;
    cLabeledComponent* mEmptyNotice = nullptr;
    cCustomMeteringEditMenu* mEditMenu = nullptr;
    QList<QList<sChannelStripKey>> mPendingLayout;
    QTimer* mBuilderWait = nullptr;
    int mWaitSteps = 0;
};
