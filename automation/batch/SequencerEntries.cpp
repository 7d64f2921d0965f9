#include "automation/batch/SequencerEntries.h"

#include <string>

#include "automation/batch/BatchDataFiles.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "mainwindow/EncodeCommands.h"
#include "output/export/AdvancedExport.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

void BatchNextSounding() {
    WHATSUB("SequenceSounding");
    const long wanted = Index.SoundingNum + 1;
    const int16_t keptRun = Modes.MultiFileRun;
    // The file is listed again and the wanted sounding read from it: a coded bulletin keeps the
    // lines of its soundings only while it is being listed.
    Start.LoadQueue = Snd.VELTNAME;
    Index.NumVelts = 0;
    Index.SoundingNum = wanted;
    // A sounding that fails to load flags itself and keeps its own reason; the flag and the
    // reason of the one before do not carry over to it.
    Words.ErrorFlag = 0;
    Words.StoredError.clear();
    Words.MSG.clear();
    Modes.MultiFileRun = -1;
    // A file of soundings decoded from a binary file (BUFR, netCDF) is read again from the work
    // file the decoder wrote in the per-user folder, not looked for beside the binary file; the
    // binary file stays the source that names the caption and the outputs. Without its source
    // the open takes the work file as the file to read.
    struct Back {
        int16_t kept;
        std::string kind, name, drive;
        ~Back() {
            Modes.MultiFileRun = kept;
            if (name.empty()) return;
            Load.SourceKind = kind;
            Load.SourceFileName = name;
            Load.SourceDrive = drive;
        }
    } back{keptRun, Load.SourceKind, Load.SourceFileName, Load.SourceDrive};
    if (back.name.empty()) {
        OpenSounding();
        return;
    }
    ForgetBinarySource();
    Paths.DriveD = Paths.DriveUser;
    OpenSounding();
    // The open titled the diagram with the file it read; the title names the binary file, as
    // the caption does.
    Load.SourceKind = back.kind;
    Load.SourceFileName = back.name;
    Load.SourceDrive = back.drive;
    if (!Snd.VELTNAME.empty()) MainWin.OverlayTitle = GivenFileName() + " / " + RemoveBlankExtras_s(Snd.VELTINFO);
}

void ExportAndDump() {
    WHATSUB("ExportAndDump");
    ++DumpRequests.count;
    DumpRequests.lastSounding = Snd.VELTNAME + " / " + Snd.VELTINFO;
    LogCheck("Sounding/ExportAndDump:100  " + DumpRequests.lastSounding);
    Net.F_s.clear();
    xport::XW.F_s.clear();
    if (EncoderWindows.ExportAndDump) EncoderWindows.ExportAndDump();
    // The advanced export window hands back the file it wrote, which the batch run uploads.
    Net.F_s = xport::XW.F_s;
    Words.MSG.clear();
}

}  // namespace velt
