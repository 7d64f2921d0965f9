#pragma once
// NotePad, the source text editor: a modal plain-text window over the current sounding's raw
// text (the data file, one sounding of a multi-sounding file, the decoded text of a binary
// file), the whole data file, or one of the program's own texts (the station list VELT.STN, the
// mountain list VELT.MTN, the severe-weather table's old listing, the Google Earth KML text, the
// forecast map's nearby soundings, the user-account-control advice, a file the load could not
// read line by line). The mode word in MSG when it opens decides the text, the caption, the menu
// items and how Save behaves; the window leaves its outcome in MSG ("CancelNotePad", "Cancel")
// and FileCmd.ReplotNeeded. Save As is also a service that other windows call without showing
// the window (the main window's Save As in the file's own format, the encoders, "SaveAsCSV").

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "platform/Forms.h"

namespace velt {

// What the editor reads and writes beside the program's state words; the windows that set
// these words own them through here.
struct NotePadWords {
    int16_t DataAltered = 0;     // the text was changed since loading or the last save
    std::string ActiveEditor;    // "NotePad" on every activation of the editor, "Notes" of the report window
    int16_t MainBusy = 0;        // the first key release after an activation is ignored
    int16_t NetCDFEncodeFlag = 0;  // the netCDF encoder calls Save As: nothing is written
    int16_t SaveAsCSV = 0;       // -1: the text of Export.A_s is saved as VELT/CSV and loaded
    std::string C_s;             // the print kind: "VELT.STN", "VELT.MTN", "EntireFile" or empty
    std::string test;            // "BUFR Encoder" while the BUFR encoder uses Save As
    // The sounding's other homes: the lidar scan window (DopplerMode), the enlarged mini
    // sounding of the section window (MiniFullScreen, its RAW file in the user folder).
    int16_t DopplerMode = 0, MiniFullScreen = 0;
    // A binary file's decoded text (folder and name), set by the opener.
    std::string DecodedFolder, DecodedName;
    int16_t SoundingChanged = 0, MergeFlag = 0;
    std::string DriveSave;       // the folder of the last REFERENCE.DAT save
};
inline NotePadWords NotePadState;

// What the editor asks of the windows that open it; app/ installs them.
struct NotePadHost {
    // The recent-file list learns a saved file (full path); the auto-load mark is cleared.
    std::function<void(const std::string& path)> MakeRecentFiles;
    std::function<void()> ClearAutoLoad;
    // The KML text of the current sounding written to DriveUser + "velt_googleearth.kml".
    std::function<void()> WriteKmlFile;
    // The main window's New Sounding and File > Open (the re-open of a whole file).
    std::function<void()> NewSounding, OpenSounding;
    // The main window's progress panel during the line-by-line read: shown with its text and
    // flood percentage, or hidden (percent < 0).
    std::function<void(const std::string& text, int percent)> ProgressPanel;
    // The current sounding written as a RAW file (REFERENCE.DAT) and the reference curves
    // read again.
    std::function<bool(const std::string& path)> SaveReference;
    // The load of the file written by "SaveAsCSV".
    std::function<void(const std::string& path)> LoadSaved;
    // True while nobody can answer a window (an unattended run, a start without a display):
    // the text windows and prompts then answer as their boxes' default buttons would.
    std::function<bool()> NobodyToAsk;
};
// NotePadLinks.NobodyToAsk, false while it is not installed.
bool NobodyToAsk();
inline NotePadHost NotePadLinks;

class NotePad : public platform::Form {
    Q_OBJECT
public:
    NotePad();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QPlainTextEdit* Text2 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QAction *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuContinue = nullptr, *mnuDash1 = nullptr,
            *mnuPrint = nullptr, *mnuDash2 = nullptr, *mnuExit = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDash3 = nullptr, *mnuUndo = nullptr;
    QAction *mnuSearch = nullptr, *mnuHelp = nullptr;
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr;

    // Public procedures, also called on a window loaded unseen.
    void mnuPrint_Click();
    void mnuSaveAs_Click();
    void MenuEnable();
    void mnuSave_Click();

    std::string Tag;
    bool WholeFile = false, SavedAs = false;
    std::string LoadWord;
    std::string SearchMode, SearchText;
    long SearchPos = 1;
    // The help topic of the mode.
    int HelpTopic() const;
    // The text as it will be written (CR LF line ends).
    std::string TextBytes() const;
    // The text for the printer, whole: a character Windows-1252 lacks is kept (ShownFromUtf8).
    std::string PrintedText() const;
    void SetText(const std::string& bytes);
    void Search(bool repeat);
    void Undo();
    void ShowDataFormat();

private:
    bool LoadModeText();
    void LoadText();
    void LoadFileWhole(const std::string& path);
    void SevereText();
    bool SaveStationList();
    void SaveMountainList();
    bool WriteText(const std::string& path, const std::string& bytes);
    void Close();
    void Text2_Change();
    void Text2_KeyUp(int KeyCode, int Shift);
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool inUnload_ = false;
    QWidget* textViewport_ = nullptr;
};

// Puts the editor behind the main window's editor commands (CommandWindows.NotePad,
// NotePadSaveAs, NotePadPrint), the load road's run-on editor, the section window's processed
// file and the severe table's old listing; the encoders' texts keep going to their own editor.
void RegisterNotePad();

// The Save As service without showing the window: loads it unseen with the mode word in MSG,
// runs Save As and closes it again.
void NotePadSaveAsService();

}  // namespace velt
