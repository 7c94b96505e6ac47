#pragma once

#include <QString>

// Makes the verified installer executable for its owner and starts it on its own,
// without a shell and without arguments. False with the reason when it cannot.
[[nodiscard]] bool StartInstaller(const QString& path, QString& error);
