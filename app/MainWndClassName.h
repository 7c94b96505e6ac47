#pragma once

#include <QString>

// The main window's class; a starting instance looks for it. Apart from the other
// process-wide values (app/StaticGlobals.h), which need Qt Gui, because a later start
// looks for it with Qt Core alone.
inline const QString MAIN_WND_CLASS_NAME = QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106");
