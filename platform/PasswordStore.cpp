/*
 * Turns a password into one printable text and back with OpenSSL's AES-256-GCM. Protecting goes
 * through KeyFor, which reuses the key file or makes one, then encrypts and encodes; it throws
 * when a step fails. Reading goes through Decrypt, which never creates a key and answers nullopt
 * for whatever it cannot open. Both reading calls rest on that answer, so they agree on what
 * counts as protected.
 */
#include "platform/PasswordStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

constexpr int kKeyBytes = 32, kNonceBytes = 12, kTagBytes = 16;

using Bytes = std::vector<unsigned char>;

// A missing file and one of the wrong length give the same nullopt: KeyFor then makes a new key,
// while Decrypt gives up.
std::optional<Bytes> ReadKey(const std::string& keyFile) {
    std::ifstream in(keyFile, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (key.size() != kKeyBytes) return std::nullopt;
    return key;
}

// A replaced key no longer opens texts made under the old one. The new key goes to a ".new" file
// that is renamed over the old, so a reader of keyFile meets no half-written key.
Bytes KeyFor(const std::string& keyFile) {
    if (auto key = ReadKey(keyFile)) return *key;
    Bytes key(kKeyBytes);
    if (RAND_bytes(key.data(), kKeyBytes) != 1) throw std::runtime_error("no random key could be made");
    // Created with owner-only rights from the first byte; an existing damaged file is replaced.
    std::string temp = keyFile + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("the password key file cannot be written: " + keyFile);
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    // The mode given to open counts only when it creates the file, so a leftover ".new" needs this
    // call. `ok` stands last so that fchmod and close run even after a failed write.
    ok = ::fchmod(fd, 0600) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), keyFile.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("the password key file cannot be written: " + keyFile);
    }
    return key;
}

std::string Base64(const Bytes& in) {
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds:
    // 33 bytes need 44 + 1. The returned count leaves the NUL out, so the resize drops it.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), in.data(), static_cast<int>(in.size()));
    out.resize(n);
    return out;
}

std::optional<Bytes> Unbase64(const std::string& in) {
    if (in.empty() || in.size() % 4 != 0) return std::nullopt;
    Bytes out(in.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. A 32-byte blob is 44 characters ending
    // in one '=', decodes to 33, and is cut back to 32; otherwise the tag would be looked for one
    // byte too far on.
    std::size_t pad = 0;
    if (in.size() >= 1 && in[in.size() - 1] == '=') ++pad;
    if (in.size() >= 2 && in[in.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::optional<std::string> Decrypt(const std::string& field, const std::string& keyFile) {
    const std::size_t prefix = std::strlen(kProtectedPrefix);
    if (field.compare(0, prefix, kProtectedPrefix) != 0) return std::nullopt;
    auto blob = Unbase64(field.substr(prefix));
    // At least 28 bytes must be there, or the subtraction for cipherLen below would wrap around.
    if (!blob || blob->size() < kNonceBytes + kTagBytes) return std::nullopt;
    auto key = ReadKey(keyFile);
    if (!key) return std::nullopt;
    const unsigned char* nonce = blob->data();
    const unsigned char* cipher = nonce + kNonceBytes;
    const int cipherLen = static_cast<int>(blob->size() - kNonceBytes - kTagBytes);
    unsigned char* tag = blob->data() + kNonceBytes + cipherLen;
    std::string clear(static_cast<std::size_t>(cipherLen), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(clear.data()), &len, cipher, cipherLen) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) == 1;
    int finalLen = 0;
    // The tag, set above, is checked here. Until this succeeds the bytes in `clear` are
    // unverified, so a failure discards them.
    ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(clear.data()) + len, &finalLen) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return clear;
}

}  // namespace

// The blob is nonce, cipher text, tag. GCM keeps the length, so "hello" makes 12 + 5 + 16 = 33
// bytes, 44 characters after the prefix. The nonce is drawn anew for each call, since GCM must not
// meet the same nonce twice under one key.
std::string ProtectPassword(const std::string& clear, const std::string& keyFile) {
    if (clear.empty()) return {};
    Bytes key = KeyFor(keyFile);
    Bytes blob(kNonceBytes + clear.size() + kTagBytes);
    if (RAND_bytes(blob.data(), kNonceBytes) != 1) throw std::runtime_error("no random nonce could be made");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, finalLen = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), blob.data()) == 1 &&
              EVP_EncryptUpdate(ctx, blob.data() + kNonceBytes, &len, reinterpret_cast<const unsigned char*>(clear.data()),
                                static_cast<int>(clear.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, blob.data() + kNonceBytes + len, &finalLen) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, blob.data() + kNonceBytes + clear.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) throw std::runtime_error("the password could not be protected");
    return std::string(kProtectedPrefix) + Base64(blob);
}

// A failed decryption is not reported: the caller gets the field back unchanged, and
// IsProtectedPassword tells the two cases apart.
std::string UnprotectPassword(const std::string& field, const std::string& keyFile) {
    if (auto clear = Decrypt(field, keyFile)) return *clear;
    return field;
}

bool IsProtectedPassword(const std::string& field, const std::string& keyFile) {
    return Decrypt(field, keyFile).has_value();
}

bool RestrictToOwner(const std::string& path) { return ::chmod(path.c_str(), 0600) == 0; }

}  // namespace platform
