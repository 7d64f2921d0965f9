// velt-recognise FILE...: what the recognition cascade makes of each file -- its data type,
// format class, the number of soundings listed and the result word -- without decoding. Every
// question the load would ask is answered with its default button; the sounding choice takes
// the listing only. Work files go to a scratch folder that is removed afterwards.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "decoders/DecoderFind.h"
#include "platform/Prompts.h"
#include "sounding/FileSample.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace fs = std::filesystem;
using namespace velt;

namespace {

// Takes the listing alone, as a multi-select open does.
struct ListingOnly : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {0, true}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

int Recognise(const std::string& path) {
    Snd = {};
    Index = {};
    Load = {};
    Words = {};
    Paths.DriveFileName = path;
    Paths.DataFileName = SplitPath(path).name;
    const FileSample sample = ReadFileSample(path, kHeaderLines);
    const std::vector<std::string> lines = SplitLines(sample.head, kHeaderLines);
    Load.TextArray.redim(1, kHeaderLines);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
    Words.OtherMSG = "MultiSelect";
    try {
        DataFinders();
    } catch (const vb::RuntimeError& e) {
        std::cout << path << "\n  run-time error " << e.number() << "\n";
        return 1;
    }
    std::cout << path << "\n  data type: " << Snd.DataForm_s << "\n  class:     " << Load.FileFormat
              << "\n  soundings: " << Index.NumVelts << "\n  result:    \"" << Words.MSG << "\"\n";
    for (long i = 1; i <= Index.NumVelts && Index.SoundingList.allocated() && i <= Index.SoundingList.ubound(); ++i)
        std::cout << "    " << i << ": " << Index.SoundingList(i) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velt-recognise FILE...\n";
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
    ListingOnly selector;
    ScopedSelector chooser(selector);
    InstallRawFinders();
    int status = 0;
    for (int k = 1; k < argc; ++k) {
        if (!vb::FileExists(argv[k])) {
            std::cerr << argv[k] << ": no such file\n";
            status = 1;
            continue;
        }
        status |= Recognise(argv[k]);
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") std::cout << "  told: " << q.title << " -- " << q.text.substr(0, 120) << "\n";
        prompts.clear();
    }
    platform::SetPrompts(nullptr);
    fs::remove_all(scratch, ec);
    return status;
}
