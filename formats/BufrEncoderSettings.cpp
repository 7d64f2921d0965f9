#include "formats/BufrEncoderSettings.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/BufrState.h"
#include "formats/BufrWriter.h"

namespace velt::bufr {

namespace {
constexpr const char* kHead = "This is a VELT system file -- Do Not Alter.";
}

std::string BufrSettingsPath() { return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".BUF"; }

void ReadBufrSettings() {
    EncoderChoices c;
    try {
        const std::string path = vb::ResolvePath(BufrSettingsPath());
        if (vb::FileExists(path)) {
            vb::ItemReader in = vb::ItemReader::FromFile(path);
            in.skipItem();
            in.skipItem();
            EncoderChoices read;
            read.CentreIndex = in.readLong();
            read.StationAcq_s = in.readString();
            read.ObserverID_s = in.readString();
            read.DataCategory = in.readInteger();
            read.DataSubCategory = in.readInteger();
            c = read;
        }
    } catch (const std::exception&) {
        c = EncoderChoices{};
    }
    EncoderChoices& b = BufrChoices;
    b.CentreIndex = c.CentreIndex;
    b.StationAcq_s = c.StationAcq_s;
    b.ObserverID_s = c.ObserverID_s;
    b.DataCategory = c.DataCategory;
    b.DataSubCategory = c.DataSubCategory;
}

void WriteBufrSettings() {
    if (Paths.SettingsWritable != -1) return;
    const EncoderChoices& c = BufrChoices;
    vb::ItemWriter out;
    out.writeText(kHead).endLine();
    out.writeText(VersionCode).endLine();
    out.writeWhole(c.CentreIndex).writeText(c.StationAcq_s).writeText(c.ObserverID_s).endLine();
    out.writeWhole(c.DataCategory).writeWhole(c.DataSubCategory).endLine();
    out.save(BufrSettingsPath());
}

std::vector<std::string> CentreItems() {
    std::vector<std::string> items;
    const std::string bytes = vb::ReadFileBytes(vb::ResolvePath(Paths.DriveP + kTableC1));
    std::size_t start = 0;
    long line = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        start = end + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (++line <= 2) continue;
        if (line == 3) items.emplace_back();
        const long comma = vb::InStr(text, ",");
        if (comma == 0) continue;
        const double number = vb::Val(vb::Left(text, comma - 1));
        if (number >= 255) continue;
        const std::string name = vb::Trim(vb::Mid(text, comma + 1));
        if (!name.empty() && name.back() == '-') continue;
        items.push_back(vb::Format(number, "000") + std::string(13, ' ') + name);
    }
    return items;
}

const std::vector<std::string>& SubTypeItems(int category) {
    static const std::vector<std::string> conventional = {
        "Other",         "Rawinsonde - fixed land", "Rawinsonde - mobile land", "Rawinsonde - fixed ship",
        "Rawinsonde - mobile ship", "Dropwinsonde",  "Pibal", "Profiler"};
    static const std::vector<std::string> satellite = {"Other", "Geostationary", "Polar orbiting", "Sun synchronous"};
    return category == 2 ? conventional : satellite;
}

CommaProblem CommaCheck(const std::string& stationAcq, const std::string& observerID) {
    CommaProblem p;
    std::string label;
    if (vb::InStr(stationAcq, ",") > 0) {
        label = "StationAcquisition ";
        p.title = label + "= " + stationAcq;
    }
    if (vb::InStr(observerID, ",") > 0) {
        label = "Observer ID ";
        p.title = label + "= " + observerID;
    }
    if (!label.empty()) p.text = label + "can not contain commas";
    return p;
}

bool RangeValid(long first, long last, long soundings) {
    return !(last < first || first <= 0 || last > soundings || first == last);
}

}  // namespace velt::bufr
