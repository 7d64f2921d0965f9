// velt-recognise FILE...: what the recognition cascade makes of each file -- its data type,
// format class, the number of soundings listed and the result word -- without decoding.
//
// velt-recognise --decode [--form WORD] [--sounding N] FILE...: each file decoded as File > Open
// would (the cascade, then the Vaisala recogniser), or with --form by the reader or cascade
// decoder of that data type; a listed file gives sounding N (default 1). It prints the counts,
// the level tables, the header words and the flags, or the run-time fault that the load would
// report with the procedure it names.
//
// Every question the load would ask is answered with its default button and printed after
// "told:". Work files go to a scratch folder that is removed afterwards.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderFind.h"
#include "decoders/LoadCsv.h"
#include "decoders/ModelDecoders.h"
#include "decoders/NationalDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/ServiceDecoders.h"
#include "platform/Prompts.h"
#include "sounding/BulletinScan.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FileSample.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"
#include "sounding/TextListings.h"

namespace fs = std::filesystem;
using namespace velt;

namespace {

struct Options {
    bool decode = false;
    std::string form;
    long sounding = 1;
    std::vector<std::string> files;
};

// Takes the listing alone, as a multi-select open does; or, when decoding, sounding `chosen`.
struct Chooser : SoundingSelector {
    bool decode = false;
    long chosen = 1;
    SelectorAnswer ChooseSounding(const std::string&) override {
        if (!decode) return {0, true};
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

void HandOver(const std::string& path) {
    Snd = {};
    Index = {};
    Load = {};
    Words = {};
    ClearData();
    Paths.DriveFileName = path;
    Paths.DataFileName = SplitPath(path).name;
    Paths.DriveD = SplitPath(path).folder;  // the data folder, as File > Open leaves it
    const FileSample sample = ReadFileSample(path, kHeaderLines);
    const std::vector<std::string> lines = SplitLines(sample.head, kHeaderLines);
    Load.TextArray.redim(1, kHeaderLines);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
}

std::string N(double x) { return vb::FileNumber(x); }

// The element when the array holds it (a 32-bit value with its 7 digits), "-" otherwise.
template <class T>
std::string Cell(const vb::Array<T>& a, long i) {
    if (!a.allocated() || i < a.lbound() || i > a.ubound()) return "-";
    if constexpr (std::is_same_v<T, float>) return vb::FileNumber(a(i));
    else return N(static_cast<double>(a(i)));
}

void PrintSounding() {
    const CurrentSounding& s = Snd;
    const LevelPositions& t = LevelTrack;
    std::cout << "  PresLvl " << s.PresLvl << "  WindLvl " << s.WindLvl << "  PresLvlX " << s.PresLvlX << "  WindLvlBase "
              << s.WindLvlBase << "\n";
    std::cout << "  VELTINFO: " << s.VELTINFO << "\n  SoundingDTG2: " << s.SoundingDTG2 << "\n  SoundingDTG: " << s.SoundingDTG
              << "\n  position: " << N(s.LatDM) << " " << s.LatHem << "  " << N(s.LonDM) << " " << s.LonHem << "  ElevM "
              << vb::FileNumber(s.ElevM) << "  ElevF " << vb::FileNumber(s.ElevF) << "  ElevUnknown " << s.ElevUnknown << "\n  WMO: " << s.WMO_s
              << "  StationID: " << s.StationID << "\n";
    std::cout << "  CSVLevelSource " << s.CSVLevelSource << "  LevelPosFlag " << t.HasLevelPositions << "  LevelTimeMode " << t.LevelTimeMode
              << "  OzoneFlag " << s.OzoneFlag << " " << s.OzoneUnitName << " " << s.OzoneName << "  SurfaceFixFlag "
              << s.SurfaceFixFlag << "\n";
    if (s.PresLvl > 0) std::cout << "  level PRS TMP DPT OZONE LevelTime LevelLat LevelLon\n";
    for (long i = 1; i <= s.PresLvl; ++i)
        std::cout << "  P " << i << " " << Cell(s.PRS, i) << " " << Cell(s.TMP, i) << " " << Cell(s.DPT, i) << " "
                  << (s.OzoneFlag ? Cell(s.OZONE, i) : std::string("-")) << " " << Cell(t.LevelSeconds, i) << " "
                  << Cell(t.LevelLat, i) << " " << Cell(t.LevelLon, i) << "\n";
    if (s.WindLvl > 0) std::cout << "  level HGT DIR SPD HT\n";
    for (long i = 1; i <= s.WindLvl; ++i)
        std::cout << "  W " << i << " " << Cell(s.HGT, i) << " " << Cell(s.DIR, i) << " " << Cell(s.SPD, i) << " " << Cell(s.HT, i)
                  << "\n";
}

// The MAPS and RUC grid-point soundings (a first line "RUC ... valid for grid point"): listed
// into the line buffer as the load's page scan lists them, then sounding `sounding` read.
bool DecodeGridPoints(long sounding) {
    const std::string& first = Load.TextArray(1);
    if (!Contains(first, "valid for grid point") || !(BeginsWith(first, "MAPS ") || BeginsWith(first, "RUC"))) return false;
    const BulletinScan scan = ScanBulletin(vb::ReadFileBytes(Paths.DriveFileName), kListCapacity);
    if (scan.kind != PageKind::Maps && scan.kind != PageKind::Ruc) return false;
    Snd.DataForm_s = scan.kind == PageKind::Maps ? "MAPS" : "RUC";
    Snd.VELTNAME = Paths.DataFileName;
    ListModelSoundings(scan.kind);
    Index.SoundingNum = sounding;
    if (sounding <= Index.NumVelts) Snd.VELTINFO = Index.SoundingList(sounding);
    ReadChosenSounding();
    return true;
}

// The formats the load itself recognises and lists before their reader (the BUFKIT kinds, the
// DeTect profilers, forecast texts, Wxcaster tables): listed as the load lists them, the chosen
// sounding's line in VELTINFO, then read as another sounding of a listed file is. False for any other format.
bool DecodeListed(const std::string& form, long sounding) {
    if (DecodeGridPoints(sounding)) return true;
    if (!BeginsWith(form, "BUFKIT") && form != "DeTect" && form != "FCST" &&
        form != "Wxcaster")
        return false;
    const std::string path = Paths.DriveFileName;
    const Recognition r = RecogniseFile(path);
    Snd.DataForm_s = form;
    Load.FileFormat = "RAW";
    Load.BufkitNoCloudFrac = r.bufkitNoCloudFrac;
    Load.DeTectKind = r.deTectKind;
    Snd.VELTNAME = Paths.DataFileName;
    std::vector<std::string> head;
    for (long i = 1; i <= Load.TextArray.ubound(); ++i) head.push_back(Load.TextArray(i));
    ListTextFormat(form, vb::ReadFileBytes(path), head);
    Index.SoundingNum = sounding;
    if (sounding <= Index.NumVelts) Snd.VELTINFO = Index.SoundingList(sounding);
    ReadChosenSounding();
    return true;
}

// The data type's own decoder: its reader, or the decoder of the cascade's first row for it.
void DecodeAs(const std::string& form, long sounding) {
    if (DecodeListed(form, sounding)) return;
    Snd.DataForm_s = form;
    Load.FileFormat = "RAW";
    Index.NumVelts = 1;
    Index.SoundingNum = sounding;
    Snd.VELTNAME = Paths.DataFileName;
    if (const Reader* reader = FindReader(form)) {
        (*reader)();
        return;
    }
    for (const FinderTest& t : FinderTable()) {
        if (t.dataType != form || t.decoder.empty()) continue;
        DecoderCall call;
        call.decoder = t.decoder;
        call.dataType = form;
        CallDecoder(call);
        return;
    }
    std::cout << "  no decoder for \"" << form << "\"\n";
}

int Run(const std::string& path, const Options& o) {
    HandOver(path);
    Words.OtherMSG = o.decode ? "" : "MultiSelect";
    std::cout << path << "\n";
    try {
        if (!o.form.empty()) {
            DecodeAs(o.form, o.sounding);
        } else if (!o.decode || !DecodeListed(RecogniseFile(path).dataForm, o.sounding)) {
            DataFinders();
            if (o.decode && Words.MSG == "continue") VaisalaFinder();
        }
    } catch (const vb::RuntimeError& e) {
        std::cout << "  run-time error " << e.number() << " in " << Proc.WhatSub << "\n";
        return 1;
    }
    std::cout << "  data type: " << Snd.DataForm_s << "\n  class:     " << Load.FileFormat << "\n  soundings: " << Index.NumVelts
              << "\n  result:    \"" << Words.MSG << "\"\n";
    for (long i = 1; i <= Index.NumVelts && Index.SoundingList.allocated() && i <= Index.SoundingList.ubound(); ++i)
        std::cout << "    " << i << ": " << Index.SoundingList(i) << "\n";
    if (o.decode) PrintSounding();
    return 0;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--decode") {
            o.decode = true;
        } else if ((a == "--form" || a == "--sounding") && k + 1 < argc) {
            o.decode = true;
            if (a == "--form") o.form = argv[++k];
            else o.sounding = std::strtol(argv[++k], nullptr, 10);
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            o.files.push_back(a);
        }
    }
    return !o.files.empty() && o.sounding >= 1;
}

void InstallDecoders() {
    InstallRawFinders();
    InstallArchiveDecoders();
    InstallNationalDecoders();
    InstallCsvReader();
    InstallServiceDecoders();
    InstallBulletinDecoders();
    InstallRadiosondeDecoders();
    InstallResearchDecoders();
    InstallModelDecoders();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: velt-recognise FILE...\n"
                     "       velt-recognise --decode [--form WORD] [--sounding N] FILE...\n";
        return 2;
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    Paths.DriveP = ec ? std::string("./") : exe.parent_path().string() + "/";
    char scratch[] = "/tmp/velt-recognise.XXXXXX";
    if (!mkdtemp(scratch)) {
        std::cerr << "velt-recognise: no scratch folder\n";
        return 2;
    }
    Paths.DriveUser = std::string(scratch) + "/";
    platform::ScriptedPrompts prompts(false);
    platform::SetPrompts(&prompts);
    Chooser chooser;
    chooser.decode = o.decode;
    chooser.chosen = o.sounding;
    ScopedSelector selecting(chooser);
    if (o.decode) InstallDecoders();
    else InstallRawFinders();
    int status = 0;
    for (const std::string& file : o.files) {
        if (!vb::FileExists(file)) {
            std::cerr << file << ": no such file\n";
            status = 1;
            continue;
        }
        status |= Run(file, o);
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") std::cout << "  told: " << q.title << " -- " << vb::Replace(q.text.substr(0, 120), "\r\n", " | ") << "\n";
        prompts.clear();
    }
    platform::SetPrompts(nullptr);
    fs::remove_all(scratch, ec);
    return status;
}
