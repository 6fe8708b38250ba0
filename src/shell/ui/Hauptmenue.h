#pragma once

// The menu tree of the main window: captions, item names and the actions the items run. Leaf items
// are the actions of the command registry (BefehlsRegister.h); submenus are QMenus named like their
// item, whose menuAction() carries the same name.

#include <QString>
#include <map>

class QMenu;
class QMenuBar;

// Fills the bar; returns every submenu (top menus included) by name.
std::map<QString, QMenu*> BaueHauptmenue(QMenuBar* leiste);
