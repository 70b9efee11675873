#include "descriptorio.h"
#include "run.h"

int main(int argc, char *argv[])
{
    UseBinaryStandardStreams();
    return RunWetraCalc(argc, argv);
}
