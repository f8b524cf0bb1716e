/*
 * Hashes and authenticates bytes through OpenSSL, enciphers and deciphers padded 8-byte blocks,
 * converts to hex and Base64, and checks or repairs UTF-8. Cipher calls pad or check the input
 * here, then go through RunBlocksSplit, which either runs RunBlocks once on the calling thread or
 * cuts the data into pieces for CipherPool. The pool is a process-wide singleton whose threads
 * start on first use and share one task queue among all callers. Encryption failures are logged
 * and give an empty result, while decryption and Base64 decoding answer nullopt.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::crypto {
namespace {

constexpr size_t kBlock = 8;
// Below this many blocks per piece, handing work to another thread costs more than it saves.
constexpr size_t kMinBlocksPerPiece = 512;

template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::string_view data) {
  // N is the size the caller expects; a digest of any other length counts as a failure.
  std::array<uint8_t, N> out{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) {
    Debug::LogError("crypto: digest failed");
    // Clears whatever the failed call may have written, so a failure gives a fixed all-zero
    // result.
    out.fill(0);
  }
  return out;
}

const EVP_CIPHER* TwoKeyEde() {
  // Fetched once: the implicit fetch inside every init is measurable on small records.
  static const EVP_CIPHER* cipher = [] {
    // The fetched cipher is kept for the life of the process and shared by all threads. If the
    // fetch returns null, OpenSSL's built-in object for the same cipher is used.
    const EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
    return c ? c : EVP_des_ede_ecb();
  }();
  return cipher;
}

// Runs a whole number of blocks through the cipher without padding, in place allowed.
bool RunBlocks(const std::array<uint8_t, 16>& key, bool encrypt, const uint8_t* in, uint8_t* out,
               size_t len) {
  if (len == 0) return true;
  // Each call owns its context, so pieces can run on several threads without sharing cipher state.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  if (EVP_CipherInit_ex(ctx.get(), TwoKeyEde(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
    return false;
  // Padding is applied and checked by the callers. With OpenSSL's own padding on, encryption would
  // add a block past the end of out and decryption would hold the last block back.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  size_t done = 0;
  // EVP lengths are int; feed at most 1 GiB a call.
  while (done < len) {
    // 1 GiB is a multiple of 8, so each piece is whole blocks and the update must return exactly
    // as many bytes as it took; the check below relies on that.
    const size_t piece = std::min(len - done, size_t{1} << 30);
    int outLen = 0;
    if (EVP_CipherUpdate(ctx.get(), out + done, &outLen, in + done, static_cast<int>(piece)) != 1 ||
        static_cast<size_t>(outLen) != piece)
      return false;
    done += piece;
  }
  int finalLen = 0;
  // With padding off, the final step fails if a partial block is left over and otherwise writes
  // nothing.
  return EVP_CipherFinal_ex(ctx.get(), out + done, &finalLen) == 1 && finalLen == 0;
}

// A few persistent threads that take pieces of one cipher call; the caller runs a piece too.
class CipherPool {
 public:
  static CipherPool& Get() {
    static CipherPool pool;
    return pool;
  }

  // Runs body(i) for i in [0, count); blocks until every piece has finished.
  void ParallelFor(int count, const std::function<void(int)>& body) {
    // A single piece, or a machine without workers, runs in order on the calling thread.
    if (count <= 1 || workers_.empty()) {
      for (int i = 0; i < count; ++i) body(i);
      return;
    }
    // Lives on the caller's stack, and the queued tasks hold references to it and to body. That
    // holds because this function does not return until left reaches zero.
    struct Batch {
      std::mutex m;
      std::condition_variable cv;
      int left = 0;
    } batch;
    // Piece 0 belongs to the caller, so count - 1 pieces are queued. Set before any task is
    // visible to a worker.
    batch.left = count - 1;
    {
      std::lock_guard lock(mutex_);
      for (int i = 1; i < count; ++i) {
        queue_.push_back([&batch, &body, i] {
          body(i);
          // Notifying while the lock is still held keeps batch alive: the waiting caller cannot
          // see zero and return, destroying batch, until this lock is released.
          std::lock_guard l(batch.m);
          if (--batch.left == 0) batch.cv.notify_one();
        });
      }
    }
    cv_.notify_all();
    body(0);
    // Help with our own pieces instead of idling while the pool is busy elsewhere.
    for (;;) {
      // The queue is shared, so the task taken here may belong to another caller's batch; it is
      // counted down in that batch.
      std::function<void()> task;
      {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) break;
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
    // An empty queue does not mean finished work: workers may still be running pieces of this
    // batch.
    std::unique_lock l(batch.m);
    batch.cv.wait(l, [&] { return batch.left == 0; });
  }

  // Workers plus the calling thread, which takes a piece itself.
  int Size() const { return static_cast<int>(workers_.size()) + 1; }

 private:
  CipherPool() {
    const unsigned hw = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when unknown, giving -1, clamped to no workers. Eight
    // hardware threads give 7 workers and a Size of 8; larger machines stay at that.
    const int extra = std::clamp(static_cast<int>(hw) - 1, 0, 7);
    for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { Loop(); });
  }
  ~CipherPool() {
    {
      // Setting the flag under the lock prevents a worker from checking it, missing the change and
      // then sleeping through the notify.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    for (auto& t : workers_) t.join();
  }

  void Loop() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        // Reached with an empty queue only when stopping, so tasks already queued are finished
        // before a thread exits.
        if (queue_.empty()) return;
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

// Splits whole blocks into pieces for the pool; identical output whatever the split. Pieces
// start on multiples of `unit` blocks; `after(first, count)` (byte offsets) runs in the piece's
// own thread once its blocks are done.
bool RunBlocksSplit(const std::array<uint8_t, 16>& key, bool encrypt, const uint8_t* in, uint8_t* out,
                    size_t len, int threads, size_t unit = 1,
                    const std::function<void(size_t, size_t)>& after = nullptr) {
  // ECB enciphers each block independently, so pieces need nothing from one another and can run in
  // any order.
  const size_t blocks = len / kBlock;
  const size_t units = blocks / unit;
  // Takes the smallest of the requested threads (at least 1), the 512-block pieces available and
  // the pool size. Fewer than 1024 blocks therefore never split.
  const int pieces = static_cast<int>(
      std::min<size_t>({static_cast<size_t>(std::max(threads, 1)), blocks / kMinBlocksPerPiece,
                        static_cast<size_t>(CipherPool::Get().Size())}));
  if (pieces <= 1) {
    if (!RunBlocks(key, encrypt, in, out, len)) return false;
    if (after) after(0, len);
    return true;
  }
  const size_t per = units / pieces;
  const size_t rest = units % pieces;
  // One char per piece lets threads write their results at once; vector<bool> packs flags into
  // shared bytes, which would be a data race.
  std::vector<char> ok(pieces, 0);
  CipherPool::Get().ParallelFor(pieces, [&](int i) {
    // The first rest pieces take one extra unit. For 2000 blocks, unit 1 and 3 pieces, per is 666
    // and rest 2: pieces start at 0, 667 and 1334 and hold 667, 667 and 666 blocks.
    const size_t firstUnit = per * i + std::min<size_t>(i, rest);
    const size_t countUnits = per + (static_cast<size_t>(i) < rest ? 1 : 0);
    const size_t first = firstUnit * unit * kBlock;
    // The last piece also takes the blocks that do not fill a unit.
    const size_t count = i == pieces - 1 ? len - first : countUnits * unit * kBlock;
    ok[i] = RunBlocks(key, encrypt, in + first, out + first, count) ? 1 : 0;
    if (ok[i] && after) after(first, count);
  });
  return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; });
}

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time as the inverse of kB64: 'A' gives 0, '/' gives 63, and characters outside
// the alphabet, '=' included, give -1.
constexpr std::array<int8_t, 256> MakeB64Table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kB64[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kB64Value = MakeB64Table();

// Length of the well-formed UTF-8 sequence at s[i], or of its maximal invalid subpart
// (at least 1) with valid == false.
size_t Utf8Step(std::string_view s, size_t i, bool& valid) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = b(i);
  valid = true;
  if (c < 0x80) return 1;
  int need = 0;
  // Allowed range of the second byte, narrowed below for some lead bytes; later bytes use the full
  // 0x80 to 0xBF.
  uint8_t lo = 0x80, hi = 0xBF;
  // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the invalid case, as do
  // stray continuation bytes and leads above 0xF4.
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    // The narrowed ranges reject overlong forms (after 0xE0 and 0xF0), surrogates (after 0xED) and
    // values above U+10FFFF (after 0xF4).
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    valid = false;
    return 1;
  }
  size_t k = 1;
  for (; k <= static_cast<size_t>(need); ++k) {
    if (i + k >= s.size()) break;
    const uint8_t x = b(i + k);
    const uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    if (x < l || x > h) break;
  }
  // k counts the bytes accepted so far. For E2 82 41 the loop stops at 41 with k = 2, so the two
  // bytes form one invalid part and 41 is read afresh next time.
  if (k == static_cast<size_t>(need) + 1) return k;
  valid = false;
  return k;
}

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view data) { return Digest<16>(EVP_md5(), data); }
std::array<uint8_t, 32> Sha256(std::string_view data) { return Digest<32>(EVP_sha256(), data); }

std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view data) {
  std::array<uint8_t, 32> out{};
  unsigned int len = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const uint8_t*>(data.data()),
            data.size(), out.data(), &len) ||
      len != out.size()) {
    Debug::LogError("crypto: HMAC failed");
    out.fill(0);
  }
  return out;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(bytes.size() * 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kHex[bytes[i] >> 4];
    out[2 * i + 1] = kHex[bytes[i] & 15];
  }
  return out;
}

Bytes TripleDesEcbEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain, int threads) {
  // Always 1 to 8: 13 bytes get 3 bytes of padding, and 8 bytes get a whole extra block. The
  // buffer starts filled with the pad value, so copying the text over the front leaves the padding
  // in place.
  const size_t pad = kBlock - plain.size() % kBlock;
  Bytes out(plain.size() + pad, static_cast<char>(pad));
  std::memcpy(out.data(), plain.data(), plain.size());
  auto* p = reinterpret_cast<uint8_t*>(out.data());
  if (!RunBlocksSplit(key, true, p, p, out.size(), threads)) {
    Debug::LogError("crypto: TripleDES encipher failed");
    return {};
  }
  return out;
}

std::optional<Bytes> TripleDesEcbDecrypt(const std::array<uint8_t, 16>& key, std::string_view cipher,
                                         int threads) {
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  Bytes out(cipher.size(), '\0');
  auto* o = reinterpret_cast<uint8_t*>(out.data());
  if (!RunBlocksSplit(key, false, reinterpret_cast<const uint8_t*>(cipher.data()), o, out.size(), threads))
    return std::nullopt;
  // The last byte tells how many bytes to drop, and all of those must hold the same value. Sixteen
  // bytes ending in 03 03 03 give 13. A lone block of padding gives an empty result, distinct from
  // nullopt.
  const uint8_t pad = o[out.size() - 1];
  if (pad == 0 || pad > kBlock) return std::nullopt;
  for (size_t i = out.size() - pad; i < out.size(); ++i)
    if (o[i] != pad) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

namespace {

// Encodes n bytes at p into out (which has room for (n + 2) / 3 * 4 characters).
void EncodeBase64(const uint8_t* p, size_t n, char* out) {
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    // Packs three bytes into 24 bits and reads them as four 6-bit indices: "Man" is 0x4D616E,
    // indices 19, 22, 5 and 46, hence "TWFu".
    const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    *out++ = kB64[v >> 18];
    *out++ = kB64[(v >> 12) & 63];
    *out++ = kB64[(v >> 6) & 63];
    *out++ = kB64[v & 63];
  }
  const size_t left = n - i;
  // One leftover byte fills two characters and two leftover bytes fill three, with zero low bits:
  // "M" becomes "TQ==".
  if (left == 1) {
    const uint32_t v = uint32_t{p[i]} << 16;
    *out++ = kB64[v >> 18];
    *out++ = kB64[(v >> 12) & 63];
    *out++ = '=';
    *out++ = '=';
  } else if (left == 2) {
    const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8);
    *out++ = kB64[v >> 18];
    *out++ = kB64[(v >> 12) & 63];
    *out++ = kB64[(v >> 6) & 63];
    *out++ = '=';
  }
}

}  // namespace

std::string Base64Encode(std::string_view data) {
  std::string out((data.size() + 2) / 3 * 4, '\0');
  EncodeBase64(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out.data());
  return out;
}

std::string TripleDesEcbEncryptBase64(const std::array<uint8_t, 16>& key, std::string_view plain, int threads) {
  // Must pad exactly as TripleDesEcbEncrypt does, since the two promise the same ciphertext.
  const size_t pad = kBlock - plain.size() % kBlock;
  Bytes cipher(plain.size() + pad, static_cast<char>(pad));
  std::memcpy(cipher.data(), plain.data(), plain.size());
  auto* p = reinterpret_cast<uint8_t*>(cipher.data());
  std::string text((cipher.size() + 2) / 3 * 4, '\0');
  // Three blocks are 24 bytes, 32 characters: a piece that starts on them encodes on its own.
  const bool ok = RunBlocksSplit(key, true, p, p, cipher.size(), threads, 3, [&](size_t first, size_t count) {
    // first is a multiple of 24, so first / 3 * 4 is exact and pieces write separate ranges of
    // text. Only the last piece can have leftover bytes, so '=' appears just at the end.
    EncodeBase64(p + first, count, text.data() + first / 3 * 4);
  });
  if (!ok) {
    Debug::LogError("crypto: TripleDES encipher failed");
    return {};
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // Empty text passes and decodes to empty bytes.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  // Counts at most two trailing '='; one anywhere else meets the -1 in the table and is refused.
  if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const size_t real = last ? 4 - pad : 4;
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Padding positions contribute zero bits, so v is always a full 24-bit group.
      int8_t d = 0;
      if (k < real) {
        d = kB64Value[static_cast<uint8_t>(text[i + k])];
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    // Bits below the last full byte must be zero, or two texts would decode alike.
    if (last && pad == 1 && (v & 0xFF) != 0) return std::nullopt;
    // "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000 and is refused, though its first
    // byte is the same.
    if (last && pad == 2 && (v & 0xFFFF) != 0) return std::nullopt;
    out += static_cast<char>(v >> 16);
    if (real > 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (real > 3) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

std::string Utf8Sanitize(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    bool valid = false;
    const size_t n = Utf8Step(bytes, i, valid);
    if (valid)
      out.append(bytes.substr(i, n));
    else
      out += "\xEF\xBF\xBD";
    // Utf8Step returns at least 1, so the loop always advances.
    i += n;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    bool valid = false;
    i += Utf8Step(bytes, i, valid);
    if (!valid) return false;
  }
  return true;
}

// The first call creates the pool and starts its threads.
int HardwareThreads() { return CipherPool::Get().Size(); }

}  // namespace engine::crypto
