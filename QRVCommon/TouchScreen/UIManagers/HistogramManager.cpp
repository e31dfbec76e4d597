#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
