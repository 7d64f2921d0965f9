// The advanced export's record of one analysed sounding of 5,000 merged levels with all 265
// parameters selected at their defaults, as text lines, as a CSV row and as a TSV row; and its
// element rows with all 40 elements, as text lines and as the spreadsheet table; and its 24
// layer and level rows (eight kinds, in height and in pressure) as text lines.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/VeltCalc.h"
#include "bench/ResampledProfile.h"
#include "core/ProgramState.h"
#include "output/export/AdvancedExport.h"
#include "sounding/AnalysisState.h"

namespace {

// Times three exporters that work from the same global state. Every benchmark first loads the
// resampled profile, runs VeltCalc over it and clears XL, so selections left by an earlier
// benchmark do not carry over; only then does it fill in its own selection and settings. This
// preparation stays outside the timed loop, which covers the exporter call and the building of a
// fresh output string. The exporters take only that string, so the analysis and XL must be
// complete before the loop starts.
void BM_AdvancedRecord(benchmark::State& state) {
    using namespace velt::xport;
    // Each pair is an ExportType and a SheetFormat, and the benchmark argument picks the pair:
    // argument 2 gives Spreadsheet with TSV. A new form needs both a pair here and an Arg in the
    // registration.
    static const char* const forms[][2] = {{"Textfile", "CSV"}, {"Spreadsheet", "CSV"}, {"Spreadsheet", "TSV"}};
    velt::bench::LoadResampled(5000);
    velt::VeltCalc(0);
    XL = {};
    LoadParameterList();
    auto& s = XL.Sel;
    // Entries count from 1. The name goes in first because FindData receives it together with the
    // other fields of the same entry.
    for (long e = 1; e <= kCatalogueSize; ++e) {
        s.SelName(e) = XL.ParamNames(e);
        FindData(s.SelName(e), s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e),
                 s.SelOptionsRef(e));
    }
    s.NumSelected = kCatalogueSize;
    XL.Set.ExportType = forms[state.range(0)][0];
    XL.Set.SheetFormat = forms[state.range(0)][1];
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Reset inside the loop so that every pass starts from the same count, whatever the pass
        // before left there.
        XL.SoundingCounter = 0;
        std::string out;
        DataExporter(out);
        // Overwritten rather than summed, so the counter gives the size of one record however many
        // passes are run.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["levels"] = static_cast<double>(velt::Analysis.AllLvl);
}
BENCHMARK(BM_AdvancedRecord)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"form"})->Unit(benchmark::kMillisecond);

void BM_ElementRows(benchmark::State& state) {
    using namespace velt::xport;
    velt::bench::LoadResampled(5000);
    velt::VeltCalc(0);
    XL = {};
    LoadElementList();
    auto& e = XL.Elem;
    for (long i = 1; i <= XL.NumElements; ++i) {
        e.ElemName(i) = XL.ElementNames(i);
        FindElementData(e.ElemName(i), e.ElemKind(i), e.ElemLabel(i), e.ElemUnits(i), e.ElemMode(i), e.ElemDecimals(i),
                        e.ElemOptionsRef(i));
    }
    XL.NumSelElements = XL.NumElements;
    XL.Set.ExportType = state.range(0) == 0 ? "Textfile" : "Spreadsheet";
    XL.SoundingCounter = 1;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        ExportElements(out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
        // The table is held in XL, not in the string, so it needs its own guard against the
        // compiler dropping the work. The bytes counter measures the string alone.
        benchmark::DoNotOptimize(XL.ElementTable.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["rows"] = static_cast<double>(XL.ElementRowCount);
}
BENCHMARK(BM_ElementRows)->Arg(0)->Arg(1)->ArgNames({"form"})->Unit(benchmark::kMillisecond);

void BM_LayerRows(benchmark::State& state) {
    using namespace velt::xport;
    velt::bench::LoadResampled(5000);
    velt::VeltCalc(0);
    XL = {};
    // The columns are row text, unit and wind format. Only the four wind rows have a format, and
    // the two Ri rows have an empty unit.
    const char* const rows[][3] = {
        {"850-500 mb  Temp  C", "C", ""},       {"0-3 kft  AGL DPD  F", "F", ""},       {"700-500 mb  Theta  K", "K", ""},
        {"1-4 km  MSL RH %", "%", ""},          {"0-6 km  AGL Wind U/V kts", "kts", "U/V"},
        {"900-600 mb  Wind D/S m/s", "m/s", "D/S"}, {"850-700 mb  Ri ", "", ""}, {"0-10 kft  AGL Ri ", "", ""},
        {"1000-300 mb  Water  cm", "cm", ""},  {"0-5 km  AGL Water  in", "in", ""},  {"900-300 mb  CAPE  J/kg", "J/kg", ""},
        {"0-3 km  AGL CAPE  J/kg", "J/kg", ""}, {"850 mb Temp  C", "C", ""},         {"5000 Feet  AGL Temp  F", "F", ""},
        {"700 mb DPD  C", "C", ""},            {"2000 Meters  MSL DPD  F", "F", ""}, {"500 mb Theta  K", "K", ""},
        {"1500 Meters  AGL Theta  K", "K", ""}, {"850 mb RH %", "%", ""},            {"3000 Feet  AGL RH %", "%", ""},
        {"500 mb Wind U/V kts", "kts", "U/V"}, {"10000 Feet  AGL Wind D/S m/s", "m/s", "D/S"},
        {"3-6 km  AGL Temp  C", "C", ""},      {"500-300 mb  DPD  C", "C", ""}};
    // Rows count from 0 here, unlike the selections above, and the bound is the last index of the
    // 24 entries; adding an entry means raising it too.
    for (long r = 0; r <= 23; ++r) {
        LayerRowSettings& row = XL.Set.Rows(r);
        row.RowOn = -1;
        row.RowText = rows[r][0];
        row.RowUnit = rows[r][1];
        row.RowWindFormat = rows[r][2];
    }
    XL.Set.ExportType = "Textfile";
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        ExportLayers(out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["levels"] = static_cast<double>(velt::Analysis.AllLvl);
}
BENCHMARK(BM_LayerRows)->Unit(benchmark::kMillisecond);

}  // namespace
