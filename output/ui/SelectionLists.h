#pragma once
// The list mechanics that the parameter and element tabs of the advanced export share: the
// available list with its default-label column, the selected list with its four detail
// columns (label, units, mode, decimals), 25 label rows beside each list, the two counts,
// select, remove, clear, move down and up, the click, focus, scroll and middle-button
// handling, and the search over the available list. Each tab gives it its own selection
// through a SelectionModel; the configuration panel and the window's SettingsChanged are
// reached through its hooks.

#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt {

// What a tab's selection looks like to the lists: entries 1..count, in export order.
struct SelectionModel {
    std::function<std::vector<std::string>()> catalogue;             // long names in catalogue order
    std::function<std::string(const std::string& name)> defaultLabel;
    std::function<int16_t&()> count;                                 // NumSelected / NumSelElements
    std::function<int16_t&()> loaded;                                // entries the selection file gave
    std::function<std::string(long entry)> name;
    std::function<std::array<std::string, 4>(long entry)> details;  // label, units, mode, decimals
    std::function<void(long entry, const std::string& name)> fill;   // the seven fields from the defaults
    std::function<void(long entry)> erase;                           // later entries move up
    std::function<void(long a, long b)> exchange;                    // all seven fields
    std::function<void()> rebuild;                                   // the catalogue afresh, selection empty
    // The refusals of select and remove.
    std::string availableMessage, availableTitle, selectedMessage, selectedTitle;
};

class SelectionLists : public QObject {
    Q_OBJECT
public:
    static constexpr int VisibleRows = 25;
    // Plays a sound of the program folder and waits for its end; a missing file is silence.
    static void Sound(const char* file);

    // Creates the lists, their label columns and counts on page (geometry in twips); the
    // buttons are the tab's own and are connected here.
    SelectionLists(SelectionModel model, QWidget* page, const char* availableName, const char* selectedName,
                   const char* defaultsName, const std::array<const char*, 4>& detailNames);

    QListWidget *available = nullptr, *selected = nullptr;
    std::vector<QLabel*> defaults;                 // the "Default Labels" column, rows 0..24
    std::array<std::vector<QLabel*>, 4> details;   // Data Labels, Units, Mode, Dec., rows 0..24
    std::array<QLabel*, 4> headers{};
    QLabel *availableCount = nullptr, *selectedCount = nullptr;
    QWidget* defaultsFrame = nullptr;
    std::array<QWidget*, 4> detailFrames{};

    // The configuration panel and the window.
    std::function<void(long entry, int row)> showPanel;
    std::function<void()> hidePanel;
    std::function<void()> settingsChanged;
    std::function<void(bool)> enableApply;
    std::function<void(bool)> enableMoves;
    std::function<void()> countsChanged;

    void Fill();
    void ShowDefaultLabels();
    void ShowSelectedDetails();
    void BlankSelectedDetails();
    void ClearDetailColours();  // Clear4567 / Clear20to23
    void ShowCounts();
    // Redraws the detail row of an entry when it is in view.
    void ShowEntryRow(long entry);

    void Select();
    void Remove();
    void Clear();
    void Move(bool down);
    // The search lines of the available rows whose name or default label holds text
    // (upper-cased); empty when none. Blank text is not searched (the caller plays the sound).
    std::vector<std::string> Search(const std::string& text) const;
    static std::string SearchLine(const std::string& name, const std::string& label);

    int AvailableTop() const;
    int SelectedTop() const;
    int NumAvailable() const { return available->count(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AvailableClick();
    void SelectedClick();
    void AvailableScroll();
    void SelectedScroll();
    void ShowDetailRow(int row, long entry);
    void Highlight(int row);
    void Relayout();  // the selected list's row, in code, under "focus"

    SelectionModel m_;
};

}  // namespace velt
