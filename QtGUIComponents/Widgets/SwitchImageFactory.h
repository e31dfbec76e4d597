#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

#include <QHash>

#include <memory>

// The process-wide cache of switch looks by size and style, in front of the project's factory:
// every switch of one style and size shares one set. Lookups, fills and ClearCache run on the GUI
// thread only; only the creation and deletion of the instance are guarded.
//
// A set lives while the cache or a switch holds it: ClearCache (a new screen size) drops the
// cache's hold, and a dropped set goes when its last switch lets go of it.
class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    static void DeleteInstance();

    ~cSwitchImageFactory() override;

    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    // The shared set, which the cache keeps until ClearCache; a holder that must outlive that
    // takes it through AcquireSwitchImages.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;
    std::shared_ptr<cSwitchImages> AcquireSwitchImages(QSize size, QString style);

    cSwitchImages* GetSwitchImagesByKey(QSize size, QString style) const;
    // Takes a set the cache then owns together with its holders.
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);
    void ClearCache();
    int CachedSetCount() const { return mCache.size(); }

private:
    cSwitchImageFactory() = default;

    QHash<cStyleKey, std::shared_ptr<cSwitchImages>> mCache;
};
