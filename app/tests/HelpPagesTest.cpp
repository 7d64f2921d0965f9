// The help pages: every topic number the program opens (a Help button, a Help menu item, the
// Help button of a message box, a topic handed to a box helper such as AskWithHelp) has its page in the program folder's help folder, the page
// names the window or question it explains and is plain, well-formed HTML in the shared style,
// and the contents page links every page. The topic numbers are read from the sources, so a
// new Help button without its page fails here. Edit > "Add/Delete Temperature Data..." opens its
// page through the program's own road.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "app/tests/support/SourceScan.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::Closing;
using test::ReadText;
using test::SkipSpace;
const auto IsWord = test::IsWordChar;
const auto IsDigit = test::IsDigitChar;

// ---- The topic numbers of the sources --------------------------------------------------------

// The whole-number literal that starts at i, when one does (not part of a name or a fraction).
bool IntegerAt(const std::string& c, std::size_t i, int& value) {
    if (i >= c.size() || !IsDigit(c[i]) || (i > 0 && (IsWord(c[i - 1]) || c[i - 1] == '.'))) return false;
    std::size_t j = i;
    while (j < c.size() && IsDigit(c[j])) ++j;
    if (j < c.size() && (IsWord(c[j]) || c[j] == '.')) return false;
    value = std::stoi(c.substr(i, j - i));
    return true;
}

std::vector<int> Integers(const std::string& c) {
    std::vector<int> found;
    for (std::size_t i = 0; i < c.size(); ++i) {
        int v = 0;
        if (IntegerAt(c, i, v)) found.push_back(v);
    }
    return found;
}

bool NamesHelp(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("help") != std::string::npos || lower.find("topic") != std::string::npos;
}

// The arguments of a call or the parameters of a declaration, split at their own commas.
std::vector<std::string> Arguments(const std::string& args) {
    std::vector<std::string> parts;
    std::string part;
    int depth = 0;
    for (char ch : args) {
        if (ch == '(' || ch == '{' || ch == '[' || ch == '<') ++depth;
        if (ch == ')' || ch == '}' || ch == ']' || ch == '>') --depth;
        if (ch == ',' && depth == 0) {
            parts.push_back(part);
            part.clear();
            continue;
        }
        part += ch;
    }
    if (!part.empty() || !parts.empty()) parts.push_back(part);
    return parts;
}

std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\n");
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(" \t\n") + 1 - a);
}

// A function that takes a help topic among its parameters (a box helper: AskWithHelp(text,
// title, topic), Box(text, style, title, help = 0)): which argument it is, and how many
// arguments a call may have.
struct TopicParameter {
    std::string file;  // where it is declared: a header's serves every file, a source's only its own
    std::size_t index = 0, least = 0, most = 0;
};
using TopicParameters = std::multimap<std::string, TopicParameter>;

void ReadTopicParameters(const std::string& file, const std::string& c, TopicParameters& into) {
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] != '(' || i == 0) continue;
        std::size_t begin = i;
        while (begin > 0 && IsWord(c[begin - 1])) --begin;
        if (begin == i || IsDigit(c[begin])) continue;
        static const std::set<std::string> kStatements = {"if", "for", "while", "switch", "catch", "return"};
        if (kStatements.count(c.substr(begin, i - begin))) continue;
        const std::size_t close = Closing(c, i);
        if (close == std::string::npos) continue;
        const std::vector<std::string> params = Arguments(c.substr(i + 1, close - i - 1));
        TopicParameter p{file, 0, 0, params.size()};
        bool takesTopic = false;
        for (std::size_t k = 0; k < params.size(); ++k) {
            const std::string param = Trimmed(params[k].substr(0, params[k].find('=')));
            if (params[k].find('=') == std::string::npos) p.least = k + 1;
            // "int topic", "const int16_t help": an integer parameter named for the help.
            std::istringstream words(param);
            std::vector<std::string> w;
            for (std::string one; words >> one;) w.push_back(one);
            if (!w.empty() && w[0] == "const") w.erase(w.begin());
            static const std::set<std::string> kIntegers = {"int", "int16_t", "std::int16_t", "int32_t", "std::int32_t",
                                                            "long", "short"};
            if (w.size() == 2 && kIntegers.count(w[0]) && NamesHelp(w[1])) {
                p.index = k;
                takesTopic = true;
            }
        }
        if (takesTopic) into.emplace(c.substr(begin, i - begin), p);
    }
}

// The topic numbers of one file's code, each with the way it was written.
std::vector<std::pair<int, std::string>> TopicsOf(const std::string& file, const std::string& c,
                                                  const TopicParameters& parameters) {
    std::vector<std::pair<int, std::string>> found;
    auto add = [&](int topic, const std::string& how) { found.emplace_back(topic, how); };
    // A number given as the help topic of a box helper; 0 there asks for no Help button.
    const auto given = [&](const std::string& name, std::size_t open) {
        const auto [first, last] = parameters.equal_range(name);
        if (first == last) return;
        const std::size_t close = Closing(c, open);
        if (close == std::string::npos) return;
        const std::vector<std::string> args = Arguments(c.substr(open + 1, close - open - 1));
        for (auto it = first; it != last; ++it) {
            const TopicParameter& p = it->second;
            const bool seen = p.file == file || p.file.size() < 2 || p.file.compare(p.file.size() - 2, 2, ".h") == 0;
            if (!seen || args.size() < p.least || args.size() > p.most || p.index >= args.size()) continue;
            const std::string arg = Trimmed(args[p.index]);
            int value = 0;
            if (IntegerAt(arg, 0, value) && std::to_string(value).size() == arg.size() && value != 0) {
                add(value, "the help topic given to " + name);
                return;
            }
        }
    };
    for (std::size_t i = 0; i < c.size();) {
        if (!IsWord(c[i]) || IsDigit(c[i]) || (i > 0 && IsWord(c[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < c.size() && IsWord(c[end])) ++end;
        const std::string name = c.substr(i, end - i);
        const std::size_t next = SkipSpace(c, end);
        i = end;
        if (next >= c.size()) break;
        if (c[next] == '(') given(name, next);
        int value = 0;
        if (name == "MessageBoxRequest") {
            // A box request written in one piece: its help topic is the last item.
            std::size_t open = next;
            if (IsWord(c[open])) {
                while (open < c.size() && IsWord(c[open])) ++open;
                open = SkipSpace(c, open);
            }
            if (open < c.size() && c[open] == '{') {
                const std::size_t close = Closing(c, open);
                const std::size_t comma = close == std::string::npos ? close : c.rfind(',', close);
                if (comma != std::string::npos && comma > open && IntegerAt(c, SkipSpace(c, comma + 1), value))
                    add(value, "the help topic of a message box");
            }
            continue;
        }
        if (!NamesHelp(name)) continue;
        if (c[next] == '(') {
            const std::size_t close = Closing(c, next);
            if (close == std::string::npos) continue;
            const std::string args = c.substr(next + 1, close - next - 1);
            // A call with a topic number: ShowHelp(1340), mnuHelp_Click(2115); in ShowHelp's
            // argument, the numbers a choice gives (tab < 3 ? kTopics[tab] : 2505).
            const std::size_t first = SkipSpace(args, 0);
            if (IntegerAt(args, first, value) && SkipSpace(args, first + std::to_string(value).size()) == args.size())
                add(value, "a call with a topic number");
            else if (name == "ShowHelp")
                for (std::size_t k = 0; k < args.size(); ++k)
                    if ((args[k] == '(' || args[k] == '?' || args[k] == ':') && IntegerAt(args, SkipSpace(args, k + 1), value))
                        add(value, "a topic chosen in ShowHelp's argument");
            // A function that gives a topic: the numbers it returns.
            std::size_t body = SkipSpace(c, close + 1);
            if (c.compare(body, 5, "const") == 0) body = SkipSpace(c, body + 5);
            if (body < c.size() && c[body] == '{') {
                const std::size_t bodyEnd = Closing(c, body);
                const std::string code = c.substr(body, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - body);
                for (std::size_t r = code.find("return"); r != std::string::npos; r = code.find("return", r + 6)) {
                    std::size_t at = SkipSpace(code, r + 6);
                    if (at < code.size() && code[at] == '{') at = SkipSpace(code, at + 1);
                    if (IntegerAt(code, at, value)) add(value, "a topic a function returns");
                }
            }
        } else if (c[next] == '=' && (next + 1 >= c.size() || c[next + 1] != '=')) {
            // A named topic: kBufrHelpTopic = 2175, helpContext = 1780.
            if (IntegerAt(c, SkipSpace(c, next + 1), value)) add(value, "a named topic");
        } else if (c[next] == '[') {
            // A table of topics: kHelpTopics[] = {2250, 2260, ...}, kTabHelp[] = {{840, ""}, ...}.
            const std::size_t bracket = Closing(c, next);
            if (bracket == std::string::npos) continue;
            const std::size_t equals = SkipSpace(c, bracket + 1);
            if (equals >= c.size() || c[equals] != '=') continue;
            const std::size_t open = SkipSpace(c, equals + 1);
            if (open >= c.size() || c[open] != '{') continue;
            const std::size_t close = Closing(c, open);
            for (int topic : Integers(c.substr(open, close == std::string::npos ? std::string::npos : close - open)))
                add(topic, "a table of topics");
        }
    }
    return found;
}

// The windows whose Info buttons take their topics from a table of rows that hold other
// numbers too: the place of the topic in a row, written as the code around it ("" stands
// for a text). Each of these files must give at least one topic, so that a reshaped table
// fails here instead of dropping its topics unseen.
struct RowTopics {
    const char* file;
    const char* before;  // what stands before the topic
    char after;          // the character after it
};
const RowTopics kRowTopics[] = {
    {"tools/options/ui/HazardsWindow.cpp", "{\"\",", ','},
    {"tools/options/ui/FireAQWindow.cpp", "\"\",", '}'},
    {"tools/options/ui/TropicWindow.cpp", "\"\",", '}'},
};

std::vector<int> RowTopicsOf(const std::string& c, const RowTopics& rows) {
    std::string compact;  // without blanks, so the shape reads as written
    for (char ch : c)
        if (!std::isspace(static_cast<unsigned char>(ch))) compact += ch;
    std::vector<int> found;
    const std::string before = rows.before;
    for (std::size_t at = compact.find(before); at != std::string::npos; at = compact.find(before, at + 1)) {
        std::size_t end = at + before.size();
        int value = 0;
        if (!IntegerAt(compact, end, value)) continue;
        while (end < compact.size() && IsDigit(compact[end])) ++end;
        if (end < compact.size() && compact[end] == rows.after) found.push_back(value);
    }
    return found;
}

// Every topic number the program's sources open, with the files that open it. The platform
// layer is left out: it passes the topics it is given and holds none of its own.
std::map<int, std::set<std::string>> UsedTopics() {
    std::map<int, std::set<std::string>> used;
    std::map<std::string, std::string> codes;
    TopicParameters parameters;
    for (const std::string& rel : test::ProgramSources(false)) {
        codes[rel] = test::CodeOnly(test::ReadText(std::string(VELT_SOURCE_DIR) + "/" + rel));
        ReadTopicParameters(rel, codes[rel], parameters);
    }
    EXPECT_TRUE(parameters.count("AskWithHelp")) << "the box helpers' topic parameters are not read any more";
    for (const auto& [rel, code] : codes) {
        for (const auto& [topic, how] : TopicsOf(rel, code, parameters)) used[topic].insert(rel + " (" + how + ")");
        for (const RowTopics& rows : kRowTopics) {
            if (rel != rows.file) continue;
            const std::vector<int> topics = RowTopicsOf(code, rows);
            EXPECT_FALSE(topics.empty()) << rel << " gives no topics from its rows any more";
            for (int topic : topics) used[topic].insert(rel + " (a row's Info button)");
        }
    }
    return used;
}

// ---- The pages ---------------------------------------------------------------------------------

// Each topic and the window, menu item or question its page explains: the page's title and
// heading name it.
struct Page {
    int topic;
    const char* names;
};
const Page kPages[] = {
    {0, "Contents"},
    {1, "Main Menu"},
    {3, "Change Password and Control Settings"},
    {7, "Composite Sounding"},
    {8, "Weather Alert Editor"},
    {9, "Weather Alert Message"},
    {10, "Supplemental Sounding Data"},
    {13, "Corvel Utility"},
    {15, "Hazard Category"},
    {17, "Email Configuration"},
    {19, "Hazards Display Options"},
    {20, "Google Earth"},
    {29, "Microburst"},
    {260, "Reference Sounding (reference.dat)"},
    {500, "Impending Format Change"},
    {650, "VELT Raw Format"},
    {651, "VELT Raw Format"},
    {652, "VELT Raw Format"},
    {653, "VELT Raw Format"},
    {735, "Station Map"},
    {740, "Listings"},
    {755, "Fire / Air-Quality"},
    {757, "Tropical Weather"},
    {760, "Severe Weather Parameter Configuration Table"},
    {840, "Diagram Options"},
    {850, "Diagram Options"},
    {860, "Diagram Options"},
    {870, "Diagram Options"},
    {911, "Fog Index"},
    {915, "Fog Layer"},
    {920, "Minimum Data"},
    {980, "Program Options"},
    {1000, "Program Options"},
    {1002, "Clouds"},
    {1020, "Program Options"},
    {1030, "Cloud Layers"},
    {1040, "Edit Source Data"},
    {1050, "VELT.STN"},
    {1060, "Impending Format Change"},
    {1070, "Smith-Feddes Icing Option"},
    {1071, "USAF Icing Option"},
    {1080, "Technical Support"},
    {1100, "Soaring"},
    {1140, "Export Data File"},
    {1145, "Export Sounding Data"},
    {1170, "Severe Weather Display"},
    {1172, "Sounding Scanner"},
    {1174, "Sounding Sequencer"},
    {1175, "Fire/AQ Weather Display"},
    {1180, "Interactive Sounding Diagram"},
    {1210, "Interactive Hodograph"},
    {1220, "Hodogram (3-D)"},
    {1240, "Hodogram (3-D) Options"},
    {1280, "Print"},
    {1313, "Grid Map"},
    {1320, "Mix DALR Layer"},
    {1340, "Add/Delete Temperature Data"},
    {1350, "Add/Delete Wind Data"},
    {1360, "Diagram Options"},
    {1370, "Create a New Cross-Section"},
    {1375, "Quick Load"},
    {1380, "VELT Cross-Section"},
    {1400, "Cross-Section"},
    {1421, "Click Options"},
    {1497, "Cross-Section Options"},
    {1505, "Cross-Section Options"},
    {1509, "Cross-Section Options"},
    {1510, "Cross-Section Options"},
    {1511, "Gradient Editor"},
    {1537, "Time-Height Diagram Batch-Load Options"},
    {1570, "Composite-Map"},
    {1580, "Real-Time Display Options"},
    {1600, "Lifting Options"},
    {1610, "Lifting Options"},
    {1620, "VELT/CSV Data Format"},
    {1650, "Mountain Wave"},
    {1670, "VELT.MTN"},
    {1700, "VELT Mountains"},
    {1710, "Mountain Wave List"},
    {1740, "Mountain-Wave Diagram Options"},
    {1750, "Mountain-Wave Diagram Options"},
    {1760, "Mountain-Wave Diagram Options"},
    {1780, "Analyses Box"},
    {1781, "Winter Weather Display"},
    {1790, "Edit Entire Source File"},
    {1810, "Diagram Options"},
    {1820, "Download"},
    {1830, "Internet Download Editor"},
    {1840, "High Density Sounding"},
    {1850, "Layer Analyzer"},
    {1870, "Diagram Options"},
    {1880, "Diagram Options"},
    {1881, "System Configuration"},
    {1900, "Auto-Update"},
    {1910, "Filter Sounding Listing"},
    {1930, "Lifting Options"},
    {1940, "Program Options"},
    {1945, "Program Options"},
    {1950, "Diagram Options"},
    {1960, "Hodograph Options"},
    {1970, "Hodograph Options"},
    {1980, "Hodograph Options"},
    {1990, "Hodograph Options"},
    {1992, "Hodograph Options"},
    {2000, "Hodograph Options"},
    {2001, "Hodo-Front Manual Screen"},
    {2020, "Batch & Timer Processing Options"},
    {2025, "Image Name Tokens"},
    {2035, "Maximum Surface Temperature Forecast"},
    {2040, "Frontal Analysis"},
    {2050, "Forecast Sounding Profile"},
    {2060, "Nearby Soundings"},
    {2090, "Nearby Soundings"},
    {2111, "Soundingram"},
    {2113, "Soundingram Batch-Load Options"},
    {2115, "Custom View"},
    {2116, "Panel Selector"},
    {2124, "STANAG"},
    {2175, "BUFR Encoder"},
    {2176, "netCDF"},
    {2180, "VELT Soundingram"},
    {2250, "Soundingram Options"},
    {2260, "Soundingram Options"},
    {2270, "Soundingram Options"},
    {2275, "Soundingram Options"},
    {2280, "Soundingram Options"},
    {2290, "CSV Encoder"},
    {2295, "GSD (FSL) Encoder"},
    {2300, "WMO Encoder"},
    {2305, "BUFKIT Encoder"},
    {2375, "Gust"},
    {2420, "Low-Level Wind Shear"},
    {2430, "Lightning"},
    {2505, "Meteogram Options"},
    {2506, "Meteogram Options"},
    {2507, "Meteogram Options"},
    {2508, "Meteogram Options"},
    {2610, "CAP (or LID) Index"},
    {2615, "Surface Winds"},
    {2630, "Hail"},
    {3035, "PPI/VAD & RHI Display"},
    {3045, "Chandler Burning Index"},
    {3047, "Fire Danger Index"},
    {3049, "Fosberg Fire Weather Index"},
    {3197, "Waterspout 1"},
    {3199, "Waterspout 3"},
    {3220, "Ventilation Index"},
    {3230, "Haines Wildfire Potential"},
    {3335, "Turbulence"},
    {3337, "Stability"},
    {3345, "VELT Parameter Metric"},
    {3402, "Flooding"},
    {3412, "Tornado~TC"},
    {3422, "TCTP~UNC"},
};

fs::path HelpFolder() { return fs::path(VELT_BIN_DIR) / "help"; }

// The text of the first element that `open` starts, as the browser shows it (its entities read).
std::string Between(const std::string& html, const std::string& open, const std::string& close) {
    const std::size_t a = html.find(open);
    if (a == std::string::npos) return {};
    const std::size_t b = html.find(close, a + open.size());
    if (b == std::string::npos) return {};
    std::string text = html.substr(a + open.size(), b - a - open.size());
    for (const auto& [entity, shown] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
                                         std::pair{"&amp;", "&"}})
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), shown);
    return text;
}

// What keeps a page from being plain, well-formed HTML of the help's own style: the first fault,
// or "" when there is none.
std::string PageFault(const std::string& html) {
    // UTF-8 only.
    for (std::size_t i = 0; i < html.size();) {
        const auto b = static_cast<unsigned char>(html[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= html.size()) return "a byte that is not UTF-8";
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(html[i + k]) >> 6) != 2) return "a byte that is not UTF-8";
        i += 1 + extra;
    }
    if (html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n", 0) != 0) return "no HTML5 doctype and language";
    for (const char* needed : {"<meta charset=\"utf-8\">", "<link rel=\"stylesheet\" href=\"help.css\">"})
        if (html.find(needed) == std::string::npos) return std::string("no ") + needed;
    if (html.find("<script") != std::string::npos || html.find("style=") != std::string::npos)
        return "scripts or a style of its own";
    // Every element closed in order; "&" only as an entity.
    static const std::set<std::string> kVoid = {"meta", "link", "br", "hr", "img"};
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '&') {
            std::size_t j = i + 1;
            if (j < html.size() && html[j] == '#') ++j;
            while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j]))) ++j;
            if (j == i + 1 || j >= html.size() || html[j] != ';') return "a bare &";
            continue;
        }
        if (html[i] == '>') return "a bare >";
        if (html[i] != '<') continue;
        const std::size_t end = html.find('>', i);
        if (end == std::string::npos) return "an unclosed tag";
        const std::string tag = html.substr(i + 1, end - i - 1);
        i = end;
        if (tag.rfind("!DOCTYPE", 0) == 0) continue;
        const bool closing = !tag.empty() && tag[0] == '/';
        std::string element = tag.substr(closing ? 1 : 0);
        element = element.substr(0, element.find_first_of(" \t\n"));
        if (element.empty()) return "an empty tag";
        if (closing) {
            if (open.empty() || open.back() != element) return "</" + element + "> closes nothing open";
            open.pop_back();
        } else if (!kVoid.count(element)) {
            open.push_back(element);
        }
    }
    if (!open.empty()) return "<" + open.back() + "> is not closed";
    return {};
}

// The local pages a page links to.
std::vector<std::string> Links(const std::string& html) {
    std::vector<std::string> links;
    for (std::size_t at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 6)) {
        const std::size_t end = html.find('"', at + 6);
        const std::string target = html.substr(at + 6, end - at - 6);
        if (target.find(':') == std::string::npos) links.push_back(target.substr(0, target.find('#')));
    }
    return links;
}

TEST(HelpPages, EveryTopicTheProgramOpensHasItsPageNamingItsWindow) {
    const std::map<int, std::set<std::string>> used = UsedTopics();
    std::map<int, const Page*> pages;
    for (const Page& p : kPages) {
        EXPECT_TRUE(pages.emplace(p.topic, &p).second) << "topic " << p.topic << " twice in the table";
    }
    for (const auto& [topic, where] : used) {
        std::string places;
        for (const std::string& w : where) places += "\n  " + w;
        EXPECT_TRUE(pages.count(topic)) << "topic " << topic << " has no page in the table; it is opened by:" << places;
    }
    for (const Page& p : kPages) {
        SCOPED_TRACE("topic " + std::to_string(p.topic));
        EXPECT_TRUE(used.count(p.topic)) << "the program no longer opens this topic";
        // The page next to the executable, where ShowHelp looks for it, is the shipped one.
        const std::string path = platform::HelpPagePath(std::string(VELT_BIN_DIR) + "/", p.topic);
        const fs::path shipped = fs::path(VELT_SOURCE_DIR) / "share" / "help" / fs::path(path).filename();
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        const std::string html = ReadText(path);
        EXPECT_EQ(html, ReadText(shipped)) << "the build's copy differs from " << shipped;
        EXPECT_EQ(PageFault(html), "");
        EXPECT_NE(Between(html, "<title>", "</title>").find(p.names), std::string::npos)
            << "the title does not name " << p.names;
        EXPECT_NE(Between(html, "<h1>", "</h1>").find(p.names), std::string::npos)
            << "the heading does not name " << p.names;
        for (const std::string& link : Links(html))
            EXPECT_TRUE(fs::is_regular_file(HelpFolder() / link)) << "a link to " << link << " that is not there";
    }
    // The contents page leads to every page.
    const std::string index = ReadText(HelpFolder() / "index.html");
    const std::vector<std::string> listed = Links(index);
    for (const Page& p : kPages) {
        if (p.topic > 0) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), std::to_string(p.topic) + ".html"), listed.end())
                << "the contents do not link topic " << p.topic;
        }
    }
}

// Edit > "Add/Delete Temperature Data..." on the program's main window opens the page of its
// topic from the program folder, through the desktop services the program uses; only their
// opener is replaced by a recorder, so no browser starts.
class HelpMenuTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        Paths.SettingsWritable = 0;
        Pgm.HelpType = "CHM";
        RegisterSoundingWindow();
        services.opener = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override {
        CloseSoundingWindow();
        Words = {};
        Pgm = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        QApplication::processEvents();
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::QtServices services{std::string(VELT_BIN_DIR) + "/"};
    platform::ScopedServices scopedServices{services};
    std::vector<QUrl> opened;
};

TEST_F(HelpMenuTest, AddDeleteTemperatureDataOpensItsPage) {
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    QAction* item = platform::FindMenuItem(&w, "mnuAddTemp");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Add/Delete &Temperature Data...");
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    ASSERT_EQ(opened.size(), 1u);
    const std::string page = platform::PathFromQString(opened[0].toLocalFile());
    EXPECT_EQ(fs::path(page).lexically_normal().string(), (HelpFolder() / "1340.html").lexically_normal().string());
    EXPECT_NE(Between(ReadText(page), "<h1>", "</h1>").find("Add/Delete Temperature Data"), std::string::npos);
}

}  // namespace
}  // namespace velt
