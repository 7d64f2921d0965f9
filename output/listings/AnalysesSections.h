#pragma once
// The section writers of the analyses listing (AnalysesListing.h) and the number texts they
// share. Each appends its lines, ended by CR LF, to the report.

#include <string>

namespace velt::analyses {

// S(v): the number with a blank before a value of zero or more.
std::string S(double v);
std::string S(float v);
std::string S(long v);
// F(v, mask): the Format mask (halves away from zero).
std::string F(double v, const char* mask);
// R(v): the whole number, halves to even.
long R(double v);
// padN(t): t behind blanks to N characters.
std::string Pad(const std::string& t, long n);
// The pressure unit word.
const std::string& PU();

class Report {
public:
    void Line(const std::string& s) { text_ += s + "\r\n"; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

void SectionA(Report& r);
void SectionsBC(Report& r);
// Section D and section E up to the mountain data (soundings with temperature levels).
void SectionsDE(Report& r);
// The frontal block that ends every report.
void FrontalBlock(Report& r);

}  // namespace velt::analyses
