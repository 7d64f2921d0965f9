#pragma once
// The program's item files: comma-separated items, texts in double quotes, #TRUE#/#FALSE#,
// numbers with "." whatever the locale. The reader takes the file as a stream of items, so
// line ends carry no meaning for it, and accepts CR, LF and CR LF; the writer writes CR LF.
// A missing item raises "input past end of file" (62), text where a number belongs "type
// mismatch" (13), a whole number out of range "overflow" (6).

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

class ItemReader {
public:
    ItemReader() = default;
    explicit ItemReader(std::string bytes) : data_(std::move(bytes)) {}
    // Reads the whole file; error 53 when it does not exist, 75 when it cannot be read.
    static ItemReader FromFile(const std::string& path);

    // True once every byte has been consumed.
    bool eof() const noexcept { return pos_ >= data_.size(); }
    // True when nothing but blanks and line ends is left.
    bool atEndOfItems() const noexcept;
    std::size_t position() const noexcept { return pos_; }
    const std::string& bytes() const noexcept { return data_; }

    std::string readString();
    double readDouble();
    float readSingle();
    int16_t readInteger();  // rounded half to even
    int32_t readLong();
    bool readBoolean();
    // A flag item: #TRUE# or a non-zero number gives -1, #FALSE# or 0 gives 0.
    int16_t readFlag();
    // Skip one item of any type.
    void skipItem();
    // The rest of the current line (without its line end); error 62 at the end of the file.
    std::string lineInput();

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };
    Token next(bool numeric);
    void skipBlanks();
    void finishItem();
    double numberOf(const Token& t);

    std::string data_;
    std::size_t pos_ = 0;
};

class ItemWriter {
public:
    // Settings: the settings files' form. Report: the export reports' form, in which a real
    // number between -1 and 1 has no 0 before the point (".5", "-.25") and a double quote
    // inside a text becomes a single quote, so that every field stays one field for any
    // spreadsheet or reader.
    enum class Form : uint8_t { Settings, Report };
    ItemWriter() = default;
    explicit ItemWriter(Form f) : form_(f) {}

    ItemWriter& writeText(std::string_view s);
    ItemWriter& writeSingle(float x);
    ItemWriter& writeDouble(double x);
    ItemWriter& writeWhole(long long x);
    ItemWriter& writeBool(bool b);
    // An empty item (two commas in a row).
    ItemWriter& writeEmpty();
    // Ends the current line of items with CR LF.
    ItemWriter& endLine();
    // A whole line of text as it stands, then CR LF (the writer's "print" form).
    ItemWriter& printLine(std::string_view s);

    const std::string& bytes() const noexcept { return out_; }
    // Writes the file through a temporary file renamed over the target, so a failure never
    // leaves half a file; error 76 when the folder is missing, 75 when it cannot be written,
    // 61 when the disk is full.
    void save(const std::string& path) const;

private:
    void separator();
    void number(std::string text);
    Form form_ = Form::Settings;
    std::string out_;
    bool lineHasItems_ = false;
};

// Whole-file helpers with the same error numbers.
std::string ReadFileBytes(const std::string& path);
// The write goes to a temporary file in the target's folder, which is flushed to disk and
// renamed over the target (then the folder is flushed): after a crash the old file or the new
// one is there whole. The new file keeps the old one's permission bits; through a symbolic
// link the file the link points to is replaced and the link stays. In a world-writable sticky
// folder only a link of the writing user or of the folder's owner is followed: another user's
// link there fails the write with "Path/File access error" (75).
void WriteFileAtomic(const std::string& path, std::string_view bytes);
// Why no file can be made at `path`, in words, or "" when nothing tells: its name is longer
// than the file system of its folder takes, or the folder cannot be written.
std::string WhyNotWritable(const std::string& path);
// The path itself when it exists; otherwise a file in the same folder whose name matches
// without regard to case (files copied from Windows); otherwise the path unchanged.
std::string ResolvePath(const std::string& path);
bool FileExists(const std::string& path);
// What a path names that is there but is no regular file, in words ("a named pipe", "a folder",
// "a socket", "a character device", "a block device", "a special file"); "" for a regular
// file or nothing.
std::string OtherFileKind(const std::string& path);

}  // namespace vb
