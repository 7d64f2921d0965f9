// The load reads only what the recognition tests of a file -- its length, first lines and last
// bytes -- before the format is known, so a huge file is recognised (and refused) without
// being read whole.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "core/TextSplit.h"
#include "sounding/FileSample.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// The peak resident size of this process so far, in kilobytes.
long PeakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

class BoundedReadTest : public LoadTest {};

}  // namespace

TEST_F(BoundedReadTest, AHugeSparseFileIsRecognisedAndRefusedWithoutBeingReadWhole) {
    const std::string path = dir.file("huge.dat");
    std::ofstream(path).close();
    std::filesystem::resize_file(path, 4ull << 30);  // 4 GiB of NUL bytes, none of them on disk
    const long before = PeakKb();

    const FileSample sample = ReadFileSample(path, kHeaderLines);
    EXPECT_EQ(sample.size, 4ull << 30);
    EXPECT_EQ(sample.head.size(), kSampleMaxBytes);
    EXPECT_EQ(sample.tail.size(), kSampleTailBytes);
    EXPECT_EQ(RecogniseFile(path).kind, FormatKind::Page);

    // Through the open road: no page scan of binary bytes, the run-on notice is declined.
    prompts.answerFiles({path});
    prompts.answer(platform::answer::Cancel);
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Run-on or Non-standard data file"}));
    EXPECT_LT(PeakKb() - before, 100 * 1024) << "the file was read far beyond its head";
}

TEST_F(BoundedReadTest, TheSampleHoldsTheHeadLinesAndTheTail) {
    std::string text;
    for (int k = 1; k <= 20000; ++k) text += "line " + std::to_string(k) + "\r\n";
    text += "BUFR...7777";
    const std::string path = dir.write("lines.txt", text);
    const FileSample s = ReadFileSample(path, kHeaderLines);
    EXPECT_EQ(s.size, text.size());
    EXPECT_LT(s.head.size(), text.size());
    EXPECT_GE(SplitLines(s.head).size(), static_cast<std::size_t>(kHeaderLines));
    EXPECT_EQ(s.tail, text.substr(text.size() - kSampleTailBytes));
    // A file shorter than the minimum is read whole.
    const FileSample small = ReadFileSample(dir.write("small.txt", "a\r\nb\r\n"), kHeaderLines);
    EXPECT_TRUE(small.whole());
    EXPECT_EQ(small.tail, "a\r\nb\r\n");
    EXPECT_THROW(ReadFileSample(dir.file("missing.txt"), kHeaderLines), vb::RuntimeError);
}
