#pragma once

#include "details/update/UpdateSettings.h"

class QWidget;

// Runs the update wizard modally over `parent` and cleans up after it.
void RunUpdateWizard(QWidget* parent, const UpdateSettings& settings);
