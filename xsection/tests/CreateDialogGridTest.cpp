// The create dialog's window in merge mode, and Add on a GRIB model file: the grid map (the
// program's own window) makes the soundings, a later Add returns to it, and the dataset names
// the grid file and its folder. Esc and Add as the user presses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/GridArrays.h"
#include "mainwindow/MergeCommands.h"
#include "platform/Forms.h"
#include "sounding/LoadState.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/ui/WorldMapWindow.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

class CreateDialogGridTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        RegisterSectionWindows();
        InstallWorldMap();
    }
    void TearDown() override {
        EXPECT_FALSE(choose.pending()) << "a scripted answer was not asked for";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Grids = {};
        GridRoad = {};
        GridMap = {};
        Modes.MergeMode = 0;
        SectionTest::TearDown();
    }
    long FileDialogs() const {
        long n = 0;
        for (const auto& q : choose.asked()) n += q.kind == "OpenFiles";
        return n;
    }
    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

// Runs `act` on the window `name` once it shows (inside its modal loop).
template <class T>
void WhenShown(const char* name, std::function<void(T&)> act) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        auto* w = dynamic_cast<T*>(platform::Forms::Find(name));
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*w);
    });
    poll->start(10);
}

void OnMapShown(std::function<void(WorldMap&)> act) { WhenShown<WorldMap>("WorldMap", std::move(act)); }

// A click in Select mode at the grid point of column i, row j.
std::function<void(WorldMap&)> ClickAt(long i, long j) {
    return [i, j](WorldMap& map) {
        GridMap.CursorLat = static_cast<float>(Grids.LatLon3D(i, j, 1));
        GridMap.CursorLon = static_cast<float>(Grids.LatLon3D(i, j, 2));
        GridMap.AwaitMouseDown = 0;
        map.Picture2_MouseUp(1, 0, 0);
    };
}

TEST_F(CreateDialogGridTest, TheMergeWindowShowsTheListWithoutTheSectionsControls) {
    Modes.MergeMode = -1;
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    EXPECT_EQ(dialog.windowTitle().toStdString(), " Merge multiple soundings into a single composite sounding");
    EXPECT_FALSE(dialog.ListArea->isHidden());
    EXPECT_FALSE(dialog.List1->isHidden());
    EXPECT_TRUE(dialog.Frame1->isHidden());
    EXPECT_TRUE(dialog.SSFrame1->isHidden());
    EXPECT_TRUE(dialog.cmdDelete->isHidden());
    EXPECT_TRUE(dialog.cmdUp->isHidden());
    EXPECT_FALSE(dialog.cmdRemove->isHidden());
    EXPECT_FALSE(dialog.cmdRemove->isEnabled());
    EXPECT_EQ(dialog.cmdSAVE->text().toStdString(), "Merge Soundings");
    EXPECT_TRUE(dialog.cmdADD->isEnabled());
    // A changed list closes without the save question.
    XDialog.DataChanged = true;
    Section.iSetX = 2;
    dialog.Unload(platform::unloadmode::FormControlMenu);
    EXPECT_TRUE(XDialog.Unloaded);
    EXPECT_TRUE(choose.asked().empty());
}

// The slot behind the main window's composite command, as the section windows install it.
TEST_F(CreateDialogGridTest, TheCompositeCommandsSlotOpensTheDialogInMergeMode) {
    RegisterSectionSoundingWindows();
    ASSERT_TRUE(static_cast<bool>(MergeWindows.CrossSectionX));
    std::string title;
    bool listShown = false;
    WhenShown<CrossSectionXForm>(kCreateDialogName, [&](CrossSectionXForm& d) {
        title = d.windowTitle().toStdString();
        listShown = !d.ListArea->isHidden();
        d.Unload(platform::unloadmode::FormControlMenu);
    });
    Modes.MergeMode = -1;  // as the command raises it
    MergeWindows.CrossSectionX();
    MergeWindows = {};
    EXPECT_EQ(title, " Merge multiple soundings into a single composite sounding");
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(choose.asked().empty());
}

TEST_F(CreateDialogGridTest, TheListWaitsBelowTheTypeChooserOfANewSection) {
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    EXPECT_TRUE(dialog.ListArea->isHidden());
    // Nothing can be added or saved while the kind is being chosen.
    for (QPushButton* b : {dialog.cmdADD, dialog.cmdSAVE, dialog.cmdHELP, dialog.cmdVideo})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    dialog.SSOption1->click();
    EXPECT_TRUE(dialog.cmdADD->isHidden());
    dialog.cmdStart->click();
    EXPECT_FALSE(dialog.ListArea->isHidden());
    for (QPushButton* b : {dialog.cmdADD, dialog.cmdSAVE, dialog.cmdHELP, dialog.cmdVideo})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(dialog.cmdADD->isEnabled());
    EXPECT_FALSE(dialog.cmdSAVE->isEnabled());
    EXPECT_FALSE(dialog.cmdDelete->isHidden());
    EXPECT_TRUE(dialog.cmdRemove->isHidden());
}

// Moved and closed, the dialog opens again at the same place.
TEST_F(CreateDialogGridTest, TheDialogOpensAgainWhereItWasClosed) {
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    dialog.show();
    dialog.move(420, 260);
    QApplication::processEvents();
    const QPoint place = dialog.pos();
    dialog.Unload(platform::unloadmode::FormControlMenu);
    QApplication::processEvents();
    auto& again = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.pos(), place);
}

TEST_F(CreateDialogGridTest, SoundingsOfAGribFileAreMadeOnTheGridMapAndNameTheGridFile) {
    VELT_REQUIRE_SAMPLE(sample, "grib/eta_2004120812_f24.grb");
    const std::string grib = dir.write("eta.grb", ReadAll(sample));
    OpenCreateDialog();
    SSOption1_Click();
    cmdStart_Click();

    // The file opened: its map makes the first sounding.
    OnMapShown(ClickAt(47, 33));
    choose.answerFiles({grib});
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 1) << ::testing::PrintToString(choose.messages());
    EXPECT_EQ(Load.SourceKind, "GRIB");
    EXPECT_EQ(Load.SourceFileName, "eta.grb");
    EXPECT_EQ(Load.SourceDrive, dir.path() + "/");
    EXPECT_EQ(FileDialogs(), 1);

    // The next Add goes back to the map without asking for a file.
    OnMapShown(ClickAt(30, 20));
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 2) << ::testing::PrintToString(choose.messages());
    EXPECT_EQ(FileDialogs(), 1);
    EXPECT_TRUE(XDialog.cmdSAVE.Enabled);

    // A map closed without a sounding leaves the open dialog; cancelled, nothing is added.
    OnMapShown([](WorldMap&) { platform::Forms::Unload("WorldMap"); });
    choose.answerFiles({});
    cmdADD_Click();
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(FileDialogs(), 2);

    choose.answerFiles({dir.file("grid.crx")});
    cmdSAVE_Click();
    ASSERT_EQ(Words.MSG, "PlotNewX");
    vb::ItemReader in = vb::ItemReader::FromFile(dir.file("grid.crx"));
    const CrxHeader header = ReadHeader(in);
    EXPECT_EQ(header.Folder, dir.path() + "/");
    ASSERT_EQ(header.Count(), 2);
    for (long k = 0; k < 2; ++k) EXPECT_EQ(ReadSegment(in, header.Stamp).Name, "eta.grb") << k;
}

// Esc pressed while nothing runs stays in the dialog; a later Add of a file of three soundings
// loads them all, without asking whether to stop.
TEST_F(CreateDialogGridTest, AnEscPressedBeforeAnAddDoesNotStopIt) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    dialog.show();
    dialog.SSOption2->click();
    dialog.cmdStart->click();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(&dialog, &press);
    QApplication::sendEvent(&dialog, &release);
    ASSERT_TRUE(XDialog.StopRequest) << "the key reached the dialog";
    ASSERT_TRUE(platform::Forms::IsLoaded(kCreateDialogName));
    choose.answerFiles({igra});
    choose.answerText("1, 2, 3");
    dialog.cmdADD->click();
    EXPECT_EQ(Section.iSetX, 3);
    for (const auto& q : choose.asked()) EXPECT_NE(q.kind, "MsgBox") << q.title << ": " << q.text;
    EXPECT_TRUE(platform::Forms::IsLoaded(kCreateDialogName));
    // Closed without saving the three.
    choose.answer(platform::answer::No);
    dialog.Unload(platform::unloadmode::FormControlMenu);
}

}  // namespace
}  // namespace velt::test
