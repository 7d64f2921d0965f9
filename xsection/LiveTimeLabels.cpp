/*
 * Labels the time axis under a section from the date-times of its soundings.
 * CrossSection_RealTimeLabels collects texts, box measures and masks from the shared state,
 * PlanTimeAxis turns them into a list of positioned items without touching that state, and the
 * first then draws the list and leaves the span and unit in TimeAxis. The span in minutes picks
 * the kind of label, with limits at 300, 7200, 44640, 100000 and 1100000. Up to 44640 minutes
 * labels are placed by elapsed time, beyond that at the drawn x of the soundings.
 */
#include "xsection/LiveTimeLabels.h"

#include <algorithm>
#include <cmath>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "sounding/LoadState.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

// The number at a mask position. An absent field and a text without digits there both give 0, so
// callers can't tell them from a real zero.
long Field(const std::string& text, int16_t at, long len) {
    if (at < 1) return 0;
    return static_cast<long>(vb::Val(vb::Mid(text, at, len)));
}

// PlanTimeAxis itself uses the step only for spans up to 300, where it thins the minute ticks: a
// span of 45 gives 2, so even minutes are marked. The closing values 3 and 1 match the number of
// month letters the plan prints for those spans.
long StepFor(long span) {
    if (span <= 30) return 1;
    if (span <= 60) return 2;
    if (span <= 300) return 10;
    if (span <= 1800) return 60;
    if (span <= 7200) return 360;
    if (span <= 100000) return 1440;
    if (span <= 1100000) return 3;
    return 1;
}

// The characters at a mask position; nothing where the mask has no such field.
std::string At(const std::string& text, int16_t at, long len) { return at < 1 ? std::string() : vb::Mid(text, at, len); }

// "yyyy-mm-dd" of a text at the mask positions, "20" + two digits for a two-digit year.
std::string DateText(const std::string& text, const LiveSectionState& m) {
    const std::string year = m.YR2000_s == "20" ? "20" + At(text, m.Mask1, 2) : At(text, m.Mask1, 4);
    return year + "-" + At(text, m.Mask2, 2) + "-" + At(text, m.Mask3, 2);
}

}  // namespace

// Works on a copy of the input because a reversed axis exchanges its ends; the caller's dates and
// texts stay in sounding order.
TimeAxisPlan PlanTimeAxis(const TimeAxisInputs& input) {
    TimeAxisInputs in = input;
    TimeAxisPlan p;
    const LiveSectionState& m = in.masks;
    long span = WholeMinutes(in.left, in.right);
    // After the exchange, left and first belong to the oldest sounding, so the loops below can
    // count forward in time and only xOf has to mirror. A negative span on a section that isn't
    // reversed is kept; it falls in the minute band and gets no ticks.
    if (in.reverse && span < 0) {
        span = -span;
        std::swap(in.left, in.right);
        std::swap(in.first, in.last);
        p.swapped = true;
    }
    p.span = span;
    p.step = StepFor(span);
    const double y = in.diagBottom + in.strip + 40;
    const double boxRight = in.diagLeft + in.diagWidth;
    // x of offset o on a span: from the left edge, or from the right edge on a reversed axis.
    auto xOf = [&](double o, double of, double leftEdge, double rightEdge) {
        // A zero span would divide by zero, so everything then lands on the starting edge.
        // Otherwise offset 60 of 300 on a width of 5000 lies 1000 from that edge.
        const double d = of > 0 ? o * in.diagWidth / of : 0;
        return p.swapped ? rightEdge - d : leftEdge + d;
    };
    auto text = [&](double x, double yy, std::string t) { p.items.push_back({TimeAxisItem::Text, x, yy, std::move(t)}); };

    // Read after the exchange above, so these are the clock fields of the oldest sounding.
    const long startMinute = Field(in.first, m.Mask5, 2);
    const long startHour = Field(in.first, m.Mask4, 2);
    const long startSecond = m.Mask6 > 0 ? Field(in.first, m.Mask6, 2) : 0;

    if (span <= 300) {
        const long S = static_cast<long>(std::llround((in.right - in.left) * 86400.0));
        long minute = startMinute, at = 0;
        // Ticks stand on full minutes. A start at 10:58:20 moves on to minute 59, which is reached
        // 40 seconds into the span.
        if (startSecond > 0) {
            minute += 1;
            at = 60 - startSecond;
        }
        while (at <= S) {
            if (minute % p.step == 0) {
                const double x = xOf(at, S, in.diagLeft, boxRight);
                p.items.push_back({TimeAxisItem::Tick, x, static_cast<double>(in.diagBottom), ""});
                // A fixed shift by the number of digits brings the number roughly under its tick.
                text(x - (minute > 9 ? 40 : 20), y, vb::Format(minute, "####0"));
            }
            minute = (minute + 1) % 60;
            at += 60;
        }
    } else if (span <= 7200) {
        // Labels each hour up to 2500 minutes, every second hour up to 4000 and every third
        // beyond, so that they don't crowd.
        const long every = span > 4000 ? 3 : span > 2500 ? 2 : 1;
        long hour = startHour, due = 0;
        for (long i = 0; i <= span; ++i) {
            // Full hours are found from the start minute. A start at 14:25 gets its first label,
            // 15, at minute 35; a start at 14:05 is close enough to the hour to be labelled 14 at
            // the edge as well.
            const bool full = i > 0 && (startMinute + i) % 60 == 0;
            if (full) hour = (hour + 1) % 24;
            if (!((i == 0 && startMinute <= 10) || full)) continue;
            // Counts the labels due, drawn or not, so thinning begins with the first one. The hour
            // has already been advanced above and stays right across skipped labels.
            if (due++ % every != 0) continue;
            const std::string t = std::to_string(hour);
            text(xOf(i, span, in.edgeLeft, in.edgeRight) - in.width(t) / 2, y, t);
        }
    } else if (span <= 44640) {
        long day = vb::Day(in.left), midnights = 0;
        // The start day is labelled at the edge and each later day at its midnight: a start at
        // 22:30 reaches the first one at minute 90.
        for (long i = 0; i <= span; ++i) {
            const bool midnight = i > 0 && (startHour * 60 + startMinute + i) % 1440 == 0;
            if (midnight) {
                ++midnights;
                // The calendar date decides when the count returns to 1, so months of any length
                // work.
                day = vb::Day(in.left + static_cast<double>(midnights)) == 1 ? 1 : day + 1;
            }
            if (i != 0 && !midnight) continue;
            text(xOf(i, span, in.edgeLeft, in.edgeRight) - (day > 9 ? 40 : 20), y, vb::Str(day));
        }
    } else {
        const long n = static_cast<long>(in.texts.size()) - 1;
        long lastDay = -1, lastMonth = -1, lastYear = -1;
        std::string lastName;
        const long letters = span <= 1100000 ? 3 : 1;
        for (long i = 1; i <= n && i < static_cast<long>(in.soundingX.size()); ++i) {
            const std::string& t = in.texts[static_cast<std::size_t>(i)];
            const double x = in.soundingX[static_cast<std::size_t>(i)];
            const long month = Field(t, m.Mask2, 2);
            // Skips a text whose month can't be read, such as an empty one, before the month is
            // used to build a date.
            if (month < 1 || month > 12) continue;
            // Only the month matters here; the year and day just complete a valid date.
            const std::string name = vb::FormatDate(vb::DateSerial(2000, static_cast<int>(month), 1), "mmm");
            if (span <= 100000) {
                const long day = Field(t, m.Mask3, 2);
                // Days divisible by 5 are labelled, once each even when several soundings share
                // them. Soundings on days 3, 4, 5, 5 and 10 give 3, 5 and 10; a day without a
                // sounding gets no label.
                if (i == 1 || (day % 5 == 0 && day != lastDay)) {
                    text(x, y, std::to_string(day));
                    lastDay = day;
                }
                if (i == 1 || month != lastMonth) {
                    text(x, in.diagBottom + in.strip + 120, name);
                    lastMonth = month;
                }
            } else {
                const long year = Field(t, m.Mask1, 4);
                // The empty name and the year -1 set before the loop match no sounding, so the
                // first readable one is labelled with both month and year.
                if (name != lastName) {
                    text(x, y, name.substr(0, static_cast<std::size_t>(letters)));
                    lastName = name;
                }
                if (year != lastYear) {
                    text(x, in.diagBottom + in.strip + 120, std::to_string(year));
                    lastYear = year;
                }
            }
        }
    }

    // The unit word, right-aligned 75 units left of the box.
    p.unit = span <= 300 ? "Minutes" : span <= 7200 ? "Hours" : span <= 100000 ? "Days" : "";
    if (!p.unit.empty()) text(in.diagLeft - in.width(p.unit) - 75, y, p.unit);
    p.spanHours = static_cast<float>(span / 60.0);

    // The date line.
    struct Entry {
        double x;
        std::string text;
    };
    std::vector<Entry> list;
    // Keeps a date that starts near the right end from running far past the box.
    const double listRight = boxRight - 250;
    const double lineY = in.diagBottom + in.strip + 150;
    const std::string firstDate = DateText(in.first, m);
    if (span <= 300) {
        // A mask without an hour field labels the date alone.
        const std::string hourText = m.Mask4 < 1 ? std::string() : "  Hr " + At(in.first, m.Mask4, 2);
        // Within 300 minutes, equal hour characters mean one and the same hour, so a single
        // centred line is enough. Without an hour field both sides are empty and this branch is
        // taken too.
        if (At(in.first, m.Mask4, 2) == At(in.last, m.Mask4, 2)) {
            p.items.push_back({TimeAxisItem::Centred, in.diagLeft + in.diagWidth / 2, lineY, firstDate + hourText});
        } else {
            // A start late in the hour gets its own entry only on spans up to 120 minutes, set 450
            // units left of the box to leave room for the next hour. On a longer span the line
            // begins at the first full hour: a start at 14:20 with span 200 begins with "Hr 15" at
            // minute 40.
            if (startMinute <= 9) list.push_back({p.swapped ? boxRight : in.diagLeft, firstDate + hourText});
            else if (span <= 120) list.push_back({in.diagLeft - 450, firstDate + hourText});
            std::string date = firstDate;
            long hour = startHour;
            for (long i = 1; i <= span; ++i) {
                if ((startMinute + i) % 60 != 0) continue;
                hour += 1;
                if (hour > 23) {
                    hour = 0;
                    // A span of at most 300 minutes crosses midnight no more than once, so the new
                    // date is that of the last sounding.
                    date = At(in.last, m.Mask1, 4) + "-" + At(in.last, m.Mask2, 2) + "-" + At(in.last, m.Mask3, 2);
                }
                list.push_back({std::min(xOf(i, span, in.diagLeft, boxRight), listRight),
                                date + "  Hr " + vb::Format(hour, "00")});
            }
        }
    } else if (span <= 7200) {
        list.push_back({in.diagLeft, firstDate});
        long hour = startHour, days = 0;
        const vb::Date firstDay = std::floor(in.left);
        for (long i = 1; i <= span; ++i) {
            if (i % 60 != 0) continue;
            hour += 1;
            if (hour <= 23) continue;
            hour = 0;
            ++days;
            list.push_back({std::min(xOf(i, span, in.edgeLeft, in.edgeRight), listRight),
                            vb::FormatDate(firstDay + static_cast<double>(days), "yyyy-mm-dd")});
        }
    } else if (span <= 44640) {
        auto monthYear = [](vb::Date d) { return vb::FormatDate(d, "mmmm") + vb::Str(vb::Year(d)); };
        std::string t = monthYear(in.left);
        // The second month is added only when it differs, and the year is compared too, since the
        // same month can belong to different years.
        if (vb::Month(in.left) != vb::Month(in.right) || vb::Year(in.left) != vb::Year(in.right))
            t += " - " + monthYear(in.right);
        text(in.diagLeft + in.diagWidth / 2 - in.width(t) / 2, lineY, t);
    }

    const std::size_t n = list.size();
    const double listY = in.diagBottom + 1.5 * in.textHeight + in.strip;
    for (std::size_t i = 0; i < n; ++i) {
        double x = list[p.swapped ? n - 1 - i : i].x;
        // Moves the second entry clear of the first: with the box at 1000 and a first text 800
        // wide, it starts no further left than 2520.
        if (i == 1) x = std::max(x, in.diagLeft + 1.9 * in.width(list[0].text));
        text(x, listY, list[i].text);
    }
    return p;
}

// Needs a time section with at least one sounding. The font is selected before any text is
// measured, because the plan places labels by printed width.
void CrossSection_RealTimeLabels() {
    const SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    if (Section.Method == "DISTANCE" || n == 0) return;
    SectionRenderState& d = XDraw;
    TransY();
    SelectSectionTextFont();

    // Which texts carry the date-times.
    const int16_t labels = XView.DTGLabelsTF, series = Live.DTGseries;
    const bool names = (x.DTGsource == "name" && series == -1) || (XView.AppendKind == 0 && series == 0);
    bool info;
    // The order of these tests matters: a section that isn't live, with date-time labels on and no
    // series, reads the information lines even where names is true.
    if (labels == -1 && !Modes.RealTimeMode && series == 0) info = true;
    else if (names) info = false;
    else if (!Modes.RealTimeMode) info = true;
    else info = !(Load.RDX91Seen == -1 || XView.AppendKind == 0);
    const vb::Array<std::string>& texts = info ? x.InfoX : x.SourceFileX;
    // The first and last texts are read by index below, so a list shorter than the section ends
    // the labelling here.
    if (!texts.allocated() || texts.ubound() < n) return;

    // Positions already known are kept; they are looked up again only while the year or the hour
    // is missing.
    if (Live.Mask1 == 0 || Live.Mask4 == 0) GetMask(0);
    TimeAxisInputs in;
    in.first = texts(1);
    in.last = texts(n);
    in.left = GetAppenddate(in.first);
    in.right = GetAppenddate(in.last);
    // Nothing is drawn on "error", and TimeAxis keeps the values of the previous labelling.
    if (Words.ErrorMSG == "error") return;
    in.reverse = Section.Direction_s == "REVERSE";
    in.diagLeft = d.GraphLeft;
    in.diagWidth = d.base;
    in.diagBottom = d.GraphBottom;
    in.strip = d.StripHeight;
    in.edgeLeft = d.EdgeLeft;
    in.edgeRight = d.EdgeRight;
    in.masks = Live;
    in.soundingX.assign(static_cast<std::size_t>(n) + 1, 0);
    in.texts.assign(static_cast<std::size_t>(n) + 1, std::string());
    const vb::Array<std::string>& perSounding = x.DTGsource == "info" ? x.InfoX : x.SourceFileX;
    for (long i = 1; i <= n; ++i) {
        // A sounding without a position or text keeps x 0 and an empty string; the plan passes
        // over the empty text.
        if (d.PosX.allocated() && i <= d.PosX.ubound()) in.soundingX[static_cast<std::size_t>(i)] = d.PosX(i);
        if (perSounding.allocated() && i <= perSounding.ubound()) in.texts[static_cast<std::size_t>(i)] = perSounding(i);
    }
    in.width = [](const std::string& t) { return PrintSizer(t).Width; };
    // The first ten characters are as long as yyyy-mm-dd; "x" gives an empty text something to
    // measure.
    in.textHeight = PrintSizer(in.first.empty() ? "x" : vb::Mid(in.first, 1, 10)).Height;

    const TimeAxisPlan plan = PlanTimeAxis(in);
    const long color = Draw.ForeColorNum;
    for (const TimeAxisItem& item : plan.items) {
        switch (item.kind) {
        case TimeAxisItem::Tick:
            Lines(item.x, item.y, item.x, item.y + 30, color, 0);
            break;
        case TimeAxisItem::Centred:
            // Coordinates are cut to 16 bits for this call, so a centred item must lie within
            // -32768 to 32767.
            CenterText(item.text, static_cast<int16_t>(item.x), static_cast<int16_t>(item.y), static_cast<int32_t>(color));
            break;
        case TimeAxisItem::Text:
            Prints(item.x, item.y, item.text, color);
            break;
        }
    }
    // The first and the last sounding in their own order, whichever way the axis ran.
    TimeAxis.LeftDate = in.left;
    TimeAxis.RightDate = in.right;
    TimeAxis.SectionTimeUnit = plan.unit;
    TimeAxis.SpanHours = plan.spanHours;
    TimeAxis.ijk = plan.span;
}

}  // namespace velt
