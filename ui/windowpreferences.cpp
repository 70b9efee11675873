#include "windowpreferences.h"

#include "forms.h"

void LoadWindowPreferences(Forms &forms)
{
    (void)forms;
}

void SaveWindowPreferences(Forms &forms)
{
    (void)forms;
}
