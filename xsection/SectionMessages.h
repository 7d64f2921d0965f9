#pragma once
// The messages of the section builder. In a hidden run (an automatic time section, a batch's
// section data) nobody is there to read them: the text is kept for the run's log in
// Words.StoredError, as the quiet modes keep theirs, and the box is answered as nobody pressed
// a button; a Yes/No question is answered No.

#include <string>

namespace velt {

int SectionBox(const std::string& text, int style, const std::string& title);

// The messages of opening a section dataset: kept the same way while a hidden run, a batch or
// timer run, or a live section opens it.
int SectionOpenBox(const std::string& text, int style, const std::string& title);
// Whether nobody is there to answer: a hidden run, the quiet mode, a batch or timer run.
bool SectionUnattended();

}  // namespace velt
