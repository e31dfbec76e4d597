#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

#include <QHash>

// The process-wide cache of switch looks by size and style, in front of the project's factory:
// every switch of one style and size shares one set. Lookups, fills and ClearCache run on the GUI
// thread only; only the creation and deletion of the instance are guarded.
//
// The cache owns the sets it holds until ClearCache (a new screen size), which only forgets them:
// a switch holding a set keeps painting with it. The factory's destructor deletes the sets still
// in the table.
class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    static void DeleteInstance();

    ~cSwitchImageFactory() override;

    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    // The shared set; the caller does not own it.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;

    cSwitchImages* GetSwitchImagesByKey(QSize size, QString style) const;
    // Inserts or replaces the entry; a set it replaces is not deleted.
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);
    void ClearCache();
    int CachedSetCount() const { return mCache.size(); }

private:
    cSwitchImageFactory() = default;

    QHash<cStyleKey, cSwitchImages*> mCache;
};
