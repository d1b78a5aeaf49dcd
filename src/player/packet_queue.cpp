/*
 * Keeps a deque of items under a mutex with a condition variable: Put and PutEnd append and wake
 * one waiter, Get blocks until there is an item or Abort, and a running total of packet bytes
 * backs the read thread's queue limit.
 */
#include "player/packet_queue.h"

namespace orbanu {

void PacketQueue::Put(ff::PacketPtr packet, int serial) {
  {
    std::lock_guard lock(mutex_);
    // An end marker counts as zero bytes.
    bytes_ += packet ? static_cast<size_t>(packet->size) : 0;
    items_.push_back(Item{std::move(packet), serial});
  }
  ready_.notify_one();
}

void PacketQueue::PutEnd(int serial) { Put(nullptr, serial); }

bool PacketQueue::Get(Item& item) {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [this] { return aborted_ || !items_.empty(); });
  // After Abort, Get fails even when items remain.
  if (aborted_) return false;
  item = std::move(items_.front());
  items_.pop_front();
  if (item.packet) bytes_ -= static_cast<size_t>(item.packet->size);
  return true;
}

void PacketQueue::Clear() {
  std::lock_guard lock(mutex_);
  // Clear leaves aborted_ alone, so an aborted queue stays aborted.
  items_.clear();
  bytes_ = 0;
}

void PacketQueue::Abort() {
  {
    std::lock_guard lock(mutex_);
    aborted_ = true;
  }
  ready_.notify_all();
}

size_t PacketQueue::Count() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

size_t PacketQueue::Bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace orbanu
