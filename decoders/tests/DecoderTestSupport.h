#pragma once
// A clean load around each test of the recogniser: the sounding tests' load state, decoders that
// record their calls, and the recogniser's own state reset.

#include <map>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "decoders/DecoderWarnings.h"
#include "sounding/TextHelpers.h"
#include "sounding/tests/LoadTestSupport.h"

namespace velt::test {

class DecoderTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        ResetDecoders();
        Paths.DriveUser = dir.path() + "/";
    }
    void TearDown() override {
        ResetDecoders();
        RestoreDecoders(keptDecoders_);
        ProgramOptionsAt = keptOptions_;
        LoadTest::TearDown();
    }
    static void ResetDecoders() {
        UnregisterDecoders();
        Recogniser = {};
        Helpers = {};
        ProgramOptionsAt = {};
        DecoderWarnings = {};
    }
    // The file `name` with `text` as the load hands it to the recogniser.
    void Hand(const std::string& name, const std::string& text) {
        Paths.DriveFileName = dir.write(name, text);
        Paths.DataFileName = name;
        HandHead(text);
    }
    // A real file read in place.
    void HandFile(const std::string& path) {
        Paths.DriveFileName = path;
        Paths.DataFileName = SplitPath(path).name;
        HandHead(ReadAll(path));
    }
    static void HandHead(const std::string& text) {
        const std::vector<std::string> lines = SplitLines(text, kHeaderLines);
        Load.TextArray.redim(1, kHeaderLines);
        for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
    }
    // A decoder that records its calls (and the sounding chosen when it ran); `then` may act as
    // the decoder would.
    void Record(const std::string& name, std::function<void()> then = {}) {
        RegisterDecoder(name, [this, then](const DecoderCall& c) {
            calls.push_back(c);
            chosen.push_back(Index.SoundingNum);
            if (then) then();
        });
    }
    // What File > Open of `bytes` written as `name` left: the levels, the boxes, the file name.
    struct Opened {
        std::vector<float> p;
        std::vector<double> h;
        std::vector<std::string> boxes;
        std::string name;
    };
    Opened OpenWritten(const std::string& name, const std::string& bytes) {
        Snd = {};
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.write(name, bytes)});
        VeltLoad();
        Opened o{{}, {}, prompts.messages(), Paths.DataFileName};
        for (long i = 1; i <= Snd.PresLvl; ++i) o.p.push_back(Snd.PRS(i));
        for (long i = 1; i <= Snd.WindLvl; ++i) o.h.push_back(Snd.HGT(i));
        return o;
    }
    // Each damaged file (name, bytes) opens without a box and with the levels of `intact`.
    void ExpectTheLevelsOf(const Opened& intact, const std::vector<std::pair<std::string, std::string>>& damaged) {
        for (const auto& [name, bytes] : damaged) {
            SCOPED_TRACE(name);
            const Opened got = OpenWritten(name, bytes);
            EXPECT_EQ(got.boxes, std::vector<std::string>{});
            EXPECT_EQ(got.name, name);
            EXPECT_EQ(got.p, intact.p);
            EXPECT_EQ(got.h, intact.h);
        }
    }
    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> t;
        for (long i = 1; i <= Index.NumVelts; ++i) t.push_back(Index.SoundingList(i));
        return t;
    }

    std::vector<DecoderCall> calls;
    std::vector<long> chosen;

private:
    // The decoders the program registered (all of them in a wired test program), given back.
    std::map<std::string, Decoder> keptDecoders_ = RegisteredDecoders();
    ProgramOptionsRequest keptOptions_ = ProgramOptionsAt;
};

}  // namespace velt::test
