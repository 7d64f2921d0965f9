#include "automation/batch/BatchConfig.h"

#include "automation/batch/BatchState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {
constexpr const char* kAnyFile = "*.*";
}

std::string BatchConfigFile() { return settings::ConfigFile(".DTF"); }

void GetBatchConfig() {
    WHATSUB("GetBatchConfig");
    DownloadTimerFormState& t = TimerForm;
    const settings::ReadOutcome outcome = settings::TryRead(BatchConfigFile(), [&](vb::ItemReader& r) {
        r.readString();  // the marker line
        r.readString();  // the version code, never compared
        t.SearchPattern1 = r.readString();
        t.SearchPattern2 = r.readString();
    });
    if (outcome.ok) return;
    // A damaged file is kept beside the new one, as every settings file of the program keeps it.
    settings::KeepDamaged(BatchConfigFile(), outcome, settings::Folder::Config);
    t.SearchPattern1 = kAnyFile;
    t.SearchPattern2 = kAnyFile;
    SaveBatchConfig();
}

void SaveBatchConfig() {
    WHATSUB("SaveBatchConfig");
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeText(TimerForm.SearchPattern1).writeText(TimerForm.SearchPattern2).endLine();
    // The reserved record: eight empty fields.
    w.printLine(",,,,,,,");
    try {
        settings::Save(BatchConfigFile(), w);
    } catch (const vb::RuntimeError&) {
        // The patterns stay in memory; the user learns that the file could not be written.
        Errors();
    }
}

}  // namespace velt
