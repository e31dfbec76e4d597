#include "bench/support/BenchMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    return RunSelectedBenchmarks(argc, argv);
}
