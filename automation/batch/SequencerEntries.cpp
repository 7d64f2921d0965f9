#include "automation/batch/SequencerEntries.h"

#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "mainwindow/EncodeCommands.h"
#include "output/export/AdvancedExport.h"
#include "mainwindow/FileOpen.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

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
    // A sounding that fails to load flags itself; the flag of the one before does not carry over.
    Words.ErrorFlag = 0;
    Words.MSG.clear();
    Modes.MultiFileRun = -1;
    struct Back {
        int16_t kept;
        ~Back() { Modes.MultiFileRun = kept; }
    } back{keptRun};
    OpenSounding();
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
