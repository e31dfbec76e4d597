#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QList>
#include <QString>

#include <mutex>

class cFXUnit;
class cFormBase;
class cLibraryManagerClient;
class cTextDisplay;

// The strip on an FX front panel that shows the unit's program name and steps through the stored
// FX libraries of the panel's unit type (factory, user and USB, sorted by name). A touch toggles
// its connection to the surface's external control; while connected, turning that control picks
// a library, and each newly picked one is recalled into the unit's FX manager at once.
//
// Threads: built and rebuilt on the GUI thread (library changes arrive queued); drivers call
// UpdateToPos from the syscall thread. The mutex serialises replacing the list against picking
// from it, so a pick takes an entry of the list as it is under the lock, or none.
class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT

public:
    cFXLibraryScroller(QFlags<cControlData::ControlFlags> flags, cFormBase* form, cFXUnit* unit,
                       eFXUnitType unitType, const sFontStyle& style);
    ~cFXLibraryScroller() override;

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;
    // The external control moves the scroller through UpdateToPos only.
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mProgramNameText; }

    QList<sLibraryKey> GetLibraryKeys() const;
    QString GetFXManagerName() const { return mFXManagerName; }

public Q_SLOTS:
    void UpdateLibraryData();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static cLibraryManagerClient* LibraryClient();

    eFXUnitType mFXUnitType;
    QList<sLibraryKey> mLibraryKeys;
    int mLastRecalledIndex = -1;
    // A std::mutex rather than a QMutex: the thread sanitizer sees its locking.
    mutable std::mutex mLibraryMutex;
    QString mFXManagerName;
    cTextDisplay* mProgramNameText = nullptr;
};
