/*
 * Builds complete BUFR messages in memory from table files and plain values, as input for tests.
 * An Encoder loads Tables B and D, walks a list of descriptors and appends each value to one bit
 * string; its octets can then serve as the data of a MessageSpec, which Message() wraps into
 * sections with their lengths. Values missing from the input are written as all ones. Width, scale
 * and reference changes are kept in the Encoder, so an operator stays in force, even into the next
 * subset, until it is cancelled. Bad input throws std::runtime_error.
 */
#include "formats/tests/BufrFixtures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velt::bufr::test {

namespace {

// Read as binary with the carriage return cut off, so the tables give the same rows with either
// kind of line end.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no table " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Knows nothing of quotes, and an empty field after a last comma is not returned: "a,b," gives two
// fields. The callers compare the field count, so such rows are passed over.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream s(line);
    std::string f;
    while (std::getline(s, f, ',')) fields.push_back(f);
    return fields;
}

// Writes the highest octet first and drops what doesn't fit in `count`: 342 in three octets is 00
// 01 56 (hex).
std::string Octets(std::uint64_t value, int count) {
    std::string s;
    for (int i = count - 1; i >= 0; --i) s += static_cast<char>((value >> (8 * i)) & 0xff);
    return s;
}

// Packs the six digits FXXYYY into 2, 6 and 8 bits: 309052 is 3 * 16384 + 9 * 256 + 52 = 51508, or
// C9 34 in hex.
std::string Descriptor(const std::string& d) {
    const int f = d[0] - '0', x = std::stoi(d.substr(1, 2)), y = std::stoi(d.substr(3, 3));
    return Octets(static_cast<std::uint64_t>((f << 14) | (x << 8) | y), 2);
}

// A section: its length in three octets, then the rest.
std::string Section(const std::string& body) { return Octets(body.size() + 3, 3) + body; }

}  // namespace

// The caller must keep `descriptors`, `subsets` and `compressed` in step with the bits in `data`;
// nothing here compares them.
std::string Message(const MessageSpec& m) {
    std::string s1;
    const int flags = m.localSection ? 0x80 : 0;
    if (m.edition >= 4) {
        // Nineteen octets, and 22 with the length. The zero octet is made with std::string(1,
        // '\0') because a "\0" literal would give an empty string.
        s1 = std::string(1, '\0') + Octets(m.centre, 2) + Octets(0, 2) + Octets(0, 1) + Octets(flags, 1) +
             Octets(m.category, 1) + Octets(m.subCategory, 1) + Octets(0, 1) + Octets(39, 1) + Octets(0, 1) +
             Octets(2008, 2) + Octets(12, 1) + Octets(8, 1) + Octets(12, 1) + Octets(0, 1) + Octets(0, 1);
    } else {
        // The older layout has 18 octets with the length, one octet each for centre and year, and
        // the flag one place further on than in edition 4. The sub-category of the specification
        // isn't used here.
        s1 = std::string(1, '\0') + Octets(0, 1) + Octets(m.centre, 1) + Octets(0, 1) + Octets(flags, 1) +
             Octets(m.category, 1) + Octets(0, 1) + Octets(13, 1) + Octets(0, 1) + Octets(8, 1) + Octets(12, 1) +
             Octets(8, 1) + Octets(12, 1) + Octets(0, 1) + Octets(0, 1);
    }
    std::string message = Section(s1);
    if (m.localSection) message += Section(std::string(1, '\0') + m.localTag + std::string(2, '\0'));
    std::string s3 = std::string(1, '\0') + Octets(static_cast<std::uint64_t>(m.subsets), 2) +
                     Octets(0x80 | (m.compressed ? 0x40 : 0), 1);
    for (const std::string& d : m.descriptors) s3 += Descriptor(d);
    // A negative value asks for padding to an even length. Three descriptors give 10 octets, 13
    // with the length, so one zero is added. A test can set 0 or more to get another length on
    // purpose.
    const int padding = m.section3Padding >= 0 ? m.section3Padding : static_cast<int>((s3.size() + 3) % 2);
    s3 += std::string(static_cast<std::size_t>(padding), '\0');
    message += Section(s3);
    std::string s4 = std::string(1, '\0') + m.data;
    if ((s4.size() + 3) % 2) s4 += '\0';
    message += Section(s4);
    message += "7777";
    // The eight octets of section 0 are counted although they are only put in front on the next
    // line.
    const std::size_t total = message.size() + 8;
    return "BUFR" + Octets(total, 3) + Octets(static_cast<std::uint64_t>(m.edition), 1) + message;
}

Encoder::Encoder(const std::string& folder) {
    const std::vector<std::string> b = Lines(folder + "/BUFR_B.tbl");
    // The first two lines are headings. Rows without exactly five fields are skipped, and of two
    // rows with the same descriptor the later one wins.
    for (std::size_t i = 2; i < b.size(); ++i) {
        const std::vector<std::string> f = Split(b[i]);
        if (f.size() != 5) continue;
        b_[f[0]] = {f[1], std::stoi(f[2]), std::stod(f[3]), std::stoi(f[4])};
    }
    const std::vector<std::string> d = Lines(folder + "/BUFR_D.tbl");
    for (std::size_t i = 2; i < d.size(); ++i) {
        const std::vector<std::string> f = Split(d[i]);
        if (f.size() != 3) continue;
        std::vector<std::string> members;
        std::stringstream s(f[2]);
        std::string m;
        while (s >> m) members.push_back(m);
        d_[f[0]] = members;
    }
}

// Works on a copy, so operators never change the table itself. They apply to numeric elements
// only; texts, code tables and flag tables keep their width.
Encoder::Element Encoder::Lookup(const std::string& d) const {
    const auto it = b_.find(d);
    if (it == b_.end()) throw std::runtime_error("no table B entry " + d);
    Element e = it->second;
    if (Numeric(e)) {
        e.width += widthChange_;
        e.scale += scaleChange_;
        e.reference *= referenceFactor_;
    }
    return e;
}

std::vector<std::string> Encoder::Members(const std::string& d) const {
    const auto it = d_.find(d);
    if (it == d_.end()) throw std::runtime_error("no table D entry " + d);
    return it->second;
}

bool Encoder::Character(const Element& e) const { return e.unit.rfind("CCITT", 0) == 0; }

bool Encoder::Numeric(const Element& e) const {
    return !Character(e) && e.unit.rfind("CODE", 0) != 0 && e.unit.rfind("FLAG", 0) != 0;
}

// Scales, rounds and takes off the reference: 36.3 with scale 2 and reference -9000 gives 3630 +
// 9000 = 12630. The highest value of the width means missing and is refused, so 12 bits reach
// 4094.
std::uint64_t Encoder::Raw(const Element& e, double value) const {
    const double raw = std::round(value * std::pow(10.0, e.scale)) - e.reference;
    if (raw < 0 || raw >= std::ldexp(1.0, e.width) - 1) throw std::runtime_error("value out of range");
    return static_cast<std::uint64_t>(raw);
}

void Encoder::Bits(std::uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1) != 0);
}

// Cuts a long text and fills a short one with blanks, so exactly `width` bits are written when the
// width is a multiple of 8.
void Encoder::Text(const std::string& text, int width) {
    std::string t = text;
    t.resize(static_cast<std::size_t>(width / 8), ' ');
    for (char c : t) Bits(static_cast<unsigned char>(c), 8);
}

// The first bit becomes the highest of the first octet, and unused bits at the end are zero: 13
// bits give two octets.
std::string Encoder::Data() const {
    std::string out((bits_.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits_.size(); ++i)
        if (bits_[i]) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
    return out;
}

// Takes the values from the front of the queues as it goes. A second call goes on at the very next
// bit, with no filling up to a whole octet between subsets.
void Encoder::Subset(const std::vector<std::string>& descriptors, Values& values) {
    Walk(descriptors, &values, 1, nullptr);
}

void Encoder::Compressed(const std::vector<std::string>& descriptors, long subsets, const SubsetValues& values) {
    Walk(descriptors, nullptr, subsets, &values);
}

// Exactly one of `values` and `compressed` is set, and that decides the form of writing.
// Replicated groups and Table D sequences are handled by calling itself with the shorter list.
void Encoder::Walk(const std::vector<std::string>& list, Values* values, long subsets, const SubsetValues* compressed) {
    const std::uint64_t ones = ~std::uint64_t{0};
    // A shift by 64 is undefined in C++, so full width is a case of its own.
    auto allOnes = [&](int width) { return width >= 64 ? ones : (std::uint64_t{1} << width) - 1; };
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& d = list[i];
        const int x = std::stoi(d.substr(1, 2)), y = std::stoi(d.substr(3, 3));
        if (d[0] == '0') {
            const Element e = Lookup(d);
            if (compressed) {
                if (Character(e)) throw std::runtime_error("no compressed characters here");
                const auto it = compressed->find(d);
                // Missing in all subsets: a base of all ones and an increment width of zero, with
                // no increments after it.
                if (it == compressed->end()) {
                    Bits(allOnes(e.width), e.width);
                    Bits(0, 6);
                    continue;
                }
                std::vector<std::uint64_t> raws;
                for (double v : it->second) raws.push_back(Raw(e, v));
                if (static_cast<long>(raws.size()) != subsets) throw std::runtime_error("one value per subset");
                const std::uint64_t low = *std::min_element(raws.begin(), raws.end());
                const std::uint64_t high = *std::max_element(raws.begin(), raws.end());
                // The width grows until the range is below its all-ones value, which is kept for
                // missing. A range of 3 needs 3 bits, since two bits would make 3 itself look
                // missing; equal values need none.
                int nbinc = 0;
                while (high - low >= (std::uint64_t{1} << nbinc) - 1 && high != low) ++nbinc;
                Bits(low, e.width);
                Bits(static_cast<std::uint64_t>(nbinc), 6);
                if (nbinc > 0)
                    for (std::uint64_t r : raws) Bits(r - low, nbinc);
                continue;
            }
            if (Character(e)) {
                // Each occurrence of a descriptor takes the next entry of its queue, so values
                // must be queued in the order in which the walk meets them.
                auto& q = values->texts[d];
                if (q.empty()) {
                    Bits(allOnes(8), 8);
                    for (int k = 8; k < e.width; k += 8) Bits(allOnes(8), 8);
                } else {
                    Text(q.front(), e.width);
                    q.pop_front();
                }
                continue;
            }
            auto& q = values->numbers[d];
            if (q.empty()) {
                Bits(allOnes(e.width), e.width);
            } else {
                Bits(Raw(e, q.front()), e.width);
                q.pop_front();
            }
        } else if (d[0] == '1') {
            long count = y;
            if (y == 0) {
                const std::string& c = list[++i];
                if (!values) throw std::runtime_error("no delayed replication in compressed data here");
                auto& q = values->numbers[c];
                // For delayed replication the count comes from the queue of the descriptor that
                // follows. It must have been supplied, as front() is called without a check, and
                // it is written as it stands, without scale or reference.
                count = static_cast<long>(q.front());
                const Element e = Lookup(c);
                Bits(static_cast<std::uint64_t>(count), e.width);
                q.pop_front();
            }
            // The next x descriptors form the group. The list must be long enough to hold them.
            const std::vector<std::string> group(list.begin() + static_cast<long>(i) + 1,
                                                 list.begin() + static_cast<long>(i) + 1 + x);
            for (long r = 0; r < count; ++r) Walk(group, values, subsets, compressed);
            // Steps over the group, which has been written already; with a count of 0 it is
            // skipped without a bit.
            i += static_cast<std::size_t>(x);
        } else if (d[0] == '2') {
            // YYY is offset by 128: 201132 adds 4 bits, 201120 takes 8 away, and 201000 goes back
            // to the table's width.
            if (x == 1) widthChange_ = y == 0 ? 0 : y - 128;
            else if (x == 2) scaleChange_ = y == 0 ? 0 : y - 128;
            else if (x == 7) {
                // Scale, reference and width together, as 207YYY increases them.
                scaleChange_ = y;
                referenceFactor_ = std::pow(10.0, y);
                // For YYY = 1 this gives 12 / 3 = 4 more bits, for 2 it gives 7. With 0 the width
                // and scale changes are 0 and the factor is 1, so 207000 cancels the operator.
                widthChange_ = (10 * y + 2) / 3;
            }
            else throw std::runtime_error("operator " + d + " is not written here");
        } else {
            // A sequence is expanded in place, and an operator inside it stays in force after its
            // end.
            Walk(Members(d), values, subsets, compressed);
        }
    }
}

}  // namespace velt::bufr::test
