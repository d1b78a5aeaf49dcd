#pragma once
// Packets from the read thread to one decoder. Each packet carries the
// serial of the seek it belongs to, so a decoder drops what an older seek
// left behind; an item without a packet marks the end of the input.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "media/ff_handles.h"

namespace orbanu {

class PacketQueue {
 public:
  struct Item {
    ff::PacketPtr packet;  // null: end of input
    int serial = 0;
  };

  void Put(ff::PacketPtr packet, int serial);
  void PutEnd(int serial);
  // Waits for an item; false once Abort was called.
  bool Get(Item& item);
  void Clear();
  void Abort();

  size_t Count() const;
  size_t Bytes() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Item> items_;
  size_t bytes_ = 0;
  bool aborted_ = false;
};

}  // namespace orbanu
