#pragma once
// FileXInfo " Properties for . . .", the window of the open section dataset's properties: the
// value labels and the grid Grid1 of its soundings. The window shows the model (FileXInfo.h);
// a change of the file column's width refits the file names to it.

#include <QLabel>
#include <QTableWidget>

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kFileXInfoName = "FileXInfo";

class FileXInfoForm : public platform::Form {
    Q_OBJECT
public:
    FileXInfoForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    // Copies the model onto the labels and the grid.
    void Sync();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    QLabel *lblName = nullptr, *lblDirectory = nullptr, *lblCreated = nullptr, *lblSize = nullptr, *lblType = nullptr,
           *lblContents = nullptr, *lblDescription = nullptr;
    QTableWidget* Grid1 = nullptr;

private:
    bool syncing_ = false;
};

}  // namespace velt
