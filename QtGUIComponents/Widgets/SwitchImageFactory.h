#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

#include <QHash>
#include <QSet>

// The process-wide cache of switch looks by size and style, in front of the project's factory:
// every switch of one style and size shares one set. Lookups, fills and ClearCache run on the GUI
// thread only; only the creation and deletion of the instance are guarded.
//
// The cache owns every set it has held: ClearCache (a new screen size) and a replacing
// SetSwitchImagesByKey only take a set out of the table, since a switch holding it keeps painting
// with it. The factory's destructor deletes every set, in the table or taken out.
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
    // Inserts or replaces the entry; a set it replaces is kept until the factory goes.
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);
    void ClearCache();
    int CachedSetCount() const { return mCache.size(); }

private:
    cSwitchImageFactory() = default;

    QHash<cStyleKey, cSwitchImages*> mCache;
    // Taken out of the table, still owned.
    QSet<cSwitchImages*> mForgotten;
};
