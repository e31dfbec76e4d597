#include "bench/support/BenchMain.h"

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
