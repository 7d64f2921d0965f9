#include "platform/Menus.h"

#include <QPointer>

#include "platform/QtText.h"

namespace platform {

namespace {
void Name(QObject* o, const std::string& name) { o->setObjectName(QString::fromStdString(name)); }

QString ItemName(const std::string& name, int index) {
    return QString::fromStdString(name + "(" + std::to_string(index) + ")");
}

// A command chosen with the keys (Alt and a letter, then the item's letter) leaves the menu
// bar holding the keyboard. The window gets it back before the command runs, as after a click,
// so the keys pressed while the command works (Esc to stop a long listing) reach the window.
void KeyboardBackOnChoice(QAction* a, QWidget* holder) {
    QObject::connect(a, &QAction::triggered, a, [holder = QPointer<QWidget>(holder)] {
        QWidget* w = holder;
        while (w && !qobject_cast<QMenuBar*>(w)) w = w->parentWidget();
        if (w && w->hasFocus()) w->clearFocus();
    });
}
}  // namespace

QMenu* AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption) {
    QMenu* m = bar->addMenu(ToQString(caption));
    Name(m, name);
    Name(m->menuAction(), name);
    return m;
}

QMenu* AddSubMenu(QMenu* parent, const std::string& name, const std::string& caption) {
    QMenu* m = parent->addMenu(ToQString(caption));
    Name(m, name);
    Name(m->menuAction(), name);
    return m;
}

QAction* AddItem(QMenu* menu, const std::string& name, const std::string& caption) {
    QAction* a = caption == "-" ? menu->addSeparator() : menu->addAction(ToQString(caption));
    Name(a, name);
    KeyboardBackOnChoice(a, menu);
    return a;
}

QAction* AddBarCommand(QMenuBar* bar, const std::string& name, const std::string& caption) {
    QAction* a = bar->addAction(ToQString(caption));
    Name(a, name);
    KeyboardBackOnChoice(a, bar);
    return a;
}

QAction* FindMenuItem(const QWidget* window, const std::string& name) {
    return window ? window->findChild<QAction*>(QString::fromStdString(name)) : nullptr;
}

void SetCaption(QAction* item, const std::string& caption) {
    if (caption == "-") {
        item->setSeparator(true);
        return;
    }
    item->setSeparator(false);
    item->setText(ToQString(caption));
}

std::string Caption(const QAction* item) { return item->isSeparator() ? "-" : FromQString(item->text()); }

void SetChecked(QAction* item, bool checked) {
    item->setCheckable(true);
    item->setChecked(checked);
}

std::string LiteralCaption(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

std::string ShownCaption(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

MenuArray::MenuArray(QMenu* menu, const std::string& name, const std::string& caption0) : menu_(menu), name_(name) {
    items_.push_back(AddItem(menu, name, caption0));
    items_[0]->setObjectName(ItemName(name, 0));
}

QAction* MenuArray::Load(int index, const std::string& caption) {
    if (index < 0) return nullptr;
    if (index < static_cast<int>(items_.size()) && items_[static_cast<size_t>(index)])
        return items_[static_cast<size_t>(index)];
    if (index >= static_cast<int>(items_.size())) items_.resize(static_cast<size_t>(index) + 1, nullptr);
    // Right after the nearest loaded element below, so the menu keeps index order.
    QAction* lower = nullptr;
    for (int i = index - 1; i >= 0 && !lower; --i) lower = items_[static_cast<size_t>(i)];
    const QList<QAction*> actions = menu_->actions();
    qsizetype at = actions.indexOf(lower);
    QAction* before = (at >= 0 && at + 1 < actions.size()) ? actions[at + 1] : nullptr;
    QAction* a = new QAction(ToQString(caption), menu_);
    if (caption == "-") a->setSeparator(true);
    a->setObjectName(ItemName(name_, index));
    KeyboardBackOnChoice(a, menu_);
    menu_->insertAction(before, a);
    items_[static_cast<size_t>(index)] = a;
    return a;
}

void MenuArray::Unload(int index) {
    if (index <= 0 || index >= static_cast<int>(items_.size())) return;
    delete items_[static_cast<size_t>(index)];
    items_[static_cast<size_t>(index)] = nullptr;
    while (items_.size() > 1 && !items_.back()) items_.pop_back();
}

QAction* MenuArray::item(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)];
}

}  // namespace platform
