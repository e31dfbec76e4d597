#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"

#include "KVNet/Core/DebugTrace.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace; the bundle lives in a static library.
static void RegisterDynamicsResources()
{
    Q_INIT_RESOURCE(Dynamics);
}

static QImage LoadTessaLogo()
{
    RegisterDynamicsResources();
    QImage logo(QStringLiteral(":/Dynamics/TessaLogo.png"));
    if (logo.isNull())
        DebugErrTrace(TRACE_HERE, "Missing picture :/Dynamics/TessaLogo.png");
    return logo;
}

QImage cDynamicsImages::GetTessaLogo()
{
    // A function-local static is made once even when threads race to it.
    static const QImage sLogo = LoadTessaLogo();
    return sLogo;
}
