#include "store/keyderivation.h"

// The one-shot SHA-1 calls of OpenSSL: the loop below needs to copy hash states, which the
// EVP interface makes cost more than the hashing itself.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <future>
#include <system_error>
#include <vector>

namespace keyderivation {

namespace {

constexpr int kBlockSize = 64;  // of SHA-1's input
using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// HMAC-SHA1 with the key's inner and outer states computed once.
struct Hmac {
  SHA_CTX inner;
  SHA_CTX outer;

  explicit Hmac(const QByteArray& key) {
    std::array<unsigned char, kBlockSize> block{};
    if (key.size() > kBlockSize) {
      SHA1(reinterpret_cast<const unsigned char*>(key.constData()),
           static_cast<std::size_t>(key.size()), block.data());
    } else {
      std::copy(key.begin(), key.end(), block.begin());
    }
    std::array<unsigned char, kBlockSize> pad{};
    for (int i = 0; i < kBlockSize; ++i) pad[i] = block[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad.data(), pad.size());
    for (int i = 0; i < kBlockSize; ++i) pad[i] = block[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad.data(), pad.size());
    OPENSSL_cleanse(block.data(), block.size());
    OPENSSL_cleanse(pad.data(), pad.size());
  }
  ~Hmac() {
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
  }
  Hmac(const Hmac&) = delete;
  Hmac& operator=(const Hmac&) = delete;

  void mac(const unsigned char* data, std::size_t size, unsigned char* out) const {
    SHA_CTX ctx = inner;
    SHA1_Update(&ctx, data, size);
    Digest innerDigest;
    SHA1_Final(innerDigest.data(), &ctx);
    ctx = outer;
    SHA1_Update(&ctx, innerDigest.data(), innerDigest.size());
    SHA1_Final(out, &ctx);
    OPENSSL_cleanse(&ctx, sizeof ctx);
  }
};

// The first message of block index: the salt, then the index. Made on the calling thread, so
// that the threads of the blocks allocate nothing (and take no malloc arena of their own).
std::vector<unsigned char> firstMessage(const QByteArray& salt, int index) {
  std::vector<unsigned char> first(salt.begin(), salt.end());
  for (int shift = 24; shift >= 0; shift -= 8)
    first.push_back(static_cast<unsigned char>((static_cast<unsigned>(index) >> shift) & 0xff));
  return first;
}

// The block of the output whose first message is first, into t, the caller's, so that no copy
// of it is left behind.
void block(const Hmac& hmac, const std::vector<unsigned char>& first, int iterations, Digest& t) {
  Digest u;
  hmac.mac(first.data(), first.size(), u.data());
  t = u;
  // The later iterations hash a digest after a key block: one more block each, inner and outer,
  // whose padding and length never change. Only the five words of the hash state are carried.
  std::array<unsigned char, kBlockSize> message{};
  message[SHA_DIGEST_LENGTH] = 0x80;
  constexpr unsigned kBits = (kBlockSize + SHA_DIGEST_LENGTH) * 8;
  message[kBlockSize - 2] = static_cast<unsigned char>(kBits >> 8);
  message[kBlockSize - 1] = static_cast<unsigned char>(kBits & 0xff);
  std::copy(u.begin(), u.end(), message.begin());
  SHA_CTX ctx = hmac.inner;
  const auto put = [&message](const SHA_CTX& c) {
    const SHA_LONG h[] = {c.h0, c.h1, c.h2, c.h3, c.h4};
    for (int w = 0; w < 5; ++w)
      for (int b = 0; b < 4; ++b)
        message[static_cast<std::size_t>(4 * w + b)] =
            static_cast<unsigned char>((h[w] >> (24 - 8 * b)) & 0xff);
  };
  const auto start = [&ctx](const SHA_CTX& from) {
    ctx.h0 = from.h0;
    ctx.h1 = from.h1;
    ctx.h2 = from.h2;
    ctx.h3 = from.h3;
    ctx.h4 = from.h4;
  };
  for (int i = 1; i < iterations; ++i) {
    start(hmac.inner);
    SHA1_Transform(&ctx, message.data());
    put(ctx);
    start(hmac.outer);
    SHA1_Transform(&ctx, message.data());
    put(ctx);
    for (std::size_t k = 0; k < t.size(); ++k) t[k] ^= message[k];
  }
  OPENSSL_cleanse(u.data(), u.size());
  OPENSSL_cleanse(message.data(), message.size());
  OPENSSL_cleanse(&ctx, sizeof ctx);
}

}  // namespace

QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int iterations,
                      int length) {
  const Hmac hmac(password);
  const int blocks = (length + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH;
  std::vector<std::vector<unsigned char>> firsts;
  for (int b = 1; b <= blocks; ++b) firsts.push_back(firstMessage(salt, b));
  std::vector<Digest> digests(static_cast<std::size_t>(blocks));
  const auto derive = [&](int b) {
    block(hmac, firsts[static_cast<std::size_t>(b - 1)], iterations,
          digests[static_cast<std::size_t>(b - 1)]);
  };
  // Every block but the first on a thread of its own: they depend on nothing but the inputs.
  // Where the system gives no thread, the blocks left are derived on this one.
  int onThreads = 1;  // the last block started on a thread of its own
  std::vector<std::future<void>> others;
  others.reserve(static_cast<std::size_t>(blocks));
  for (int b = 2; b <= blocks; ++b) {
    try {
      others.push_back(std::async(std::launch::async, derive, b));
    } catch (const std::system_error&) {
      break;
    }
    onThreads = b;
  }
  derive(1);
  for (int b = onThreads + 1; b <= blocks; ++b) derive(b);
  for (auto& other : others) other.get();
  QByteArray key(length, Qt::Uninitialized);
  for (int i = 0; i < length; ++i)
    key[i] = static_cast<char>(digests[static_cast<std::size_t>(i / SHA_DIGEST_LENGTH)]
                                      [static_cast<std::size_t>(i % SHA_DIGEST_LENGTH)]);
  for (Digest& d : digests) OPENSSL_cleanse(d.data(), d.size());
  return key;
}

}  // namespace keyderivation
