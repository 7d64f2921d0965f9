#pragma once
// The menu bar and the popup menu of the section window: every entry as a QAction named as
// the window's entries are named, with its caption and shortcut key, connected to its
// command; and the menu state that CrossSection_Titles leaves applied to them.

#include <QMenu>
#include <map>
#include <string>

class QAction;
class QMenuBar;

namespace velt {

class CrossSectionForm;

struct SectionMenuBar {
    std::map<std::string, QAction*> Actions;  // by entry name (menus by their menu action)
    QMenu* mnuPopupX = nullptr;
};

// Builds the menus on the form's menu bar and connects them.
SectionMenuBar BuildSectionMenus(CrossSectionForm& form);
// Applies XTitles (caption and entries) to the form.
void ApplySectionMenus(CrossSectionForm& form, const SectionMenuBar& bar);

}  // namespace velt
