#pragma once

#include <QByteArray>
#include <QImage>
#include <limits>
#include <memory>
#include <vector>

class DecodePool;

// Pictures decoded on a pool and handed over in their order: a pipeline in which the caller
// takes picture i (and draws it) while the workers decode the next ones. At most inFlight
// pictures are being decoded or wait decoded to be taken, so memory stays bounded whatever the
// count. A picture that no worker has started when it is taken is decoded by the caller, so the
// pipeline never waits on a busy pool (and a pool of no threads is the serial order).
//
// The decode function runs on the workers: it may touch nothing but the bytes it is given.
class OrderedDecoding {
 public:
  using Decode = QImage (*)(const QByteArray&);

  // inFlight pictures at most, and no more than maxBytes of decoded pixels as their headers
  // claim them (decodedBytes), but always one.
  OrderedDecoding(DecodePool& pool, std::vector<QByteArray> inputs, Decode decode, int inFlight,
                  qint64 maxBytes = std::numeric_limits<qint64>::max());
  // Drops the pictures not taken; waits for the decodings that are running.
  ~OrderedDecoding();
  OrderedDecoding(const OrderedDecoding&) = delete;
  OrderedDecoding& operator=(const OrderedDecoding&) = delete;

  int size() const;
  // The next picture in order; a decoding that failed rethrows its exception here, at its
  // place. Taking past the last one is a logic error (std::out_of_range).
  QImage take();

  // The bytes of the pixels a PNG's header claims (4 a pixel); for other bytes, their size.
  static qint64 decodedBytes(const QByteArray& bytes);

  // Pictures decoded by the workers so far, and by the caller: for tests and benchmarks.
  int decodedByWorkers() const;

  struct State;

 private:
  void postUpTo(int end);

  DecodePool& pool_;
  std::shared_ptr<State> state_;
  int inFlight_;
  qint64 maxBytes_;
  qint64 postedBytes_ = 0;  // of the pictures posted and not taken
  std::vector<qint64> bytes_;
  int taken_ = 0;
  int posted_ = 0;
};
