#pragma once
// Small BUFR messages for the reader's tests, written the way a BUFR encoder writes them: the
// sections of edition 3 or 4 and the data bits of section 4, each element coded by the BUFR
// rule (raw = value x 10^scale - reference, all ones when missing) with the widths of the
// shipped table B and the operators 201, 202 and 207 applied, sequences expanded
// from the shipped table D. Uncompressed and compressed data.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace velt::bufr::test {

// The values of the elements by descriptor, taken in the order the elements come; an element
// whose values have run out is missing. A delayed replication takes its count from the values
// of its count descriptor (031001, 031002).
struct Values {
    std::map<std::string, std::deque<double>> numbers;
    std::map<std::string, std::deque<std::string>> texts;
};
// Compressed data: the values of every subset by descriptor (the same at each occurrence);
// a descriptor without values is missing in every subset.
using SubsetValues = std::map<std::string, std::vector<double>>;

struct MessageSpec {
    int edition = 3;
    int centre = 98;
    int category = 2;
    int subCategory = 0;        // the international sub-category of edition 4
    bool localSection = false;  // a section 2 with the tag below
    std::string localTag = "LOCL";
    std::vector<std::string> descriptors;
    long subsets = 1;
    bool compressed = false;
    int section3Padding = -1;   // octets after the descriptors; -1: to an even length
    std::string data;           // the data octets of section 4
};

// The whole message, "BUFR" to "7777".
std::string Message(const MessageSpec& m);

class Encoder {
public:
    // The tables of `folder` (BUFR_B.tbl and BUFR_D.tbl as shipped).
    explicit Encoder(const std::string& folder);

    // One subset of uncompressed data.
    void Subset(const std::vector<std::string>& descriptors, Values& values);
    // Compressed data of `subsets` subsets.
    void Compressed(const std::vector<std::string>& descriptors, long subsets, const SubsetValues& values);
    // Raw bits at the current end.
    void Bits(std::uint64_t value, int width);
    // The data octets (padded with zero bits to whole octets).
    std::string Data() const;

private:
    struct Element {
        std::string unit;
        int scale = 0;
        double reference = 0;
        int width = 0;
    };
    Element Lookup(const std::string& d) const;
    std::vector<std::string> Members(const std::string& d) const;
    bool Character(const Element& e) const;
    bool Numeric(const Element& e) const;
    std::uint64_t Raw(const Element& e, double value) const;
    void Text(const std::string& text, int width);
    void Walk(const std::vector<std::string>& list, Values* values, long subsets, const SubsetValues* compressed);

    std::map<std::string, Element> b_;
    std::map<std::string, std::vector<std::string>> d_;
    std::vector<bool> bits_;
    int widthChange_ = 0, scaleChange_ = 0;
    double referenceFactor_ = 1;
};

}  // namespace velt::bufr::test
