#include "run.h"

int main(int argc, char *argv[])
{
    return RunWetraCalc(argc, argv);
}
