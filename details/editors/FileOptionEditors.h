#pragma once

// Gives the file, folder and capture-folder options their pickers and the
// select-folder dialog. Called once at start-up, on the UI thread.
void InstallFileOptionEditors();
