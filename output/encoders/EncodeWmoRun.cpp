#include "output/encoders/EncodeWmoRun.h"

#include <filesystem>

#include "analysis/EngineState.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/LevelFilter.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeWMO.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {

namespace {

bool FiveCharacterNumber(const std::string& n) { return n.size() == 5 && n != "00000"; }

}  // namespace

void QuietLevelFilter() {
    // While the encoder's mark is up the filter asks nothing and leaves the sounding unmarked.
    const int16_t kept = Modes.EncodingWMO;
    Modes.EncodingWMO = -1;
    try {
        mnuFilter_Click();
    } catch (...) {
        Modes.EncodingWMO = kept;
        throw;
    }
    Modes.EncodingWMO = kept;
}

const vb::Array2<float>* FixedHeightWindTable() { return &FilterResults.FixedHeightWinds; }

std::string WhyNoCodedTemp() {
    if (Snd.PresLvl != 1) return {};
    return "the sounding has too few temperature levels (1; a coded TEMP needs at least 2)";
}

std::string StationTypeWord(int number) { return number == 2 ? "Mobile" : number == 3 ? "Ship" : "Land"; }

void ExportAndEncodeWMO() {
    WHATSUB("ExportAndEncodeWMO");
    WmoExport.NotWritten.clear();
    std::string folder = Sys.WMOEncodeFolder;
    if (!Modes.TimerMode && !std::filesystem::is_directory(folder)) {
        platform::CurrentPrompts().MsgBox("Path = " + folder, platform::style::Information,
                                          "Encoded file path does not exist");
        return;
    }
    if (Modes.TimerMode && !Modes.MergeMode) folder = UnattendedExportFolder(folder);
    if (!folder.empty() && folder.back() != '/') folder += '/';

    const std::string keptWMO = Snd.WMO_s;
    if (!FiveCharacterNumber(Snd.WMO_s))
        Snd.WMO_s = FiveCharacterNumber(Sys.WMOEncodeNumber_s) ? Sys.WMOEncodeNumber_s : std::string("00000");
    const std::string name = DTGandICAOcreator(Sys.WMOFileMask_s);
    const std::string dayHour = FileNames.DayHour;
    const SoundingTime launch = SoundingDateOrNow();  // the 31313 section's launch time

    // The filter thins the sounding to its coded levels, clears its date-time (and a coded
    // message's groups and observation time) and analyses it again. The batch run goes on with
    // the same sounding (its CSV and GSD files, the data export), so the sounding comes back
    // whole once the message is written.
    Encoders.WMOPending = -1;
    struct Restore {
        std::string wmo;
        CurrentSounding sounding = Snd;
        AnalysisResults analysis = Analysis;
        EngineState engine = Engine;
        CodedMessageState coded = Coded;
        int16_t filtered = Display.FilteredFlag;
        ~Restore() {
            Encoders.WMOPending = 0;
            Snd = std::move(sounding);
            Analysis = std::move(analysis);
            Engine = std::move(engine);
            Coded = std::move(coded);
            Display.FilteredFlag = filtered;
            Snd.WMO_s = wmo;
        }
    } restore{keptWMO};
    WmoEncoderHooks.Filter();

    Words.OtherMSG = "fromExport&EncodeWMO";
    WMOEncoder enc;
    enc.GetEncodeSettings();
    enc.StationType = StationTypeWord(enc.StationTypeNumber);
    enc.MobileID = enc.BatchMobileID;
    enc.ShipID = enc.BatchShipID;
    enc.FilterWinds = WmoEncoderHooks.FilterWinds();
    enc.SondeGroup_s = Snd.SondeGroup_s;
    enc.DTGhour = static_cast<int16_t>(launch.hour);
    enc.DTGminute = static_cast<int16_t>(launch.minute);
    enc.Encode(dayHour);
    WmoExport.NotWritten = enc.NothingCoded_s;
    if (enc.A_s.empty()) {
        Words.MSG.clear();
        return;
    }

    const std::string path = BatchExportPath(folder, name);
    vb::WriteFileAtomic(path, enc.A_s + std::string(vb::CrLf));
    Words.MSG = vb::Mid(path, vb::Len(folder) + 1);
    WmoExport.LastPath = path;
}

}  // namespace velt
