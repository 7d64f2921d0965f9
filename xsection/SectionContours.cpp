/*
 * Traces the isolines of a section grid, has each one drawn and keeps their points in two work
 * files. For each value FindPoints lets CrossingPoints collect the places where the grid takes
 * that value, and section::Sequencer orders them by nearest neighbour, first into lines starting
 * at the frame, then into closed rings from what is left. The steps share one SectionContouring,
 * whose point list counts from 1 and holds finished lines below SegStart and loose points behind
 * them. The records are gathered in memory and written when all values are done; ReadPointFiles
 * loads them again.
 */
#include "xsection/SectionContours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

namespace st = platform::style;

// Tells whether a point lies on the frame, where an open line may start or end. The exact
// comparison works because a crossing keeps the whole number of the grid line it was found on. The
// low row edge is row 2, not row 1.
bool IsBoundary(const SectionContouring& c, long k) {
    const GridPoint& p = c.XY[size_t(k)];
    return p.c == 1.0f || p.c == float(c.Area.iMax) || p.r == 2.0f || p.r == float(c.Area.jMax);
}

float Distance(const GridPoint& a, const GridPoint& b) {
    return float(std::sqrt((double(a.c) - b.c) * (double(a.c) - b.c) + (double(a.r) - b.r) * (double(a.r) - b.r)));
}

// Appends a point, growing the list when the value has more crossings than it holds.
void AddPoint(SectionContouring& c, float col, float row) {
    // The count rises before the point is stored, so slot 0 stays unused and PointCount is also
    // the index of the last point.
    ++c.PointCount;
    if (size_t(c.PointCount) >= c.XY.size()) c.XY.resize(std::max(c.XY.size() * 2, size_t(c.PointCount) + 1));
    c.XY[size_t(c.PointCount)] = {col, row};
}

void CrossingPoints(SectionContouring& c, float v) {
    const SectionGrid& g = *c.Grid;
    const int iMax = c.Area.iMax, jMax = c.Area.jMax;
    c.PointCount = 0;
    // The lower end is excluded and the upper one included, so a grid value equal to v is not
    // counted on both sides: with 4, 5, 6 and v = 5 only the step from 4 to 5 crosses. Equal
    // neighbours never cross, so the interpolation does not divide by zero.
    auto crosses = [v](float a, float b) { return a != b && std::min(a, b) < v && v <= std::max(a, b); };
    for (int j = std::max(1, c.TopRow); j <= jMax; ++j)
        for (int i = 2; i <= iMax; ++i) {
            // The crossing is placed by linear interpolation: values 4 and 8 in columns 3 and 4
            // put v = 5 at column 3.25.
            const float a = g(i - 1, j), b = g(i, j);
            if (crosses(a, b)) AddPoint(c, float(i - 1) + (v - a) / (b - a), float(j));
        }
    // The second pass looks along the columns. It starts one row later than the first because it
    // reads row j - 1, which must not lie above TopRow.
    for (int i = 1; i <= iMax; ++i)
        for (int j = std::max(1, c.TopRow) + 1; j <= jMax; ++j) {
            const float a = g(i, j - 1), b = g(i, j);
            if (crosses(a, b)) AddPoint(c, float(i), float(j - 1) + (v - a) / (b - a));
        }
}

// Takes the first marked row of each column and passes over columns without a mark. The points
// therefore come out in column order and need no Sequencer.
void LevelLinePoints(SectionContouring& c) {
    const SectionGrid& g = *c.Grid;
    c.PointCount = 0;
    for (int i = 1; i <= c.Area.iMax; ++i)
        for (int j = 1; j <= c.Area.jMax; ++j)
            if (g(i, j) == kLevelMark) {
                AddPoint(c, float(i), float(j));
                break;
            }
}

// The value range a parameter is contoured over, and the running value before the first.
float ValueRange(SectionContouring& c) {
    const std::string_view gx = c.GX_s;
    if (gx == "HiCAT" || gx == "CAT") {
        c.MaxX = 780;
        c.MinX = 0;
    } else if (gx == "LLWS" || gx == "WAVE" || gx == "ICE" || gx == "CBI" || gx == "CLDS") {
        c.MaxX = 480;
        c.MinX = 0;
    } else if (gx == "Omega" || gx == "CAPE") {
        // The range is made symmetric about zero: -3 to 8 becomes -8 to 8. With MinX at -1000 or
        // below, MinX becomes 0 and MaxX stays.
        if (c.MinX > -1000) {
            if (std::fabs(c.MinX) >= std::fabs(c.MaxX))
                c.MaxX = -c.MinX;
            else
                c.MinX = -c.MaxX;
        } else {
            c.MinX = 0;
        }
    } else if (gx == "WND" && c.MinX == -1000) {
        c.MinX = 0;
    }
    // The start lies one interval below the range because FindPoints adds the interval before it
    // uses a value, so the first value is MinX itself.
    float v = c.MinX - c.IntervalX;
    if (gx == "INV" || gx == "FRNT") {
        // These two codes ignore the caller's interval: starting from -150 in steps of 100, the
        // values are -50, 50, 150 and so on up to MaxX.
        v = -150;
        c.IntervalX = 100;
    }
    return v;
}

// Gathers the text of the points file, one record per line: first and last slot, kind and value,
// then one row for each point, both ends included. The record count becomes the content of the
// count file.
struct PointFileText {
    std::string quick2;
    int lines = 0;
    void Write(const SectionContouring& c, std::string_view kind, float v) {
        quick2 += std::to_string(c.SegStart) + "," + std::to_string(c.LineEnd) + ",\"" + std::string(kind) + "\"," +
                  WorkFileNumber(v) + "\r\n";
        for (int k = c.SegStart; k <= c.LineEnd; ++k)
            quick2 += WorkFileNumber(c.XY[size_t(k)].c) + "," + WorkFileNumber(c.XY[size_t(k)].r) + "\r\n";
        ++lines;
    }
};

// Empty files are read back as no lines at all, whereas missing files raise an error in
// ReadPointFiles.
void EmptyPointFiles(std::string_view gx) {
    vb::WriteFileAtomic(Quick1Path(gx), "");
    vb::WriteFileAtomic(Quick2Path(gx), "");
}

// FindPoints prints the last text again in the background colour to wipe it, so position and
// wording there must match these.
void ProgressText(const SectionContouring& c, float v, long color) {
    Prints(1000, c.Area.GraphBottom() + c.Area.StripHeight + 350, "Analyzing: " + vb::Str(v), color);
}

}  // namespace

// Makes a parameter code usable in a file name by turning other characters into underscores, so
// "A/B" becomes "A_B". It works byte by byte, so a character of several bytes gives several
// underscores.
std::string PointFileWord(std::string_view gx) {
    std::string out(gx);
    for (char& ch : out) {
        const unsigned char u = static_cast<unsigned char>(ch);
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' ||
                        u == '-' || u == '_';
        if (!ok) ch = '_';
    }
    return out;
}

std::string Quick1Path(std::string_view gx) { return Paths.DriveUser + "Quick1" + PointFileWord(gx) + ".dat"; }
std::string Quick2Path(std::string_view gx) { return Paths.DriveUser + "Quick2" + PointFileWord(gx) + ".dat"; }

// A starting size only, since AddPoint enlarges the list when needed: 200 columns at resolution
// 100 give 400 * 20 = 8000 points.
long PointListCapacity(int iMax, int gridResolution) { return (long(iMax) + gridResolution + 100) * 20; }

// The number of decimals FindPoints rounds its values to: an interval of 2 gives 0, 0.5 gives 1,
// 0.05 gives 2 and 0.005 gives 3.
int IsolineDecimals(float interval) {
    if (interval < 0.01f) return 3;
    if (interval < 0.1f) return 2;
    if (interval < 1) return 1;
    return 0;
}

// Writes the shortest digits that read back as the same float, without exponent and independent of
// the locale. Even the largest and smallest floats fit the buffer in this form.
std::string WorkFileNumber(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Orders loose points into one line in place. Each turn swaps the chosen point into slot k and
// then looks for its nearest neighbour among the slots behind it, so SegStart to k is always the
// finished part. The end is reported in LineEnd; points behind it stay available for the next
// line.
void section::Sequencer(SectionContouring& c) {
    SectionProc("Sequencer");
    const bool circle = c.LineKind_s == "Circle";
    long k = c.SegStart;
    long a = c.SeqFrom;
    // A ring is closed by writing its start point over its last slot. No slot is added, so the
    // points behind the ring keep their places.
    auto close = [&] { c.XY[size_t(c.LineEnd)] = c.XY[size_t(c.SegStart)]; };
    while (true) {
        std::swap(c.XY[size_t(k)], c.XY[size_t(a)]);
        if (k == c.PointCount) {
            c.LineEnd = int(c.PointCount);
            if (circle) close();
            return;
        }
        // The starting point normally lies on the frame itself, so only a later frame point ends
        // the line.
        if (!circle && k > c.SegStart && IsBoundary(c, k)) {
            c.LineEnd = int(k);
            return;
        }
        // Squared distances order the candidates as the distances do; the search starts from
        // 9999 and a tie keeps the lower slot.
        const GridPoint* xy = c.XY.data();
        const double pc = xy[k].c, pr = xy[k].r;
        double best2 = 9999.0 * 9999.0;
        long nearest = k + 1;
        for (long n = k + 1; n <= c.PointCount; ++n) {
            const double dc = pc - xy[n].c, dr = pr - xy[n].r;
            const double d2 = dc * dc + dr * dr;
            if (d2 < best2) {
                best2 = d2;
                nearest = n;
            }
        }
        // The limit is a squared distance, so a ring ends where the next point is more than 10
        // grid steps away. Open lines have no such stop here; FindPoints cuts them afterwards.
        if (circle && best2 > 100) {
            c.LineEnd = int(k);
            close();
            return;
        }
        ++k;
        a = nearest;
    }
}

int FindPoints(SectionContouring& c, bool unattended) {
    SectionProc("FindPoints");
    const SectionDrawArea& area = c.Area;
    const SectionLineOptions& o = c.Opt;
    try {
        c.XY.assign(size_t(PointListCapacity(area.iMax, o.GridResolution)) + 1, GridPoint{});
    } catch (const std::bad_alloc&) {
        XBusy.BusyFlag = 0;
        // A later redraw must not draw an earlier analysis of the same code.
        EmptyPointFiles(c.GX_s);
        AnalysisBox("Computer memory limitation." + std::string(vb::CrLf2) + "Reduce analyses grid resolution setting." +
                        std::string(vb::CrLf2) + "Select Options, Diagram Options, use Analyses tab.",
                    st::OKOnly, "Memory problem", unattended);
        return 0;
    }
    c.LabelFraction = 0.3f;
    const int bottom = area.GraphBottom() + area.StripHeight;
    if (o.SectionPanels == 1) Lines(1, bottom + 340, 7000, bottom + 800, o.BackColorX, 2);
    EmptyPointFiles(c.GX_s);
    PointFileText files;
    XBusy.BusyFlag = -1;
    TransY();
    // The level line does not depend on the value, so its points are collected once, before the
    // loop.
    if (c.OneLiner) LevelLinePoints(c);
    c.EmbedLabelStep = 10;
    const int d = IsolineDecimals(c.IntervalX);
    float v = ValueRange(c);
    float lastShown = 0;
    // A damaged value can stretch the range far beyond what a section shows apart: so many
    // isoline values are refused, nothing is drawn and the driver reports the data as found
    // but not graphed.
    if (!c.OneLiner && !((double(c.MaxX) - v) / c.IntervalX <= kMostIsolineValues)) {
        XBusy.BusyFlag = 0;
        LogCheck("CrossSection:FindPoints:900  refused  MaxX =" + vb::Str(c.MaxX) +
                 "  IntervalX =" + vb::Str(c.IntervalX));
        return 0;
    }
    try {
        while (true) {
            float next = v + c.IntervalX;
            if (next > c.MaxX) break;
            // Rounding keeps repeated additions from drifting: with an interval of 0.1 a sum of
            // 0.3000001 goes back to 0.3.
            if (d > 0) {
                const double p = std::pow(10.0, d);
                next = float(double(vb::CLng(double(next) * p)) / p);
            }
            // A value that no longer grows (a huge value in single precision, an interval
            // below the rounding) would never reach the top: the values end there.
            if (!(next > v)) break;
            v = next;
            c.IsoLevel = c.DrawLevel = v;
            if (!c.OneLiner) CrossingPoints(c, v);
            if (c.ContourState == 1 && c.LineDrawn == 1) break;
            if (!o.PrintMode) {
                if (!c.OneLiner) {
                    if (o.SectionPanels == 1) {
                        TransN();
                        ProgressText(c, v, o.ForeColorNum);
                        lastShown = v;
                    } else {
                        Prints(0, 0, "", o.BackColorX);
                    }
                }
                if (!o.WideSkewTOn && c.DoEvents) c.DoEvents();
            }
            c.ContourState = 1;
            c.SegStart = 1;
            c.LineKind_s = "Line";
            // Shorter open lines are neither stored nor drawn. The span counts steps, so an
            // ordinary line of 16 points has span 15 and is dropped, while one of 17 is kept.
            const int minSpan = c.OneLiner ? 5 : 15;
            // Each round searches the loose points for one on the frame and builds a line from it.
            // The search then starts afresh, because Sequencer has reordered the list and SegStart
            // has moved. The loop ends when no frame point is left.
            while (c.PointCount >= 2) {
                if (c.OneLiner) {
                    c.SegStart = 1;
                    c.LineEnd = int(c.PointCount);
                }
                bool restart = false;
                for (long k = c.SegStart; k <= c.PointCount; ++k) {
                    if (!c.OneLiner && !IsBoundary(c, k)) continue;
                    c.SeqFrom = int(k);
                    if (!c.OneLiner) {
                        section::Sequencer(c);
                        // The nearest neighbour can be far off, so the line is cut at the first
                        // step of more than 10 columns or rows. After a cut between slots 20 and
                        // 21, LineEnd is 20 and the points from 21 on are free for other lines.
                        for (int s = c.SegStart; s <= c.LineEnd - 1; ++s) {
                            const GridPoint& p = c.XY[size_t(s)];
                            const GridPoint& q = c.XY[size_t(s + 1)];
                            if (std::fabs(p.c - q.c) > 10 || std::fabs(p.r - q.r) > 10) {
                                c.LineEnd = s;
                                break;
                            }
                        }
                    }
                    c.LineSpan = c.LineEnd - c.SegStart;
                    if (c.LineSpan > minSpan) {
                        files.Write(c, "Line", v);
                        Isoline(c, v);
                        // The procedure name is set again because the calls above may have put
                        // their own in its place, as Sequencer does.
                        SectionProc("FindPoints");
                    }
                    c.SegStart = c.LineEnd + 1;
                    if (!c.OneLiner) {
                        restart = true;
                        break;
                    }
                    if (c.SegStart < c.PointCount) c.LineEnd = int(c.PointCount);
                }
                if (!restart) break;
            }
            // What the open lines left over is treated as rings. These have no minimum length, so
            // even a single point is stored and passed to Isoline.
            while (c.SegStart <= c.PointCount) {
                c.LineKind_s = "Circle";
                c.SeqFrom = c.SegStart;
                section::Sequencer(c);
                // Rings are cut at steps longer than 5, a tighter limit than the one in Sequencer.
                // The closing step is tested as well, so a ring whose ends lie farther apart stays
                // open.
                for (int s = c.SegStart + 1; s <= c.LineEnd; ++s)
                    if (Distance(c.XY[size_t(s)], c.XY[size_t(s - 1)]) > 5) {
                        c.LineEnd = s - 1;
                        break;
                    }
                files.Write(c, "Circle", v);
                Isoline(c, v);
                SectionProc("FindPoints");
                c.SegStart = c.LineEnd + 1;
                if (c.LineEnd >= c.PointCount) break;
            }
        }
    } catch (const std::bad_alloc&) {
        XBusy.BusyFlag = 0;
        // The records gathered so far are given up with the run, and the files are left empty to
        // match the returned 0.
        EmptyPointFiles(c.GX_s);
        AnalysisBox("Computer memory limitation." + std::string(vb::CrLf2) + "Reduce analyses grid resolution setting." +
                        std::string(vb::CrLf2) + "Select Options, Diagram Options, use Analyses tab.",
                    st::OKOnly, "Memory problem", unattended);
        return 0;
    }
    XBusy.BusyFlag = 0;
    // The points are written before the count. If the first write fails, the count file is still
    // empty from the start of the run and a reader finds no lines instead of a count without
    // points.
    vb::WriteFileAtomic(Quick2Path(c.GX_s), files.quick2);
    vb::WriteFileAtomic(Quick1Path(c.GX_s), std::to_string(files.lines) + "\r\n");
    if (o.SectionPanels == 1) {
        TransN();
        Prints(1000, bottom + 350, "Analyzing: " + vb::Str(lastShown) + "  ", o.BackColorX);
    }
    return files.lines;
}

std::vector<StoredIsoline> ReadPointFiles(std::string_view gx) {
    const std::string p1 = vb::ResolvePath(Quick1Path(gx)), p2 = vb::ResolvePath(Quick2Path(gx));
    if (!vb::FileExists(p1) || !vb::FileExists(p2)) vb::Raise(53, Quick1Path(gx));
    vb::ItemReader count = vb::ItemReader::FromFile(p1);
    // An empty count file means no lines, which is how a refused or abandoned analysis reads.
    const long n = count.atEndOfItems() ? 0 : count.readLong();
    vb::ItemReader in = vb::ItemReader::FromFile(p2);
    std::vector<StoredIsoline> lines;
    for (long l = 0; l < n; ++l) {
        StoredIsoline s;
        s.First = in.readLong();
        s.Last = in.readLong();
        s.Kind = in.readString();
        s.Value = in.readSingle();
        // The limits are slots of the list the line was traced in, and only their difference
        // matters here: 21 to 60 means 40 points follow. Limits out of order are refused before
        // points are read.
        if (s.First < 1 || s.Last < s.First) vb::Raise(62, Quick2Path(gx));
        for (long k = s.First; k <= s.Last; ++k) {
            GridPoint p;
            p.c = in.readSingle();
            p.r = in.readSingle();
            s.Points.push_back(p);
        }
        lines.push_back(std::move(s));
    }
    return lines;
}

}  // namespace velt
