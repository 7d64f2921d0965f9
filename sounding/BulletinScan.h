#pragma once
// The scan of a text page that no format test claimed: bulletins of coded upper-air messages
// (TEMP, PILOT and their ship, mobile and drop-sonde parts), listings of model and profiler
// soundings in the FSL, GSD, MAPS and RUC layouts, or plain text. The page is classified by
// its marker lines; a coded bulletin is cut into its message segments, one listing line each.

#include <string>
#include <string_view>
#include <vector>

namespace velt {

// What the page was found to be. The numbers are the scan states the load keeps.
enum class PageKind {
    None = 0,
    DataLines = 1,  // "DATA" keyword lines, each followed by a coded part
    Segments = 2,   // coded message segments
    Plain = 3,      // plain text (becomes Segments when the segment scan finds some)
    Fsl = 4,        // the FSL layout, or the program's own "VELT so" listing
    Maps = 8,
    Ruc = 9,
    Gsd = 17,       // GSD-style model, profiler or aircraft soundings
};

struct BulletinScan {
    PageKind kind = PageKind::None;
    // A plain page without segments whose items reach a coded part header or the end of the
    // file: it is taken as coded text (FileFormat "CODED") for a raw recogniser that named it.
    // Otherwise its first items are gathered into VELTINFO for the problem message (they may
    // reveal a web page).
    bool codedItems = false;
};

// Classifies the page `text` and counts its soundings into Index.NumVelts; coded segments and
// "DATA" lines become the listing lines Index.SoundingList(1..NumVelts), followed by one empty
// entry; GSD-style soundings get theirs from their header lines. From the first FSL, GSD, MAPS
// or RUC sounding on, the lines go to the line buffer (Load.StoredLines) with the line at which
// each sounding starts. Leaves FileFormat ("PLAIN", "CODED"), SameTimeSet and the words of the
// GSD and FSL header builders. At `capacity` segments the scan stops with a notice. With
// `segmentsOnly` the page is taken as coded text without looking for model soundings.
BulletinScan ScanBulletin(std::string_view text, long capacity, bool segmentsOnly = false);

// The listing lines of the FSL, MAPS and RUC soundings the scan counted, from their header
// lines in the line buffer (FSL stations from the station list).
void ListModelSoundings(PageKind kind);

// The segment scan alone over the lines of a page: the listing line of every coded message
// segment kept, in order (duplicates by their first 25 characters, NIL reports and fragments
// left out). Stops with a notice when `capacity` segments are listed.
std::vector<std::string> CodedSegments(const std::vector<std::string>& lines, long capacity);

// The lines of a coded text with every bare part tag (a line of the four letters alone, such
// as "TTAA" or "PPDD") joined, after a blank, to the line of groups that follows it, so that
// the part line holds its date and station groups as a part line on one line does. A tag
// followed by an empty line or by another part line stays as it is.
std::vector<std::string> JoinBareTags(std::vector<std::string> lines);

// The part letters of a coded segment line ("TT", "PP", "QQ", "EE", "UU", "II", "XX"); the
// last pair in this order when a line holds several; "" when the line holds no part header.
std::string PartLetters(std::string_view line);

}  // namespace velt
