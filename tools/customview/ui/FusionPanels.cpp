// The panel drawers of the Custom View other than the sounding panel: the hodograph and
// mountain-wave diagrams, the twelve hazard nomograms, the title, text, picture and thickness
// panels, the parameter list and the clock. Each draws only into its own Picture1(panel) and
// leaves DrawSurface on it.

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPixmap>
#include <cmath>

#include "analysis/MountainWaveResults.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "diagram/AnalysisBox.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/Transforms.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "core/settings/SoundingramSettings.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ui/SoundingramForm.h"
#include "sounding/CurrentSounding.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/text/ThicknessReport.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// A non-empty VELTNAME is the one test for a loaded sounding; the drawers below branch on it
// before they use sounding data.
bool Loaded() { return !Snd.VELTNAME.empty(); }

// The hazard routine a nomogram panel hands its word to.
enum class Hazard { Severe, Winter, FireAQ };

// One nomogram panel. kind must equal the panel's display name exactly, w and h become the panel's
// drawing coordinates, and k turns w into the reference width from which the fonts are scaled.
struct NomogramKind {
    const char* kind;
    int16_t w, h;
    float k;
    Hazard routine;
    const char* word;
    // Without a sounding: false the routine draws its own empty nomogram; true the caption.
    bool caption;
    // Read only when caption is true and no sounding is loaded, so it has no effect in rows with
    // caption false. Air Comfort shows its caption without a box.
    bool box;
};

// A new nomogram needs a row here and a word its routine understands; NomogramPanel finds it
// without further changes.
constexpr NomogramKind kNomograms[] = {
    {"Hail / No-Hail", 1400, 1100, 2.5F, Hazard::Severe, "Hail", false, false},
    {"Storm Character", 1400, 1300, 2.5F, Hazard::Severe, "Character", true, true},
    {"Dry Microburst Potential", 1400, 1250, 2.7F, Hazard::Severe, "DryMicro", false, false},
    {"Storm Category", 1300, 700, 2.0F, Hazard::Severe, "Category", true, true},
    {"Thermogram", 1250, 1250, 2.7F, Hazard::Winter, "Thermogram", true, true},
    {"Precip Type", 1400, 1600, 2.6F, Hazard::Winter, "PrecipType", true, true},
    {"Fire Danger", 1200, 450, 1.9F, Hazard::FireAQ, "Fire", false, false},
    {"Dust Storm Threat", 1200, 450, 1.9F, Hazard::FireAQ, "Dust", false, false},
    {"Pollution Potential", 1200, 450, 1.9F, Hazard::FireAQ, "Pollution", false, false},
    {"Fog Probability", 1200, 450, 1.9F, Hazard::FireAQ, "Fog", false, false},
    {"Ozone Concentration", 1200, 450, 1.9F, Hazard::FireAQ, "Ozone", false, false},
    {"Air Comfort", 1250, 750, 1.9F, Hazard::FireAQ, "Air", true, false},
};

// Compares the whole name, case included. Null means the kind is no nomogram, which lets
// DrawPanelOfKind go on to the other drawers.
const NomogramKind* FindNomogram(const std::string& kind) {
    for (const NomogramKind& n : kNomograms)
        if (kind == n.kind) return &n;
    return nullptr;
}

// The text-size rule of the display panels: a = width / D, b = height / 200.
void TextSizeRule(float width, float height, double d) {
    const double a = d > 0 ? width / d : 0;
    const double b = height / 200.0;
    Screen.FontRatio = static_cast<float>(0.4 * std::sqrt(a * a + b * b));
    SetFonts(false);
}

}  // namespace

// Reads Screen.FontRatio at the moment of the call, so the text size must be set first; a font
// fetched earlier keeps the old size. The application font itself is read once, on the first call.
platform::Font Fusion::DefaultPanelFont() {
    // The platform's default face at its default size, grown with the panel's text size.
    static const QFont base = QGuiApplication::font();
    platform::Font f;
    f.name = base.family().toStdString();
    // Qt reports a point size of -1 for a font that was sized in pixels; 9 points stand in then.
    const double points = base.pointSizeF() > 0 ? base.pointSizeF() : 9;
    f.size = points * (Screen.FontRatio > 0 ? Screen.FontRatio : 1);
    return f;
}

// Hands out a reference into the layout, so adding to the result changes the stored height and not
// just a copy.
float& Fusion::StoredPanelHeight(int panel) { return CVLayout.PanelSize(panel, 2); }

// Must run before the rest of a drawer: the settings are fetched by PanelTag, the nomogram fonts
// are scaled for FusionPanel, and printing goes to DrawSurface. Panels count from 0 but tags from
// 1, so panel 0 gets the tag "1"; Trim takes off the blank that Basic's Str puts before a positive
// number. The scale is reset before the background is painted, so the coordinates of an earlier
// drawing do not carry over.
void Fusion::PreparePanel(int panel) {
    FusionWin.PanelTag = vb::Trim(vb::Str(panel + 1));
    FusionWin.FusionPanel = static_cast<int16_t>(panel);
    platform::ImageSurface& s = Picture1[panel]->surface();
    Draw.DrawSurface = &s;
    s.ScaleReset();
    SetBackground(panel);
}

// The caption is a label of its own, 20 pixels high across the panel, and not part of the drawing.
// It stays visible until something hides it.
void Fusion::ShowCaption(int panel, const std::string& text) {
    FusionPicture* p = Picture1[panel];
    p->Label1->setText(platform::ToQString(text));
    p->Label1->setGeometry(0, 0, p->width(), 20);
    p->Label1->show();
}

// Works in whatever scale the surface has at the time, so a caller that sets a scale must do so
// first.
void Fusion::PanelBox() {
    if (!Draw.DrawSurface) return;
    platform::Surface& s = *Draw.DrawSurface;
    s.SetFillStyle(platform::fillstyle::Transparent);
    // The right and bottom sides on the last pixel column and row, so that all four show.
    const double dx = s.PixelWidth() > 0 ? s.ScaleWidth() / s.PixelWidth() : 0;
    const double dy = s.PixelHeight() > 0 ? s.ScaleHeight() / s.PixelHeight() : 0;
    Lines(s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth() - dx, s.ScaleTop() + s.ScaleHeight() - dy,
          Draw.ForeColorNum, 1);
}

// Scales the fonts against a reference size that holds for this call only. A width of zero or less
// selects 6440 by 4800, and height is then ignored. The previous reference comes back rounded to
// whole numbers.
void Fusion::PanelFontScaleAt(int panel, long width, long height) {
    FusionWindowState& f = FusionWin;
    const float keptW = static_cast<float>(vb::CLng(f.RefWidth)), keptH = static_cast<float>(vb::CLng(f.RefHeight));
    f.RefWidth = 6440;
    f.RefHeight = 4800;
    if (width > 0) {
        f.RefWidth = static_cast<float>(width);
        f.RefHeight = static_cast<float>(height);
    }
    PanelFontScale(panel);
    f.RefWidth = keptW;
    f.RefHeight = keptH;
}

// Sets the drawing coordinates to w by h, then scales the fonts against a temporary reference. For
// w 1400 and k 2.5 the reference is 3500 wide and about 2609 high.
void Fusion::NomogramScale(int16_t w, int16_t h, float k) {
    FusionWindowState& f = FusionWin;
    if (Draw.DrawSurface) Draw.DrawSurface->Scale(0, 0, w, h);
    const float keptW = static_cast<float>(vb::CLng(f.RefWidth)), keptH = static_cast<float>(vb::CLng(f.RefHeight));
    f.RefWidth = w * k;
    // The height follows from w and the fixed 6440 to 4800 shape; h affects only the coordinates,
    // so a low nomogram does not get smaller fonts through it.
    f.RefHeight = static_cast<float>(w * k / (6440.0 / 4800.0));
    // Called while the temporary reference is in force, before the old one is put back.
    if (onNomogramScale) onNomogramScale(f.RefWidth, f.RefHeight);
    PanelFontScale(f.FusionPanel);
    f.RefWidth = keptW;
    f.RefHeight = keptH;
}

// True means the kind was a nomogram and has been dealt with, even if only a caption was shown.
// False is returned before anything is touched, so another drawer can take the panel.
bool Fusion::NomogramPanel(int panel) {
    const std::string& kind = CVLayout.PanelDisplay(panel);
    const NomogramKind* n = FindNomogram(kind);
    if (!n) return false;
    PreparePanel(panel);
    GetConfig(FusionWin.PanelTag);
    NomogramScale(n->w, n->h, n->k);
    // An earlier drawing without a sounding may have left the caption showing over the nomogram.
    Picture1[panel]->Label1->hide();
    if (n->caption && !Loaded()) {
        ShowCaption(panel, n->kind);
        if (n->box) PanelBox();
        return true;
    }
    // The mode is on only while the hazard routine runs. It goes back to its former value on both
    // ways out, since an exception would otherwise leave it on for later weather drawings.
    const int16_t keptMode = WeatherPanels.FusionMode;
    WeatherPanels.FusionMode = -1;
    try {
        switch (n->routine) {
            case Hazard::Severe: SvrWx(n->word); break;
            case Hazard::Winter: Winter(n->word); break;
            case Hazard::FireAQ: FireAQ(n->word); break;
        }
    } catch (...) {
        WeatherPanels.FusionMode = keptMode;
        throw;
    }
    WeatherPanels.FusionMode = keptMode;
    return true;
}

// ---- Titles, text, picture, thickness ---------------------------------------------------------

void Fusion::PrintPanelText(int panel, const std::string& text, double d, bool centred) {
    const float width = CVLayout.PanelSize(panel, 1), height = CVLayout.PanelSize(panel, 2);
    TextSizeRule(width, height, d);
    Fontz(DefaultPanelFont());
    double x = 50;
    if (centred) {
        const TextSize size = PrintSizer(text);
        x = width / 2.0 - size.Width / 2.0;
        // Text that is too high raises the stored height to the text height: 800 with text of 950
        // becomes 950. While panels are being arranged the size is left as it is.
        if (!FusionWin.ArrangeMode && size.Height > height) {
            const float grown = static_cast<float>(size.Height);
            StoredPanelHeight(panel) += grown - height;
            FusionPicture* p = Picture1[panel];
            const int px = Px(StoredPanelHeight(panel));
            // The widget and its surface must change together. The background is painted again
            // before the text is printed, because painting it afterwards would cover the text. x
            // stays valid because only the height changes.
            p->resize(p->width(), px);
            p->surface().Resize(p->width(), px);
            SetBackground(panel);
            CVLayout.LayoutChanged = -1;
        }
    }
    Prints(x, 50, text, Draw.ForeColorNum);
}

void Fusion::SoundingTitlePanel(int panel) {
    PreparePanel(panel);
    std::string title;
    // In the section view a title needs both a dataset name and sounding information; if either is
    // empty the notice is shown.
    if (FusionWin.SectionView) {
        title = !Words.DataSet_s.empty() && !Snd.VELTINFO.empty() ? Snd.VELTINFO : "No dataset loaded";
    } else {
        title = Loaded() ? Snd.VELTNAME + " - " + Snd.VELTINFO : "No sounding file loaded";
    }
    // The divisor grows with the title, so longer titles print smaller: the 23 characters of "No
    // sounding file loaded" give 23000. The length is counted in bytes, so accented letters can
    // count more than once.
    PrintPanelText(panel, title, static_cast<double>(title.size()) * 1000, false);
}

void Fusion::SectionTitlePanel(int panel) {
    PreparePanel(panel);
    std::string title = vb::Trim(Words.DataSet_s);
    if (title.empty()) title = "No cross-section file loaded";
    // The fixed divisor makes the size depend on the panel alone; a long dataset name is not
    // printed smaller.
    PrintPanelText(panel, title, 6000, false);
}

void Fusion::TextBoxPanel(int panel) {
    PreparePanel(panel);
    const int16_t n = FusionWin.TextIndex(panel);
    // The text slot is numbered apart from the panel, from 1 to kPanelLast. An index outside that
    // range, an empty text and a single blank all lead to the prompt.
    std::string text = n >= 1 && n <= kPanelLast ? CVLayout.PanelText(n) : std::string();
    if (text.empty() || text == " ") text = "Click to edit text.";
    PrintPanelText(panel, text, static_cast<double>(text.size()) * 100, CVLayout.TextCentered != 0);
}

void Fusion::ImageBoxPanel(int panel) {
    PreparePanel(panel);
    FusionPicture* p = Picture1[panel];
    const int16_t n = FusionWin.ImageIndex(panel);
    const std::string path = n >= 1 && n <= kPanelLast ? CVLayout.PanelImage(n) : std::string();
    QPixmap picture;
    // A path that is empty, names no file or holds no readable picture falls through to the prompt
    // below.
    if (!path.empty() && QFileInfo(platform::ToQString(path)).isFile() && picture.load(platform::ToQString(path))) {
        p->Image1->setPixmap(picture);
        p->Image1->move(0, 0);
        // With ImageStretch set, the panel widget takes the size of the picture; otherwise the
        // picture is scaled to the panel. The stored layout size is not changed here.
        if (CVLayout.ImageStretch) {
            p->Image1->resize(picture.size());
            p->resize(p->Image1->size());
        } else {
            p->Image1->setScaledContents(true);
            p->Image1->resize(p->size());
        }
        p->Image1->show();
        return;
    }
    PrintPanelText(panel, "Click to edit", 2000, false);
    // A picture from an earlier drawing would otherwise still cover the prompt.
    p->Image1->hide();
}

void Fusion::ThicknessPanel(int panel) {
    PreparePanel(panel);
    Fontz(DefaultPanelFont());
    PanelFontScaleAt(panel, 5500, 4000);
    // The font is set a second time because DefaultPanelFont takes its size from the ratio in
    // force when it is called.
    Fontz(DefaultPanelFont());
    std::string text;
    if (Loaded()) {
        // The report goes through a file: it is written, then read back whole and printed as one
        // text. A missing file raises error 53 to the caller.
        const std::string path = WriteThicknessReport(true);
        if (!vb::FileExists(path)) throw vb::RuntimeError(53, "File not found");
        text = vb::ReadFileBytes(path);
    } else {
        text = "No data";
        ShowCaption(panel, "Thickness Table");
        PanelBox();
    }
    Prints(50, 50, text, Draw.ForeColorNum);
}

// ---- Parameter list and clock -----------------------------------------------------------------

void Fusion::ParamListPanel(int panel) {
    PreparePanel(panel);
    GetConfig(FusionWin.PanelTag);
    Fontz(BoxFont());
    // The classic list, display type 1, counts as 38 entries; a custom list replaces this with its
    // own count.
    long n = 38;
    if (Cfg.ThermoDisplayType != 1) {
        GetThermo(FusionWin.PanelTag);
        n = ThermoBox.ThermoItems.allocated() ? ThermoBox.ThermoItems.ubound() : 0;
        if (n <= 0 && !Modes.unattended()) {
            // No custom list yet: the custom list editor asks for one. It saves and draws the
            // chosen list, or tells that none was chosen and switches the panel to the classic
            // list, so nothing is left to do here. A run that nobody watches gets no editor.
            mnuPopupFusionParam_EditCustom_Click();
            return;
        }
        // A list holding nothing but "Column2" counts as empty. The count is tested first, so
        // entry 1 is not read from an empty list.
        if (n <= 0 || (n == 1 && ThermoBox.ThermoItems(1) == "Column2")) {
            platform::CurrentPrompts().MsgBox("This paenl will therefore display the Classic view.",
                                              platform::style::Information, "No parameters were selected");
            mnuPopupFusionParam_Classic_Click();
            return;
        }
    }
    // The reference height allows 197 units per entry, so the classic 38 give 7486.
    PanelFontScaleAt(panel, 3600, 197 * n);
    if (onParamListScale) onParamListScale(3600, 197 * n);
    if (Loaded()) {
        ThermoData(FusionWin.PanelTag);
    } else {
        ShowCaption(panel, "Parameters");
        PanelBox();
    }
}

// Builds the clock text from the time display items. With seconds on and the 24-hour choice off,
// 15:04:05 becomes "03:04:05 PM".
std::string Fusion::ClockText() const {
    const auto item = [](int i) { return Views.TimeDisplay(i); };
    QString format = "hh:mm";
    if (item(1).number == 1) format += ":ss";
    // In a Qt time format hh counts to 12 only when AP is present, so this one addition selects
    // both the hours and the suffix.
    const bool twelve = item(2).number != 1;
    if (twelve) format += " AP";
    QDateTime now = FusionLinks.ClockNow ? FusionLinks.ClockNow() : QDateTime::currentDateTime();
    if (item(3).number != 0) {
        // The offset is in hours, may be kept as text or number, and may have a fraction: "5.5"
        // adds 19800 seconds and "-3.5" takes off 12600. Text that does not begin with a number
        // gives 0.
        const std::string offset = item(4).isText ? item(4).text : vb::Str(item(4).number);
        now = now.addSecs(static_cast<qint64>(vb::Val(offset) * 3600));
    }
    // The C locale keeps AM and PM in English whatever the system language is.
    std::string s = QLocale::c().toString(now.time(), format).toStdString();
    const std::string extension = item(5).isText ? item(5).text : std::string();
    if (!extension.empty()) s += " " + extension;
    if (s.empty() || s == " ") s = "Click to edit text.";
    return s;
}

void Fusion::ClockPanel(int panel) {
    // The timer can redraw the clock between other work, so the tag that was current is put back
    // at the end. DrawSurface stays on the clock's panel; Timer1_Timer resets it.
    const std::string keptTag = FusionWin.PanelTag;
    PreparePanel(panel);
    const std::string s = ClockText();
    const float width = CVLayout.PanelSize(panel, 1), height = CVLayout.PanelSize(panel, 2);
    TextSizeRule(width, height, static_cast<double>(s.size()) * 100);
    Fontz(DefaultPanelFont());
    const TextSize size = PrintSizer(s);
    const double x = width / 2.0 - size.Width / 2.0;
    if (!FusionWin.ArrangeMode && size.Height > height) {
        StoredPanelHeight(panel) += static_cast<float>(size.Height) - height;
        FusionPicture* p = Picture1[panel];
        const int px = Px(StoredPanelHeight(panel));
        p->resize(p->width(), px);
        p->surface().Resize(p->width(), px);
        SetBackground(panel);
        CVLayout.LayoutChanged = -1;
    }
    Prints(x, 50, s, Draw.ForeColorNum);
    FusionWin.PanelTag = keptTag;
}

void Fusion::Timer1_Timer() {
    // The clock and the real-time countdown never run inside each other.
    Timer3->stop();
    // PanelMax is the last panel number, so the loop includes it. Hidden clocks are skipped.
    for (int i = 0; i <= CVLayout.PanelMax; ++i)
        if (CVLayout.PanelDisplay(i) == "Time Display" && Picture1[i]->isVisible()) ClockPanel(i);
    // ClockPanel leaves DrawSurface on its own panel, so later drawing would land there without
    // this.
    Draw.DrawSurface = &WindowSurface();
    if (FusionWin.RTXactive) Timer3->start();
}

// ---- Hodograph and mountain wave --------------------------------------------------------------

void Fusion::HodographPanel(int panel) {
    PreparePanel(panel);
    PanelFontScale(panel);
    PanelFrame();
    GetHodo(FusionWin.PanelTag);
    GetThermo(FusionWin.PanelTag);
    // With heights above ground, the diagram starts at the pressure of the first sounding level.
    // The level count is checked first because an empty sounding has no such level.
    if (Cfg.HeightMode_s == "AGL" && Loaded() && Snd.PresLvl >= 1) Layout.MBbase = Snd.PRS(1);
    HodoViewState& v = HodoView;
    v.HodoView_s = "Hodograph";
    v.HeightLineX = 5710;
    v.WindBarbX = 6120;
    Words.MSG = "HODOentry";
    Cfg.HodoLocation_s = "Left";
    v.HodoSequenceMode = 0;
    v.FusionMode = -1;
    v.FusionPanel_s = FusionWin.PanelTag;
    v.HodoPanel = -1;
    v.HodoDisplay = -1;
    // Ends the two panel flags on all ways out, including an exception from HodoRedraw. The other
    // view values set above stay as they are.
    const auto after = [] {
        v.HodoPanel = 0;
        v.HodoDisplay = 0;
    };
    if (!Loaded()) {
        // No redraw follows without a sounding, so the word set above is taken back.
        Words.MSG.clear();
        ShowCaption(panel, "Hodograph");
        PanelBox();
    } else {
        try {
            HodoRedraw();
        } catch (...) {
            after();
            throw;
        }
    }
    after();
}

void Fusion::MountainWavePanel(int panel) {
    PreparePanel(panel);
    PanelFontScale(panel);
    PanelFrame();
    GetConfig(FusionWin.PanelTag);
    if (!Loaded()) {
        ShowCaption(panel, "Mt-Wave");
        PanelBox();
        return;
    }
    FusionWindowState& f = FusionWin;
    Modes.MountainWaveMode = -1;
    f.BusyFlag = -1;
    // The panel shows the predominant wave, whatever the wave list chose last.
    Waves.AllWaveMode = 0;
    // A fixed base pressure, not that of the first sounding level.
    Layout.MBbase = 1050;
    // Both flags hold only while the wave routine runs and are cleared even if it throws.
    const auto after = [] {
        Modes.MountainWaveMode = 0;
        f.BusyFlag = 0;
    };
    try {
        if (FusionLinks.WaveStarter) FusionLinks.WaveStarter();
    } catch (...) {
        after();
        throw;
    }
    after();
}

// ---- Soundingram ------------------------------------------------------------------------------

void Fusion::SoundingramPanel(int panel) {
    PreparePanel(panel);
    PanelFontScale(panel);
    PanelFrame();
    GetConfig(FusionWin.PanelTag);
    std::string tag = FusionWin.PanelTag;
    GetSoundingG(tag);
    // The analyses chosen on the soundingram's toolbar; the start clears them.
    int16_t counts[4] = {0, Gram.GramItemCount(1), Gram.GramItemCount(2), Gram.GramItemCount(3)};
    const bool loaded = Loaded();
    // The section view may come here with no sounding in the soundingram's store; the first one is
    // then loaded so that the recall below finds it.
    if (loaded && FusionWin.SectionView && GramNow.GramLoaded == 0) {
        GramNow.GramLoaded = 1;
        LoadSounding(1);
    }
    if (loaded && GramNow.GramLoaded == 1) {
        RecallSounding(1);
        // With fewer than two levels the base pressure is worked out from the station elevation in
        // metres instead.
        Layout.MBbase = Snd.PresLvl >= 2 ? Snd.PRS(1) : Scaler(Snd.ElevM, "METER", "P");
    }
    Words.MSG = "from Sounding";
    GramWin.GramKeepData = -1;
    const auto after = [] { Modes.SoundingramMode = 0; };
    try {
        // The soundingram draws into DrawSurface while the Custom View is open; its window
        // stays hidden.
        if (auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName)))
            gram->StartSoundingram();
        else
            platform::Forms::Load(kGramFormName);
        // Points drawing back at this panel, whatever surface the start left selected.
        Draw.DrawSurface = &Picture1[panel]->surface();
        if (loaded) {
            bool any = false;
            for (int k = 1; k <= 3; ++k) {
                Gram.GramItemCount(k) = counts[k];
                any = any || counts[k] > 0;
            }
            // One call plots the analyses together, after all three counts are back; with counts
            // of 0, 2 and 0 it still runs.
            if (any) gram::BossGPlot(0);
        }
    } catch (...) {
        after();
        throw;
    }
    after();
}

// ---- The drawer of each kind ------------------------------------------------------------------

bool Fusion::DrawPanelOfKind(int panel) {
    const std::string kind = CVLayout.PanelDisplay(panel);
    if (NomogramPanel(panel)) return true;
    if (kind == "Hodograph") HodographPanel(panel);
    else if (kind == "Mountain-Wave") MountainWavePanel(panel);
    else if (kind == "Soundingram") SoundingramPanel(panel);
    else if (kind == "Sounding Title") SoundingTitlePanel(panel);
    else if (kind == "Cross-Section Title") SectionTitlePanel(panel);
    else if (kind == "Text Box") TextBoxPanel(panel);
    else if (kind == "Image Box") ImageBoxPanel(panel);
    else if (kind == "Thickness Table") ThicknessPanel(panel);
    else if (kind == "Parameter List") ParamListPanel(panel);
    else if (kind == "Time Display") ClockPanel(panel);
    else return false;
    return true;
}

}  // namespace velt
