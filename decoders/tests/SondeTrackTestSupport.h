#pragma once
// The ground-system decoders with GPS tracks and clock times on small files written from their
// layouts (testdata/radiosonde), each reached through the recognition cascade as File > Open
// reaches it, with the program's decoders installed.

#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/VbArray.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt::test {

class SondeTrackTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        LevelTrack = {};
        InstallRawFinders();
        InstallRadiosondeDecoders();
    }
    void TearDown() override {
        LevelTrack = {};
        DecoderTest::TearDown();
    }
    static std::vector<std::string> Lines(const std::string& fixture) { return SplitLines(ReadAll(Fixture("radiosonde/" + fixture))); }
    // The lines as the data file `name`, through the cascade.
    void OpenLines(const std::string& name, const std::vector<std::string>& lines) {
        Hand(name, Join(lines));
        DataFinders();
    }
    // The fixture under its own name or `as`.
    void Open(const std::string& fixture, const std::string& as = {}) { OpenLines(as.empty() ? fixture : as, Lines(fixture)); }

    template <class T>
    static std::vector<T> Values(const vb::Array<T>& a, long n) {
        std::vector<T> v;
        for (long i = 1; i <= n; ++i) v.push_back(a(i));
        return v;
    }
    static std::vector<float> Pressures() { return Values(Snd.PRS, Snd.PresLvl); }
    static std::vector<float> Temperatures() { return Values(Snd.TMP, Snd.PresLvl); }
    static std::vector<float> DewPoints() { return Values(Snd.DPT, Snd.PresLvl); }
    static std::vector<double> Heights() { return Values(Snd.HGT, Snd.WindLvl); }
    static std::vector<int16_t> Directions() { return Values(Snd.DIR, Snd.WindLvl); }
    static std::vector<float> Speeds() { return Values(Snd.SPD, Snd.WindLvl); }
    static std::vector<double> Seconds() { return Values(LevelTrack.LevelSeconds, Snd.PresLvl); }
};

}  // namespace velt::test
