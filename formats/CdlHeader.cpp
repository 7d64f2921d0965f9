// The header of a netCDF file's dump: its dimensions (and, for the files that carry them so,
// the position and date in the global attributes) decide what the file holds.
#include "core/DateTexts.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/CdlParsers.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfLevels.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// The reading states of a pass.
enum State { BeforeDimensions = 0, Dimensions = 1, Variables = 2, GlobalAttributes = 3 };

// The trimmed text between the first "(" and the first "cur" of an unlimited dimension's line
// ("time = UNLIMITED ; // (4176 currently)"), as a count; 0 when either mark is missing.
int16_t CurrentRecords(const std::string& field) {
    const long open = vb::InStr(field, "("), cur = vb::InStr(field, "cur");
    if (open == 0 || cur == 0) return 0;
    return vb::CInt(vb::CDbl(cur > open ? vb::Mid(field, open + 1, cur - open - 1) : std::string()));
}

// The whole number between the first "=" and the first ";" (`fallback` when either is missing).
int16_t NumberBetween(const std::string& field, int16_t fallback) {
    const long eq = vb::InStr(field, "="), semi = vb::InStr(field, ";");
    if (eq == 0 || semi == 0) return fallback;
    return vb::CInt(vb::CDbl(semi > eq ? vb::Mid(field, eq + 1, semi - eq - 1) : std::string()));
}

// A whole count out of CDFValue: a count that does not fit 16 bits is the overflow error.
int16_t Count(const std::string& field) { return vb::CInt(CDFValue(field, 0)); }

// The position of a ":lat =" or ":lon =" attribute, unsigned with its hemisphere letter.
void Position(const std::string& field, bool latitude, int decimals) {
    double v = CDFValue(field, 1);
    if (decimals >= 0) v = vb::RoundAsFormatted(v, decimals);
    if (latitude) {
        Snd.LatHem = v >= 0 ? "N" : "S";
        Snd.LatDM = std::abs(v);
    } else {
        Snd.LonHem = v >= 0 ? "E" : "W";
        Snd.LonDM = std::abs(v);
    }
}

// One pass over the dump's fields. `step` gets each field with the state it was read in (which
// it may change) and returns false to end the pass. `stopAtVariables`: the field "variables:"
// ends the pass instead of starting the variables.
template <typename Step>
void Pass(DumpReader& in, bool stopAtVariables, Step step) {
    in.rewind();
    int state = BeforeDimensions;
    while (!in.eof()) {
        std::string f;
        if (state == BeforeDimensions) {
            f = in.field();
            if (f == "dimensions:") state = Dimensions;
        }
        if (state == BeforeDimensions) continue;
        f = in.field();
        if (f == "variables:") {
            if (stopAtVariables) return;
            state = Variables;
        }
        if (!step(f, state)) return;
    }
}

void DimensionReport() {
    const NetCdfModule& m = NetCdf;
    CdfBox("Encountered error when reading data dimensions." + std::string(vb::CrLf2) + "Times =" +
               vb::Str(m.CDFTimes) + "\n" + "Levels =" + vb::Str(m.CDFLevels) + "\n" + "Lats =" + vb::Str(m.CDFLats) +
               "\n" + "Lons =" + vb::Str(m.CDFLons) + std::string(vb::CrLf2) + "Send datafile to NIV for evaluation.",
           st::Exclamation, Paths.DataFileName);
    NetCdf.CDFRecNum = 0;
}

void Classify(int16_t seriesMark, int16_t seriesCount) {
    NetCdfModule& m = NetCdf;
    if (m.CDFTimes >= 1 && m.CDFLevels == 0) {
        m.CDFLats = m.CDFLons = 1;
        if (seriesMark == 0 && seriesCount == 0) {
            // Variables dimensioned by time alone: one profile sampled in time.
            m.CDFLevels = m.CDFTimes;
            m.CDFTimes = 1;
            m.SingleFlag = -1;
        } else {
            m.SeriesFlag = -1;
            CheckNetSeries();
        }
    }
    if (m.CDFLevels > 0 && m.SingleFlag == 0 && m.CDFLats == 1 && m.CDFLons == 1) m.SingleFlag = -1;
    if (m.CDFTimes == 1) {
        if (m.CDFLevels == 0 && m.VeltSeriesFlag == 0) {
            CdfBox("Insufficient netCDF data levels to create a complete sounding." + std::string(vb::CrLf2) +
                       "Send datafile to NIV for evaluation.",
                   st::Exclamation, Paths.DataFileName);
            m.CDFRecNum = 0;
        }
        if (m.CDFLats < 1 || m.CDFLons < 1) {
            CdfBox("Insufficient number of netCDF map coordinates found." + std::string(vb::CrLf2) +
                       "There must be at least 2 Lat and 2 Lon grid points.",
                   st::Exclamation, Paths.DataFileName);
            DimensionReport();
        }
    }
}

}  // namespace

void InterrogateDimensions() {
    WHATSUB("InterrogateDimensions");
    NetCdfModule& m = NetCdf;
    m.CDFRecNum = -999;
    m.CDFLevels = m.CDFLats = m.CDFLons = m.CDFTimes = 0;
    m.SingleFlag = m.SeriesFlag = m.DateAttrFlag = m.SatelliteFlag = m.VeltSeriesFlag = m.RecNumFlag = 0;
    int16_t seriesMark = 0, seriesCount = 0;
    try {
        DumpReader in = DumpReader::WorkFile(kMainDumpFile);

        // Pass 1: the dimensions; in the variables, the marks of a time series.
        Pass(in, false, [&](const std::string& f, int& state) {
            if (state == Dimensions) {
                if (m.CDFTimes == 0 && (BeginsWith(f, "time =") || BeginsWith(f, "recNum ="))) {
                    if (Contains(f, "= UNLIMITED")) {
                        m.CDFTimes = CurrentRecords(f);
                        if (m.CDFTimes == 1 && Contains(f, "recNum =")) {
                            m.RecNumFlag = -1;
                            return false;
                        }
                    } else {
                        m.CDFTimes = 1;
                    }
                    if (m.CDFTimes == 1 && BeginsWith(f, "time = ") && !Contains(f, "UNLIMITED"))
                        m.CDFTimes = NumberBetween(f, m.CDFTimes);
                }
                if (BeginsWith(f, "level") || BeginsWith(f, "press")) m.CDFLevels = Count(f);
                if (BeginsWith(f, "lat")) m.CDFLats = Count(f);
                if (BeginsWith(f, "lon")) m.CDFLons = Count(f);
                if (BeginsWith(f, "VeltTime =")) seriesCount = Count(f);
            } else if (state == Variables) {
                if (vb::InStr(2, f, "btime(time)") > 0) seriesMark = 1;
                if (vb::InStr(2, f, "etime(time)") > 0 && seriesCount == 0) seriesCount = 1;
            }
            return true;
        });

        // Pass 2: files that carry their position and date as global attributes.
        if (m.CDFTimes == 0 && m.CDFLevels == 0) {
            DTG.DTGyear = DTG.DTGmonth = DTG.DTGday = DTG.DTGhour = DTG.DTGminute = DTG.DTGsecond = 0;
            Pass(in, false, [&](const std::string& f, int& state) {
                if (state == Dimensions && m.CDFTimes == 0 && BeginsWith(f, "MSL_alt =")) {
                    m.CDFLevels = Count(f);
                    if (m.CDFLevels > 0) {
                        m.CDFTimes = 1;
                        m.SingleFlag = -1;
                        m.CDFLats = m.CDFLons = 1;
                    }
                }
                if (state == Variables && Contains(f, "global attributes")) state = GlobalAttributes;
                if (state == GlobalAttributes) {
                    auto whole = [&] { return vb::CInt(CDFValue(f, 0)); };
                    if (BeginsWith(f, ":lat =")) Position(f, true, -1);
                    if (BeginsWith(f, ":lon =")) Position(f, false, -1);
                    if (vb::Left(f, 7) == ":year =") DTG.DTGyear = whole();
                    if (vb::Left(f, 8) == ":month =") DTG.DTGmonth = whole();
                    if (vb::Left(f, 6) == ":day =") DTG.DTGday = whole();
                    if (vb::Left(f, 7) == ":hour =") DTG.DTGhour = whole();
                    if (vb::Left(f, 9) == ":minute =") DTG.DTGminute = whole();
                    if (vb::Left(f, 9) == ":second =") DTG.DTGsecond = whole();
                }
                return true;
            });
            if (DTG.DTGyear > 0) {
                Grids.DTGlist.redim(1);
                Grids.DTGlist(1) = DTGtext();
                Snd.VELTINFO = "DTG: " + Grids.DTGlist(1);
                m.DateAttrFlag = -1;
            }
        }

        // Pass 3: a one-record sounding with mandatory and significant level dimensions.
        if (m.CDFTimes == 1 && m.CDFLevels == 0 && m.RecNumFlag != 0) {
            m.ManLevels = m.SigTLevels = m.SigWLevels = 0;
            Pass(in, true, [&](const std::string& f, int& state) {
                if (state != Dimensions) return true;
                if (Contains(f, "manLevel =")) {
                    m.ManLevels = NumberBetween(f, 0);
                    m.CDFLevels = m.ManLevels;
                }
                if (Contains(f, "sigTLevel =")) m.SigTLevels = NumberBetween(f, 0);
                if (Contains(f, "sigWLevel =")) m.SigWLevels = NumberBetween(f, 0);
                return true;
            });
            if (m.CDFLevels != 0) {
                m.SingleFlag = -1;
                m.CDFLats = m.CDFLons = 1;
            } else {
                m.RecNumFlag = 0;
            }
        }

        // Pass 4: a set of station profiles, recNum records of maxLevels levels.
        if (m.CDFTimes == 0 && m.CDFLevels == 0 && m.DateAttrFlag == 0) {
            Pass(in, true, [&](const std::string& f, int& state) {
                if (state != Dimensions) return true;
                if (BeginsWith(f, "recNum = UNLIMITED") && m.CDFTimes == 0) m.CDFRecNum = CurrentRecords(f);
                if (BeginsWith(f, "maxLevels =")) m.CDFLevels = Count(f);
                return true;
            });
            if (m.CDFRecNum > 0 && m.CDFLevels > 0) {
                m.SatelliteFlag = -1;
                m.CDFTimes = 1;
                m.CDFLats = m.CDFLons = m.CDFRecNum;
            }
        }

        // Pass 5: a time series this system wrote (its :software attribute names it).
        if (m.CDFTimes == 0 && m.CDFLevels == 0 && m.DateAttrFlag == 0 && seriesCount > 0) {
            Snd.LatDM = Snd.LonDM = 0;
            Snd.LatHem.clear();
            in.rewind();
            bool ours = false;
            while (!in.eof()) {
                std::string f;
                if (!ours) {
                    f = in.field();
                    if (Contains(f, ":software =") && Contains(f, "The VELT Program")) {
                        ours = true;
                        m.VeltSeriesFlag = -1;
                    }
                    if (!ours) continue;
                }
                f = in.field();
                if (f == "data:") break;
                if (Contains(f, ":lat =")) Position(f, true, 3);
                if (Contains(f, ":lon =")) Position(f, false, 3);
                m.CDFTimes = seriesCount;
            }
        }

        Classify(seriesMark, seriesCount);
    } catch (const vb::RuntimeError&) {
        DimensionReport();
    }
}

}  // namespace velt
