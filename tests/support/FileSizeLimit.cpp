#include "tests/support/FileSizeLimit.h"

cFileSizeLimit::cFileSizeLimit(rlim_t limit)
{
    mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &mOld);
    rlimit limited = mOld;
    limited.rlim_cur = limit;
    mSet = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

cFileSizeLimit::~cFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &mOld);
    std::signal(SIGXFSZ, mOldHandler);
}
