#pragma once

class CDPageSettings;
class QWidget;

// Asks the user for a printer with the system's print dialog (printer only: no page
// range, no selection, a file only where the program's PDF printer is offered). After
// OK the page settings hold the printer with its paper, in their own unit, and it is
// the application's printer. False when cancelled or when nothing was chosen.
// UI thread only.
bool ChoosePrinter(QWidget* parent, CDPageSettings& settings);
