#pragma once
// Passwords the user types (FTP logons, FTP sites, mail) are stored in protected form: AES-256-GCM
// under a random key of this user, kept in a key file that only the user may read (mode 0600),
// and written as printable text, "VELTPW1:" followed by base64 of nonce, cipher text and tag,
// so that it still fits one quoted field of a settings file. A field that is not such a text,
// or that does not decrypt under this user's key, is the clear password of a file written
// before passwords were protected, and is taken as it stands.

#include <string>

namespace platform {

inline constexpr const char* kProtectedPrefix = "VELTPW1:";

// The protected text of a password (empty stays empty). The key file is created (mode 0600)
// when it does not exist yet. A key that cannot be made or read raises std::runtime_error:
// a password is never written in clear instead.
std::string ProtectPassword(const std::string& clear, const std::string& keyFile);
// The password a field holds: decrypted when it is a protected text of this key, else the
// field itself.
std::string UnprotectPassword(const std::string& field, const std::string& keyFile);
// True when the field is a protected text that this key opens.
bool IsProtectedPassword(const std::string& field, const std::string& keyFile);

// Restricts a file to its owner (mode 0600); false when that failed.
bool RestrictToOwner(const std::string& path);

}  // namespace platform
