#pragma once

class QMenu;
class TrayOwner;

// Fills the tray menu: the three captures with their hot keys, the capture widget, the
// options, history and info windows, and Exit. A chosen item posts its command to the
// owner. Every item is enabled or not as the main window's update handler says at the
// time, so all are disabled while the overlay, the countdown or a program dialog is up.
// UI thread only.
void BuildTrayMenu(QMenu& menu, TrayOwner& owner);
