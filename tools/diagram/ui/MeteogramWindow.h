#pragma once
// The window DiagramMeteo ("Meteogram Options . . ."): the options of a Custom View meteogram
// panel on three tabs (Format, DTG, Projection). Every control writes its option at once and
// enables Apply; Apply reports the change (MeteoWin.OptionsChanged -1) and closes, Close closes
// without reporting. The window reads and writes no file: the Custom View reads the panel's
// options before opening it and stores them after an Apply.

#include <QAbstractButton>
#include <QTabWidget>
#include <map>
#include <string>

#include "platform/Forms.h"

namespace velt {

class DiagramMeteo : public platform::Form {
    Q_OBJECT
public:
    DiagramMeteo();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void MeteoLoadOptions();
    void MeteoChanged();
    void Apply();        // cmdApply
    void CloseWindow();  // SSCommand2
    void Help();         // SSCommand3

    QTabWidget* SSTab1 = nullptr;
    QWidget* Control(const std::string& name, int index = -1) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    template <class T>
    T* Add(T* w, const std::string& name, int index = -1);
    void BuildFormatTab(QWidget* page);
    void BuildDTGTab(QWidget* page);
    void BuildProjectionTab(QWidget* page);
    void TimeLabelsClick(int index);
    void ProjectionClick(bool on);
    void ProportionalEnable();
    void Check(const std::string& name, int index, bool on);

    std::map<std::string, QWidget*> controls_;
    bool filling_ = false;
};

// Registers the window and installs the Custom View's opener of a meteogram panel's options.
void InstallMeteogramOptions();

}  // namespace velt
