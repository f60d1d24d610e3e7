#include "picture/ordereddecoding.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "picture/decodepool.h"

// What the caller and the workers share. Each slot goes Queued -> Running -> Done, or Queued ->
// Dropped when the decoding is given up; whoever moves it from Queued decodes it.
struct OrderedDecoding::State {
  enum class Step { Queued, Running, Done, Dropped };
  struct Slot {
    Step step = Step::Queued;
    QImage image;
    std::exception_ptr failure;
  };

  std::vector<QByteArray> inputs;  // read only, by anyone, while the decoding lives
  Decode decode = nullptr;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Slot> slots;
  int running = 0;
  int byWorkers = 0;

  // Decodes slot i when nobody has claimed it yet; answers whether it did.
  bool run(int i, bool worker) {
    {
      const std::lock_guard lock(mutex);
      if (slots[i].step != Step::Queued) return false;
      slots[i].step = Step::Running;
      ++running;
    }
    QImage image;
    std::exception_ptr failure;
    try {
      image = decode(inputs[i]);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      const std::lock_guard lock(mutex);
      Slot& slot = slots[i];
      slot.image = std::move(image);
      slot.failure = std::move(failure);
      slot.step = Step::Done;
      --running;
      if (worker) ++byWorkers;
    }
    changed.notify_all();
    return true;
  }
};

OrderedDecoding::OrderedDecoding(DecodePool& pool, std::vector<QByteArray> inputs, Decode decode,
                                 int inFlight, qint64 maxBytes)
    : pool_(pool),
      state_(std::make_shared<State>()),
      inFlight_(std::max(inFlight, 1)),
      maxBytes_(maxBytes) {
  state_->inputs = std::move(inputs);
  state_->decode = decode;
  state_->slots.resize(state_->inputs.size());
  for (const QByteArray& input : state_->inputs) bytes_.push_back(decodedBytes(input));
  postUpTo(std::min(size(), inFlight_));
}

qint64 OrderedDecoding::decodedBytes(const QByteArray& bytes) {
  // The signature, then the IHDR chunk: its length and name, the width and the height.
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < 24 || !bytes.startsWith(kSignature)) return bytes.size();
  const auto word = [&bytes](int at) {
    qint64 v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return std::min<qint64>(v, qint64{1} << 24);  // beyond any picture the decoder takes
  };
  return word(16) * word(20) * 4;
}

OrderedDecoding::~OrderedDecoding() {
  std::unique_lock lock(state_->mutex);
  for (State::Slot& slot : state_->slots)
    if (slot.step == State::Step::Queued) slot.step = State::Step::Dropped;
  state_->changed.wait(lock, [this] { return state_->running == 0; });
}

int OrderedDecoding::size() const {
  return static_cast<int>(state_->inputs.size());
}

int OrderedDecoding::decodedByWorkers() const {
  const std::lock_guard lock(state_->mutex);
  return state_->byWorkers;
}

void OrderedDecoding::postUpTo(int end) {
  for (; posted_ < end; ++posted_) {
    // The next one in order is always let through (the caller would decode it otherwise).
    const qint64 bytes = bytes_[static_cast<std::size_t>(posted_)];
    if (posted_ > taken_ && postedBytes_ + bytes > maxBytes_) return;
    postedBytes_ += bytes;
    // The job keeps the state alive: a worker may reach a dropped slot after this is gone.
    pool_.post([state = state_, i = posted_] { state->run(i, true); });
  }
}

QImage OrderedDecoding::take() {
  if (taken_ >= size()) throw std::out_of_range("OrderedDecoding::take past the last picture");
  const int i = taken_++;
  if (i < posted_) postedBytes_ -= bytes_[static_cast<std::size_t>(i)];
  // Not posted for want of room: it is this thread's to decode, and counts as posted.
  posted_ = std::max(posted_, taken_);
  state_->run(i, false);  // when no worker has started it yet
  // While a worker decodes picture i, this thread decodes the next ones posted that nobody has
  // started, rather than wait: on two cores both decode.
  for (int j = i + 1;; ++j) {
    {
      std::unique_lock lock(state_->mutex);
      const auto done = [&] { return state_->slots[i].step == State::Step::Done; };
      if (done()) break;
      while (j < posted_ && state_->slots[j].step != State::Step::Queued) ++j;
      if (j >= posted_) {
        state_->changed.wait(lock, done);
        break;
      }
    }
    state_->run(j, false);
  }
  State::Slot slot;
  {
    const std::lock_guard lock(state_->mutex);
    slot = std::move(state_->slots[i]);
    state_->slots[i].step = State::Step::Dropped;
  }
  // Once i is taken, one more may be in flight.
  postUpTo(std::min(size(), taken_ + inFlight_));
  if (slot.failure) std::rethrow_exception(slot.failure);
  return std::move(slot.image);
}
