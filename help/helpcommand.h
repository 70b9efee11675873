#pragma once

class Forms;

// The help command: reads the help file beside the running executable afresh, fills the help
// window with its text and heading list and shows it.
void HelpCommand(Forms &forms);
