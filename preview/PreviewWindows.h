#pragma once

// Lets the main window make preview frames for the capture sessions. Called once at
// start-up, on the UI thread.
void InstallPreviewWindows();
