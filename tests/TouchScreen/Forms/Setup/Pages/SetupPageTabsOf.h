#pragma once

class cFormBase;
class cSetupPageTabs;

// The tabs of whichever set-up page this is, for the cases that work all three alike.
cSetupPageTabs& TabsOf(cFormBase* page);
const cSetupPageTabs& TabsOf(const cFormBase* page);
