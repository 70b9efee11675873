#include "helpcommand.h"

#include "forms.h"

void HelpCommand(Forms &forms)
{
    (void)forms;
}
