#pragma once

class CPropsProvider;

// The settings the options window edits in place. The main window owns both providers
// and keeps them while the window exists; either may be null.
struct OptionsSources
{
    CPropsProvider* capture = nullptr; // its notify window is the main window
    CPropsProvider* workspace = nullptr;
};
