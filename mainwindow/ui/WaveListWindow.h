#pragma once
// The wave list "MountainList": every level of the sounding with a trapped lee wave, one
// fixed-column line each, in four switchable units and either order; it plots the chosen
// wave or all waves (through WaveLevel and AllWaveMode) and writes the list to Waves.Doc.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "analysis/WaveList.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kWaveListForm = "MountainList";

class MountainList : public platform::Form {
    Q_OBJECT
public:
    MountainList();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    void CollectWaves();
    void RefreshWaveList();
    void BuildWaveLines();
    void FillWaveList();
    void ShowWavePercent();

    void SSCommand1_Click();  // Plot Selected Wave
    void SSCommand3_Click();  // Plot All Waves
    void SSCommand5_Click();  // Invert
    void SSCommand4_Click();  // metres or feet
    void SSCommand7_Click();  // knots or m/s
    void SSCommand6_Click();  // nm, km, mi
    void SSCommand8_Click();  // fpm or m/s
    void SSCommand2_Click();  // Help
    void SSCommand9_Click();  // Print/Save

    QListWidget* List1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr, *SSCommand7 = nullptr, *SSCommand8 = nullptr,
                *SSCommand9 = nullptr;

private:
    WaveListUnits Units() const;
    bool Inverted() const;
    std::vector<long> WaveIdx;  // level of each wave, lowest first
    long WaveCount = 0;
    long SelPos = 0;      // 0-based natural ordinal of the selected wave
    long LongestPos = 0;  // 1-based ordinal of the longest wavelength
    std::vector<std::string> lines_;
    bool filling_ = false;
};

void RegisterWaveList();

}  // namespace velt
