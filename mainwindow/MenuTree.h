#pragma once
// The main window's menu tree as data, and the state of every item (caption, shown, enabled,
// check mark) that the window's commands and its caption and menu refresh set. The window
// builds its menu bar from the tree and copies the state onto its actions after every change,
// so the state here and the live menus are the same thing.

#include <map>
#include <string>
#include <vector>

namespace velt {

struct MenuEntry {
    const char* name;
    const char* caption;  // as the window defines it: "&" access keys, "&&", "-" separators
    int depth;            // 0 on the menu bar
};

// Every item in menu order (the recent-file list is the window's own array, not here).
const std::vector<MenuEntry>& MainMenuTree();
// True when the entry at `index` has sub-items.
bool HasChildren(std::size_t index);

struct MenuItemState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool operator==(const MenuItemState&) const = default;
};

class MenuModel {
public:
    // Every item of the tree at its design state.
    MenuModel();
    MenuItemState& operator[](const std::string& name);  // an unknown name throws std::out_of_range
    const MenuItemState& at(const std::string& name) const;
    bool has(const std::string& name) const { return items_.count(name) != 0; }
    const std::map<std::string, MenuItemState>& items() const { return items_; }

    void Show(const std::string& n, bool on = true) { (*this)[n].visible = on; }
    void Hide(const std::string& n) { (*this)[n].visible = false; }
    void Enable(const std::string& n, bool on = true) { (*this)[n].enabled = on; }
    void Disable(const std::string& n) { (*this)[n].enabled = false; }
    void Check(const std::string& n, bool on = true) { (*this)[n].checked = on; }
    bool Checked(const std::string& n) const { return at(n).checked; }

    bool operator==(const MenuModel&) const = default;

private:
    std::map<std::string, MenuItemState> items_;
};

}  // namespace velt
