// The pipeline of the redraw on its own: pictures decoded on a pool and taken in order, with a
// bounded number in flight, the failure of a picture at its place, and the early end of a
// redraw; and the parallel loop of the zoom with its area averaging. It links only the decoders and
// the pool (no store, no widgets), so that it also runs in the ThreadSanitizer build
// (scripts/tsan.sh).
#include <gtest/gtest.h>
#include <sched.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/commanderror.h"
#include "picture/areascale.h"
#include "picture/decode.h"
#include "picture/decodepool.h"
#include "picture/ordereddecoding.h"
#include "picture/parallelfor.h"

namespace {

QByteArray pngOf(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  for (int y = 0; y < height; y += 7) image.setPixel(y % width, y, 0x80102030u);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG writer refused");
  return bytes;
}

std::vector<QByteArray> pictures(int n) {
  std::vector<QByteArray> v;
  for (int i = 0; i < n; ++i)
    v.push_back(pngOf(40 + i % 5, 300, 0xff000000u | static_cast<QRgb>(i * 0x030507)));
  return v;
}

// Decodings started, for the bound on what is in flight.
std::atomic<int> started{0};
QImage countingDecode(const QByteArray& bytes) {
  ++started;
  return decodePng(bytes);
}

TEST(OrderedDecodingTest, PicturesComeInTheirOrderOnEveryPoolAndWindow) {
  const std::vector<QByteArray> inputs = pictures(66);
  std::vector<QImage> expected;
  for (const QByteArray& b : inputs) expected.push_back(decodePng(b));
  for (int threads : {0, 1, 4, 8}) {
    DecodePool pool(threads);
    for (int window : {1, 3, 18, 100}) {
      SCOPED_TRACE(testing::Message() << threads << " threads, window " << window);
      started = 0;
      OrderedDecoding decoding(pool, inputs, countingDecode, window);
      ASSERT_EQ(decoding.size(), 66);
      for (int i = 0; i < 66; ++i) {
        // No more than the window is ever being decoded or waiting to be taken.
        EXPECT_LE(started.load(), i + window);
        const QImage image = decoding.take();
        ASSERT_TRUE(image == expected[static_cast<std::size_t>(i)]) << "picture " << i;
      }
      EXPECT_THROW(decoding.take(), std::out_of_range);
      if (threads == 0) {
        EXPECT_EQ(decoding.decodedByWorkers(), 0);
      }
    }
  }
}

// The bound in bytes, as the PNG headers claim them: no more than it is being decoded or waits,
// but always the next picture, even one larger than the bound on its own.
TEST(OrderedDecodingTest, DecodedBytesAheadStayWithinTheirBound) {
  std::vector<QByteArray> inputs = pictures(40);
  inputs[10] = pngOf(400, 300, 0xff336699u);  // ten times the others
  std::vector<QImage> expected;
  for (const QByteArray& b : inputs) expected.push_back(decodePng(b));
  const qint64 small = OrderedDecoding::decodedBytes(inputs[0]);
  ASSERT_EQ(small, qint64{40} * 300 * 4);
  for (int threads : {0, 4}) {
    DecodePool pool(threads);
    SCOPED_TRACE(testing::Message() << threads << " threads");
    OrderedDecoding decoding(pool, inputs, decodePng, 100, 3 * small);
    std::vector<QImage> images;
    for (int i = 0; i < 40; ++i) {
      images.push_back(decoding.take());
      ASSERT_TRUE(images.back() == expected[static_cast<std::size_t>(i)]) << "picture " << i;
      images.clear();
    }
  }
  // Count the decodings started, with the count bound out of the way.
  DecodePool pool(4);
  started = 0;
  OrderedDecoding decoding(pool, inputs, countingDecode, 100, 3 * small);
  for (int i = 0; i < 40; ++i) {
    EXPECT_LE(started.load(), i + 3) << "picture " << i;
    (void)decoding.take();
  }
}

TEST(OrderedDecodingTest, DecodedBytesAreWhatTheHeaderClaims) {
  const QByteArray png = pngOf(7, 5, 0xff000000u);
  EXPECT_EQ(OrderedDecoding::decodedBytes(png), 7 * 5 * 4);
  EXPECT_EQ(OrderedDecoding::decodedBytes(QByteArray("not a picture")), 13);
  EXPECT_EQ(OrderedDecoding::decodedBytes(png.left(20)), 20);
  QByteArray huge = png;
  huge.replace(16, 8, QByteArray(8, '\xff'));  // 2^32 - 1 by 2^32 - 1 claimed
  EXPECT_EQ(OrderedDecoding::decodedBytes(huge), (qint64{1} << 48) * 4);
}

TEST(OrderedDecodingTest, AFailingPictureFailsAtItsPlace) {
  std::vector<QByteArray> inputs = pictures(30);
  inputs[12] = QByteArrayLiteral("not a picture at all");
  const QByteArray good = inputs[20];
  inputs[20] = good.left(good.size() / 2);
  for (int threads : {0, 2, 8}) {
    SCOPED_TRACE(threads);
    DecodePool pool(threads);
    OrderedDecoding decoding(pool, inputs, decodePng, 6);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(decoding.take().isNull());
    try {
      decoding.take();
      ADD_FAILURE() << "no error";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Not a PNG file"));
    }
    for (int i = 13; i < 20; ++i) EXPECT_FALSE(decoding.take().isNull());
    EXPECT_THROW(decoding.take(), CommandError);  // the cut one
    EXPECT_FALSE(decoding.take().isNull());
  }
}

TEST(OrderedDecodingTest, ARedrawThatEndsEarlyLeavesNothingRunning) {
  const std::vector<QByteArray> inputs = pictures(66);
  DecodePool pool(8);
  for (int round = 0; round < 50; ++round) {
    started = 0;
    {
      OrderedDecoding decoding(pool, inputs, countingDecode, 18);
      for (int i = 0; i < round % 7; ++i) decoding.take();
    }
    // Once the decoding is gone no worker starts another of its pictures.
    const int after = started.load();
    EXPECT_LE(after, round % 7 + 18);
    OrderedDecoding next(pool, inputs, decodePng, 18);
    EXPECT_FALSE(next.take().isNull());
    EXPECT_EQ(started.load(), after);
  }
}

TEST(OrderedDecodingTest, APoolRunsWhatIsPostedAndFinishesItBeforeItGoes) {
  std::atomic<int> done{0};
  {
    DecodePool pool(3);
    EXPECT_EQ(pool.threadCount(), 3);
    for (int i = 0; i < 200; ++i) pool.post([&done] { ++done; });
  }
  EXPECT_EQ(done.load(), 200);
  EXPECT_EQ(DecodePool::shared().threadCount(),
            DecodePool::sharedThreadCount(DecodePool::usableCores()));
}

// The shared pool is sized to the cores the process may use, as taskset sets them, not to the
// machine's.
TEST(DecodePoolTest, SizedToTheCoresOfTheAffinity) {
  struct Case {
    int cores;
    int workers;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{9, 8}, Case{64, 8}})
    EXPECT_EQ(DecodePool::sharedThreadCount(c.cores), c.workers) << c.cores;
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(DecodePool::usableCores(), CPU_COUNT(&all));
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) allowed.push_back(cpu);
  // On a thread of its own, narrowed to one core and then to two where there are two.
  std::thread([&] {
    for (std::size_t n = 1; n <= std::min<std::size_t>(2, allowed.size()); ++n) {
      cpu_set_t some;
      CPU_ZERO(&some);
      for (std::size_t k = 0; k < n; ++k) CPU_SET(allowed[k], &some);
      ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
      EXPECT_EQ(DecodePool::usableCores(), static_cast<int>(n));
    }
  }).join();
}

// A picture a worker has started is not waited for while a later one waits undecoded: the
// caller decodes that one meanwhile.
std::atomic<bool> laterDecoded{false};
std::atomic<bool> firstStarted{false};
std::atomic<bool> firstSawLater{false};
QImage firstWaitsForTheSecond(const QByteArray& bytes) {
  if (bytes.startsWith("first")) {
    firstStarted = true;
    // Bounded, so that a caller that only waits ends the test as a failure, not a hang.
    for (int k = 0; k < 500 && !laterDecoded; ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    firstSawLater = laterDecoded.load();
    return QImage(1, 1, QImage::Format_RGB32);
  }
  QImage image = decodePng(bytes);
  laterDecoded = true;
  return image;
}

TEST(OrderedDecodingTest, TheCallerDecodesTheNextPictureWhileAWorkerIsBusy) {
  for (int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    laterDecoded = firstStarted = firstSawLater = false;
    std::vector<QByteArray> inputs = pictures(4);
    inputs[0] = QByteArrayLiteral("first");
    DecodePool pool(threads);
    // The workers busy first: the first picture on one, the second blocked on the rest.
    std::atomic<bool> release{false};
    for (int k = 1; k < threads; ++k)
      pool.post([&release] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    OrderedDecoding decoding(pool, inputs, firstWaitsForTheSecond, 4);
    while (!firstStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(decoding.take().isNull());
    EXPECT_TRUE(firstSawLater.load());
    release = true;
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(decoding.take().isNull());
  }
}

TEST(ParallelForTest, EveryIndexRunsOnceAndAllAreDoneOnReturn) {
  for (int threads : {0, 1, 8}) {
    DecodePool pool(threads);
    for (int count : {0, 1, 5, 100}) {
      SCOPED_TRACE(testing::Message() << threads << " threads, " << count);
      std::vector<int> runs(static_cast<std::size_t>(count), 0);  // each written by one thread
      parallelFor(pool, count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
      EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), count);
    }
  }
}

// The zoom's averaging in chunks of rows on the pool, as the zoom runs it: the rows of the
// whole, whichever thread made them.
TEST(ParallelForTest, AreaAveragingInChunksOnThePool) {
  const int sw = 1403, sh = 850, dw = 351, dh = 213;
  std::vector<std::uint8_t> source(static_cast<std::size_t>(sw) * sh * 4);
  std::uint32_t seed = 7;
  for (std::uint8_t& b : source) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  const AreaScale scale(QSize(sw, sh), QSize(dw, dh));
  std::vector<std::uint8_t> whole(static_cast<std::size_t>(dw) * dh * 4);
  scale.rows(source.data(), sw * 4, whole.data(), dw * 4, 0, dh, dw);
  DecodePool pool(8);
  for (int rows : {1, 5, 64}) {
    std::vector<std::uint8_t> chunked(whole.size());
    parallelFor(pool, (dh + rows - 1) / rows, [&](int job) {
      const int first = job * rows;
      scale.rows(source.data(), sw * 4, chunked.data() + first * dw * 4, dw * 4, first,
                 std::min(dh, first + rows), dw);
    });
    EXPECT_TRUE(chunked == whole) << rows;
  }
}

}  // namespace
