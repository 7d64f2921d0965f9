/*
 * Prints the text of the data text editor or the levels of the sounding as lines on counted pages.
 * Both printers hand their lines to a TextPage, which starts the pages, writes the title block and
 * answers whether to go on; EndDoc follows only when no line was answered with a stop. Words.MSG
 * carries the first-page state between them: the TextPage constructor sets it to "start" and the
 * first line clears it. The raw data print also changes the shared Snd while it runs and puts the
 * kept values back at the end.
 */
#include "tools/printing/RawDataPrintout.h"

#include <string>
#include <vector>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/PadText.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "analysis/AlertCheck.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"

namespace velt::printing {

namespace {

// Compared for equality with the stored float, so it has to stay a float: the double 999.9 is a
// different number and would not match.
constexpr float kMissingDew = 999.9f;

// The editor's units: temperature, pressure format, height, speed.
struct RawUnits {
    bool fahrenheit = false;
    bool tenths = true;
    bool metres = true;
    bool knots = true;
    std::string speedText = "(kts)";
};

// Entries the editor does not supply keep the defaults above. The degree sign and the C are two
// literals because C is a hex digit and would otherwise be read as part of the escape.
RawUnits EditorUnits() {
    RawUnits u;
    if (!PrintSources.RawUnits) return u;
    const std::vector<std::string> w = PrintSources.RawUnits();
    if (w.size() > 0) u.fahrenheit = w[0] != "\xB0" "C";
    if (w.size() > 1) u.tenths = w[1] == "Tenths";
    if (w.size() > 2) u.metres = w[2] == "(m)";
    if (w.size() > 3) {
        u.knots = w[3] == "(kts)";
        u.speedText = w[3];
    }
    return u;
}

// One page of counted lines: the title block at the top of each page, the body below.
class TextPage {
public:
    TextPage(PrintDevice& printer, int margin, bool raw, const RawUnits& units)
        : printer_(printer), margin_(margin, ' '), raw_(raw), units_(units) {
        // A batch run prints both option lines whatever the boxes say.
        const bool batch = AlertResults.BatchRun != 0;
        dataType_ = batch || PrintPlot.SSCheck3 != 0;
        location_ = batch || PrintPlot.SSCheck2 != 0;
        separator_ = std::string(raw ? 5 : 6, ' ');
        pageLength_ = NotesPageLength();
        // One short of a full page, so that the first call of Line counts up to the page length
        // and goes through the page top with its title block.
        k_ = pageLength_ - 1;
        Words.MSG = "start";
    }

    // Prints one body line, preceded by the page top when the page is full. The answer is false
    // once a stop is requested; it is read after Yield, so a Cancel served during this line
    // already counts. The caller must then stop and leave out EndDoc.
    bool Line(const std::string& A_s) {
        ++k_;
        if (k_ == pageLength_) {
            k_ = 4;
            // The first page is already there, so only later ones need NewPage.
            if (Words.MSG != "start") printer_.NewPage();
            for (int i = 0; i < 3; ++i) {
                Out("");
                ++k_;
            }
        }
        // The count is 7 only straight after a page top (4 plus three blank lines); the title
        // block moves it past 7 at once.
        if (k_ == 7) TitleBlock();
        Out(margin_ + A_s);
        // Cleared only now, since both the page top and the title block still have to see "start"
        // on the first page.
        Words.MSG.clear();
        if (PrintPlot.Yield) PrintPlot.Yield();
        return PrintPlot.StopRequest == 0;
    }

private:
    void Out(const std::string& s) { printer_.PrintText(s); }

    // A title line after the margin, on as many lines as the page's width needs: broken at a
    // blank (a word wider than the page where it must be), each piece after the margin. Every
    // line printed is counted.
    void OutWithin(const std::string& text) {
        const platform::Surface& page = printer_.Page();
        const double room = page.ScaleWidth();
        auto fits = [&](const std::string& piece) { return page.TextWidth(margin_ + piece) <= room; };
        std::string rest = text;
        while (true) {
            if (fits(rest)) {
                Out(margin_ + rest);
                ++k_;
                return;
            }
            std::size_t cut = 0;
            // Keeps the last blank before which the text still fits. With room for 10 letters,
            // "aaaa bbbb cccc" is cut at 9, and "cccc" goes to the next line.
            for (std::size_t b = rest.find(' '); b != std::string::npos && fits(rest.substr(0, b)); b = rest.find(' ', b + 1))
                cut = b;
            if (cut == 0) {
                // At least one letter is taken even if none fits, so the rest gets shorter and the
                // loop ends.
                cut = 1;
                while (cut + 1 < rest.size() && fits(rest.substr(0, cut + 1))) ++cut;
            }
            Out(margin_ + vb::RTrim(rest.substr(0, cut)));
            ++k_;
            rest = vb::LTrim(rest.substr(cut));
            if (rest.empty()) return;
        }
    }

    void TitleBlock() {
        // The raw data editor's information line as the window shows it.
        std::string info = Snd.VELTINFO;
        const auto shown = PrintSources.Texts.find("NoteRawInfo");
        if (raw_ && shown != PrintSources.Texts.end() && shown->second) info = shown->second();
        OutWithin("VELT:  " + Snd.VELTNAME + "  //  " + info);
        if (dataType_) {
            Out(" ");
            ++k_;
            OutWithin("Data type: " + Snd.DataForm_s + separator_ + "Integrated data levels: " +
                      std::to_string(Analysis.AllLvl));
        }
        if (location_) {
            Out(" ");
            ++k_;
            OutWithin("Lat: " + Snd.LatDMS + " " + Snd.LatHem + separator_ + "Lon: " + Snd.LonDMS + " " + Snd.LonHem +
                      separator_ + "Elev:" + vb::Str(Snd.ElevM) + " meters");
        }
        Out(margin_ + std::string(65, '_'));
        Out("");
        k_ += raw_ ? 2 : 1;
        if (!raw_) return;
        // The level counts stand on the first page only.
        if (Words.MSG == "start") {
            Out(std::string(11, ' ') + std::to_string(Snd.PresLvl) + " Pressure Levels                    " +
                std::to_string(Snd.WindLvl) + " Wind Levels");
            Out(" ");
            k_ += 2;
        }
        // These headings stand over the columns of RawLine; a width changed in one must be changed
        // in the other.
        const std::string height = units_.metres ? " HT(m)" : "HT(ft)";
        Out(margin_ + (units_.fahrenheit ? "PR(mb)    T(F)   Td(F)  T-Td(F)" : "PR(mb)    T(C)   Td(C)  T-Td(C)") +
            separator_ + height + "  DD(Deg)  FF" + units_.speedText + " " + height);
        Out(margin_ + std::string(31, '_') + std::string(6, ' ') + "[AGL]" + " " + std::string(18, '_') + " " + "[MSL]");
        Out(" ");
        k_ += 3;
    }

    PrintDevice& printer_;
    std::string margin_, separator_;
    bool raw_;
    RawUnits units_;
    bool dataType_ = false, location_ = false;
    int pageLength_ = 70;
    int k_ = 0;
};

// A number with the given decimals right-aligned in width; a wider number is printed whole.
std::string Field(double v, int width, int decimals) {
    return PadText(vb::Format(v, decimals == 0 ? "0" : "0.0"), width);
}

// Builds row i, counted from 1, with pressure level i on the left and wind level i on the right.
// The two tables can differ in length, so either half may be absent.
std::string RawLine(int i, const RawUnits& u) {
    std::string A_s;
    if (i <= Snd.PresLvl) {
        auto temp = [&u](float c) { return u.fahrenheit ? TempCF(c) : static_cast<double>(c); };
        A_s += Field(Snd.PRS(i), 6, u.tenths ? 1 : 0) + "   ";
        A_s += Field(temp(Snd.TMP(i)), 5, 1) + "   ";
        if (Snd.DPT(i) != kMissingDew) {
            A_s += Field(temp(Snd.DPT(i)), 5, 1) + "   ";
            // The difference is taken after conversion: 20 and 10 degrees C give 68 - 50 = 18 in
            // F, not 10 converted as a temperature.
            A_s += Field(temp(Snd.TMP(i)) - temp(Snd.DPT(i)), 5, 1);
        } else {
            // These 13 characters, like the two fields they replace, bring the left half to 30,
            // the width of the blanks used when there is no pressure level. That keeps the wind
            // columns in line.
            A_s += "   m       m ";
        }
    } else {
        A_s = std::string(30, ' ');
    }
    if (i > Snd.WindLvl) return A_s;
    const double h = u.metres ? Snd.HGT(i) : Snd.HGT(i) / 0.3048;
    // The sum below starts from the height as printed, so the two height columns agree: 100.4 is
    // printed as 100, and with an elevation of 1171.3 the sum is 1271, where the unrounded heights
    // would give 1272.
    const double hText = vb::Val(vb::Format(h, "0"));
    A_s += std::string(6, ' ') + Field(h, 6, 0) + std::string(5, ' ') + Field(Snd.DIR(i), 3, 0) + "  ";
    // Speeds are held in knots; 10 knots print as 5.1 in metres per second.
    A_s += u.knots ? Field(Snd.SPD(i), 5, 0) : Field(Snd.SPD(i) * 0.514444, 5, 1);
    A_s += std::string(4, ' ') + Field(hText + (u.metres ? Snd.ElevM : Snd.ElevF), 6, 0);
    return A_s;
}

}  // namespace

int NotesPageLength() {
    PrintDevice& printer = Printer();
    int length = 54;
    if (printer.Orientation() == 1) length = printer.PaperSize() == kLegalPaper ? 92 : 72;
    return length - 2;
}

void PrintNotePad() {
    WHATSUB("PrintNotePad");
    PrintDevice& printer = Printer();
    Draw.PrintFlag = -1;
    Fontz(Fonts.FontCourier6);
    try {
        const auto it = PrintSources.Texts.find("NotePad");
        const std::string text = it != PrintSources.Texts.end() && it->second ? it->second() : std::string();
        const std::string spool = Paths.DriveUser + "PRINTER.DAT";
        vb::WriteFileAtomic(spool, text);
        const std::string bytes = vb::ReadFileBytes(spool);
        TextPage page(printer, 10, false, RawUnits{});
        if (!page.Line("")) return;
        std::string line;
        // Runs one step past the last byte, where a line feed is assumed, so that a last line
        // without a line end is printed too. CR, LF and the pair CR LF each end a line; empty
        // lines are dropped.
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            const bool end = i == bytes.size();
            const char c = end ? '\n' : bytes[i];
            if (c != '\r' && c != '\n') {
                line += c;
                continue;
            }
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            if (end && line.empty()) break;
            if (!line.empty()) {
                if (!page.Line(line)) return;
                // A line ending in "=" gets a blank line after it.
                if (line.back() == '=' && !page.Line("")) return;
            }
            line.clear();
        }
        printer.EndDoc();
    } catch (const std::exception&) {
        Errors();
    }
}

void PrintRawData() {
    WHATSUB("PrintRawData");
    // The sounding as it was: the editor's grids go into it for the print only.
    const int16_t keptPres = Snd.PresLvl, keptWind = Snd.WindLvl;
    const vb::Array<float> keptPRS = Snd.PRS, keptTMP = Snd.TMP, keptDPT = Snd.DPT;
    const vb::Array<double> keptHGT = Snd.HGT;
    const vb::Array<int16_t> keptDIR = Snd.DIR;
    const vb::Array<float> keptSPD = Snd.SPD;
    const double keptLat = Snd.LatDM, keptLon = Snd.LonDM;
    // Restores just what was copied above. Anything further that PrepSave writes into Snd must be
    // added to both lists, or the print would alter the sounding in memory.
    auto putBack = [&] {
        Snd.PRS = keptPRS;
        Snd.TMP = keptTMP;
        Snd.DPT = keptDPT;
        Snd.HGT = keptHGT;
        Snd.DIR = keptDIR;
        Snd.SPD = keptSPD;
        Snd.PresLvl = keptPres;
        Snd.WindLvl = keptWind;
        Snd.LatDM = keptLat;
        Snd.LonDM = keptLon;
    };
    try {
        if (PrintSources.PrepSave) PrintSources.PrepSave();
        PrintDevice& printer = Printer();
        Draw.PrintFlag = -1;
        Fontz(Fonts.FontCourier6);
        const RawUnits units = EditorUnits();
        TextPage page(printer, 8, true, units);
        bool going = page.Line("");
        // The longer table decides the number of rows; with no levels at all only the title block
        // and headings are printed.
        const int last = std::max<int>(Snd.PresLvl, Snd.WindLvl);
        for (int i = 1; going && i <= last; ++i) going = page.Line(RawLine(i, units));
        if (going) printer.EndDoc();
    } catch (const std::exception&) {
        Errors();
    }
    // Stands after the catch so that a cancelled or failed print restores the sounding as well.
    putBack();
}

}  // namespace velt::printing
