#pragma once

#include <QByteArray>

// The key derivation of the data file's cipher (PBKDF2 with HMAC-SHA1), done here rather than
// inside SQLCipher: the same bytes, with the output blocks derived side by side on their own
// threads and the HMAC's inner and outer hash states computed once instead of every iteration.
namespace keyderivation {

// The salt SQLCipher keeps at the start of an encrypted file, and the file's settings.
inline constexpr int kSaltSize = 16;
inline constexpr int kIterations = 64000;
inline constexpr int kKeySize = 32;

// PBKDF2-HMAC-SHA1(password, salt, iterations) of length bytes.
QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int iterations,
                      int length);

}  // namespace keyderivation
