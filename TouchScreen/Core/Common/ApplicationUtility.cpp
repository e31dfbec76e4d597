#include "TouchScreen/Core/Common/ApplicationUtility.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace {
int sRegistrations = 0;
}

int cApplicationUtility::RegisterFonts()
{
    ++sRegistrations;
    int added = 0;
    QDirIterator fonts(QStringLiteral(":/Fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        if (QFontDatabase::addApplicationFont(path) < 0)
            DebugErrTrace(TRACE_HERE, "Font %s could not be added", path.toLocal8Bit().constData());
        else
            ++added;
    }
    return added;
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
}

int cApplicationUtility::GetRegistrationCount()
{
    return sRegistrations;
}
