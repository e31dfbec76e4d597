#pragma once

// What the overview forms ask of the processing screen that owns them: a block's tab. The
// screen decides whether the selected channel has that block; a request for one it lacks
// changes nothing.
class cOverviewTabRequests
{
public:
    virtual ~cOverviewTabRequests() = default;

    virtual void ShowPreampTab() = 0;
    virtual void ShowFiltersTab() = 0;
    virtual void ShowExtInTab() = 0;
    virtual void ShowInsertATab() = 0;
    virtual void ShowGateTab() = 0;
    virtual void ShowPEQTab() = 0;
    virtual void ShowGEQTab() = 0;
    virtual void ShowCompTab() = 0;
    virtual void ShowInsertBTab() = 0;
    virtual void ShowDelayTab() = 0;
};
