#pragma once
// Menus as named actions: every item is a QAction whose objectName is the item's name
// ("mnuOpen"), so code and tests find and trigger it by name. Captions are Windows-1252 text
// with the old marks: "&" before the access key, "&&" for one "&" shown; "-" makes a
// separator (a named one, so it can be hidden like any item).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

namespace platform {

// A drop-down menu on the bar; its QMenu and its menuAction() carry the name.
QMenu* AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption);
// A sub-menu inside a menu.
QMenu* AddSubMenu(QMenu* parent, const std::string& name, const std::string& caption);
// An item of a menu; caption "-" gives a separator.
QAction* AddItem(QMenu* menu, const std::string& name, const std::string& caption);
// A command right on the menu bar, without a drop-down.
QAction* AddBarCommand(QMenuBar* bar, const std::string& name, const std::string& caption);

// The item called name anywhere in window (nullptr when there is none).
QAction* FindMenuItem(const QWidget* window, const std::string& name);

void SetCaption(QAction* item, const std::string& caption);
std::string Caption(const QAction* item);
// A check mark; any item can carry one.
void SetChecked(QAction* item, bool checked);
// The caption as the menu shows it: access-key marks removed, "&&" shown as "&".
std::string ShownCaption(const std::string& caption);
// The caption that shows `text` as it stands in a control that reads "&" as the mark of an
// access key (menu items, buttons, check boxes, frames, tabs, the prompt of an input box):
// every "&" doubled, for data (a file or station name) and texts that have no access key.
std::string LiteralCaption(const std::string& text);

// Indexed items of one name, "mnuRecentFile(0)" .. "mnuRecentFile(n)", kept together in a
// menu in index order. Element 0 exists from the start, as it did in the window's design.
class MenuArray {
public:
    MenuArray(QMenu* menu, const std::string& name, const std::string& caption0);
    // Adds element index (after the highest one); it returns the existing one if loaded.
    QAction* Load(int index, const std::string& caption);
    // Removes element index (not element 0).
    void Unload(int index);
    // Element index, nullptr when it is not loaded.
    QAction* item(int index) const;
    int UBound() const { return static_cast<int>(items_.size()) - 1; }

private:
    QMenu* menu_;
    std::string name_;
    std::vector<QAction*> items_;
};

}  // namespace platform
