#include "QRVEditor/ProgramEntry.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
