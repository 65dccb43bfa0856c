#pragma once
// The main window's actions as one table: the name each is found by, its text, hint,
// shortcut and icon, and what it does. The menus and the toolbar take them by name.

#include <QKeyCombination>
#include <QStyle>
#include <optional>
#include <span>

namespace grafida::app {

class TFMain;

inline constexpr QKeyCombination kNoShortcut = QKeyCombination::fromCombined(0);

// Most actions start commands and are disabled while one runs; arranging the windows
// and editing text stay possible.
enum class WhileBusy { Disabled, Enabled };

struct MainAction {
    const char* name; // the object name the menus, the toolbar and the tests look for
    const char* text;
    // "short|long": the short hint is the tooltip, the long one goes to the status bar;
    // without "|" both are the same.
    const char* hint;
    void (*handler)(TFMain& main);
    QKeyCombination shortcut; // kNoShortcut for none
    std::optional<QStyle::StandardPixmap> icon;
    WhileBusy whileBusy;
};

// In the order the actions are made.
std::span<const MainAction> MainActions();

} // namespace grafida::app
