#include "calculationsettings.h"

#include "forms.h"

void LoadCalculationSettings(Forms &forms)
{
    (void)forms;
}

void SaveCalculationSettings(const Module1 &module)
{
    (void)module;
}
