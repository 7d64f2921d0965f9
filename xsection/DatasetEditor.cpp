#include "xsection/DatasetEditor.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr const char* kCorruptMeteogram = "Meteogram data is corrupt, or";

// The one message of every failure, with the meteogram's own first line when there is one.
void EditRefused() {
    std::string text = Words.MSG.empty() ? std::string() : Words.MSG + std::string(vb::CrLf2);
    text += "You are trying to Update or Edit a diagram dataset file that was created by an older version of VELT." +
            std::string(vb::CrLf2) + "You must re-create the diagram using the File:New option.";
    SectionBox(text, platform::style::Exclamation, "Cross-Section dataset error");
    Words.ErrorMSG = "error";
}

// The window's per-sounding texts hold at least n soundings (the open section may show fewer
// than its file holds, through its hours window).
void MakeRoom(long n) {
    SectionDatasetState& x = XData;
    for (auto* a : {&x.SourceFormX, &x.SourceFileX, &x.InfoX})
        if (!a->allocated() || a->ubound() < n) a->redimPreserve(n);
}

}  // namespace

void ReadDataSetX() {
    WHATSUB("ReadDataSetX");
    CrossSectionXModel& d = XDialog;
    SectionWords& sec = Section;
    SectionDatasetState& x = XData;
    Words.MSG.clear();
    try {
        vb::ItemReader in = DatasetReader();
        // Record 1 alone first: a dataset of an older program is not read further.
        d.CreatorX = in.readString();
        in.skipItem();
        x.XVersion = in.readString();
        if (StampFrom(x.XVersion, "6618")) in.skipItem();
        if (d.CreatorX < ProgramTitle) {
            EditRefused();
            return;
        }
        in.skipItem();
        // The data folder is the saved dataset's header folder again (the program's own data
        // folder is left as it is).
        d.DataFolder = in.readString();
        sec.Description_s = in.readString();
        in.skipItem();
        sec.Method = in.readString();
        sec.Direction_s = in.readString();
        d.FilesIncluded = in.readString();
        d.CoordWaiver = in.readInteger();
        d.TimeUnits = in.readString();
        const long n = std::labs(static_cast<long>(vb::Val(vb::Right(d.FilesIncluded, 4))));
        sec.iSetX = static_cast<int16_t>(n);
        d.Text1.Caption = Words.DataSet_s;
        d.Text2.Caption = sec.Description_s;
        d.Label3.Caption = "Soundings loaded:" + vb::Str(static_cast<long>(sec.iSetX));
        d.DataChanged = false;

        MakeRoom(n);
        CrxSegment s;
        for (long k = 1; k <= n; ++k) {
            s = CrxSegment{};
            ReadSegmentNames(in, s);
            ReadSegmentRecords(in, x.XVersion, s);
            try {
                // While a live section is rewritten its meteogram records are taken as they are.
                ReadSegmentBody(in, x.XVersion, s, sec.UpdatingDataset == 0);
            } catch (const CrxMeteogramMissing&) {
                Words.MSG = kCorruptMeteogram;
                EditRefused();
                return;
            }
            x.SourceFormX(k) = s.DataForm;
            x.SourceFileX(k) = s.Name;
            x.InfoX(k) = s.Info;
            sec.HourX(k) = vb::CInt(s.AxisValue);
            sec.LatX(k) = static_cast<float>(s.Lat);
            sec.LatHemX(k) = s.LatHem;
            sec.LonX(k) = static_cast<float>(s.Lon);
            sec.LonHemX(k) = s.LonHem;
            vb::ItemWriter segment;
            WriteSegment(segment, s);
            vb::WriteFileAtomic(SegmentFileName(k), segment.bytes());
        }
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const vb::RuntimeError& e) {
        LogCheck("CrossSectionX:ReadDataSetX:900  Error " + std::to_string(e.number()));
        EditRefused();
        return;
    }

    // The list; soundings timed by their date-times all carry the hour 0.
    d.List1.clear();
    sec.DTGfound = -1;
    for (long k = 1; k <= sec.iSetX; ++k) {
        d.List1.push_back(SoundingListLine(k));
        if (sec.HourX(k) != sec.HourX(1)) sec.DTGfound = 0;
    }
    TimeDist();
}

}  // namespace velt
