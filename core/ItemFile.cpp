#include "core/ItemFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RuntimeError.h"
#include "core/Vb.h"

namespace fs = std::filesystem;

namespace vb {

// ---- Reader -----------------------------------------------------------------------------

ItemReader ItemReader::FromFile(const std::string& path) { return ItemReader(ReadFileBytes(path)); }

bool ItemReader::atEndOfItems() const noexcept {
    for (std::size_t i = pos_; i < data_.size(); ++i) {
        char c = data_[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
    }
    return true;
}

void ItemReader::skipBlanks() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
}

// After an item: blanks, then one comma or one line end (CR LF, CR or LF) is consumed.
void ItemReader::finishItem() {
    skipBlanks();
    if (pos_ >= data_.size()) return;
    char c = data_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

ItemReader::Token ItemReader::next(bool numeric) {
    // Blank lines and blanks before an item are not items.
    while (pos_ < data_.size()) {
        char c = data_[pos_];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') ++pos_;
        else break;
    }
    if (pos_ >= data_.size() || data_[pos_] == '\x1a') Raise(err::InputPastEnd);
    Token t;
    if (data_[pos_] == '"') {
        t.quoted = true;
        // A quote inside a text is written doubled ("a ""b"" c"); an item of two quotes alone is
        // the empty text.
        std::size_t from = pos_ + 1;
        std::size_t close = data_.find('"', from);
        while (close != std::string::npos && close + 1 < data_.size() && data_[close + 1] == '"') {
            t.text.append(data_, from, close + 1 - from);
            from = close + 2;
            close = data_.find('"', from);
        }
        if (close == std::string::npos) close = data_.size();
        t.text.append(data_, from, close - from);
        pos_ = std::min(close + 1, data_.size());
        // Anything between the closing quote and the separator is not part of the item.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < data_.size()) {
            char c = data_[pos_];
            if (c == ',' || c == '\r' || c == '\n') break;
            // A number ends at its first blank.
            if (numeric && (c == ' ' || c == '\t')) break;
            ++pos_;
        }
        t.text = RTrim(std::string_view(data_).substr(start, pos_ - start));
        while (!t.text.empty() && t.text.back() == '\t') t.text.pop_back();
    }
    finishItem();
    return t;
}

namespace {

// A plain decimal ("-12.5", "1000", ".5"), the form nearly every number of the program's files
// has: read at once, with the value Val gives it. Anything else takes the general road.
bool PlainDecimal(const std::string& s, double& value) {
    std::size_t i = s[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    if (!digits) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

double ItemReader::numberOf(const Token& t) {
    if (t.quoted) Raise(err::TypeMismatch, "text \"" + t.text + "\" where a number belongs");
    if (t.text.empty()) return 0.0;
    double plain = 0.0;
    if (PlainDecimal(t.text, plain)) return plain;
    std::string u = UCase(t.text);
    if (u == "#TRUE#") return -1.0;
    if (u == "#FALSE#") return 0.0;
    if (!IsNumeric(t.text)) Raise(err::TypeMismatch, "\"" + t.text + "\" where a number belongs");
    return Val(t.text);
}

std::string ItemReader::readString() { return next(false).text; }

double ItemReader::readDouble() { return numberOf(next(true)); }

float ItemReader::readSingle() { return CSng(readDouble()); }

int16_t ItemReader::readInteger() { return CInt(readDouble()); }

int32_t ItemReader::readLong() { return CLng(readDouble()); }

bool ItemReader::readBoolean() {
    Token t = next(true);
    std::string u = UCase(Trim(t.text));
    if (u == "#TRUE#" || u == "TRUE") return true;
    if (u == "#FALSE#" || u == "FALSE") return false;
    return numberOf(t) != 0.0;
}

int16_t ItemReader::readFlag() { return readBoolean() ? -1 : 0; }

void ItemReader::skipItem() { next(false); }

std::string ItemReader::lineInput() {
    if (pos_ >= data_.size()) Raise(err::InputPastEnd);
    std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    std::string line = data_.substr(start, pos_ - start);
    if (pos_ < data_.size()) {
        if (data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;
        }
    }
    return line;
}

// ---- Writer -----------------------------------------------------------------------------

void ItemWriter::separator() {
    if (lineHasItems_) out_ += ',';
    lineHasItems_ = true;
}

ItemWriter& ItemWriter::writeText(std::string_view s) {
    separator();
    out_ += '"';
    for (char c : s) {
        if (c == '"' && form_ == Form::Report) c = '\'';
        else if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
    return *this;
}

void ItemWriter::number(std::string text) {
    if (form_ == Form::Report) {
        const std::size_t digit = text[0] == '-' ? 1 : 0;
        if (text.compare(digit, 2, "0.") == 0) text.erase(digit, 1);
    }
    out_ += text;
}

ItemWriter& ItemWriter::writeSingle(float x) {
    separator();
    number(FileNumber(x));
    return *this;
}

ItemWriter& ItemWriter::writeDouble(double x) {
    separator();
    number(FileNumber(x));
    return *this;
}

ItemWriter& ItemWriter::writeWhole(long long x) {
    separator();
    out_ += FileNumber(x);
    return *this;
}

ItemWriter& ItemWriter::writeBool(bool b) {
    separator();
    out_ += b ? "#TRUE#" : "#FALSE#";
    return *this;
}

ItemWriter& ItemWriter::writeEmpty() {
    separator();
    return *this;
}

ItemWriter& ItemWriter::endLine() {
    out_ += "\r\n";
    lineHasItems_ = false;
    return *this;
}

ItemWriter& ItemWriter::printLine(std::string_view s) {
    if (lineHasItems_) endLine();
    out_ += s;
    out_ += "\r\n";
    return *this;
}

void ItemWriter::save(const std::string& path) const {
    std::string bytes = out_;
    if (lineHasItems_) bytes += "\r\n";
    WriteFileAtomic(path, bytes);
}

// ---- Whole files ------------------------------------------------------------------------

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string OtherFileKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISCHR(st.st_mode)) return "a character device";
    if (S_ISBLK(st.st_mode)) return "a block device";
    return "a special file";
}

std::string WhyNotWritable(const std::string& path) {
    const fs::path p(path);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string name = p.filename().string();
    long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    if (name.size() > static_cast<std::size_t>(longest))
        return "the name is too long for the file system (" + std::to_string(name.size()) + " bytes; it takes " +
               std::to_string(longest) + ")";
    std::error_code ec;
    if (fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) != 0)
        return "the folder " + dir.string() + " cannot be written";
    return {};
}

std::string ResolvePath(const std::string& path) {
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec)) return path;
    fs::path p(path);
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::string want = UCase(p.filename().string());
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (UCase(it->path().filename().string()) == want)
            return p.has_parent_path() ? (p.parent_path() / it->path().filename()).string()
                                       : it->path().filename().string();
    }
    return path;
}

std::string ReadFileBytes(const std::string& pathIn) {
    std::string path = ResolvePath(pathIn);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty() && !fs::exists(parent, ec)) Raise(err::PathNotFound, path);
        Raise(err::FileNotFound, path);
    }
    if (fs::is_directory(path, ec)) Raise(err::PathFileAccess, path);
    std::ifstream in(path, std::ios::binary);
    if (!in) Raise(err::PathFileAccess, path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// In a folder that every user may write and whose sticky bit keeps each user's files his own
// (the shared all-users folder of an installed copy, /tmp), a link is followed only when it
// belongs to the writing user or to the folder's owner, as the kernel's own rule for such
// folders has it: another user's link there could otherwise redirect the write to any file the
// writer may change.
bool LinkMayBeFollowed(const fs::path& link) {
    struct stat own {}, folder {};
    if (::lstat(link.c_str(), &own) != 0) return false;
    const fs::path dir = link.has_parent_path() ? link.parent_path() : fs::path(".");
    if (::stat(dir.c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || own.st_uid == ::geteuid() || own.st_uid == folder.st_uid;
}

// The file a path names, through any symbolic links: saving through a link replaces the file
// it points to and leaves the link in place. A dangling link names the file to create.
fs::path FollowLinks(fs::path target, const std::string& path) {
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        if (hops == 40) Raise(err::PathFileAccess, path);  // a loop of links
        if (!LinkMayBeFollowed(target)) Raise(err::PathFileAccess, path);
        fs::path to = fs::read_symlink(target, ec);
        if (ec) Raise(err::PathFileAccess, path);
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // An existing file whose name differs only in case is replaced, not doubled.
    fs::path target = FollowLinks(fs::path(ResolvePath(path)), path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) Raise(err::PathNotFound, path);
    // The new file keeps the permission bits of the one it replaces.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    fs::path tmp = dir / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()));
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENOSPC) Raise(err::DiskFull, path);
        const std::string why = WhyNotWritable(target.string());
        Raise(err::PathFileAccess, why.empty() ? path : path + ": " + why);
    }
    bool ok = WriteAll(fd, bytes);
    if (ok && replacing) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // On disk before the rename, so that a crash leaves the old file or the new one whole.
    if (ok) ok = ::fsync(fd) == 0;
    int writeErr = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        writeErr = errno;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        Raise(writeErr == ENOSPC ? err::DiskFull : err::PathFileAccess, path);
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        Raise(err::PathFileAccess, path);
    }
    // The rename itself is on disk once the folder is.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace vb
