#include "platform.h"

// Windows always has its one desktop to open a window on, and Qt's windows platform is the
// only one the program ships.
bool PreparePlatform()
{
    return true;
}
