/*
 * Turns the settings password into a salted derived key, holds it in StartPassword for the run and
 * stores it as lines of text. PasswordMatches looks only at StartPassword, so ReadPasswordFile or
 * SavePasswordFile has to fill it first. The marker at the start of the file decides which form is
 * read, and an older file is hashed in memory before any rewrite. A vb::RuntimeError ends the
 * program while reading but only gives false while saving.
 */
#include "core/settings/PasswordFile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <optional>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

// Applies to new hashes only; ReadHashed takes a stored salt of any length but zero.
constexpr std::size_t kSaltBytes = 16;
// Also the length ReadHashed demands of a stored hash, so another value makes existing files count
// as damaged.
constexpr std::size_t kKeyBytes = 32;

std::string FilePath() { return vb::ResolvePath(Paths.DriveP + std::string(kPasswordFile)); }

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, because a negative char would index outside kDigits. The byte 0xE7 gives "e7".
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// An odd length or a character that is no hex digit gives nullopt. Empty text gives an empty
// string and no failure, which is why ReadHashed tests the salt for emptiness. "4b" becomes 4 x 16
// + 11 = 75.
std::optional<std::string> FromHex(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// The same password, salt and count give the same key, which PasswordMatches relies on. OpenSSL
// returns 1 for success; any other result is raised, so a key of zero bytes is never handed on.
std::string DeriveKey(std::string_view password, const std::string& salt, long iterations) {
    std::string key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        vb::Raise(vb::err::InvalidCall, "the password could not be hashed");
    return key;
}

PasswordState HashedState(std::string_view password) {
    PasswordState s;
    s.Salt.assign(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(s.Salt.data()), static_cast<int>(s.Salt.size())) != 1)
        vb::Raise(vb::err::InvalidCall, "no random salt");
    s.Iterations = kPasswordIterations;
    s.Hash = DeriveKey(password, s.Salt, s.Iterations);
    s.PasswordSet = true;
    return s;
}

// ReadHashed takes these four lines by position, so their order must stay.
void WriteHashed(const PasswordState& s) {
    vb::ItemWriter w;
    w.printLine(kPasswordMarker);
    w.printLine(vb::CStr(s.Iterations));
    w.printLine(Hex(s.Salt));
    w.printLine(Hex(s.Hash));
    w.save(Paths.DriveP + std::string(kPasswordFile));
}

// The iteration count of the hashed form: the count this program writes, or a stronger one up
// to four times it (a later version may raise it). Anything else is 0, a damaged file: a count
// of 1 would make the hash cheap to attack, and a huge one would hang the start.
long IterationCount(const std::string& text) {
    constexpr long kMostIterations = 4 * kPasswordIterations;
    // The upper limit is 4 x 600000 = 2400000, seven digits, so eight characters let every allowed
    // count through and keep std::stol from overflowing. 599999 still gives 0.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const long count = std::stol(text);
    return count >= kPasswordIterations && count <= kMostIterations ? count : 0;
}

// The hashed form; a file that does not hold it whole is damaged (error 62 or 13).
PasswordState ReadHashed(vb::ItemReader& r) {
    PasswordState s;
    // ReadPasswordFile has compared it already; it is read here to reach the count.
    r.lineInput();  // the marker
    s.Iterations = IterationCount(vb::Trim(r.lineInput()));
    auto salt = FromHex(vb::Trim(r.lineInput()));
    auto hash = FromHex(vb::Trim(r.lineInput()));
    if (s.Iterations == 0 || !salt || salt->empty() || !hash || hash->size() != kKeyBytes)
        vb::Raise(vb::err::TypeMismatch, "damaged password file");
    s.Salt = *salt;
    s.Hash = *hash;
    s.PasswordSet = true;
    return s;
}

// The older reversible form: the password itself.
std::string ReadOld(vb::ItemReader& r) {
    using namespace oldpassword;
    // A first number of 42 means 42 - 37 = 5 characters.
    const long length = r.readLong() - kLengthOffset;
    // The length and four fillers leave 40 - 1 - 4 = 35 places for characters.
    if (length < 0 || length > kNumbersInFile - 1 - kFillers) vb::Raise(vb::err::TypeMismatch, "damaged password file");
    for (int k = 0; k < kFillers; ++k) r.readLong();
    std::string password;
    for (long k = 0; k < length; ++k) {
        // 178 gives 178 - 113 = 65, the letter A.
        const long code = r.readLong() - kCharacterOffset;
        if (code < 1 || code > 255) vb::Raise(vb::err::TypeMismatch, "damaged password file");
        password += static_cast<char>(code);
    }
    return password;
}

[[noreturn]] void DamagedFile() {
    platform::CurrentPrompts().MsgBox("The VELT password file " + std::string(kPasswordFile) +
                                          " can not be read." + std::string(vb::CrLf2) +
                                          "Please contact NIV for assistance at " + std::string(MakerEmail) + ".",
                                      platform::style::Critical, "VELT System Error #555-PW");
    throw ProgramHalt(exitcode::Halted, "damaged password file");
}

}  // namespace

// Writes what ReadOld undoes. Five characters take 1 + 4 + 5 = 10 numbers and 30 more pad the file
// to 40; the padding values are never looked at when reading.
std::string OldPasswordFile(std::string_view password) {
    using namespace oldpassword;
    vb::ItemWriter w;
    int written = 0;
    auto number = [&](long n) {
        w.printLine(vb::CStr(n));
        ++written;
    };
    number(static_cast<long>(password.size()) + kLengthOffset);
    for (int k = 0; k < kFillers; ++k) number(100 + 17 * k);
    for (char c : password) number(static_cast<unsigned char>(c) + kCharacterOffset);
    while (written < kNumbersInFile) number(200 + 7 * written);
    return w.bytes();
}

void ReadPasswordFile() {
    // Emptied first, so that a missing file or an empty older password leaves none set, even if
    // one was held before.
    StartPassword = {};
    const std::string path = FilePath();
    if (!vb::FileExists(path)) return;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(path);
        LogCheck("VELTWIN/Password:200");
        if (vb::Left(r.bytes(), static_cast<long>(kPasswordMarker.size())) == kPasswordMarker) {
            StartPassword = ReadHashed(r);
        } else {
            const std::string password = ReadOld(r);
            if (password.empty()) return;
            StartPassword = HashedState(password);
            // Accepted once: the password leaves the file in its readable form at once.
            try {
                // A failed rewrite is only logged, since StartPassword already holds the hash and
                // the older file can be read again at the next start. Without this inner catch the
                // outer one would report a damaged file and halt.
                if (Paths.ServerPC == -1) WriteHashed(StartPassword);
            } catch (const vb::RuntimeError&) {
                LogCheck("VELTWIN/Password:250  the password file could not be rewritten");
            }
        }
    } catch (const vb::RuntimeError&) {
        DamagedFile();
    }
    LogCheck("VELTWIN/Password:300");
}

bool PasswordMatches(std::string_view typed) {
    // With no password set even an empty entry gives false, so callers must look at PasswordSet to
    // learn whether to ask at all.
    if (!StartPassword.PasswordSet) return false;
    // Uses the count from the file, not kPasswordIterations, so a hash stored with a higher count
    // still matches.
    const std::string key = DeriveKey(typed, StartPassword.Salt, StartPassword.Iterations);
    // The sizes are compared first because CRYPTO_memcmp reads key.size() bytes from both buffers.
    // Its running time does not depend on where they differ.
    return key.size() == StartPassword.Hash.size() &&
           CRYPTO_memcmp(key.data(), StartPassword.Hash.data(), key.size()) == 0;
}

bool SavePasswordFile(std::string_view password) {
    try {
        if (password.empty()) {
            // The file the start reads is found in any letter case (copied from Windows): every
            // spelling of it goes, or the next start would still ask.
            std::error_code ec;
            // FilePath resolves the name again after each removal and so finds the next spelling;
            // the loop ends when none is left or when ec reports an error.
            for (std::string file = FilePath(); !ec && std::filesystem::exists(file, ec); file = FilePath())
                std::filesystem::remove(file, ec);
            StartPassword = {};
            return !ec;
        }
        PasswordState s = HashedState(password);
        // Written before StartPassword changes: if hashing or writing throws, the previous
        // password stays in force.
        WriteHashed(s);
        StartPassword = s;
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

}  // namespace velt
