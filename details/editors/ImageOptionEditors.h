#pragma once

// Installs the dialogs of the shadow, watermark and print-setup options, so their
// buttons in the options window open them. Called once at start-up on the UI thread.
void InstallImageOptionEditors();
