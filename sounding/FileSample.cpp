/*
 * Builds a bounded sample of a file, its length, head and tail, so that a large file need not be
 * read whole. ReadFileSample reads the head in chunks and seeks to the tail only when the head
 * stops short of the file's end; SampleOf fills the same structure from text in memory.
 */
#include "sounding/FileSample.h"

#include <filesystem>
#include <fstream>

#include "core/ItemFile.h"
#include "core/RuntimeError.h"

namespace velt {

namespace fs = std::filesystem;

FileSample ReadFileSample(const std::string& pathIn, long lines) {
    const std::string path = vb::ResolvePath(pathIn);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // A bare file name has an empty parent, so it can only raise FileNotFound; PathNotFound is
        // for a folder that does not exist.
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty() && !fs::exists(parent, ec)) vb::Raise(vb::err::PathNotFound, path);
        vb::Raise(vb::err::FileNotFound, path);
    }
    if (fs::is_directory(path, ec)) vb::Raise(vb::err::PathFileAccess, path);
    std::ifstream in(path, std::ios::binary);
    if (!in) vb::Raise(vb::err::PathFileAccess, path);
    FileSample s;
    s.size = fs::file_size(path, ec);
    if (ec) vb::Raise(vb::err::PathFileAccess, path);

    // The head: chunks until it holds `lines` line ends (CR LF, CR or LF) past the minimum.
    constexpr std::size_t chunk = 65536;
    long ends = 0;
    char last = 0;
    std::string buffer(chunk, '\0');
    while (s.head.size() < kSampleMaxBytes && s.head.size() < s.size) {
        const std::size_t want = std::min<std::size_t>(chunk, kSampleMaxBytes - s.head.size());
        in.read(buffer.data(), static_cast<std::streamsize>(want));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        for (std::size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            // CR LF counts once: "a\r\nb\n" gives 2. Since `last` outlives each chunk, a pair
            // split between two reads is still one line end.
            if (c == '\r' || (c == '\n' && last != '\r')) ++ends;
            last = c;
        }
        s.head.append(buffer.data(), got);
        if (lines >= 0 && ends >= lines && s.head.size() >= kSampleMinBytes) break;
    }
    // The tail.
    if (s.whole()) {
        s.tail = s.head.substr(s.head.size() - std::min(s.head.size(), kSampleTailBytes));
    } else {
        const std::uintmax_t from = s.size - std::min<std::uintmax_t>(s.size, kSampleTailBytes);
        // A short read of the head leaves the stream in a failed state, in which seekg would not
        // move.
        in.clear();
        in.seekg(static_cast<std::streamoff>(from));
        s.tail.resize(static_cast<std::size_t>(s.size - from));
        in.read(s.tail.data(), static_cast<std::streamsize>(s.tail.size()));
        s.tail.resize(static_cast<std::size_t>(in.gcount()));
    }
    return s;
}

FileSample SampleOf(std::string text) {
    FileSample s;
    s.size = text.size();
    // The tail must be copied before `text` is moved into the head.
    s.tail = text.substr(text.size() - std::min(text.size(), kSampleTailBytes));
    s.head = std::move(text);
    return s;
}

}  // namespace velt
